/*
 * Plays the navigation animations on a clock that the tests advance by hand and checks positions,
 * scales and opacities at chosen moments. Starting an animation already shows its first frame, so
 * the first advance in a test is one frame shorter than the moment it aims for. The last test
 * checks that a running animation ends together with its window.
 */
#include "platform/FrameClock.h"
#include "support/ui/QmlWindow.h"
#include "ui/navigation/transitions/TransitionAnimation.h"

namespace kemu::test {
namespace {

// `index` counts the animations below the root in the order of findChildren. The task belongs to
// the caller, who awaits it, asks whether it is done or forgets it.
Task<> Play(const QmlWindow& window, int index = 0)
{
    return window.Root().findChildren<ui::TransitionAnimation*>().at(index)->PlayAsync();
}

TEST(Transition, SlidesFollowTheirCurves)
{
    struct Case
    {
        QByteArray Type;
        Duration Length;
        /// Where the first frame shows it: a frame along its curve, since its start is what the screen shows
        /// already.
        QPoint FirstFrame, Halfway, End;
    };
    // Halfway, 117 of 400 and 234 of 800 are the same share of the way, about 0.29. SlideOut ends
    // at 0 again although it was at 350 halfway, whereas SlideOutWithSceneBackground stays out at
    // 400.
    for (const auto& [type, length, firstFrame, halfway, end] : std::vector<Case>{
             {"SlideIn", 300ms, {367, 0}, {117, 0}, {0, 0}},
             {"SlideOut", 300ms, {61, 0}, {350, 0}, {0, 0}},
             {"SlideUp", 200ms, {0, 700}, {0, 234}, {0, 0}},
             {"SlideDown", 200ms, {0, 6}, {0, 234}, {0, 0}},
             {"SlideOutWithSceneBackground", 500ms, {1, 0}, {117, 0}, {400, 0}},
         }) {
        SCOPED_TRACE(type.toStdString());
        QmlWindow window("Item { " + type + "Animation {} }", {}, {400, 800});
        const auto position = [&] { return window.Root().mapToScene({}).toPoint(); };

        const auto motion = Play(window);
        EXPECT_EQ(position(), firstFrame);
        // With the frame shown at the start this makes exactly half the length, and the second
        // advance completes it.
        window.Advance(length / 2 - FrameClock::FrameInterval);
        EXPECT_EQ(position(), halfway);
        EXPECT_FALSE(motion.IsDone());
        window.Advance(length / 2);
        EXPECT_EQ(position(), end);
        EXPECT_TRUE(motion.IsDone());
    }
}

TEST(Transition, APopupDimsFirstAndAPopdownClearsLast)
{
    QmlWindow window(R"(Item {
        Item { id: box; objectName: "box" }
        Item { id: dim; objectName: "dim"; opacity: 0 }
        PopupAnimation { contents: box; baseImage: dim }
        PopdownAnimation { contents: box; baseImage: dim }
    })");
    const auto* box = window.Root().findChild<QQuickItem*>(u"box"_s);
    const auto* dim = window.Root().findChild<QQuickItem*>(u"dim"_s);

    Forget(Play(window, 0));
    window.Advance(200ms - FrameClock::FrameInterval);
    // 200 ms in, the box has not begun to grow while the dimming is well under way.
    EXPECT_EQ(box->scale(), 0);
    EXPECT_NEAR(dim->opacity(), 0.69, 0.01);
    window.Advance(300ms);
    EXPECT_EQ(box->scale(), 1);

    Forget(Play(window, 1));
    window.Advance(200ms - FrameClock::FrameInterval);
    EXPECT_NEAR(box->scale(), 0.29, 0.01);
    // The dimming still has its full 0.8 while the box shrinks, and clears only in the next 200
    // ms.
    EXPECT_EQ(dim->opacity(), 0.8);
    window.Advance(200ms);
    EXPECT_EQ(dim->opacity(), 0);
}

TEST(Transition, EndsWhenItsLayoutIsDestroyed)
{
    // The window is a temporary that is destroyed at the end of this statement, so the animation
    // loses its layout while it is still playing. Await would not return if the task stayed
    // suspended.
    const auto motion = Play(QmlWindow("Item { SlideInAnimation {} }"));

    Await(motion);
}

} // namespace
} // namespace kemu::test
