#pragma once

#include "ui/navigation/Panel.h"
#include "ui/screens/community/ranking/RankingParams.h"

namespace kemu::ui {

/// The sheet of board sizes over a ranking board. Either answer, and going back without one, returns to the
/// board beneath.
class PanelRankingBoardSelect : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Param = RankingBoardSelectParam;
    static constexpr auto PanelName = Param::PanelName;

    /// 0 for all boards, else a `RankingFilterBoardType`.
    Q_INVOKABLE void Choose(int board);
    Q_INVOKABLE static void Back();

protected:
    void OnOpen(const PanelParam& param) override;

private:
    Param _param;
};

} // namespace kemu::ui
