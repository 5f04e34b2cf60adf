#include "support/app/Journey.h"

namespace kemu::test {
namespace {

using Preview = Journey;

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

} // namespace
} // namespace kemu::test
