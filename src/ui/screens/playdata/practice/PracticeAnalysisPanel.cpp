/*
 * Runs the steps common to the practice analyses: an opening resets the scroll, takes the
 * parameter, picks the board and starts the load, and the bound cells come back through SetCells
 * to be inked and published.
 */
#include "ui/screens/playdata/practice/PracticeAnalysisPanel.h"

#include "ui/components/display/GameCodeExtensions.h"
#include "ui/screens/playdata/practice/PracticeShades.h"

namespace kemu::ui {

QColor PracticeAnalysisPanel::ThemeColor() const
{
    return GameCodeExtensions::ThemeColor(_game);
}

QString PracticeAnalysisPanel::Title() const
{
    return GameCodeExtensions::GameName(_game);
}

void PracticeAnalysisPanel::Back()
{
    Forget(Panels().BackAsync(QString(SlideOutAnimationName), true));
}

void PracticeAnalysisPanel::OnOpen(const PanelParam& param)
{
    emit scrollReset();
    TakeParam(param);
    // The viewer may have switched to a player of the other board size since the last opening.
    _boards->Choose();
    // Last, because the bind that follows uses the copied parameter and draws on the board chosen
    // above.
    Reload();
}

void PracticeAnalysisPanel::SetCells(std::vector<PracticeCell> cells)
{
    // Ink and Chip are worked out before the rows move into the model, replacing whatever the
    // caller put there.
    InkCells(cells);
    _cells.Update(std::move(cells));
}

void InkCells(std::vector<PracticeCell>& cells)
{
    for (auto& cell : cells) {
        cell.Ink = cell.Highlighted ? cell.HighlightColor : PracticeShades::InkOn(cell.Background);
        cell.Chip = cell.Highlighted ? PracticeShades::ChipUnder(cell.HighlightColor, cell.Background)
                                     : PracticeShades::Transparent();
    }
}

} // namespace kemu::ui
