#pragma once
// A line of the explanation trace built without printf, for the dumps that run for
// every edge and every member: numbers go through std::to_chars into one reused buffer,
// of which each line uses the end past the lines still being built.
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

class CExplainLine {
public:
    CExplainLine();
    ~CExplainLine();
    CExplainLine(const CExplainLine&) = delete;
    CExplainLine& operator=(const CExplainLine&) = delete;

    CExplainLine& Text(std::string_view text)
    {
        m_Text.append(text);
        return *this;
    }
    CExplainLine& Number(int64_t value) { return Aligned(value, 0, false); }
    // printf's %Nd: the number right-aligned in width characters.
    CExplainLine& RightAligned(int64_t value, int width) { return Aligned(value, width, false); }
    // printf's %-Nd: the number left-aligned in width characters.
    CExplainLine& LeftAligned(int64_t value, int width) { return Aligned(value, width, true); }

    // Sends the text to the trace and starts an empty one; a line never written is dropped.
    void Write();

private:
    CExplainLine& Aligned(int64_t value, int width, bool left)
    {
        // 20 characters hold every 64-bit number with its sign.
        char digits[20];
        const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
        const int length = static_cast<int>(end.ptr - digits);
        if (!left && length < width)
            m_Text.append(static_cast<std::size_t>(width - length), ' ');
        m_Text.append(digits, end.ptr);
        if (left && length < width)
            m_Text.append(static_cast<std::size_t>(width - length), ' ');
        return *this;
    }

    std::string& m_Text;
    const std::size_t m_Start;
};
