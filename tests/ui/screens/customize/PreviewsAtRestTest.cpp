/*
 * Checks that showing both previews without playing keeps the multimedia and web engine libraries
 * out of the process. The view models are bound to their QML views, given content, and then the
 * process's own memory map is searched for library names.
 */
#include "support/platform/FakeImagePicker.h"
#include "support/ui/QmlWindow.h"
#include "ui/screens/customize/video/VideoPreview.h"
#include "ui/screens/customize/video/WebView.h"

#include <QFile>

namespace kemu::test {
namespace {

TEST(PreviewsAtRest, LoadNeitherTheVideoPlayerNorTheWebEngine)
{
    const auto video = ui::MakeViewModel<ui::VideoPreview>();
    const auto web = ui::MakeViewModel<ui::WebView>();
    QmlWindow window(
        R"(import Kemu.Screens.Customize
        Column {
            id: root
            required property VideoPreview video
            required property WebView web
            VideoPreviewView { width: root.width; model: root.video }
            WebPreviewView { width: root.width; model: root.web }
        })",
        {{u"video"_s, QVariant::fromValue(video.get())}, {u"web"_s, QVariant::fromValue(web.get())}});
    // A video and its thumbnail are set but Play is not called, so the preview stays at rest.
    video->SetVideo(u"/videos/hat-trick.mp4"_s);
    video->SetThumbnail(FakeImagePicker::Quarters());
    window.Settle();
    EXPECT_EQ(window.Count("playButton"), 1) << "The web view has nothing to play.";
    EXPECT_TRUE(window.IsEnabled("playButton"));

    // Linux lists here the files mapped into the whole process, so a library that an earlier test
    // loaded into the same process would count too.
    QFile maps(u"/proc/self/maps"_s);
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray libraries = maps.readAll();
    // Proves that the map was read and names Qt libraries; on empty text the two checks below
    // would pass for nothing.
    EXPECT_TRUE(libraries.contains("libQt6Quick"));
    EXPECT_FALSE(libraries.contains("libQt6Multimedia"));
    EXPECT_FALSE(libraries.contains("libQt6WebEngine"));
}

} // namespace
} // namespace kemu::test
