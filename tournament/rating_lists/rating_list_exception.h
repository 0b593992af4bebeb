#pragma once
// The error that stops a rating-list reader: thrown by value, caught by const reference.
#include <span>
#include <stdexcept>

class CVexilException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    // Copies the message, cut to fit and terminated, into a caller's buffer; always true.
    bool GetErrorMessage(std::span<char> buffer) const;
};
