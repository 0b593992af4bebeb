#pragma once
// The captions of the published pages: built-in English texts, optionally replaced by
// one language section of the caption file.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

enum class WebCaption {
    FederationShort,
    Name,
    Rating,
    RankingAfterRound,
    PairingsRound,
    LocaleDate,
    RoundDate,
    White,
    Black,
    Result,
    DidNotPlay,
    Score,
    PScore,
    OScore,
    Table,
    Rank,
    PairingNumber,
    ID,
    BYear,
    Flags,
    Rnd,
    Pno,
    W_We,
    W_WeGame,
    W_WeTotal,
    BH,
    SB,
    PS,
    RatHiLo,
    ColBal,
    TprMixed,
    BhHiLo,
    Mutual,
    TPR,
    Color,
    Float,
    FederationLong,
    Rankings,
    Pairings,
    lGender,
    sGender,
    sMale,
    sFemale,
    sNonBinary,
    Females,
    CrossTable,
    CrossTableAfterRound,
    ListByFlag,
    ListByFederation,
    PlayersByFlag,
    PlayersByFed,
    Final,
    Players,
    GamesPGN,
    LossByDefault,
    DrawByDefault,
    WinByDefault,
    ByeScore,
    Absent,
    Total,
    PABScore,
};
constexpr int WEB_CAPTION_COUNT = 61;

// Captions are Windows-1252 and at most this long.
constexpr std::size_t WEB_CAPTION_MAX_LENGTH = 127;

struct sWebLabel {
    std::string key;
    std::string defaultText;
    std::string text;
};

class CWebCaptions {
public:
    CWebCaptions();

    const std::string& Text(WebCaption caption) const { return m_Labels[Slot(caption)].text; }
    const sWebLabel& Label(WebCaption caption) const { return m_Labels[Slot(caption)]; }

    // Every caption from the language section of the caption file, its English text when
    // the key is missing. A printf-style caption whose conversions differ from the English
    // text's keeps the English text, so that no caption can ask for arguments not given.
    void Load(const std::filesystem::path& captionFile, std::string_view language);

private:
    static std::size_t Slot(WebCaption caption) { return static_cast<std::size_t>(caption); }
    void LoadLabel(WebCaption caption, std::string_view key, std::string_view defaultText);

    std::array<sWebLabel, WEB_CAPTION_COUNT> m_Labels;
};

// A caption that takes one number ("%d" with flags and width allowed) or one text ("%s",
// "%c"): the argument in place of its conversion, "%%" as "%". The text argument is put
// in as it is, so escape it first.
std::string FormatCaptionNumber(std::string_view caption, int number);
std::string FormatCaptionText(std::string_view caption, std::string_view text);
// The caption with "%%" as "%", for a caption without arguments.
std::string FormatCaptionPlain(std::string_view caption);
// Both texts hold the same conversions in the same order ("%%" aside), and only ones that
// this program formats ("d", "s", "c" with flags and width).
bool SameConversions(std::string_view format, std::string_view reference);
