/*
 * Drives a panel between shown and hidden, keeping its frame, active flag and notifications in
 * step, and releases the frame on disposal.
 */
#include "ui/navigation/Panel.h"

#include "foundation/logging/Log.h"
#include "ui/navigation/PanelFrame.h"

namespace kemu::ui {

TransitionAnimation* Panel::FindTransitionAnimation(const QString& animationName) const
{
    auto* animation = _frame != nullptr ? _frame->FindAnimation(animationName) : nullptr;
    if (animation == nullptr) {
        Log::w(u"%1 is not found in %2. Are you sure attached TransitionAnimation on root?"_s.arg(
            animationName, _name));
    }
    return animation;
}

void Panel::Dispose()
{
    // Keeps the panel alive to the end of this method, even if a callback drops the last other
    // reference.
    const auto self = shared_from_this();
    // Has to precede the frame's release, since without a frame the switch returns early and
    // `OnHidden` would not run.
    SwitchActivate(false);
    if (auto* frame = std::exchange(_frame, nullptr)) {
        frame->Release();
    }
    _lifetime.request_stop();
}

void Panel::DeActivate()
{
    ReportingFailures([this] { OnClose(); });
    SwitchActivate(false);
}

void Panel::SwitchActivate(bool isActive)
{
    if (_frame == nullptr || !Assign(_isActive, isActive)) {
        return;
    }
    _frame->SetShown(isActive);
    emit activeChanged();
    if (!isActive) {
        ReportingFailures([this] { OnHidden(); });
        return;
    }
    ReportingFailures([this] { OnShown(); });
    // The flag is set before the call, so `OnFirstShown` is not repeated even if it fails.
    if (!std::exchange(_wasShown, true)) {
        ReportingFailures([this] { OnFirstShown(); });
    }
}

void Panel::ChangeVisibleOrder(int order)
{
    _sortingOrder = order;
    if (_frame != nullptr) {
        _frame->SetSortingOrder(order);
    }
}

} // namespace kemu::ui
