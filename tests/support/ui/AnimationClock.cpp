/*
 * Installs itself as Qt's animation driver, with a counter for time that Advance raises before it
 * lets the animations update.
 */
#include "support/ui/AnimationClock.h"

namespace kemu::test {

AnimationClock::AnimationClock()
{
    install();
    _endless.setStartValue(0);
    _endless.setEndValue(0);
    _endless.setLoopCount(-1);
    _endless.start();
}

AnimationClock::~AnimationClock()
{
    _endless.stop();
    uninstall();
}

void AnimationClock::Advance(Duration duration)
{
    _elapsed += duration;
    advance();
}

} // namespace kemu::test
