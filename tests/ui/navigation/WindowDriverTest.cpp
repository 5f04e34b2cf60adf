/*
 * Tests the QML window driver itself: which taps it refuses, how it finds and scrolls to items,
 * how it fills fields, and how it moves time. Items are addressed by object name, optionally with
 * an index, a text or a parent's name. Time may not run ahead while registered work is under way,
 * unless that work outlasts the driver's patience.
 */
#include "platform/Background.h"
#include "support/ui/QmlWindow.h"

#include <gtest/gtest-spi.h>

#include <future>

namespace kemu::test {
namespace {

TEST(WindowDriver, RefusesWhatAPlayerCouldNotTap)
{
    // The MouseArea covers its target because later siblings are stacked above earlier ones. Both
    // items of the Repeater carry one name, so without an index the driver cannot choose between
    // them.
    QmlWindow window(R"(Item {
        TapArea { objectName: "hidden"; visible: false }
        TapArea { objectName: "disabled"; y: 50; enabled: false }
        TapArea { objectName: "covered"; y: 100 }
        MouseArea { y: 100; width: 50; height: 50 }
        TapArea { objectName: "outside"; y: 2000 }
        Repeater { model: 2; TapArea { objectName: "ambiguous"; y: 200 } }
    })");

    for (const char* name : {"hidden", "disabled", "covered", "outside", "ambiguous"}) {
        EXPECT_THROW(window.Tap(name), DriverError) << name;
    }
}

TEST(WindowDriver, FindsScrollsToAndTapsARowOfALongList)
{
    // `tapped` starts at -1 so that a tap that never arrived cannot be taken for one on row 0.
    QmlWindow window(R"(ListView {
        id: list
        property int tapped: -1
        objectName: "list"
        model: 200
        delegate: TapArea {
            required property int index
            objectName: "row"
            onClicked: list.tapped = index
            Text { text: "Row " + parent.index }
        }
    })");

    window.Tap("row[2]", Pointer::Touch);
    EXPECT_EQ(window.Root().property("tapped"), 2);

    // A ListView creates delegates only around its visible part, so row 150 does not exist until
    // the list has been scrolled there.
    window.ScrollTo("list", "row=Row 150");
    window.Tap("list/row=Row 150");
    EXPECT_EQ(window.Root().property("tapped"), 150);
}

TEST(WindowDriver, ReplacesTheTextOfAFieldBelowTheFold)
{
    QmlWindow window(R"(Flickable {
        id: page
        property string committed
        contentHeight: 3000
        TextInput { objectName: "field"; y: 2000; width: 200; text: "old"; onEditingFinished: page.committed = text }
    })");

    // `committed` is set only when editing finishes, so typing alone is not enough. The exact
    // comparison also shows that "old" was replaced and that the emoji, a surrogate pair, arrived
    // whole.
    window.Fill("field", u"Léa さ🎯"_s);

    EXPECT_EQ(window.Root().property("committed").toString(), u"Léa さ🎯"_s);
}

TEST(WindowDriver, MovesBothClocksButNotWhileWorkIsUnderWay)
{
    QmlWindow window(R"(Item {
        Item { id: late; objectName: "late"; visible: false }
        Timer { running: true; interval: 25000; onTriggered: late.visible = true }
    })");
    // Leaves 5 s of the timer's 25 s, far more than the timeout of 50 ms created next.
    window.Advance(20s);
    EXPECT_FALSE(window.IsShown("late"));

    const Timeout timeout(50ms);
    bool finishedInTime = false;
    auto work = std::make_optional<RealTimeWork>(u"a quick exchange"_s);
    // Ends the work after 30 ms and notes whether the timeout was still pending. If the driver
    // skipped ahead to the timer while the work lived, the timeout would fire first and the flag
    // would stay false.
    QTimer::singleShot(30ms, [&] {
        finishedInTime = !timeout.HasFired();
        work.reset();
    });
    window.WaitFor("late");
    EXPECT_TRUE(finishedInTime);
    EXPECT_TRUE(timeout.HasFired());
}

TEST(WindowDriver, LetsTimeRunOnceWorkIsTakenForLostAndNamesTheWorkThatNeverEnds)
{
    QmlWindow window("Item {}");
    window.SetWorkPatience(5s);
    const Duration start = FrameClock::Instance().Now();
    std::promise<void> end;
    // Has to stay directly above the call that starts the job, since the error is expected to name
    // that call's line.
    const int line = __LINE__ + 1;
    const Task<> job = RunInBackground([ended = end.get_future().share()] { ended.wait(); });

    try {
        window.Settle();
        ADD_FAILURE() << "The driver waited for ever.";
    } catch (const DriverError& failure) {
        EXPECT_THAT(failure.what(), testing::HasSubstr("a background job from "));
        // The trailing "5." matches the seconds waited whatever decimals follow.
        EXPECT_THAT(failure.what(),
                    testing::HasSubstr("WindowDriverTest.cpp:" + std::to_string(line) + " for 5."));
    }
    const Duration passed = FrameClock::Instance().Now() - start;
    EXPECT_GT(passed, 1s) << "Frame time ran in the last seconds.";
    EXPECT_LT(passed, 4s) << "Frame time stood still in the first seconds.";
    // The job blocks a pool thread until this is set, so it is released and awaited before the
    // test ends.
    end.set_value();
    Await(job);
}

TEST(WindowDriver, FailsOnAQmlWarning)
{
    // Passes only if the statement reports exactly one non-fatal failure that contains the text,
    // so the warning must fail a test without throwing.
    EXPECT_NONFATAL_FAILURE(QmlWindow("Item { x: nothing.x }"), "nothing is not defined");
}

} // namespace
} // namespace kemu::test
