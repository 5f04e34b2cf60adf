#pragma once

#include "domain/player/PlayerComparison.h"
#include "ui/components/params/RecordsParams.h"
#include "ui/navigation/Panel.h"
#include "ui/navigation/transitions/TransitionNames.h"
#include "ui/navigation/viewmodel/LoadState.h"
#include "ui/navigation/viewmodel/RowModel.h"
#include "ui/screens/records/comparison/ComparisonRows.h"

#include <map>
#include <set>

namespace kemu::ui {

/// The current player beside another, over the averages of their latest 30 games of 01 and of Cricket. Each
/// choice of 01 game and bull is asked for once while the screen is open.
class PanelComparison : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(kemu::ui::LoadStatus* load READ Load CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::RowModelBase* zeroOneRows READ ZeroOneRows CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::RowModelBase* cricketRows READ CricketRows CONSTANT FINAL)
    KEMU_PROPERTY(QString, leftName, LeftName)
    KEMU_PROPERTY(QString, rightName, RightName)
    // 1 for 301, 2 for 501 and 3 for 701.
    KEMU_PROPERTY(int, gameType, GameType)
    KEMU_PROPERTY(bool, isSeparatedBull, IsSeparatedBull)

public:
    using Param = ComparisonParam;
    static constexpr auto PanelName = Param::PanelName;
    static constexpr auto SlideUpAnimationName = Transitions::SlideUp;
    static constexpr auto SlideDownAnimationName = Transitions::SlideDown;

    LoadStatus* Load() const { return _load.get(); }
    RowModelBase* ZeroOneRows() { return &_zeroOneRows; }
    RowModelBase* CricketRows() { return &_cricketRows; }

    Q_INVOKABLE void SelectGameType(int gameType);
    Q_INVOKABLE void SelectSeparatedBull(bool isSeparatedBull);
    Q_INVOKABLE void Reload() { Forget(GetComparisonData()); }
    Q_INVOKABLE void Back();

    /// The rows of an answer, on the current player's scale.
    static std::vector<ComparisonRow> ZeroOneRowsOf(const domain::PlayerDetailsComparison& data,
                                                    bool separate, bool is100);
    static std::vector<ComparisonRow> CricketRowsOf(const domain::PlayerDetailsComparison& data, bool is100);

protected:
    void OnOpen(const PanelParam& param) override;
    void OnHidden() override { _answers.Forget(); }

private:
    using Choice = std::pair<int, bool>;

    Task<> GetComparisonData();
    Task<domain::PlayerDetailsComparison> FetchComparison(Choice choice) const;
    void Bind(const domain::PlayerDetailsComparison& data, bool separate);

    std::shared_ptr<LoadStatus> _load = MakeViewModel<LoadStatus>();
    RowModel<ComparisonRow> _zeroOneRows;
    RowModel<ComparisonRow> _cricketRows;
    domain::PlayerPtr _player;
    /// By game type and bull, the answers of this opening.
    HeldAnswers<Choice, domain::PlayerDetailsComparison> _answers{*_load};
};

} // namespace kemu::ui
