/*
 * Carries the tournament's settings to the sheet and back through sTournamentInfo, a detached
 * copy, so the tournament stays unchanged until StoreTournamentInfo runs. ReadTournamentInfo fills
 * the copy from the tournament and the globals, and UpdatePairingOptions brings its engine in line
 * with the chosen type and options. The two check functions answer with a message when a value is
 * refused. CheckTournamentInfo compares the copy with what is still stored, so it has to run
 * before StoreTournamentInfo overwrites the old values.
 */
#include "app/core/rounds/round_tournament_info.h"

#include "app/core/players/player_roster.h"
#include "tournament/fixed_text.h"
#include "tournament/tournament.h"

sTournamentInfo ReadTournamentInfo(const CTournament& tournament)
{
    sTournamentInfo info;
    info.name = tournament.m_Name;
    info.place = tournament.m_City;
    info.federation = tournament.m_Federation;
    info.startDate = tournament.m_StartDate;
    info.endDate = tournament.m_EndDate;
    info.players = g_PlayerCount;
    info.rounds = g_RoundCount;
    info.firstTable = tournament.m_FirstTable;
    info.doubleRounded = tournament.m_DoubleRounded;
    info.rateOfPlay = tournament.m_TimeControl;
    info.chiefArbiter = tournament.m_ChiefArbiter;
    info.deputyArbiters = tournament.m_DeputyArbiters;

    // The team flag is tested first, so it decides when both flags are set.
    info.pairingType = g_TeamTournament ? PAIRING_TYPE_TEAMS : (g_BuchholzSystem ? PAIRING_TYPE_BUCHHOLZ : PAIRING_TYPE_DUTCH);
    switch (tournament.m_PairingAlgorithm) {
    case PAIRINGALGO_BBPPAIRINGS:
        info.engine = ENGINE_CHOICE_BBP;
        break;
    case PAIRINGALGO_WEIGHTED_MATCHING:
        info.engine = ENGINE_CHOICE_WEIGHTED;
        break;
    default:
        info.engine = ENGINE_CHOICE_JAVAFO;
    }
    // Any other stored value leaves the copy at its default scheme 0.
    if (tournament.m_FirstRoundScheme == 0 || tournament.m_FirstRoundScheme == 1)
        info.firstRoundScheme = tournament.m_FirstRoundScheme;
    info.firstColor = tournament.m_FirstColor == FIRST_COLOR_WHITE
                          ? FIRST_COLOR_CHOICE_WHITE
                          : (tournament.m_FirstColor == FIRST_COLOR_BLACK ? FIRST_COLOR_CHOICE_BLACK
                                                                          : FIRST_COLOR_CHOICE_RANDOM);
    info.byeScoreDraw = tournament.m_PabScore == PAB_SCORE_DRAW ? 1 : 0;
    info.scoring = tournament.m_ScoringSystem;
    info.baku = tournament.m_BakuAcceleration != 0;
    info.strict = tournament.m_StrictFide != 0;
    info.boardsPerMatch = g_BoardsPerMatch;
    return info;
}

// Works in two steps: the switch sets the engine and the flags for the pairing type, then the
// block for paired rounds takes away what may no longer change. Flags a case does not assign keep
// the defaults of sPairingOptionsState, for instance dutchType and buchholzType in the Dutch case.
sPairingOptionsState UpdatePairingOptions(sTournamentInfo& info, const CTournament& tournament)
{
    const bool before = g_RoundsPaired < 1;
    sPairingOptionsState state;
    state.teamsType = before;
    switch (info.pairingType) {
    case PAIRING_TYPE_BUCHHOLZ:
        info.engine = ENGINE_CHOICE_WEIGHTED;
        state.javafo = state.bbp = state.weighted = false;
        state.firstRoundScheme = before;
        state.scoring = before;
        state.byeScore = state.firstColor = state.baku = state.strict = false;
        break;
    case PAIRING_TYPE_TEAMS:
        info.engine = ENGINE_CHOICE_WEIGHTED;
        state.dutchType = state.buchholzType = before;
        // The type in use has to stay selectable after round 1, when before has made teamsType
        // false.
        state.teamsType = true;
        // Boards per match fix the meaning of every stored result: only before pairing.
        state.boardsPerMatch = before;
        state.firstColor = before;
        state.javafo = state.bbp = state.weighted = false;
        state.byeScore = state.scoring = state.baku = state.strict = false;
        break;
    default:
        // Strict comes before Baku because it demands bbpPairings, which also suits Baku. Baku
        // alone rules out just the weighted engine: with strict off, Baku on and the weighted
        // engine chosen, the engine becomes bbpPairings and JaVaFo stays enabled.
        if (info.strict && info.engine != ENGINE_CHOICE_BBP)
            info.engine = ENGINE_CHOICE_BBP;
        state.javafo = !info.strict;
        if (info.baku && info.engine == ENGINE_CHOICE_WEIGHTED)
            info.engine = ENGINE_CHOICE_BBP;
        state.weighted = !info.strict && !info.baku;
        state.bbp = true;
        state.byeScore = state.baku = state.strict = state.firstColor = state.scoring = before;
        break;
    }
    if (!before) {
        state.byeScore = state.baku = false;
        // Looks at the stored flag, not the edited one, so a strict tournament can be switched off
        // and on again while the sheet is open, and a non-strict one cannot be made strict after
        // round 1.
        state.strict = tournament.m_StrictFide != 0 && info.pairingType == PAIRING_TYPE_DUTCH;
        state.firstRoundScheme = state.firstColor = state.scoring = false;
    }
    return state;
}

