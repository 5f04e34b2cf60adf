#include "support/app/Journey.h"

namespace kemu::test {
namespace {

class Preview : public Journey
{
protected:
    /// How far the preview's player has played, in real time; none while it has no player.
    std::optional<qint64> PlayedMs()
    {
        for (QObject* part : app.Item("previewVideo").findChildren<QObject*>()) {
            if (part->inherits("QMediaPlayer")) {
                return part->property("position").toLongLong();
            }
        }
        return std::nullopt;
    }
};

TEST_F(Preview, AVideoPlaysFromItsPlayButtonAndAVideoSitePageInTheWebView)
{
    sandbox.Control(u"changeItem"_s,
                    {{"id", 403}, {"previewMovieUrl", "https://www.youtube.com/watch?v=kemu180"}});
    ArriveHome();
    app.Tap("toCustomizeButton");
    app.Tap("toAwardCustomizeButton");
    EXPECT_FALSE(app.Item("previewVideo").property("playing").toBool()) << "Nothing plays by itself.";
    app.Tap("previewVideo/playButton");
    app.WaitUntil([&] { return app.Item("previewVideo").property("playing").toBool(); });
    app.SwipeDown();
    app.SwipeBack();

    app.Tap("toItemShopButton");
    app.Tap("toAwardCustomizeButton");
    app.Tap("item[2]/cell");
    EXPECT_FALSE(app.IsShown("previewVideo"));
    app.Tap("webView/playButton");
    EXPECT_TRUE(app.IsShown("webViewBackGround"));
}

// A player that goes while it plays has frames on their way to its output; the leak check at the executable's
// exit fails on any that is lost.
TEST_F(Preview, AVideoStoppedWhileItPlaysLeavesNoFrameBehind)
{
    ArriveHome();
    app.Tap("toCustomizeButton");
    app.Tap("toAwardCustomizeButton");
    for (int stop = 0; stop < 40; ++stop) {
        app.Tap("previewVideo/playButton");
        app.WaitUntil([&] { return app.Item("previewVideo").property("playing").toBool(); });
        // In real time, and with no frame drawn meanwhile, so that frames pile up on their way.
        const qint64 played = PlayedMs().value_or(0) + 37 * (stop % 9);
        WaitUntil([&] { return PlayedMs().value_or(0) >= played; });
        app.Tap("previewVideo/videoPreview");
        EXPECT_FALSE(PlayedMs()) << "The tap ends the player.";
    }
}

} // namespace
} // namespace kemu::test
