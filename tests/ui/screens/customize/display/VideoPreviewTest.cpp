/*
 * Plays a generated clip in the real preview and tells by colour what is on the screen: green is
 * the thumbnail, red the first half of the clip, blue the second. The tests steer through the view
 * model or by taps, then wait for a pixel to change, since loading and decoding take time.
 * Playback state and frame numbers are read from the view model.
 */
#include "ui/screens/customize/video/VideoPreview.h"

#include "platform/Files.h"
#include "support/ui/QmlWindow.h"

#include <QProcess>
#include <QTemporaryDir>

namespace kemu::test {
namespace {

using Playback = ui::VideoPreview::Playback;

class VideoPreview : public testing::Test
{
protected:
    /// A video with sound, at ten frames a second: 300 red ones, then 300 blue ones.
    QString MakeVideo() const
    {
        // The space and the # need care when the path becomes a URL: an unescaped # would start a
        // fragment and cut the name short.
        const QString path = folder.filePath(u"clip #1.mp4"_s);
        const QString graph =
            u"color=red:64x36:10:30[a];color=blue:64x36:10:30[b];[a][b]concat;sine=d=60:r=8000"_s;
        // Needs ffmpeg on the search path. EXPECT is used because an ASSERT can't stand in a
        // function that returns a value.
        EXPECT_EQ(QProcess::execute(u"ffmpeg"_s, {u"-v"_s, u"error"_s, u"-filter_complex"_s, graph, path}),
                  0);
        return path;
    }

    QColor Drawn() { return window->Screenshot().pixelColor(20, 90); }

    void WaitForPicture(int (QColor::*channel)() const)
    {
        WaitUntil([&] { return (Drawn().*channel)() > 200; });
    }

    QTemporaryDir folder;
    std::shared_ptr<ui::VideoPreview> preview = ui::MakeViewModel<ui::VideoPreview>();
    // Optional so that a test can destroy the window while the view model lives on.
    std::optional<QmlWindow> window{std::in_place, "import Kemu.Screens.Customize; VideoPreviewView {}",
                                    QVariantMap{{u"model"_s, QVariant::fromValue(preview.get())}},
                                    QSize(320, 180)};
};

TEST_F(VideoPreview, AVideoPlaysToItsEndAndTheThumbnailComesBack)
{
    QImage thumbnail(8, 8, QImage::Format_RGB32);
    thumbnail.fill(Qt::green);
    preview->SetThumbnail(thumbnail);
    preview->SetVideo(MakeVideo());
    EXPECT_EQ(Drawn(), Qt::green);

    preview->Play();
    EXPECT_TRUE(window->IsShown("loading"));
    WaitForPicture(&QColor::red);
    EXPECT_FALSE(window->IsShown("loading"));
    EXPECT_FALSE(window->IsShown("playButton"));
    // Each jump lands short of what is then waited for.
    preview->Seek(295);
    // Frame 295 is still red; at ten frames a second blue follows half a second later, so playback
    // must really run on from the jump.
    WaitForPicture(&QColor::blue);
    preview->Seek(595);
    WaitForPicture(&QColor::green);
    EXPECT_EQ(preview->CurrentPlayback(), Playback::Stopped);
}

TEST_F(VideoPreview, SeeksPausesAndStopsOnATap)
{
    preview->SetVideo(MakeVideo());
    window->Tap("playButton");
    WaitForPicture(&QColor::red);
    ASSERT_EQ(preview->FrameCount(), 600);

    const qint64 frame = preview->Frame();
    // With 600 frames, 0, -1 and 601 are refused and leave the current frame alone.
    for (const qint64 outside : {0, -1, 601}) {
        preview->Seek(outside);
        EXPECT_EQ(preview->Frame(), frame);
    }
    preview->Seek(350);
    WaitForPicture(&QColor::blue);
    // Allows the jump to 350 to land up to ten frames early.
    EXPECT_GE(preview->Frame(), 340);

    preview->Pause();
    window->Tap("playButton");
    // Red occurs only in the first 300 frames, so a tap after a pause at about 350 starts the clip
    // again from the front.
    WaitForPicture(&QColor::red);

    preview->VideoReset();
    EXPECT_EQ(preview->CurrentPlayback(), Playback::Playing);
    window->Tap("videoPreview");
    preview->Play();
    EXPECT_EQ(preview->CurrentPlayback(), Playback::Stopped);
}

TEST_F(VideoPreview, AVideoThatCannotBePlayedLeavesThePlayButtonAndNoLoadingMark)
{
    const QString broken = folder.filePath(u"broken.mp4"_s);
    Files::Write(broken, "no video");
    for (const QString& address : {broken, folder.filePath(u"missing.mp4"_s)}) {
        preview->SetVideo(address);
        window->Tap("playButton");
        WaitUntil([this] { return !window->IsShown("loading"); });
        EXPECT_TRUE(window->IsShown("playButton"));
    }
}

TEST_F(VideoPreview, LeavingWhileItLoadsOrPlaysIsHarmless)
{
    preview->SetVideo(MakeVideo());
    preview->Play();
    window->Root().setVisible(false);
    EXPECT_EQ(preview->CurrentPlayback(), Playback::Stopped);

    window->Root().setVisible(true);
    preview->Play();
    WaitForPicture(&QColor::red);
    window.reset();
    // Lets events still queued run after the window is gone, with the view model still alive.
    ProcessEvents();
}

} // namespace
} // namespace kemu::test
