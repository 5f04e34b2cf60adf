#pragma once

#include "domain/match/MatchInfo.h"
#include "domain/match/MatchSummaries.h"
#include "domain/player/Player.h"
#include "domain/social/PlayerRelationShip.h"
#include "ui/navigation/PanelParam.h"

namespace kemu::ui {

/// The record against `Player`, opened on the stack with "SlideUp".
struct FriendMatchHistoryParam : IPanelParam
{
    static constexpr auto PanelName = "FriendMatchHistory"_L1;

    domain::PlayerPtr Player;
    /// What the profile last showed, for the way back to it.
    domain::PlayerRelationShip RelationShip = domain::PlayerRelationShip::Friend;
};

/// The days of one game against `Player`, opened on the stack with "SlideUp".
struct FriendMatchHistoryListParam : IPanelParam
{
    static constexpr auto PanelName = "PanelFriendMatchHistoryList"_L1;

    domain::PlayerPtr Player;
    domain::HistoryGameType GameType = domain::HistoryGameType::ZeroOne;
};

/// One finished match, opened on the stack with "SlideUp" from a day of either history.
struct MatchHistoryDetailParam : IPanelParam
{
    static constexpr auto PanelName = "PanelMatchHistoryDetail"_L1;

    domain::MatchInfo MatchInfo;
    /// Only the own history lets a player's icon open that player's profile.
    bool IsDashBoardMatchHistory = false;
};

/// The current player side by side with `Player`, a global panel that opens with "SlideUp".
struct ComparisonParam : IPanelParam
{
    static constexpr auto PanelName = "PanelComparison"_L1;

    domain::PlayerPtr Player;
};

} // namespace kemu::ui
