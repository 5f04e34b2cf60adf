/*
 * Names the history game types and totals an opponent record.
 */
#include "domain/match/MatchSummaries.h"

#include "domain/EnumNames.h"
#include "platform/Checked.h"

namespace kemu::domain {

QString NameOf(HistoryGameType type)
{
    return NameAt(type, {"ZeroOne", "Cricket", "Medley", "None"});
}

int WinAndLoseData::ToTalCount() const
{
    // The first operand widens the whole sum to 64 bits, so it can't overflow before being
    // clamped.
    return SaturateCast<int>(qint64{ZeroOneWinCount} + ZeroOneLoseCount + CricketWinCount + CricketLoseCount);
}

} // namespace kemu::domain
