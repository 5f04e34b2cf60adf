/*
 * Compares the current player with the one passed at opening, in one table for 01 and one for
 * Cricket. The game type and the bull setting together form a Choice; a change to either, like an
 * opening, goes through Reload to GetComparisonData. There `_answers` decides when to fetch, when
 * to draw through Bind, and when to set the toggles back. The scale is no part of the Choice: it
 * only selects which fields of an answer become rows.
 */
#include "ui/screens/records/comparison/PanelComparison.h"

#include "application/ApplicationMemoryCache.h"
#include "requests/Fetch.h"
#include "requests/social/Comparison.h"
#include "storage/preferences/PPDefaultStatsRepository.h"
#include "ui/components/InvalidPanelParameter.h"
#include "ui/components/PanelUtility.h"
#include "ui/components/players/PlayerValue.h"
#include "ui/navigation/PanelManager.h"

namespace kemu::ui {
namespace {

using enum ComparisonValueType;

/// The sum where both are known.
std::optional<double> Both(std::optional<double> left, std::optional<double> right)
{
    return left && right ? std::optional(*left + *right) : std::nullopt;
}

// Read again for each Bind, so the rows follow the scale that is set when they are drawn.
bool IsScale100()
{
    storage::PPDefaultStatsRepository repository;
    return application::ApplicationMemoryCache::CurrentPlayer()->GetDefaultStats(repository) ==
           domain::StatsType::Use100;
}

} // namespace

void PanelComparison::OnOpen(const PanelParam& param)
{
    const auto& opening = RequireParam<Param>(param);
    Require(opening.Player);
    _player = opening.Player;
    // A Choice does not name the player, so answers kept from an earlier opening could pass for
    // this player's. They have to go before Reload.
    _answers.Forget();
    _zeroOneRows.Reset();
    _cricketRows.Reset();
    _load->Reset();
    SetLeftName(PlayerValue{application::ApplicationMemoryCache::CurrentPlayer()}.NickName());
    SetRightName(PlayerValue{_player}.NickName());
    // The toggles follow these, and ask nothing themselves.
    SetGameType(1);
    SetIsSeparatedBull(false);
    Reload();
}

void PanelComparison::SelectGameType(int gameType)
{
    // Only types 1 to 3 are taken. Selecting the type already on show does nothing, so it starts
    // no second load.
    if (gameType < 1 || gameType > 3 || gameType == GameType()) {
        return;
    }
    SetGameType(gameType);
    Reload();
}

void PanelComparison::SelectSeparatedBull(bool isSeparatedBull)
{
    if (isSeparatedBull == IsSeparatedBull()) {
        return;
    }
    SetIsSeparatedBull(isSeparatedBull);
    Reload();
}

Task<> PanelComparison::GetComparisonData()
{
    // The answer under way draws when it lands, if its choice is still the one on show. Where it fails, the
    // toggles go back to the figures that the table keeps.
    const Choice choice{GameType(), IsSeparatedBull()};
    // Each callback holds its own copy of `choice`, because the toggles may have moved on by the
    // time an answer arrives. Bind therefore gets the bull setting that was asked for, and the
    // third callback compares the copy with the toggles as they are then.
    co_await _answers.Show(
        choice, [this, choice] { return FetchComparison(choice); },
        [this, choice](const domain::PlayerDetailsComparison& answer) { Bind(answer, choice.second); },
        [this, choice] { return choice == Choice{GameType(), IsSeparatedBull()}; },
        [this](const Choice& shown) {
            // These setters are used in place of the Select methods, which would call Reload and
            // ask again.
            SetGameType(shown.first);
            SetIsSeparatedBull(shown.second);
        });
}

// `choice` is taken by value so that it lives in the coroutine's frame for as long as the request
// runs.
Task<domain::PlayerDetailsComparison> PanelComparison::FetchComparison(Choice choice) const
{
    // Covers the figures of the choice before, which stay on show under the new tab until the answer lands.
    const PanelUtility::LoadingScope loading;
    // The request takes the bull setting before the game type, the reverse of their order in the
    // pair.
    co_return co_await requests::FetchAsync(std::make_shared<requests::Comparison>(
        application::ApplicationMemoryCache::CurrentPlayer(), _player, choice.second, choice.first));
}

void PanelComparison::Bind(const domain::PlayerDetailsComparison& data, bool separate)
{
    // The scale is read once for both tables, so they cannot end up on different scales. The bull
    // setting changes only the 01 rows.
    const bool is100 = IsScale100();
    _zeroOneRows.Update(ZeroOneRowsOf(data, separate, is100));
    _cricketRows.Update(CricketRowsOf(data, is100));
}

std::vector<ComparisonRow> PanelComparison::ZeroOneRowsOf(const domain::PlayerDetailsComparison& data,
                                                          bool separate, bool is100)
{
    const auto& left = data.LeftPlayerData;
    const auto& right = data.RightPlayerData;
    const double leftFirst = is100 ? left.ZeroOnePPD100 : left.ZeroOnePPR80;
    const double rightFirst = is100 ? right.ZeroOnePPD100 : right.ZeroOnePPR80;
    std::vector<ComparisonRow> rows;
    // The bars share the sum of both values as their maximum, up to 180. With 60 and 40 the
    // maximum is 100 and the bars fill to 0.6 and 0.4; with 100 and 120 it is held at 180, and
    // they fill to about 0.56 and 0.67.
    rows.push_back(ComparisonRow::SetValue(is100 ? u"PPD"_s : u"PPR"_s,
                                           std::min(leftFirst + rightFirst, 180.0), leftFirst, rightFirst,
                                           Number, 2));
    // Here the maximum is the plain sum, so counts of 3 and 1 fill the bars to 0.75 and 0.25. If
    // either value is missing there is no sum, and both bars stay empty even though the known
    // value still shows as text.
    const auto row = [&rows](const QString& title, std::optional<double> leftValue,
                             std::optional<double> rightValue, ComparisonValueType type) {
        rows.push_back(
            ComparisonRow::SetValue(title, Both(leftValue, rightValue), leftValue, rightValue, type, 1));
    };
    // Both branches add five rows, so the table has six with either setting.
    if (separate) {
        row(u"Ton80"_s, left.ZeroOneTon80Count, right.ZeroOneTon80Count, Number);
        row(u"100+"_s, left.ZeroOneOver100Count, right.ZeroOneOver100Count, Number);
        row(u"140+"_s, left.ZeroOneOver140Count, right.ZeroOneOver140Count, Number);
        row(u"Triple 20"_s, left.ZeroOneTriple20Rate, right.ZeroOneTriple20Rate, Percentage);
        row(u"Bust Count"_s, left.ZeroOneBustCount, right.ZeroOneBustCount, Times);
    } else {
        row(u"Hat Trick"_s, left.ZeroOneHatTrickRate, right.ZeroOneHatTrickRate, Percentage);
        row(u"Hat Success"_s, left.ZeroOneHatSuccessRate, right.ZeroOneHatSuccessRate, Percentage);
        row(u"Bull"_s, left.ZeroOneBullRate, right.ZeroOneBullRate, Percentage);
        row(u"Dbull"_s, left.ZeroOneDBullRate, right.ZeroOneDBullRate, Percentage);
        row(u"Bust"_s, left.ZeroOneBustCount, right.ZeroOneBustCount, Times);
    }
    return rows;
}

std::vector<ComparisonRow> PanelComparison::CricketRowsOf(const domain::PlayerDetailsComparison& data,
                                                          bool is100)
{
    const auto& left = data.LeftPlayerData;
    const auto& right = data.RightPlayerData;
    const double leftFirst = is100 ? left.CricketMPR100 : left.CricketMPR80;
    const double rightFirst = is100 ? right.CricketMPR100 : right.CricketMPR80;
    std::vector<ComparisonRow> rows;
    // The same rule as for the first 01 row, with 9 as the cap: 3 and 2 fill to 0.6 and 0.4, while
    // 5 and 6 are measured against 9 and not 11.
    rows.push_back(ComparisonRow::SetValue(u"MPR"_s, std::min(leftFirst + rightFirst, 9.0), leftFirst,
                                           rightFirst, Number, 2));
    // Each title is paired with a pointer to its field, so one line reads the same rate from both
    // players. The fields must share one type for the list to compile, and a new rate needs only a
    // new pair.
    for (const auto& [title, rate] :
         {std::pair{u"Triple"_s, &domain::PlayerComparisonData::CricketTripleRate},
          std::pair{u"White Horse"_s, &domain::PlayerComparisonData::CricketWhiteHorseRate},
          std::pair{u"3 In a Bed"_s, &domain::PlayerComparisonData::Cricket3InABedRate},
          std::pair{u"7 MARK"_s, &domain::PlayerComparisonData::Cricket7MarkRate},
          std::pair{u"6 MARK"_s, &domain::PlayerComparisonData::Cricket6MarkRate},
          std::pair{u"5 MARK"_s, &domain::PlayerComparisonData::Cricket5MarkRate}}) {
        // The rates are plain numbers that cannot be missing, so they are added directly. Two
        // rates of 0 give a maximum of 0, which leaves both bars empty.
        rows.push_back(
            ComparisonRow::SetValue(title, left.*rate + right.*rate, left.*rate, right.*rate, Percentage, 1));
    }
    return rows;
}

void PanelComparison::Back()
{
    Forget(Panels().CloseAsync(Name(), SlideDownAnimationName));
}

} // namespace kemu::ui
