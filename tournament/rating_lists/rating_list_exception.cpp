/*
 * Hands the exception's text to callers that supply a plain character buffer.
 */
#include "tournament/rating_lists/rating_list_exception.h"

#include <algorithm>
#include <cstring>

bool CVexilException::GetErrorMessage(std::span<char> buffer) const
{
    if (buffer.empty())
        return true;
    const char* const message = what();
    // Five bytes hold four characters; an empty buffer would wrap this subtraction.
    const std::size_t length = std::min(std::strlen(message), buffer.size() - 1);
    std::memcpy(buffer.data(), message, length);
    buffer[length] = '\0';
    return true;
}
