/*
 * Lines on one thread stack up in a shared buffer from m_Start on, so an inner line must end
 * before its outer line grows.
 */
#include "pairing/explain_line.h"

#include "pairing/explain_log.h"

namespace {

std::string& ReusedBuffer()
{
    static thread_local std::string buffer;
    return buffer;
}

}  // namespace

CExplainLine::CExplainLine() : m_Text(ReusedBuffer()), m_Start(m_Text.size()) {}

CExplainLine::~CExplainLine()
{
    m_Text.resize(m_Start);
}

void CExplainLine::Write()
{
    CExplainLog::Write(std::string_view(m_Text).substr(m_Start));
    m_Text.resize(m_Start);
}
