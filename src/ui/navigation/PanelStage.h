#pragma once

#include "platform/Event.h"
#include "ui/navigation/PanelCategory.h"

#include <QQuickItem>

namespace kemu::ui {

class PanelFrame;

/// The item that all panels are drawn in. It gives the input and the focus to the frontmost one.
class PanelStage : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit PanelStage(QQuickItem* parent = nullptr);

    /// Creates the panel's layout, hidden. Throws `InvalidOperation` with the layout's errors.
    void CreateLayout(const std::shared_ptr<Panel>& panel, const PanelEntry& entry);

    /// The frontmost shown panel beneath the toasts, if any.
    Panel* FrontPanel() const;

    /// The frames of a layer, from back to front.
    std::vector<PanelFrame*> Frames(PanelLayer layer) const;

    /// On the next frame, once the layouts of a released scene are gone, collects what they left to the
    /// script engine.
    void CollectGarbageSoon();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    QQmlComponent& LayoutComponent(const PanelEntry& entry);
    std::vector<PanelFrame*> Frames() const;
    PanelFrame* FrontFrame() const;
    void RouteInput();

    /// Kept when a scene is released, so that coming back compiles nothing.
    QHash<QString, QQmlComponent*> _layoutComponents;
    Subscription _collection;
};

} // namespace kemu::ui
