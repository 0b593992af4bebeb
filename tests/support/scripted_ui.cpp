/*
 * Answers messages and dialogs from a single script, so their order across all kinds matters. The
 * Expect methods append steps, each dialog call takes the front one through Next, and the
 * destructor reports steps that were not reached. Messages arrive through the platform's message
 * sink, which the object holds for its lifetime. The file also keeps the list of shown view slots
 * and a settings store in memory.
 */
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>

#include "app/core/commands/view_slots.h"

namespace {

const char* KindName(int kind)
{
    // Indexed by the numeric value of Kind, so the names have to follow the order of that enum,
    // and a new kind needs an entry here.
    static const char* const names[] = {"message", "file-open dialog", "file-save dialog", "folder picker",
                                        "TRF import options"};
    return names[kind];
}

std::string Name(const std::string& section, const std::string& key)
{
    return section + "/" + key;
}

}  // namespace

CScriptedUi::CScriptedUi()
{
    // The sink captures this, so the object must outlive each message; the destructor takes the
    // sink away first.
    platform::SetMessageSink([this](const platform::sMessage& message) { return ShowMessage(message); });
}

CScriptedUi::~CScriptedUi()
{
    platform::SetMessageSink({});
    EXPECT_EQ(m_BusyDepth, 0) << "a wait cursor was left on";
    for (const sStep& step : m_Script)
        ADD_FAILURE() << "expected " << KindName(static_cast<int>(step.kind)) << " \"" << step.textPart
                      << "\" never came";
}

void CScriptedUi::ExpectMessage(std::string textPart, platform::MessageAnswer answer)
{
    m_Script.push_back({Kind::Message, std::move(textPart), answer, std::nullopt, std::nullopt});
}

void CScriptedUi::ExpectMessageEnter(std::string textPart)
{
    // The Ok is only a filler: with the last member, pressEnter, set to true, ShowMessage returns
    // the message's default answer instead.
    m_Script.push_back({Kind::Message, std::move(textPart), platform::MessageAnswer::Ok, std::nullopt, std::nullopt, true});
}

// An answer of nullopt plays a user who cancels the dialog.
void CScriptedUi::ExpectOpenFile(std::optional<std::filesystem::path> answer)
{
    m_Script.push_back({Kind::OpenFile, "", platform::MessageAnswer::Ok, std::move(answer), std::nullopt});
}

void CScriptedUi::ExpectSaveFile(std::optional<std::filesystem::path> answer)
{
    m_Script.push_back({Kind::SaveFile, "", platform::MessageAnswer::Ok, std::move(answer), std::nullopt});
}

void CScriptedUi::ExpectFolder(std::optional<std::filesystem::path> answer)
{
    m_Script.push_back({Kind::Folder, "", platform::MessageAnswer::Ok, std::move(answer), std::nullopt});
}

void CScriptedUi::ExpectTrfImportOptions(std::optional<sTrfImportChoice> answer)
{
    m_Script.push_back({Kind::TrfOptions, "", platform::MessageAnswer::Ok, std::nullopt, answer});
}

std::optional<CScriptedUi::sStep> CScriptedUi::Next(Kind kind, const std::string& what)
{
    // A step of another kind stays in the script. With a file-open step in front, a stray message
    // fails the test, yet the file dialog that follows still finds its answer.
    if (m_Script.empty() || m_Script.front().kind != kind) {
        ADD_FAILURE() << "unexpected " << KindName(static_cast<int>(kind)) << ": " << what;
        return std::nullopt;
    }
    sStep step = m_Script.front();
    m_Script.pop_front();
    return step;
}

platform::MessageAnswer CScriptedUi::ShowMessage(const platform::sMessage& message)
{
    // Recorded before the script is consulted, so unexpected messages are kept as well.
    m_Messages.push_back(message);
    const std::optional<sStep> step = Next(Kind::Message, message.text);
    if (!step)
        return platform::MessageAnswer::Cancel;
    // Part of the text is enough to match. A wrong text fails the test, but the step is used up
    // and its answer still returned, so the command runs on.
    EXPECT_NE(message.text.find(step->textPart), std::string::npos)
        << "message \"" << message.text << "\" lacks \"" << step->textPart << "\"";
    return step->pressEnter ? platform::DefaultAnswer(message) : step->answer;
}

