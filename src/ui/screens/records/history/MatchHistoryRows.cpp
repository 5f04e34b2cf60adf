/*
 * Turns match data into the rows that the history lists draw. A day row starts with its date and
 * counts; SetMatches later fills its match rows, each made by MatchHistoryMatchRow::From.
 */
#include "ui/screens/records/history/MatchHistoryRows.h"

#include "foundation/localization/LocalizeKey.h"
#include "foundation/localization/LocalizedString.h"
#include "platform/Checked.h"
#include "platform/Text.h"
#include "ui/components/players/PlayerValue.h"

namespace kemu::ui {
namespace {

QStringList NamesOf(const domain::UnitInfo& unit)
{
    QStringList names;
    for (const auto& player : unit.Players) {
        names.append(PlayerValue{player.Player}.NickName());
    }
    return names;
}

int LegsWonBy(const domain::MatchInfo& match, int unitId)
{
    return static_cast<int>(std::ranges::count_if(
        match.Legs, [unitId](const domain::LegInfo& leg) { return leg.WinnerUnitId == unitId; }));
}

} // namespace

DateTime DayOnly(const DateTime& date)
{
    return {date.Year(), date.Month(), date.Day()};
}

MatchHistoryMatchRow MatchHistoryMatchRow::From(const domain::MatchInfo& match)
{
    // The first leg alone decides who stands left and right for the whole match.
    const domain::LegInfo& first = At(match.Legs, 0);
    const domain::UnitInfo& left = At(first.MatchPlayUnitList, 0);
    const domain::UnitInfo& right = At(first.MatchPlayUnitList, 1);

    MatchHistoryMatchRow row;
    row.MatchId = match.ID;
    row.LeftNameLines = NamesOf(left);
    row.RightNameLines = NamesOf(right);
    row.LeftNames = row.LeftNameLines.join(u'\n').trimmed();
    row.RightNames = row.RightNameLines.join(u'\n').trimmed();
    row.IsLeftWinner = match.WinnerUnitId == left.ID;
    const QString win = LocalizedString::Get(Table::Label, LocalizeKey::Label::Win);
    const QString lose = LocalizedString::Get(Table::Label, LocalizeKey::Label::Lose);
    row.LeftResult = row.IsLeftWinner ? win : lose;
    row.RightResult = row.IsLeftWinner ? lose : win;
    // Medley is tested first because its opening leg may itself be 01. With two legs won by the
    // left and one by the right the text is "2 - 1". An 01 leg without options falls through to
    // "VS".
    if (match.IsMedleyMatch()) {
        row.Target = u"%1 - %2"_s.arg(LegsWonBy(match, left.ID)).arg(LegsWonBy(match, right.ID));
    } else if (domain::Is01(first.GameCode) && first.Option) {
        row.Target = first.Option->StartScore;
    } else {
        row.Target = u"VS"_s;
    }
    return row;
}

MatchHistoryDayRow::MatchHistoryDayRow(domain::MatchesHistoryPortalData day) : Day(std::move(day))
{
    // Without a time the text stays empty; month and day get no leading zero.
    if (Day.GameTime) {
        DayText = u"%1/%2/%3"_s.arg(Day.GameTime->Year()).arg(Day.GameTime->Month()).arg(Day.GameTime->Day());
    }
}

void MatchHistoryDayRow::SetMatches(domain::MatchHistoryDay matches)
{
    // All rows are made before anything is stored, so a match that makes From throw leaves this
    // day as it was.
    std::vector<MatchHistoryMatchRow> rows;
    rows.reserve(matches.MatchesList.size());
    for (const auto& match : matches.MatchesList) {
        rows.push_back(MatchHistoryMatchRow::From(match));
    }
    // Refills the shared model instead of replacing it, so copies of this row see the same
    // matches.
    MatchRows->Reset(std::move(rows));
    MatchHistory = std::move(matches);
}

} // namespace kemu::ui
