/*
 * Opens a page served by the sandbox in the embedded browser and checks by its colour that no
 * trace of an earlier visit is left. It also covers which addresses are accepted and how an item's
 * place becomes margins. An address has to match BuildSettings' VideoSitePrefix, so the first test
 * points that prefix at the sandbox before opening the page.
 */
#include "ui/screens/customize/video/WebView.h"

#include "platform/BuildSettings.h"
#include "support/graphql/Sandbox.h"
#include "support/ui/QmlWindow.h"
#include "ui/screens/customize/video/WebViewUtils.h"

namespace kemu::test {
namespace {

class WebView : public testing::Test
{
protected:
    std::shared_ptr<ui::WebView> view = ui::MakeViewModel<ui::WebView>();
    QmlWindow window{"import Kemu.Screens.Customize; WebPreviewView {}",
                     {{u"model"_s, QVariant::fromValue(view.get())}},
                     {320, 180}};
};

TEST_F(WebView, EachOpeningShowsThePageInABrowserThatRemembersNothing)
{
    const Sandbox sandbox;
    // The page turns red if it finds its own cookie or stored value, else lime, which is the same
    // colour as Qt::green. It then leaves both behind for a next visit to find.
    const QByteArray html = R"(<!doctype html><body><script>
        document.body.style.background = document.cookie || localStorage.seen ? 'red' : 'lime';
        document.cookie = 'seen=1; max-age=999';
        localStorage.seen = 1;
    </script>)";
    const Json file{
        {"key", "watch"}, {"base64", html.toBase64().toStdString()}, {"contentType", "text/html"}};
    const QUrl page(sandbox.Control(u"putFile"_s, file).get<QString>());
    BuildSettings::Current().VideoSitePrefix = page.toString(QUrl::RemovePath);
    const auto waitForFirstVisit = [this] {
        WaitUntil([this] { return window.Screenshot().pixelColor(20, 90) == Qt::green; });
    };

    view->SetVideo(page.toString());
    window.Tap("playButton");
    waitForFirstVisit();

    const QPointer first = &window.Item("webPage");
    view->OpenWebView(page.toString());
    // Waits until the first page item is destroyed; otherwise its green could pass for that of the
    // second visit.
    WaitUntil([&first] { return first.isNull(); });
    waitForFirstVisit();

    window.Tap("webViewCloseButton");
    view->CloseWebView();
    EXPECT_FALSE(window.IsShown("webViewBackGround"));

    // Left in the middle of the load.
    view->Play();
    window.Root().setVisible(false);
    EXPECT_TRUE(view->Page().isEmpty());
    window.Settle();
}

TEST_F(WebView, OpensNothingButTheVideoSite)
{
    for (const QString& address :
         {QString(), u"file:///etc/passwd"_s, BuildSettings::Current().VideoSitePrefix + u".a.test/"_s}) {
        view->OpenWebView(address);
        EXPECT_TRUE(view->Page().isEmpty()) << address;
    }
}

TEST_F(WebView, MarginsAreMeasuredFromTheEdgesOfTheWindow)
{
    using ui::WebViewUtils::Margins;
    EXPECT_EQ(ui::WebViewUtils::ToMargins(window.Root()), Margins());

    window.Root().setPosition({10.5, 20.5});
    window.Root().setSize({279, 119});
    // In the 320 by 180 window the gaps are 10.5 left, 20.5 top, 320 - 289.5 = 30.5 right and 180
    // - 139.5 = 40.5 bottom. Left and bottom go down to whole numbers, top and right go up.
    EXPECT_EQ(ui::WebViewUtils::ToMargins(window.Root()), (Margins{10, 21, 31, 40}));
}

} // namespace
} // namespace kemu::test