std::optional<std::filesystem::path> CScriptedUi::ChooseFileToOpen(const sFileChoice& choice)
{
    m_FileChoices.push_back(choice);
    const std::optional<sStep> step = Next(Kind::OpenFile, choice.title);
    return step ? step->path : std::nullopt;
}

std::optional<std::filesystem::path> CScriptedUi::ChooseFileToSave(const sFileChoice& choice)
{
    m_FileChoices.push_back(choice);
    const std::optional<sStep> step = Next(Kind::SaveFile, choice.title);
    return step ? step->path : std::nullopt;
}

std::optional<std::filesystem::path> CScriptedUi::ChooseFolder(const std::filesystem::path& start)
{
    // The start folder appears only in the failure text; unlike the file choices it is not
    // recorded.
    const std::optional<sStep> step = Next(Kind::Folder, start.string());
    return step ? step->path : std::nullopt;
}

std::optional<sTrfImportChoice> CScriptedUi::ChooseTrfImportOptions(const sTrfImportOffer& offer)
{
    m_TrfOffers.push_back(offer);
    const std::optional<sStep> step = Next(Kind::TrfOptions, "");
    return step ? step->trfChoice : std::nullopt;
}

void CScriptedUi::OpenProgress(ProgressKind) {}

void CScriptedUi::SetProgressText(int, const std::string& text)
{
    m_ProgressTexts.push_back(text);
}

void CScriptedUi::UpdateProgressBar(int, int) {}

void CScriptedUi::CloseProgress() {}

void CScriptedUi::SetBusy(bool busy)
{
    // Nested waits count as one span: true, true, false, false takes the depth through 1, 2, 1, 0
    // and adds one to m_BusySpans.
    if (busy && m_BusyDepth == 0)
        ++m_BusySpans;
    m_BusyDepth += busy ? 1 : -1;
    EXPECT_GE(m_BusyDepth, 0) << "wait cursor ended more often than begun";
}

bool CRecordingViews::ShowView(int commandId)
{
    const int slot = ViewSlotFromCommand(commandId);
    // False means that nothing changed: either the command belongs to no view slot or the slot is
    // already shown. This keeps each slot from being added twice here.
    if (slot < 0 || IsViewShown(slot))
        return false;
    shownSlots.push_back(slot);
    return true;
}

bool CRecordingViews::IsViewShown(int slot) const
{
    return std::find(shownSlots.begin(), shownSlots.end(), slot) != shownSlots.end();
}

std::optional<std::string> CMemorySettings::ReadString(const std::string& section, const std::string& key) const
{
    const auto found = values.find(Name(section, key));
    if (found == values.end())
        return std::nullopt;
    return found->second;
}

std::optional<int> CMemorySettings::ReadInt(const std::string& section, const std::string& key) const
{
    const std::optional<std::string> text = ReadString(section, key);
    int number = 0;
    // Leading digits are enough: "12abc" reads as 12. Empty text, text that starts with no number,
    // and values too large for an int give nullopt.
    if (!text || std::from_chars(text->data(), text->data() + text->size(), number).ec != std::errc())
        return std::nullopt;
    return number;
}

std::optional<std::vector<uint8_t>> CMemorySettings::ReadBinary(const std::string& section,
                                                               const std::string& key) const
{
    const std::optional<std::string> text = ReadString(section, key);
    if (!text)
        return std::nullopt;
    return std::vector<uint8_t>(text->begin(), text->end());
}

void CMemorySettings::WriteString(const std::string& section, const std::string& key, const std::string& value)
{
    values[Name(section, key)] = value;
}

void CMemorySettings::WriteInt(const std::string& section, const std::string& key, int value)
{
    // Numbers share the map with strings and bytes, so ReadString returns 42 as "42", and a later
    // write of another type under the same name replaces it.
    values[Name(section, key)] = std::to_string(value);
}

void CMemorySettings::WriteBinary(const std::string& section, const std::string& key,
                                  const std::vector<uint8_t>& value)
{
    // The string is built from the byte range, not from a C string, so zero bytes survive and
    // ReadBinary returns the same length.
    values[Name(section, key)] = std::string(value.begin(), value.end());
}

void CMemorySettings::Remove(const std::string& section, const std::string& key)
{
    // Removing a name that is not stored does nothing; afterwards each Read method gives nullopt
    // for it.
    values.erase(Name(section, key));
}
