/*
 * Picks a round's date from today, the previous round and the start date, in that order of
 * preference.
 */
#include "app/core/pairing_sheet/round_date_proposal.h"

#include "tournament/tournament.h"

CDate ProposedRoundDate(const CTournament& tournament, int r, const CDate& today)
{
    const CDate& start = tournament.m_StartDate;
    const CDate& end = tournament.m_EndDate;
    // A start or end that is not a full date sets no limit on its side.
    const bool afterStart = start.GetKind() != DATE_FULL || !(today < start);
    const bool beforeEnd = end.GetKind() != DATE_FULL || !(today > end);
    if (afterStart && beforeEnd)
        return today;
    // For an event from 10 to 12 May seen on 1 May, round index 0 gets 10 May, and index 2 gets
    // the date of index 1 if that is full.
    if (r > 0 && tournament.HasRoundDate(r - 1)) {
        const CDate previous = tournament.GetRoundDate(r - 1);
        if (previous.GetKind() == DATE_FULL)
            return previous;
    }
    return start.GetKind() == DATE_FULL ? start : today;
}
