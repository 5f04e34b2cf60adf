/*
 * Opens the bubble in timed steps: the texts are set at once, Measure sizes and reveals the bubble
 * after 200 ms, and ShowExample adds the example block after 400 ms. The view writes its text
 * heights in between, so both Measure and Unfold wait before reading them.
 */
#include "ui/screens/playdata/help/ItemDescription2.h"

namespace kemu::ui {

void ItemDescription2::ShowDescription(QPointF position, const QColor& titleColor, const QString& entryTitle,
                                       const QString& entryDescription, const QString& exampleTitle,
                                       const QString& exampleDescription)
{
    _showCalls.clear();
    _unfoldCall = {};
    _position = position;
    SetIsOpen(false);
    SetShown(true);
    SetBubbleShown(false);
    SetTitleColor(titleColor);
    SetEntryTitle(entryTitle);
    SetEntryDescription(entryDescription);
    SetExampleShown(false);
    SetExampleTitle(exampleTitle);
    SetExampleDescription(exampleTitle.isEmpty() ? QString() : exampleDescription);
    // Starts at 2 * 8 + 32 = 48; in Measure a title of 20, a description of 60 and a folded
    // example of 30 bring it to 48 + 80 + 38 = 166.
    _initHeight = 2 * Spacing + Margins;
    _foldingHeight = 0;

    auto& clock = FrameClock::Instance();
    _showCalls.push_back(clock.Schedule(MeasureDelay, Callback(this, &ItemDescription2::Measure)));
    _showCalls.push_back(clock.Schedule(ExampleDelay, Callback(this, &ItemDescription2::ShowExample)));
}

void ItemDescription2::Measure()
{
    _initHeight += _entryTitleHeight + _entryDescriptionHeight;
    if (!ExampleTitle().isEmpty()) {
        _initHeight += Spacing + _exampleHeight;
    }
    SetBubbleHeight(_initHeight);
    SetCentreY(_position.y() - Gap - BubbleHeight());
    SetBubbleShown(true);
}

void ItemDescription2::ToggleExample()
{
    SetIsOpen(!IsOpen());
    if (IsOpen()) {
        _unfoldCall =
            FrameClock::Instance().Schedule(MeasureDelay, Callback(this, &ItemDescription2::Unfold));
    } else {
        _unfoldCall = {};
        SetBubbleHeight(_initHeight);
    }
}

void ItemDescription2::Unfold()
{
    // Zero means not yet measured, so later unfoldings reuse the first sum.
    if (_foldingHeight == 0 && !ExampleTitle().isEmpty()) {
        _foldingHeight = 3 * Spacing + _exampleTitleHeight + _exampleDescriptionHeight;
    }
    // Adds to the fixed folded height, not the current one, so repeated unfolding cannot
    // accumulate.
    SetBubbleHeight(_initHeight + _foldingHeight);
}

void ItemDescription2::Close()
{
    _showCalls.clear();
    _unfoldCall = {};
    SetBubbleHeight(0);
    SetShown(false);
}

} // namespace kemu::ui
