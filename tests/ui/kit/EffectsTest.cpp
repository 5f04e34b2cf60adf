/*
 * Drives the kit's moving parts, such as the carousel, the spinner and the headers tied to a list,
 * and checks where they come to rest. The tests act through whole gestures on a QmlWindow, or
 * through StartDrag and a PointerInput where the state in the middle of a drag or the rest before
 * lifting matters. Time moves on request, so animations can be caught on their way.
 */
#include "support/ui/QmlWindow.h"

namespace kemu::test {
namespace {

constexpr auto ThreePages = R"(Carousel {
    objectName: "carousel"
    Repeater { model: 3; Item { required property int index; objectName: "page" + index } }
})";

// An unknown property reads as 0 rather than failing, so a misspelt name can slip through a
// comparison with 0.
qreal Number(const QQuickItem& item, const char* property)
{
    return item.property(property).toReal();
}

/// Presses in the middle of the window and moves in ten steps, without lifting or letting time pass.
void StartDrag(QmlWindow& window, PointerInput& pointer, QPointF distance)
{
    // The root's centre is used as a scene position, which holds while the root fills the window.
    // The button stays down afterwards, and the caller has to release it.
    const QPointF start = window.Root().boundingRect().center();
    pointer.Press(start);
    for (int step = 1; step <= 10; ++step) {
        pointer.Move(start + distance * step / 10);
    }
}

TEST(Carousel, ASwipeTurnsOnePageWithinItsEndsAndResizingKeepsThatPageInView)
{
    QmlWindow window(ThreePages);
    // Read in order, as the page carries over: 0 stays at the first end, then 1, then a mostly
    // vertical swipe changes nothing, then 2, which is the last end, and back to 1.
    const std::vector<std::pair<QPointF, int>> swipes{
        {{150, 0}, 0}, {{-150, 0}, 1}, {{-150, 300}, 1}, {{-150, 0}, 2}, {{-150, 0}, 2}, {{150, 0}, 1},
    };
    for (const auto& [distance, page] : swipes) {
        window.Flick("carousel", distance, page % 2 == 0 ? Pointer::Mouse : Pointer::Touch);
        EXPECT_EQ(window.Root().property("focusedIndex"), page) << distance.x() << ", " << distance.y();
    }
    window.Root().setWidth(300);
    window.Settle();
    // With pages now 300 wide, the second page has to sit at the left edge again, so the old
    // scroll offset cannot be kept.
    EXPECT_EQ(window.Item("page1").mapToScene({}).x(), 0);
}

TEST(Carousel, IgnoresASwipeDuringAPageMoveAndOneThatRestedTooLong)
{
    QmlWindow window(ThreePages);
    PointerInput mouse(window.Window(), Pointer::Mouse);
    // The first swipe turns to page 1. The second begins while that move still runs, and the third
    // rests 3.5 seconds before lifting, so neither may go on to page 2.
    for (const Duration rest : {Duration(0s), Duration(100ms), Duration(3500ms)}) {
        StartDrag(window, mouse, {-150, 0});
        window.Advance(rest);
        mouse.Release();
        EXPECT_EQ(window.Root().property("focusedIndex"), 1) << rest.count();
    }
}

