#pragma once

#include "domain/game/GameCode.h"
#include "platform/Task.h"
#include "requests/Fetch.h"
#include "ui/components/PanelUtility.h"
#include "ui/components/display/FadeColors.h"
#include "ui/navigation/Panel.h"
#include "ui/navigation/transitions/TransitionNames.h"
#include "ui/navigation/viewmodel/LoadState.h"
#include "ui/navigation/viewmodel/RowModel.h"
#include "ui/screens/playdata/board/Boards.h"
#include "ui/screens/playdata/practice/PracticeCell.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

namespace kemu::ui {

/// What the analyses of the practice games share: the summary that the play-data hub passes in, a load of the
/// current player's latest 30 games behind the loading indicator, a dartboard in the viewer's board size,
/// cells shaded in the game's colour, and the way back to the hub.
///
/// A screen copies its parameter in `TakeParam`, loads in `Reload` through `LoadAnalysis` and binds what it
/// gets. A failed load leaves what was on show and reaches the log handler.
class PracticeAnalysisPanel : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(kemu::ui::LoadStatus* analysisLoad READ AnalysisLoad CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::RowModelBase* cells READ Cells CONSTANT FINAL)
    Q_PROPERTY(QColor themeColor READ ThemeColor CONSTANT FINAL)
    Q_PROPERTY(QString title READ Title CONSTANT FINAL)
    /// The board in the viewer's size.
    Q_PROPERTY(kemu::ui::Boards* boards READ GetBoards CONSTANT FINAL)
    /// The trend arrow points up when the latest 10 games beat the latest 30.
    KEMU_PROPERTY(bool, isUp, IsUp)

public:
    static constexpr auto SlideInAnimationName = Transitions::SlideIn;
    static constexpr auto SlideOutAnimationName = Transitions::SlideOut;
    /// The games that every analysis covers.
    static constexpr int AnalyzedGames = 30;

    LoadStatus* AnalysisLoad() const { return _analysisLoad.get(); }
    RowModelBase* Cells() { return &_cells; }
    const std::vector<PracticeCell>& CellRows() const { return _cells.Rows(); }
    QColor ThemeColor() const;
    /// The game's name.
    QString Title() const;
    Boards* GetBoards() const { return _boards.get(); }

    /// Back to the hub, which refreshes.
    Q_INVOKABLE static void Back();
    Q_INVOKABLE static void OnSwipeLeft() { Back(); }
    /// Loads the analysis again, as the failed notice's retry does.
    Q_INVOKABLE virtual void Reload() = 0;

signals:
    /// Each opening returns the scroll view to the top, unless it rests at the very bottom.
    void scrollReset();

protected:
    explicit PracticeAnalysisPanel(domain::GameCode game) : _game(game) {}

    void OnOpen(const PanelParam& param) override;

    /// Copies the fields of the screen's own parameter; any other leaves them as they were.
    virtual void TakeParam(const PanelParam& param) = 0;

    /// Runs the request behind the loading indicator. Gives nothing to a load that a later one superseded.
    /// An analysis of a player without games is shown as any other: its figures at zero over the board and
    /// the rows without data.
    template <typename Request>
    Task<std::optional<typename Request::Response>> LoadAnalysis(std::shared_ptr<Request> request)
    {
        const PanelUtility::LoadingScope loading;
        co_return co_await _analysisLoad->Track(requests::FetchAsync(std::move(request)));
    }

    /// The shades of the game's colour: 0 is the colour itself, higher ones darker, and transparent from
    /// `count` on.
    FadeColors Shades(int count) const { return {ThemeColor(), count}; }

    /// The drawing on show, of the current player's board size.
    Board& EditBoard() { return _boards->ActiveBoard(); }
    /// Gives each cell the colour of its texts.
    void SetCells(std::vector<PracticeCell> cells);

    std::shared_ptr<LoadStatus> _analysisLoad = MakeViewModel<LoadStatus>();

private:
    domain::GameCode _game;
    std::shared_ptr<Boards> _boards = MakeViewModel<Boards>();
    RowModel<PracticeCell> _cells;
};

/// Gives each cell the colour of its texts: its highlight, on a band where that would not read on the
/// background, or what reads best on its background.
void InkCells(std::vector<PracticeCell>& cells);

} // namespace kemu::ui
