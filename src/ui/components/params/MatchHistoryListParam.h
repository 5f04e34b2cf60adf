#pragma once

#include "domain/match/MatchSummaries.h"
#include "ui/navigation/PanelParam.h"

namespace kemu::ui {

struct MatchHistoryListParam : IPanelParam
{
    static constexpr auto PanelName = "PanelDashBoardMatchHistoryList"_L1;

    /// The tab to start on.
    domain::HistoryGameType GameType = domain::HistoryGameType::ZeroOne;
};

} // namespace kemu::ui
