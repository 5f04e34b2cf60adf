/*
 * Sends strokes by mouse and by touch to a screen with two swipe handlers, a button and a list,
 * and checks which of them reacts. Each handler appends its word to one shared string, so a swipe
 * that also clicked would leave both words and fail the comparison.
 */
#include "support/ui/QmlWindow.h"

namespace kemu::test {
namespace {

/// A full-width button, 400 high, above a list.
constexpr auto Screen = R"(Item {
    id: root
    property string heard
    SwipeLeftHandler { anchors.fill: parent; onSwiped: root.heard += "back" }
    SwipeDownHandler { anchors.fill: parent; onSwiped: root.heard += "close" }
    TapArea { objectName: "button"; width: 400; height: 400; onClicked: root.heard += "click" }
    ListView { y: 400; width: 400; height: 400; clip: true; model: 50; delegate: Item { height: 40 } }
})";

TEST(Swipe, TheLastMovementDecides)
{
    struct Case
    {
        QPointF Press, Travel, Last;
        QString Heard;
    };
    // Expected limits, case by case: a swipe back starts left of x 200, and its last step goes at
    // least 10 to the right with no more than half of that up or down, so (10, 5) counts but (10,
    // 6) and (9, 0) do not. For closing, a last step of (20, 1) counts, (21, 3) and (0, -1) do
    // not. The same downward stroke begun on the list at y 450 belongs to the list.
    const std::vector<Case> cases{
        {{199, 100}, {80, 0}, {12, -3}, u"back"_s}, {{200, 100}, {80, 0}, {12, -3}, u""_s},
        {{20, 100}, {300, 0}, {9, 0}, u""_s},       {{20, 100}, {80, 0}, {10, 6}, u""_s},
        {{20, 600}, {80, 0}, {10, 5}, u"back"_s},   {{200, 50}, {0, 80}, {20, 1}, u"close"_s},
        {{200, 50}, {0, 80}, {21, 3}, u""_s},       {{200, 50}, {0, 80}, {0, -1}, u""_s},
        {{200, 450}, {0, 80}, {0, 20}, u""_s},      {{200, 50}, {0, 2}, {0, 2}, u"click"_s},
    };
    QmlWindow window(Screen, {}, {400, 800});
    for (const auto pointer : {Pointer::Mouse, Pointer::Touch}) {
        for (int index = 0; const auto& [press, travel, last, heard] : cases) {
            // The window serves all cases, so the words of the previous one have to go first.
            window.Root().setProperty("heard", QString());
            window.Stroke({press, press + travel / 2, press + travel, press + travel + last}, pointer);
            EXPECT_EQ(window.Root().property("heard").toString(), heard)
                << "case " << index << (pointer == Pointer::Touch ? " by touch" : " by mouse");
            ++index;
        }
    }
}

TEST(Swipe, ADragThatComesToRestIsNoSwipe)
{
    QmlWindow window(Screen, {}, {400, 800});

    // 150 is further than the 80 that closes in the table above, so the empty result cannot come
    // from too short a way.
    window.Drag("button", {0, 150});

    EXPECT_EQ(window.Root().property("heard").toString(), u""_s);
}

} // namespace
} // namespace kemu::test
