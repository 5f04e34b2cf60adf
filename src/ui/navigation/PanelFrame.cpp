/*
 * Holds one panel's layout and turns its layer, sorting order, visibility and lock into Qt Quick
 * state. Changes to these are announced by stackingChanged, except for a new order while the frame
 * is hidden. Transitions share one LatestLoad: Play takes a ticket from it, while Rest and Release
 * cancel it, which is how an overtaken Play learns that it lost.
 */
#include "ui/navigation/PanelFrame.h"

#include "ui/navigation/Panel.h"
#include "ui/navigation/transitions/TransitionAnimation.h"

namespace kemu::ui {
namespace {

/// Wider than any run of sorting orders.
constexpr int LayerDepth = 10'000;

} // namespace

PanelFrame::PanelFrame(std::shared_ptr<Panel> panel, PanelLayer layer)
    : _panel(std::move(panel))
    , _layer(layer)
{
    setObjectName(_panel->Name());
    setFlag(ItemIsFocusScope);
    // Clipping makes Qt Quick ask contains() before it looks at the children, so a frame that
    // answers false keeps its controls from the pointer too.
    setClip(true);
    setVisible(false);
    setAcceptedMouseButtons(layer == PanelLayer::Toast ? Qt::NoButton : Qt::AllButtons);
    SetSortingOrder(_panel->SortingOrder());
}

PanelFrame::~PanelFrame() = default;

void PanelFrame::SetLayout(std::unique_ptr<QQuickItem> layout)
{
    _layout = std::move(layout);
}

void PanelFrame::SetShown(bool isShown)
{
    if (auto* focused = scopedFocusItem(); focused != nullptr && !isShown) {
        focused->setFocus(false);
    }
    // Hiding drops the lock; showing leaves it as it was.
    _isLocked = _isLocked && isShown;
    setVisible(isShown);
    emit stackingChanged();
}

void PanelFrame::SetSortingOrder(int order)
{
    // The layer outweighs the order as long as orders stay below LayerDepth: Modal with order 3
    // gives 2 * 10000 + 3 = 20003, in front of Loading with order 9, which gives 10009.
    setZ((static_cast<int>(_layer) * LayerDepth) + order);
    if (isVisible()) {
        emit stackingChanged();
    }
}

bool PanelFrame::contains(const QPointF& point) const
{
    return !_isCovered && !_isLocked && QQuickItem::contains(point);
}

void PanelFrame::SetLocked(bool isLocked)
{
    _isLocked = isLocked;
    emit stackingChanged();
}

TransitionAnimation* PanelFrame::FindAnimation(const QString& name) const
{
    const auto animations = _layout->findChildren<TransitionAnimation*>();
    const auto found = std::ranges::find(animations, name, &TransitionAnimation::Name);
    return found != animations.end() ? *found : nullptr;
}

Task<bool> PanelFrame::Play(TransitionAnimation* animation)
{
    const auto ticket = _transition.Begin();
    // Without an animation nothing is awaited and the result comes at once.
    if (animation != nullptr) {
        co_await animation->PlayAsync(ticket.Token());
    }
    // The frame itself may be gone by now.
    co_return ticket.IsLatest();
}

void PanelFrame::Rest()
{
    _transition.Cancel();
    for (auto* animation : _layout->findChildren<TransitionAnimation*>()) {
        animation->Reset();
    }
}

void PanelFrame::Release()
{
    setParentItem(nullptr);
    deleteLater();
    _transition.Cancel();
}

void PanelFrame::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // The size can change before SetLayout has run.
    if (_layout) {
        _layout->setSize(newGeometry.size());
    }
}

void PanelFrame::mousePressEvent(QMouseEvent* event)
{
    // A tap beside the controls, or on a disabled one, ends the editing of a field.
    if (auto* focused = scopedFocusItem()) {
        focused->setFocus(false);
    }
    event->accept();
}

} // namespace kemu::ui