TEST(Layouts, FollowTheItemsTheyDependOn)
{
    QmlWindow window(R"(Item {
        id: root
        property var reported: []
        Item { id: first; objectName: "first"; width: 50; height: 100 }
        Item { id: second; height: 80 }
        StickyLayout { objectName: "sticky"; sticks: [first, second] }
        ContentSizeFitterToOther { objectName: "fitter"; source: first }
        RectTransformSizeChangeListener { target: first; onSizeChanged: rect => root.reported.push(rect.height) }
        SquareGridLayoutSpaceBetween {
            width: 1000; spacing: 20; padding: 30
            Repeater { model: 4; Item { objectName: "cell" } }
        }
    })");
    window.Item("first").setHeight(120);
    window.Settle();

    EXPECT_EQ(window.Item("sticky").y(), 200);
    EXPECT_EQ(window.Item("sticky").height(), window.Root().height() - 200);
    EXPECT_EQ(window.Item("fitter").size(), QSizeF(50, 120));
    // One entry only: the starting size is not reported, just the change to 120.
    EXPECT_EQ(window.Root().property("reported").toList(), QVariantList{120});
    // Three columns fill the width: (1000 - 2 * 30 - 2 * 20) / 3 = 300. The fourth cell opens the
    // second row, at x 30 and y 30 + 300 + 20 = 350.
    EXPECT_EQ(window.Item("cell[3]").size(), QSizeF(300, 300));
    EXPECT_EQ(window.Item("cell[3]").position(), QPointF(30, 350));
}

TEST(LoadingSpinner, PulsesOnlyWhileItIsShown)
{
    QmlWindow window(R"(Item { LoadingSpinner { objectName: "spinner" } })");
    const QQuickItem& spinner = window.Item("spinner");
    EXPECT_LT(Number(spinner, "fillAmount"), 0.8);

    window.Root().setVisible(false);
    window.Advance(500ms);
    EXPECT_EQ(Number(spinner, "fillAmount"), 0.8);
}

TEST(ScrollControllerWithHeaderAnimation, TheHeaderLeavesWithADragUpAndReturnsWithADragDownOrAtOnce)
{
    QmlWindow window(R"(Item {
        Flickable { id: list; objectName: "list"; anchors.fill: parent; contentHeight: 5000 }
        ScrollControllerWithHeaderAnimation { objectName: "header"; width: 390; height: 100; flickable: list }
    })");
    QQuickItem& header = window.Item("header");
    const auto state = [&header] {
        return std::pair(Number(header, "offset"), Number(header, "headerOpacity"));
    };

    PointerInput mouse(window.Window(), Pointer::Mouse);
    StartDrag(window, mouse, {0, -100});
    EXPECT_EQ(state().first, 100);
    // The fade follows the distance the list has really scrolled, which can fall short of the
    // pointer's 100 px because a Flickable starts moving only past a drag threshold. At 90 the
    // opacity is 0.91.
    EXPECT_NEAR(state().second, 1 - 0.1 * Number(window.Item("list"), "contentY") / 100, 0.02);
    mouse.Release(500ms);
    window.Settle();
    EXPECT_EQ(state(), std::pair(100.0, 0.0));

    window.Drag("list", {0, 60});
    EXPECT_EQ(state(), std::pair(0.0, 1.0));

    window.Drag("list", {0, -200});
    // No time passes between the call and the check, so the header must return without an
    // animation.
    QMetaObject::invokeMethod(&header, "reduction");
    EXPECT_EQ(state(), std::pair(0.0, 1.0));
}

TEST(ScrollWithHeaderHighlightInAnimation, ShowsAfterADragOnwardAndResetsWithItsList)
{
    QmlWindow window(R"(Item {
        property alias highlight: highlight
        Flickable { id: list; objectName: "list"; anchors.fill: parent; contentHeight: 5000 }
        ScrollWithHeaderHighlightInAnimation { id: highlight; flickable: list }
    })");
    auto* highlight = window.Root().property("highlight").value<QQuickItem*>();
    // Negative distances scroll onward and show the highlight; dragging back hides it.
    for (const auto& [distance, opacity] : {std::pair(-300, 1), {100, 0}, {-100, 1}}) {
        window.Drag("list", QPointF(0, distance));
        EXPECT_EQ(highlight->opacity(), opacity) << distance;
    }
    QMetaObject::invokeMethod(highlight, "reset");
    EXPECT_EQ(highlight->opacity(), 0);
    EXPECT_EQ(Number(window.Item("list"), "contentY"), 0);
}

} // namespace
} // namespace kemu::test
