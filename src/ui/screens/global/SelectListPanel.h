#pragma once

#include "ui/components/selection/SelectableItemScrollController.h"
#include "ui/navigation/PanelManager.h"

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
    virtual SelectableItemScrollControllerBase* ScrollController() const = 0;
    Q_INVOKABLE void Close() { Forget(Panels().CloseAsync(PanelName(), u"SlideDown"_s)); }
};

} // namespace kemu::ui
