/*
 * Plays pop transitions as up to two timed tracks, one for the contents' scale and one for the
 * backdrop's opacity. Begin records the starting values and returns the total length, and Draw
 * then sets both values for the elapsed time.
 */
#include "ui/navigation/transitions/PopAnimations.h"

#include "platform/Text.h"
#include "ui/navigation/transitions/TransitionNames.h"

#include <algorithm>
#include <cmath>

namespace kemu::ui {

// QEasingCurve clamps progress to 0 to 1, so a track holds its first value before StartSec and its
// last after its end. PopupAnimation's scale is thus 0 at 0.1 s and 1 from 0.5 s on. A track that
// is drawn needs a DurationSec above zero.
double PopAnimation::Track::ValueAt(Seconds elapsed, double current) const
{
    const double progress = QEasingCurve(Easing).valueForProgress((elapsed.count() - StartSec) / DurationSec);
    return std::lerp(From.value_or(current), To, progress);
}

PopAnimation::PopAnimation(QString name, const Track& scale, std::optional<Track> backdrop, QObject* parent)
    : TransitionAnimation(std::move(name), parent)
    , _scale(scale)
    , _backdrop(backdrop)
{}

void PopAnimation::Reset()
{
    if (_contents != nullptr) {
        _contents->setScale(1);
    }
}

TransitionAnimation::Seconds PopAnimation::Begin()
{
    // Read once, since Draw overwrites these values and a track without From needs a fixed start.
    _scaleAtStart = _contents != nullptr ? _contents->scale() : 1;
    _opacityAtStart = _baseImage != nullptr ? _baseImage->opacity() : 0;
    const auto end = [](const Track& track) { return Seconds(track.StartSec + track.DurationSec); };
    // The later end counts: PopupAnimation gives max(0.2 + 0.3, 0 + 0.3) = 0.5 s. A missing
    // backdrop counts as 0.
    return std::max(end(_scale), end(_backdrop.value_or(Track())));
}

void PopAnimation::Draw(Seconds elapsed)
{
    if (_contents != nullptr) {
        _contents->setScale(_scale.ValueAt(elapsed, _scaleAtStart));
    }
    if (_baseImage != nullptr && _backdrop) {
        _baseImage->setOpacity(_backdrop->ValueAt(elapsed, _opacityAtStart));
    }
}

PopupAnimation::PopupAnimation(QObject* parent)
    : PopAnimation(Transitions::Popup,
                   {.From = 0, .To = 1, .StartSec = 0.2, .DurationSec = 0.3, .Easing = QEasingCurve::OutExpo},
                   Track{.From = std::nullopt, .To = 0.8, .DurationSec = 0.3}, parent)
{}

PopdownAnimation::PopdownAnimation(QObject* parent)
    : PopAnimation(Transitions::PopDown, {.From = std::nullopt, .To = 0, .DurationSec = 0.4},
                   Track{.From = std::nullopt, .To = 0, .StartSec = 0.2, .DurationSec = 0.2}, parent)
{}

NewsPopupAnimation::NewsPopupAnimation(QObject* parent)
    : PopAnimation(Transitions::Popup,
                   {.From = 0, .To = 1, .DurationSec = 0.3, .Easing = QEasingCurve::OutExpo}, std::nullopt,
                   parent)
{}

} // namespace kemu::ui
