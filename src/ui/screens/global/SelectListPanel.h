/*
 * Gives the select lists a common face towards their layout: the scroll controller to draw, and a
 * Close that slides the panel down.
 */
#pragma once

#include "ui/components/selection/SelectableItemScrollController.h"
#include "ui/navigation/PanelManager.h"
#include "ui/navigation/transitions/TransitionNames.h"

namespace kemu::ui {

/// What a `SelectListLayout` needs of its panel.
class SelectListPanel : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(
        kemu::ui::SelectableItemScrollControllerBase* scrollController READ ScrollController CONSTANT FINAL)

public:
    // Read through a CONSTANT property, so an override has to return the same object for the
    // panel's whole life.
    virtual SelectableItemScrollControllerBase* ScrollController() const = 0;
    Q_INVOKABLE void Close() { Forget(Panels().CloseAsync(Name(), Transitions::SlideDown)); }
};

} // namespace kemu::ui
