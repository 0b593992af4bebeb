#pragma once
// The two failures of the spreadsheet object model. A dispatch exception is an error the
// spreadsheet itself reports (bad address, unknown colour, a template it cannot open);
// the plain one is a failure of the machinery around it (no object, a file not written).
#include <cstdint>
#include <stdexcept>
#include <string>

// The spreadsheet's own error code for a refused call.
constexpr std::uint32_t XL_E_REFUSED = 0x800A03EC;
constexpr std::uint16_t XL_ERROR_CODE_REFUSED = 1004;
constexpr std::uint32_t XL_E_FAIL = 0x80004005;
constexpr std::uint32_t XL_E_POINTER = 0x80004003;

class COleException : public std::runtime_error {
public:
    explicit COleException(std::uint32_t scode);
    std::uint32_t m_sc;
};

class COleDispatchException : public std::runtime_error {
public:
    explicit COleDispatchException(std::string description, std::uint32_t scode = XL_E_REFUSED,
                                   std::uint16_t code = XL_ERROR_CODE_REFUSED);
    std::uint32_t m_scError;
    std::uint16_t m_wCode;
    std::string m_strDescription;
};