std::string CheckTournamentDates(const sTournamentInfo& info)
{
    if (!info.startDate.IsSet())
        return "No valid start date entered";
    if (!info.endDate.IsSet())
        return "No valid end date entered";
    // Equal dates pass, so a one-day tournament is accepted.
    if (info.startDate > info.endDate)
        return "End date must occur after start date";
    return {};
}

namespace {

bool WasDutchIndividual()
{
    return !g_BuchholzSystem && !g_TeamTournament;
}

}  // namespace

// Returns at the first failing test. The strict question is the one result with askToContinue set;
// a second call with strictOffConfirmed true passes it and goes on with the tests below it, which
// can still refuse the values.
sInfoCheck CheckTournamentInfo(const sTournamentInfo& info, const CTournament& tournament, bool strictOffConfirmed)
{
    const bool paired = g_RoundsPaired > 0;
    const bool oldStrict = tournament.m_StrictFide != 0;
    if (paired && info.strict && !oldStrict)
        return {"Strict FIDE compliancy can not be turned on after pairing round 1. Either undo all pairings or "
                "continue in non-compliant mode."};
    if (paired && !info.strict && oldStrict && !strictOffConfirmed)
        return {"Warning: if you unset strict FIDE compliancy after pairing round 1, you cannot go back! Press OK to "
                "continue, Cancel to return to tournament options.",
                true};
    const bool dutch = info.pairingType == PAIRING_TYPE_DUTCH;
    // The stored Baku flag counts for a Dutch individual tournament alone, so a flag left over
    // under another type does not block a change.
    const bool oldBaku = WasDutchIndividual() && tournament.m_BakuAcceleration;
    if (paired && oldBaku && (!info.baku || !dutch))
        return {"Can't disable Baku Acceleration after pairing round 1. Undo all rounds before switching it off."};
    if (paired && !oldBaku && info.baku && dutch)
        return {"Can't enable Baku Acceleration after pairing round 1. Undo all rounds before switching it on."};
    // UpdatePairingOptions already moves the engine away from such combinations; these engine
    // tests catch values that have not been through it.
    if (info.engine == ENGINE_CHOICE_JAVAFO && !dutch)
        return {"Pairing engine JaVaFo only possible in combination with FIDE Swiss Dutch (rating)"};
    if (dutch && info.strict && info.engine != ENGINE_CHOICE_BBP)
        return {"bbpPairings is the only allowed engine with strict FIDE compliance."};
    if (info.players < g_PlayerCount)
        return {"Can't lower number of players below those already entered. Use 'Edit players' to delete players."};
    // Equality is allowed: with 5 rounds paired, 5 passes and 4 is refused.
    if (info.rounds < g_RoundsPaired)
        return {"Can't set number of rounds below what has already been paired. Use 'Clear Pairings' first to get "
                "rid of paired rounds."};
    if (dutch && info.baku) {
        if (info.engine == ENGINE_CHOICE_WEIGHTED)
            return {"Baku Acceleration requires the JaVaFo or bbpPairings pairing engine."};
        if (info.rounds < 9)
            return {"Baku Acceleration can only be used for tournaments with 9 rounds or more"};
        if (info.scoring == SCORING_3_1_0)
            return {"Baku Acceleration can only be used with the 1.0/0.5/0.0 score system."};
    }
    return {};
}

