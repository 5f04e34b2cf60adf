#pragma once

#include "domain/social/Ranking.h"
#include "ui/navigation/PanelParam.h"

#include <QColor>

#include <functional>

namespace kemu::ui {

/// The board of one weekly ranking, as its entry of the ranking menu names it.
struct RankingBoardParam : IPanelParam
{
    static constexpr auto PanelName = "PanelRankingBoard"_L1;

    /// The title of the entry's group, in its colour.
    QString TitleText;
    QColor TitleColor;
    /// The entry's own label.
    QString TypeName;
    domain::RankingType RankingType = domain::RankingType::OnlineZeroOneGameCount;
    domain::RankingWeekType RankingWeekType = domain::RankingWeekType::CurrentWeek;
};

/// The sheet of board sizes; it goes back after either answer.
struct RankingBoardSelectParam : IPanelParam
{
    static constexpr auto PanelName = "PanelRankingBoardSelect"_L1;

    std::function<void(domain::RankingFilterBoardType)> OnSelectBoard = nullptr;
    std::function<void()> OnSelectAll = nullptr;
};

} // namespace kemu::ui
