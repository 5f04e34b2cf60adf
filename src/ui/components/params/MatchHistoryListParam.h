#pragma once

#include "domain/match/MatchSummaries.h"
#include "ui/navigation/PanelParam.h"

namespace kemu::ui {

/// For "PanelDashBoardMatchHistoryList".
struct MatchHistoryListParam : IPanelParam
{
    /// The tab to start on.
    domain::HistoryGameType GameType = domain::HistoryGameType::ZeroOne;
};

} // namespace kemu::ui
