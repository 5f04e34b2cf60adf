/*
 * Runs the opening and closing that the concrete popups share, with `_isOpen` guarding the actions
 * and `_transition` telling which animation is the newest.
 */
#include "ui/screens/records/sns/SNSPopup.h"

#include "ui/screens/records/sns/SNSMonogram.h"

namespace kemu::ui {

namespace {

Task<> Play(TransitionAnimation* animation, const LatestLoad::Ticket& transition)
{
    // An animation that was never attached, or is already destroyed, counts as finished at once.
    return animation != nullptr ? animation->PlayAsync(transition.Token()) : CompletedTask();
}

} // namespace

void SNSPopup::Attach(TransitionAnimation* popup, TransitionAnimation* popdown)
{
    _popup = popup;
    _popdown = popdown;
}

void SNSPopup::Hide()
{
    if (std::exchange(_isOpen, false)) {
        Forget(HideAsync(std::exchange(_onClose, {})));
    }
}

void SNSPopup::Open(const domain::ISNS& sns, std::function<void()> onClose)
{
    _onClose = std::move(onClose);
    _isOpen = true;
    SetServiceName(sns.ServiceName());
    SetMonogram(SNSMonogram(sns));
    SetShown(true);
    Forget(Play(_popup, _transition.Begin()));
}

Task<> SNSPopup::HideAsync(std::function<void()> onClose)
{
    const auto transition = _transition.Begin();
    co_await Play(_popdown, transition);
    if (onClose) {
        ReportingFailures(onClose);
    }
    // The callback may have opened the popup again; that newer transition must keep it shown.
    if (transition.IsLatest()) {
        SetShown(false);
    }
}

} // namespace kemu::ui
