/*
 * Opens the image cropper over a picture of four coloured quarters, moves or resizes the
 * selection, and checks the pixels that come out. A crop call returns a task at once and shows the
 * panel; Confirm() then taps the crop button and awaits the result. Because the quarters meet in
 * the picture's middle, the place where the colours change in the result tells where the selection
 * lay.
 */
#include "ui/components/pictures/ImageCropper.h"

#include "support/app/AppDriver.h"
#include "support/platform/FakeImagePicker.h"
#include "ui/components/PanelUtility.h"
#include "ui/components/pictures/CropImageFailed.h"

#include <QTest>

namespace kemu::test {
namespace {

using namespace ui::ImageCropper;

/// The colours at the middles of the four quarters, in reading order.
QList<QColor> QuarterColors(const QImage& image)
{
    // For 800 by 400 this gives x = 200 and y = 100, so the points are (200, 100), (600, 100),
    // (200, 300) and (600, 300).
    const int x = image.width() / 4;
    const int y = image.height() / 4;
    return {image.pixelColor(x, y), image.pixelColor(3 * x, y), image.pixelColor(x, 3 * y),
            image.pixelColor(3 * x, 3 * y)};
}

const QList<QColor> AllQuarters{Qt::red, Qt::green, Qt::blue, Qt::yellow};

class ImageCropper : public testing::Test
{
protected:
    /// Where a point, in fractions of the picture, lies in the window.
    QPointF OnPicture(qreal x, qreal y)
    {
        // Fractions keep the tests free of the scale at which the picture is shown; 0.25 across an
        // 800 wide picture is its pixel 200.
        const QQuickItem& picture = app.Item("cropPicture");
        return picture.mapToScene({x * picture.width(), y * picture.height()});
    }

    // Needs a crop that is already open. The panel must be gone right after the tap, before the
    // result is awaited.
    template <typename T>
    T Confirm(const Task<T>& crop)
    {
        app.Tap("buttonCrop");
        EXPECT_FALSE(app.IsShown("PanelImageCropper"));
        return Await(crop);
    }

