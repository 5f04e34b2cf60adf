#pragma once

#include "platform/Task.h"
#include "ui/navigation/PanelLayer.h"
#include "ui/navigation/viewmodel/LatestLoad.h"

#include <QQuickItem>

#include <memory>

namespace kemu::ui {

class Panel;
class TransitionAnimation;

/// The item that holds a panel's layout. It fills the stage and stays there while the layout moves, and it
/// swallows the input that the layout leaves.
class PanelFrame : public QQuickItem
{
    Q_OBJECT

public:
    PanelFrame(std::shared_ptr<Panel> panel, PanelLayer layer);
    ~PanelFrame() override;

    Panel& Owner() const { return *_panel; }
    PanelLayer Layer() const { return _layer; }

    void SetLayout(std::unique_ptr<QQuickItem> layout);
    void SetShown(bool isShown);
    void SetSortingOrder(int order);

    /// A covered frame, with all it holds, is out of the pointer's reach, yet does not look disabled.
    void SetCovered(bool isCovered) { _isCovered = isCovered; }
    bool contains(const QPointF& point) const override;

    /// While locked the frame still covers those beneath it but takes no input itself.
    bool IsLocked() const { return _isLocked; }
    void SetLocked(bool isLocked);

    TransitionAnimation* FindAnimation(const QString& name) const;

    /// Ends the transition in progress and plays `animation`, if any. Yields false if a later transition
    /// or the release of the panel overtook this one.
    Task<bool> Play(TransitionAnimation* animation);

    /// Ends the transition in progress and puts back what earlier ones moved out of view.
    void Rest();

    /// Leaves the stage. The layout is destroyed later, since one of its handlers may be running.
    void Release();

signals:
    /// Visibility, order or lock changed.
    void stackingChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // The layout is declared last: its bindings never see the panel die.
    std::shared_ptr<Panel> _panel;
    std::unique_ptr<QQuickItem> _layout;
    LatestLoad _transition;
    PanelLayer _layer;
    bool _isCovered = false;
    bool _isLocked = false;
};

} // namespace kemu::ui
