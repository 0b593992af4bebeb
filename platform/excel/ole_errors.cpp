/*
 * Fills each exception's what() text, from the code in hex or from the description.
 */
#include "platform/excel/ole_errors.h"

#include <utility>

#include "platform/format.h"

COleException::COleException(std::uint32_t scode)
    : std::runtime_error(platform::FormatText("COleException. SCODE: %08lx.", static_cast<unsigned long>(scode))),
      m_sc(scode)
{
}

// The base class is initialised first, so it copies the description before the member moves it.
COleDispatchException::COleDispatchException(std::string description, std::uint32_t scode, std::uint16_t code)
    : std::runtime_error(description), m_scError(scode), m_wCode(code), m_strDescription(std::move(description))
{
}