    AppDriver app;
    QImage source = FakeImagePicker::Quarters({800, 400});
};

TEST_F(ImageCropper, AnUntouchedIconIsTheRoundMiddleOfThePicture)
{
    const QImage icon = Confirm(CropAsPlayerIcon(source));

    EXPECT_EQ(icon.size(), QSize(256, 256));
    EXPECT_EQ(QuarterColors(icon), AllQuarters);
    // The quarters meet at 128, the middle of 256, so 126 is still red and 129 already yellow.
    EXPECT_EQ(icon.pixelColor(126, 126), Qt::red);
    EXPECT_EQ(icon.pixelColor(129, 129), Qt::yellow);
    // (30, 30) is about 139 from the middle and thus outside the circle of radius 128, while (2,
    // 120) below is about 126 away and just inside.
    EXPECT_EQ(icon.pixelColor(30, 30).alpha(), 0);
    EXPECT_EQ(icon.pixelColor(255, 255).alpha(), 0);
    EXPECT_EQ(icon.pixelColor(2, 120), Qt::red);
}

TEST_F(ImageCropper, TheSelectionFollowsMouseAndFingerAndStopsAtTheEdges)
{
    for (const Pointer pointer : {Pointer::Mouse, Pointer::Touch}) {
        auto crop = CropAsProfileThumbnail(source);
        // At 465 by 570 a selection 400 high is about 326 wide. It fills the picture's height, so
        // only the sideways part of the drag can move it, here entirely into the right half.
        app.Drag("cropSelection", {150, 80}, pointer);
        const QImage moved = Confirm(crop);
        EXPECT_EQ(moved.size(), QSize(465, 570));
        EXPECT_EQ(moved.pixelColor(0, 0), Qt::green);
        EXPECT_EQ(moved.pixelColor(464, 569), Qt::yellow);

        // From (200, 0, 400, 400) to (300, 100, 300, 300): the colours meet a third of the way in.
        crop = CropWithRectMask(source, {300, 300});
        app.Settle();
        app.Stroke({OnPicture(0.25, 0), OnPicture(0.3, 0.1), OnPicture(0.375, 0.25)}, pointer);
        const QImage resized = Confirm(crop);
        // The middle lies 100 into a selection of 300, so the colours meet at pixel 100 of the
        // result, between 96 and 104.
        EXPECT_EQ(resized.pixelColor(96, 96), Qt::red);
        EXPECT_EQ(resized.pixelColor(104, 104), Qt::yellow);

        // Past the opposite corner it keeps its smallest size; outward it ends at the picture's edge.
        crop = CropWithRectMask(source, {100, 100});
        app.Settle();
        // Starts at the lower right corner, (600, 400), and goes beyond the upper left one at
        // (200, 0). What remains is small enough to be all red.
        app.Stroke({OnPicture(0.75, 1), OnPicture(0.5, 0.5), OnPicture(0, -0.2)}, pointer);
        EXPECT_EQ(QuarterColors(Confirm(crop)), QList<QColor>(4, Qt::red));
        crop = CropWithRectMask(source, {400, 400});
        app.Settle();
        app.Stroke({OnPicture(0.75, 1), OnPicture(0.8, 1.2), OnPicture(1, 1.5)}, pointer);
        // The selection was as large as the picture allows, so nothing changes. The expected copy
        // is converted because images of different formats don't compare equal.
        EXPECT_EQ(Confirm(crop), source.copy(200, 0, 400, 400).convertToFormat(QImage::Format_RGBA8888));
    }
}

TEST_F(ImageCropper, APinchAndTheWheelResizeTheSelection)
{
    // This crop is never confirmed, so its failure is expected and nobody waits for it.
    Forget(FailureOf(CropAsPlayerIcon(source)));
    app.Settle();
    const QQuickItem& selection = app.Item("cropSelection");
    const qreal largest = selection.width();

    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    // A touch sequence is sent when it is destroyed, at the end of each statement, so both fingers
    // of one statement travel in a single event.
    const auto touch = [&] { return QTest::touchEvent(&app.Window(), screen.get()); };
    const QPoint middle = OnPicture(0.5, 0.5).toPoint();
    QPoint reach(70, 0);
    touch().press(0, middle - reach).press(1, middle + reach);
    // The fingers go from 140 apart to 70 in steps of 5 each, as a pinch is followed over several
    // moves.
    for (; reach.x() > 30; reach.rx() -= 5) {
        touch().move(0, middle - reach).move(1, middle + reach);
        app.Settle();
    }
    touch().release(0, middle - reach).release(1, middle + reach);
    const qreal pinched = selection.width();
    // Half the distance would give about half the width; the bound of 0.8 leaves room for movement
    // that does not count.
    EXPECT_LT(pinched, 0.8 * largest);

    // 120 is one notch of an ordinary wheel, turned away from the user.
    QWheelEvent wheel(middle, middle, {}, {0, 120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&app.Window(), &wheel);
    EXPECT_GT(selection.width(), pinched);
    EXPECT_EQ(selection.width(), selection.height());
}

TEST_F(ImageCropper, GuideLinesShowOnlyDuringADrag)
{
    Forget(FailureOf(CropAsPlayerIcon(source)));
    app.Settle();
    EXPECT_FALSE(app.IsShown("cropGuides"));

    PointerInput finger(app.Window(), Pointer::Mouse);
    finger.Press(OnPicture(0.5, 0.5));
    EXPECT_TRUE(app.IsShown("cropGuides"));
    finger.Release();
    EXPECT_FALSE(app.IsShown("cropGuides"));
}

TEST_F(ImageCropper, ABackgroundComesInThreeSizesEvenBeneathTheLoadingIndicator)
{
    // Held until the end of the test, so the crop button has to take its tap while loading is
    // still being shown.
    const ui::PanelUtility::LoadingScope loading;
    const auto [background, preview, thumbnail] = Confirm(CropAsGameBackground(source));

    EXPECT_EQ(background.size(), QSize(1334, 750));
    EXPECT_EQ(preview.size(), QSize(428, 241));
    EXPECT_EQ(thumbnail.size(), QSize(120, 120));
    for (const QImage& image : {background, preview, thumbnail}) {
        // The three shapes differ, but each is cut around the middle, so the same quarters appear
        // in all of them.
        EXPECT_EQ(QuarterColors(image), AllQuarters);
    }
}

TEST_F(ImageCropper, EveryCropGetsExactlyOneOutcome)
{
    EXPECT_THROW(Await(CropAsPlayerIcon({})), ui::CropImageFailed);

    // The second crop takes the panel over from the first. The one tap on cancel therefore leaves
    // both tasks failed: one replaced, one cancelled.
    const auto replaced = CropAsPlayerIcon(source);
    const auto cancelled = CropAsProfileThumbnail(source);
    app.Tap("buttonCancel");
    EXPECT_THROW(Await(replaced), ui::CropImageFailed);
    EXPECT_THROW(Await(cancelled), ui::CropImageFailed);
    EXPECT_FALSE(app.IsShown("PanelImageCropper"));

    // The smallest possible source, a single red pixel, must still fill all of 40 by 10.
    const QImage dot = Confirm(CropWithRectMask(source.copy(0, 0, 1, 1), {40, 10}));
    EXPECT_EQ(QuarterColors(dot), QList<QColor>(4, Qt::red));
}

} // namespace
} // namespace kemu::test
