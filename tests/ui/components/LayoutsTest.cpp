/*
 * Tests how the screen and sheet layouts ask to go back, by button, swipe, flick or tap. Each
 * layout is wrapped with a counter that its back signal raises; nothing is closed, so one window
 * can take several gestures in turn and the counts add up.
 */
#include "support/ui/QmlWindow.h"
#include "ui/navigation/transitions/TransitionAnimation.h"

namespace kemu::test {
namespace {

QmlWindow Show(const QByteArray& type, const QByteArray& body = {})
{
    // A QmlWindow can be neither copied nor moved, so it has to be built directly in the return
    // statement.
    return QmlWindow("import Kemu.Components; " + type + " { property int backs; onBack: backs++; " + body +
                     " }");
}

TEST(ScreenLayout, GoesBackByItsButtonAndByTheGestureThatFitsIt)
{
    struct Case
    {
        QByteArray Body;
        int AfterSwipeBack, AfterSwipeDown;
    };
    // Counts are running totals: in the first case the swipe down adds nothing to the 1, and the
    // button then makes it 2.
    for (const auto& [body, afterSwipeBack, afterSwipeDown] :
         std::vector<Case>{{"ScrollColumn { anchors.fill: parent; Item { implicitHeight: 2000 } }", 1, 1},
                           {"closes: true", 0, 1},
                           {"swipes: false", 0, 0}}) {
        SCOPED_TRACE(body.toStdString());
        auto window = Show("ScreenLayout", body);
        window.SwipeBack();
        EXPECT_EQ(window.Root().property("backs"), afterSwipeBack);
        window.SwipeDown();
        EXPECT_EQ(window.Root().property("backs"), afterSwipeDown);
        window.Tap("buttonBack");
        EXPECT_EQ(window.Root().property("backs"), afterSwipeDown + 1);
    }
}

TEST(SheetLayout, RisesFromBelowAndGoesBackByAFlickOrATapAboveIt)
{
    auto window = Show("SheetLayout", R"(PrimaryButton { objectName: "button" })");
    auto animations = window.Root().findChildren<ui::TransitionAnimation*>();
    // Started but not awaited, so the next line sees the sheet still below the window's bottom
    // edge.
    Forget(animations.front()->PlayAsync());
    EXPECT_GE(window.Item("button").mapToScene({}).y(), window.Window().height());

    // Flick waits for the transition to end before it presses, so the sheet has risen by then.
    window.Flick("button", {0, 40});
    window.TapAt({100, 100});

    EXPECT_EQ(window.Root().property("backs"), 2);
}

} // namespace
} // namespace kemu::test
