/*
 * Cuts each player's flat list of darts into turns of at most `DartsPerRound` and deals the turns
 * out in player order under consecutive numbers. Both public methods share one helper and differ
 * only in the hit list that they pick by member pointer.
 */
#include "domain/match/UnitInfo.h"

#include "domain/game/Round.h"
#include "platform/Checked.h"

#include <algorithm>
#include <span>

namespace kemu::domain {

namespace {

using HitList = std::optional<std::vector<Segment>> HistoryUnitPlayer::*;

RoundDarts CreateKeyDic(const std::vector<HistoryUnitPlayer>& players, HitList hits)
{
    std::vector<std::span<const Segment>> dartsLeft;
    std::size_t roundCount = 0;
    for (const HistoryUnitPlayer& player : players) {
        const std::vector<Segment>& darts = Require(player.*hits);
        // If nobody threw a dart, this list stays empty and `roundCount` stays 0, so the dealing
        // loop below never starts.
        if (!darts.empty())
            dartsLeft.emplace_back(darts);
        // Rounds up, so that a last turn cut short still counts as one.
        roundCount += (darts.size() + DartsPerRound - 1) / DartsPerRound;
    }

    RoundDarts rounds;
    int key = 1;
    while (rounds.size() < roundCount) {
        for (auto& darts : dartsLeft) {
            const auto round = darts.first(std::min(darts.size(), DartsPerRound));
            rounds[key++].assign(round.begin(), round.end());
            // Only the view moves on; the darts stay in `players`. A used-up view is empty and
            // gives an empty round.
            darts = darts.subspan(round.size());
        }
    }
    return rounds;
}

} // namespace

RoundDarts UnitInfo::GetUnitActualHitAreaKeyList() const
{
    return CreateKeyDic(Players, &HistoryUnitPlayer::ActualHitAreaKeys);
}

RoundDarts UnitInfo::GetUnitVirtualHitAreaKeyList() const
{
    return CreateKeyDic(Players, &HistoryUnitPlayer::VirtualHitAreaKeys);
}

} // namespace kemu::domain
