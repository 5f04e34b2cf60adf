/*
 * Turns a finished match into the texts and rows of its detail screen, one leg at a time. OnOpen
 * keeps the match, sets the title and selects leg 0. SelectLeg checks the index, rebuilds the
 * badges, sides, scores, figures, darts and awards through ShowLeg, refreshes the leg toggles and
 * emits legShown. The helpers at the top hold no state and turn one side's data into row values.
 */
#include "ui/screens/records/detail/PanelMatchHistoryDetail.h"

#include "application/ApplicationMemoryCache.h"
#include "platform/Checked.h"
#include "platform/Console.h"
#include "platform/Numbers.h"
#include "storage/preferences/PPDefaultStatsRepository.h"
#include "ui/components/InvalidPanelParameter.h"
#include "ui/components/display/GameCodeExtensions.h"
#include "ui/components/players/PlayerValue.h"
#include "ui/navigation/PanelManager.h"
#include "ui/navigation/transitions/TransitionNames.h"

namespace kemu::ui {
namespace {

using domain::GameCode;
using domain::Segment;
using domain::StatsType;

constexpr int DartsPerRound = 3;

/// The figure that the scale and the game ask for.
std::optional<double> StatOf(const domain::HistoryUnitPlayer& player, bool isZeroOne, StatsType scale)
{
    // A player without stats gives no value, which CreateStatsText shows as a blank text and not
    // as 0.00.
    if (!player.Stats) {
        return std::nullopt;
    }
    const bool is100 = scale == StatsType::Use100;
    if (isZeroOne) {
        // The 100 scale goes with PPD and the 80 scale with PPR; SetGameResultData picks the title
        // by the same rule, so the two must change together.
        return is100 ? player.Stats->PPD100 : player.Stats->PPR80;
    }
    return is100 ? player.Stats->MPR100 : player.Stats->MPR80;
}

/// One line of figures, or two for a side of four: players 1 and 2, then 3 and 4.
std::vector<StatsLineRow> CreateStatsText(const domain::UnitInfo& unit, bool isZeroOne, StatsType scale)
{
    QStringList figures;
    for (const auto& player : unit.Players) {
        const auto stat = StatOf(player, isZeroOne, scale);
        // The blank text holds the player's place, so that the cut into lines below still follows
        // the order of the players.
        figures.append(stat ? FormatFixed(*stat, 2) : QString());
    }
    const qsizetype perLine = MatchHistoryPlayerIcon::PlayersALine(unit.Players.size());
    std::vector<StatsLineRow> lines;
    // Four players give a perLine of 2 and lines that start at 0 and 2; three players give one
    // line of 3. Without players perLine is 0, but figures is empty too, so the loop ends before a
    // step of 0 could matter.
    for (qsizetype first = 0; first < figures.size(); first += perLine) {
        StatsLineRow line{.Text = {}, .Figures = figures.mid(first, perLine)};
        for (const QString& figure : line.Figures) {
            line.Text += figure + u"  "_s;
        }
        // Drops the two spaces after the last figure, and also those that a blank figure leaves at
        // either end: a blank followed by 50.00 reads "50.00".
        line.Text = line.Text.trimmed();
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<AwardLineRow> CreatePlayerAwardDatas(const domain::UnitInfo& unit)
{
    std::vector<AwardLineRow> lines;
    for (const auto& player : unit.Players) {
        std::vector<AwardLineRow> awards;
        // A player without an award list is treated like one with an empty list.
        for (const auto& award : player.AwardCountList.value_or(std::vector<domain::AwardCount>())) {
            if (award.Count > 0) {
                awards.push_back(
                    {.AwardName = domain::NameOf(award.Award), .Count = QString::number(award.Count)});
            }
        }
        // The name line goes in only when an award follows it, so a player whose counts are all 0
        // leaves no heading behind. Name lines fill PlayerName alone, award lines only AwardName
        // and Count.
        if (!awards.empty()) {
            lines.push_back({.PlayerName = PlayerValue{player.Player}.NickName()});
            std::ranges::move(awards, std::back_inserter(lines));
        }
    }
    return lines;
}

/// A round's three dart slots of one side: blank where no dart was thrown.
void BindDarts(const std::vector<Segment>* actual, const std::vector<Segment>* virtualDarts,
               QStringList& texts, QList<bool>& fails)
{
    // Each call appends exactly three entries to both lists, so a text and its fail mark share an
    // index. A null actual, for a round that this side did not play, gives three blanks.
    for (int slot = 0; slot < DartsPerRound; ++slot) {
        const auto index = static_cast<std::size_t>(slot);
        if (!actual || index >= actual->size()) {
            texts.append(QString());
            fails.append(false);
            continue;
        }
        const Segment& dart = (*actual)[index];
        // Where the game's count of a dart is missing, the dart itself tells.
        const Segment& counted = virtualDarts && index < virtualDarts->size() ? (*virtualDarts)[index] : dart;
        texts.append(PanelMatchHistoryDetail::FixShowName(dart.ToString()));
        // The text shows the dart as thrown, while the mark follows the dart as counted. A thrown
        // Out is a fail whatever the count says.
        fails.append(counted.IsMiss() || dart.Code == domain::SegmentCode::Out);
    }
}

// The result points into the map, so it is valid only as long as that map is; a round without an
// entry gives null.
const std::vector<Segment>* Find(const domain::RoundDarts& rounds, int round)
{
    const auto found = rounds.find(round);
    return found == rounds.end() ? nullptr : &found->second;
}

} // namespace

QString PanelMatchHistoryDetail::FixShowName(const QString& segmentName)
{
    QString name = segmentName;
    // The bull names come before the general suffixes because they contain those too: "DBull_In"
    // would otherwise end as "DBull". A name with none of these parts comes back unchanged.
    if (name.contains(u"DBull_In"_s)) {
        return name.replace(u"DBull_In"_s, u"DB"_s);
    }
    if (name.contains(u"SBull_Out"_s)) {
        return name.replace(u"SBull_Out"_s, u"SB"_s);
    }
    if (name.contains(u"_In"_s)) {
        return name.remove(u"_In"_s);
    }
    return name.remove(u"_Out"_s);
}

void PanelMatchHistoryDetail::OnOpen(const PanelParam& param)
{
    const auto& opening = RequireParam<Param>(param);
    _matchInfo = opening.MatchInfo;
    _isDashBoardMatchHistory = opening.IsDashBoardMatchHistory;
    const domain::MatchInfo& match = *_matchInfo;
    const domain::LegInfo& first = At(match.Legs, 0);

    SetIsMedley(match.IsMedleyMatch());
    if (match.IsMedleyMatch()) {
        SetTitle(u"%1Leg Medley"_s.arg(match.MaxLegCount()));
    } else if (domain::Is01(first.GameCode) && first.Option) {
        SetTitle(u"01Game "_s + first.Option->StartScore);
    } else if (first.GameCode == GameCode::StandardCR) {
        SetTitle(u"STANDARD CR."_s);
    } else {
        Console::Write(LogType::Warning, u"This GameCode not support in MatchHistory. %1"_s.arg(
                                             domain::NameOf(first.GameCode)));
        SetTitle(u"OTHER GAME"_s);
    }
    // The first leg is shown in full, toggles, stars and badges included, whatever was on show before.
    SelectLeg(0);
}

void PanelMatchHistoryDetail::SelectLeg(int legIndex)
{
    // A medley can show more toggles than it has legs, and before the first opening there is no
    // match at all; both cases stop here, so the methods below can read the match and the leg
    // without a check of their own.
    if (!_matchInfo || legIndex < 0 || legIndex >= static_cast<int>(_matchInfo->Legs.size())) {
        return;
    }
    ShowLeg(legIndex);
    BindLegToggles(legIndex);
    emit legShown();
}

void PanelMatchHistoryDetail::BindLegToggles(int legIndex)
{
    const domain::MatchInfo& match = *_matchInfo;
    if (!match.IsMedleyMatch()) {
        // Clears what a medley shown earlier may have left behind.
        _legToggles.Reset();
        SetLegTitle({});
        return;
    }
    SetLegTitle(GameCodeExtensions::GameName(At(match.Legs, legIndex).GameCode));
    const int count = match.MaxLegCount();
    // A medley of any other length has no toggles to offer: its first leg stays on show.
    if (std::ranges::find(LegCounts, count) == LegCounts.end()) {
        Console::Write(LogType::Warning, u"No active leg group"_s);
        _legToggles.Reset();
        return;
    }
    std::vector<MedleyLegToggleRow> toggles;
    // A medley of at most 5 legs that ended after 3 gets toggles 1 to 5, with 4 and 5 not played.
    // Taking the larger of the two numbers gives every played leg a toggle even if there are more
    // legs than the stated maximum.
    for (int leg = 0; leg < std::max(count, static_cast<int>(match.Legs.size())); ++leg) {
        toggles.push_back({.Label = QString::number(leg + 1),
                           .IsPlayed = leg < static_cast<int>(match.Legs.size()),
                           .IsOn = leg == legIndex});
    }
    _legToggles.Update(std::move(toggles));
}

void PanelMatchHistoryDetail::ShowLeg(int legIndex)
{
    const domain::MatchInfo& match = *_matchInfo;
    const domain::LegInfo& leg = At(match.Legs, legIndex);
    const domain::UnitInfo& left = At(leg.MatchPlayUnitList, 0);
    const domain::UnitInfo& right = At(leg.MatchPlayUnitList, 1);

    ShowOption(leg);
    // A leg without a winner crowns neither side.
    _leftUnit->Init(left, _isDashBoardMatchHistory, leg.WinnerUnitId == left.ID);
    _rightUnit->Init(right, _isDashBoardMatchHistory, leg.WinnerUnitId == right.ID);
    if (match.IsMedleyMatch()) {
        // Has to follow Init, which sets the stars back to none. The index goes in as a leg number
        // counted from 1, so index 2 is passed as 3.
        _leftUnit->ShowStars(match.RequiredLegCountToWin(), match.TotalWinLegCountAt(left.ID, legIndex + 1));
        _rightUnit->ShowStars(match.RequiredLegCountToWin(),
                              match.TotalWinLegCountAt(right.ID, legIndex + 1));
    }
    SetGameResultData(leg, left, right);
}

void PanelMatchHistoryDetail::ShowOption(const domain::LegInfo& leg)
{
    // A game other than 01 counts as having no option, so every badge below is switched off,
    // including those of the leg shown before.
    const auto option = domain::Is01(leg.GameCode) ? leg.Option : std::nullopt;
    SetSeparate(option && option->SeparatedBull.value_or(false));
    SetDoubleIn(option && option->InCondition == domain::ZeroOneInCondition::DoubleIn);
    SetMasterIn(option && option->InCondition == domain::ZeroOneInCondition::MasterIn);
    SetDoubleOut(option && option->OutCondition == domain::ZeroOneOutCondition::DoubleOut);
    SetMasterOut(option && option->OutCondition == domain::ZeroOneOutCondition::MasterOut);
    // Reads back the five properties set above, so it must stay last.
    SetHasOption(Separate() || DoubleIn() || MasterIn() || DoubleOut() || MasterOut());
}

void PanelMatchHistoryDetail::SetGameResultData(const domain::LegInfo& leg, const domain::UnitInfo& left,
                                                const domain::UnitInfo& right)
{
    const auto score = [](const domain::UnitInfo& unit) {
        // A missing score is blank, while a score of 0 is shown as "0".
        return unit.Score ? QString::number(*unit.Score) : QString();
    };
    SetLeftScore(score(left));
    SetRightScore(score(right));

    storage::PPDefaultStatsRepository repository;
    // Both sides are shown on the current player's scale, whoever played the match.
    const StatsType scale = application::ApplicationMemoryCache::CurrentPlayer()->GetDefaultStats(repository);
    const bool isZeroOne = domain::Is01(leg.GameCode);
    SetStatsTitle(!isZeroOne ? u"MPR"_s : scale == StatsType::Use100 ? u"PPD"_s : u"PPR"_s);
    _leftStats.Reset(CreateStatsText(left, isZeroOne, scale));
    _rightStats.Reset(CreateStatsText(right, isZeroOne, scale));

    // Kept in locals because Find hands BindDarts pointers into these maps.
    const auto leftActual = left.GetUnitActualHitAreaKeyList();
    const auto rightActual = right.GetUnitActualHitAreaKeyList();
    const auto leftVirtual = left.GetUnitVirtualHitAreaKeyList();
    const auto rightVirtual = right.GetUnitVirtualHitAreaKeyList();
    // The last key is the highest round. With 5 rounds on one side and 7 on the other there are 7
    // rows, the last two blank for the shorter side. An empty map has no last key to read, hence
    // the test.
    const int rounds = std::max(leftActual.empty() ? 0 : leftActual.rbegin()->first,
                                rightActual.empty() ? 0 : rightActual.rbegin()->first);
    std::vector<RoundRow> rows;
    for (int round = 1; round <= rounds; ++round) {
        RoundRow row{.Round = u"R%1"_s.arg(round)};
        BindDarts(Find(leftActual, round), Find(leftVirtual, round), row.LeftDarts, row.LeftFails);
        BindDarts(Find(rightActual, round), Find(rightVirtual, round), row.RightDarts, row.RightFails);
        rows.push_back(std::move(row));
    }
    _rounds.Reset(std::move(rows));
    _leftAwards.Reset(CreatePlayerAwardDatas(left));
    _rightAwards.Reset(CreatePlayerAwardDatas(right));
}

void PanelMatchHistoryDetail::Back()
{
    Forget(Panels().BackAsync(Transitions::SlideDown, false));
}

} // namespace kemu::ui