// Reports nothing: an out-of-range scoring system, count or first table leaves the stored value,
// while an unknown engine becomes JaVaFo and an unknown colour random.
void StoreTournamentInfo(const sTournamentInfo& info, CTournament& tournament)
{
    if (info.scoring == SCORING_1_HALF_0 || info.scoring == SCORING_3_1_0)
        tournament.m_ScoringSystem = info.scoring;
    tournament.m_FirstColor = info.firstColor == FIRST_COLOR_CHOICE_WHITE
                                  ? FIRST_COLOR_WHITE
                                  : (info.firstColor == FIRST_COLOR_CHOICE_BLACK ? FIRST_COLOR_BLACK : FIRST_COLOR_RANDOM);
    tournament.m_FirstRoundScheme = info.firstRoundScheme == 1 ? 1 : 0;
    tournament.m_PabScore = info.byeScoreDraw == 1 ? PAB_SCORE_DRAW : PAB_SCORE_WIN;
    tournament.SetPairingAlgorithm(info.engine == ENGINE_CHOICE_BBP
                                       ? PAIRINGALGO_BBPPAIRINGS
                                       : (info.engine == ENGINE_CHOICE_WEIGHTED ? PAIRINGALGO_WEIGHTED_MATCHING
                                                                                : PAIRINGALGO_JAVAFO));

    CopyFixedText(tournament.m_Name, info.name, 63);
    CopyFixedText(tournament.m_ChiefArbiter, info.chiefArbiter, 63);
    CopyFixedText(tournament.m_DeputyArbiters, info.deputyArbiters);
    CopyFixedText(tournament.m_TimeControl, info.rateOfPlay, 127);
    CopyFixedText(tournament.m_City, info.place, 63);
    if (!info.federation.empty())
        CopyFixedText(tournament.m_Federation, info.federation, 3);
    tournament.m_DoubleRounded = info.doubleRounded;

    tournament.m_StartDate = info.startDate;
    tournament.m_EndDate = info.endDate;

    // Raised counts take the next records of the pool as late entrants, as the players sheet does.
    if (info.players <= MAX_PLAYERS)
        while (g_PlayerCount < info.players)
            TakeFreeRecord();
    // A count below g_RoundsPaired would put paired rounds outside the tournament, so the old
    // count stays.
    if (info.rounds >= 1 && info.rounds <= MAX_ROUNDS && info.rounds >= g_RoundsPaired)
        g_RoundCount = info.rounds;
    const bool paired = g_RoundsPaired > 0;
    // Each case writes both flags, so that at most one is set and ReadTournamentInfo finds the
    // same type again.
    switch (info.pairingType) {
    case PAIRING_TYPE_BUCHHOLZ:
        g_BuchholzSystem = 1;
        g_TeamTournament = 0;
        break;
    case PAIRING_TYPE_TEAMS:
        g_TeamTournament = 1;
        if (!paired && info.boardsPerMatch >= 1 && info.boardsPerMatch <= MAX_BOARDS_PER_MATCH)
            g_BoardsPerMatch = info.boardsPerMatch;
        g_BuchholzSystem = 0;
        break;
    default:
        g_BuchholzSystem = 0;
        g_TeamTournament = 0;
    }
    tournament.m_BakuAcceleration = info.baku ? 1 : 0;
    tournament.m_StrictFide = info.strict ? 1 : 0;

    tournament.ComputeRanks(0);

    // Taken before m_FirstTable changes, as the difference is what moves the tables. From first
    // table 1 to 11 the shift is 10, and table 3 becomes 13; a table of 0 or less is left as it
    // is.
    const int shift = info.firstTable - tournament.m_FirstTable;
    if (shift != 0 && info.firstTable >= 1 && info.firstTable <= 1000) {
        const int rounds = std::min<int>(g_RoundCount, MAX_ROUNDS);
        for (int slot = 1; slot <= g_PlayerCount; ++slot)
            for (int r = 0; r < rounds; ++r)
                if (g_Players[slot]->GetTable(r) > 0)
                    g_Players[slot]->SetTable(r, g_Players[slot]->GetTable(r) + shift);
        tournament.m_FirstTable = info.firstTable;
    }
}
