#pragma once
// The published web site of the tournament: a "QVTSite" folder with a two-frame index,
// the menu, pairings, rankings, player, cross-table, best-female, federation and flag
// pages, per-round CSV and PGN files, data.json and a copy of the style sheet.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "reports/web/site_folder.h"
#include "reports/web/web_captions.h"
#include "reports/web/web_settings.h"

class CPlayer;
class CTournament;

class CWebPublisher {
public:
    CWebPublisher(CTournament& tournament, sWebSite site);

    // Writes the whole site into the existing folder tree.
    void Publish();

private:
    // Site files.
    void CopyStyleSheet() const;
    bool WriteIndexPage() const;
    void WriteMenuPage();
    void WriteRankingPages();
    void WritePairingPages();
    void WriteBestFemalePage();
    void WritePlayerPages();
    void WriteCrossTablePage();
    void WriteCsvFiles();
    void WriteJson();
    void WritePgnFiles() const;

    // Menu parts; the federation and flag selectors also write their pages.
    void WritePgnSelector(std::string& out) const;
    void WriteFederationSelector(std::string& out);
    void WriteFlagSelector(std::string& out);
    void WriteFederationPage(std::string_view code);
    void WriteFlagPage(char letter);
    // A ranking-style page of the players that pass the filter, numbered among themselves.
    template <typename Filter>
    void WriteGroupPage(const std::string& relativePath, const std::string& title, Filter filter);

    // Shared page parts.
    void WritePageHeader(std::string& out, const std::string& title, bool withRoundDate) const;
    void WritePageFooter(std::string& out, bool withGenerator) const;
    void WriteRankingHeader(std::string& out) const;
    void WriteRankingRow(std::string& out, const CPlayer& player, int rowNumber, int rankIndex) const;
    void WritePairingExtras(std::string& out) const;
    void WritePairingRowCells(std::string& out, const CPlayer& player) const;

    // Cells of one player, or the empty cell without one.
    void WritePlayerLinkCell(std::string& out, const CPlayer* player, std::string_view attr) const;
    void WritePairingNumberCell(std::string& out, const CPlayer* player, std::string_view attr) const;
    void WriteRatingCell(std::string& out, const CPlayer* player, std::string_view attr) const;
    void WriteScoreCell(std::string& out, const CPlayer* player, std::string_view attr) const;
    void WriteFedCell(std::string& out, const CPlayer* player, std::string_view attr) const;
    void WriteGenderCell(std::string& out, const CPlayer* player, std::string_view attr) const;
    void WriteFlagsCell(std::string& out, const CPlayer* player) const;
    void WriteTprCell(std::string& out, const CPlayer* player) const;
    void WriteFedHeading(std::string& out) const;
    void WriteRatingHeading(std::string& out) const;
    void WriteTprHeading(std::string& out) const;

    // Players in standings order at g_CurrentRound: m_RankToIndex[rank] is a list position.
    void BuildRankIndex();
    const std::string& Caption(WebCaption caption) const { return m_Captions.Text(caption); }
    const std::string& GenderCaption(const CPlayer& player) const;
    int RankingResultFlags() const;
    int PairingResultFlags() const;
    // The round date of g_CurrentRound in the caption language, Windows-1252.
    std::string RoundDateText() const;
    // A page or data file: "\n" reaches the file as CR LF.
    bool WriteTextFile(const std::string& relativePath, std::string_view text) const;

    CTournament& m_Tournament;
    const sWebSite m_Site;
    const CSiteFolder m_Folder;
    CWebCaptions m_Captions;
    std::vector<int> m_RankToIndex;
    std::map<int, std::vector<int>> m_RankOrders;
    int m_FedCount = 0;
    int m_FlagLetterCount = 0;
    int m_FemaleCount = 0;
};
