#pragma once

#include "platform/Event.h"
#include "platform/FrameClock.h"
#include "ui/navigation/viewmodel/ViewModel.h"

#include <QColor>
#include <QPointF>

#include <vector>

namespace kemu::ui {

/// A help bubble with a coloured title, a description and an example that folds out below them. It opens
/// above the control that it explains once its texts are laid out, and grows by the example's height when
/// that unfolds.
///
/// Lay it out with `ItemDescription2View { model: root.panel.itemDescription2 }` over the whole screen; the
/// view reports the heights of its texts through the `...Height` properties and spaces them by `spacing`.
class ItemDescription2 : public kemu::ui::ViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    KEMU_PROPERTY(bool, shown, Shown)
    /// The bubble and its frame, once measured.
    KEMU_PROPERTY(bool, bubbleShown, BubbleShown)
    KEMU_PROPERTY(QColor, titleColor, TitleColor)
    KEMU_PROPERTY(QString, entryTitle, EntryTitle)
    KEMU_PROPERTY(QString, entryDescription, EntryDescription)
    KEMU_PROPERTY(QString, exampleTitle, ExampleTitle)
    KEMU_PROPERTY(QString, exampleDescription, ExampleDescription)
    /// The block with the button that folds the example out.
    KEMU_PROPERTY(bool, exampleShown, ExampleShown)
    /// The example's texts are unfolded.
    KEMU_PROPERTY(bool, isOpen, IsOpen)
    KEMU_PROPERTY(qreal, bubbleHeight, BubbleHeight)
    /// How far down the bubble's centre lies in the view's parent; across, the bubble keeps its place.
    KEMU_PROPERTY(qreal, centreY, CentreY)
    Q_PROPERTY(qreal spacing MEMBER Spacing CONSTANT FINAL)
    Q_PROPERTY(qreal margins MEMBER Margins CONSTANT FINAL)
    Q_PROPERTY(qreal entryTitleHeight MEMBER _entryTitleHeight NOTIFY measured FINAL)
    Q_PROPERTY(qreal entryDescriptionHeight MEMBER _entryDescriptionHeight NOTIFY measured FINAL)
    /// The folded example block.
    Q_PROPERTY(qreal exampleHeight MEMBER _exampleHeight NOTIFY measured FINAL)
    Q_PROPERTY(qreal exampleTitleHeight MEMBER _exampleTitleHeight NOTIFY measured FINAL)
    Q_PROPERTY(qreal exampleDescriptionHeight MEMBER _exampleDescriptionHeight NOTIFY measured FINAL)

public:
    /// Between the texts of the bubble.
    static constexpr qreal Spacing = 8;
    /// Above and below the texts together.
    static constexpr qreal Margins = 32;
    static constexpr qreal Gap = 15;
    /// The texts are measured this long after they are set, once the view has laid them out.
    static constexpr Duration MeasureDelay = 200ms;
    static constexpr Duration ExampleDelay = 400ms;

    /// Opens the bubble above the point, which is that of the tapped control in the space of the view's
    /// parent. An empty example title leaves the example out. Cancels what an earlier show or unfolding was
    /// about to do.
    void ShowDescription(QPointF position, const QColor& titleColor, const QString& entryTitle,
                         const QString& entryDescription, const QString& exampleTitle,
                         const QString& exampleDescription);

    /// Folds the example out or in. The example is measured at its first unfolding after a show.
    Q_INVOKABLE void ToggleExample();
    Q_INVOKABLE void Close();

    Q_SIGNAL void measured();

private:
    void Measure();
    void ShowExample() { SetExampleShown(!ExampleTitle().isEmpty()); }
    void Unfold();

    QPointF _position;
    qreal _initHeight = 0;
    qreal _foldingHeight = 0;
    qreal _entryTitleHeight = 0;
    qreal _entryDescriptionHeight = 0;
    qreal _exampleHeight = 0;
    qreal _exampleTitleHeight = 0;
    qreal _exampleDescriptionHeight = 0;
    std::vector<Subscription> _showCalls;
    Subscription _unfoldCall;
};

} // namespace kemu::ui
