#pragma once

#include "platform/FrameClock.h"

#include <QAbstractAnimation>
#include <QVariantAnimation>

namespace kemu::test {

/// While it lives, Qt's own animations, flicks and QML timers move only by `Advance`.
class AnimationClock final : public QAnimationDriver
{
public:
    AnimationClock();
    ~AnimationClock() override;

    void Advance(Duration duration);

    qint64 elapsed() const override { return _elapsed.count(); }

private:
    Duration _elapsed{};
    /// With nothing but pauses to run, Qt would fall back on a real timer.
    QVariantAnimation _endless;
};

} // namespace kemu::test
