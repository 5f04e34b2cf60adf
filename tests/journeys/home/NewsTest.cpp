/*
 * Follows the news from the panel that pops up after the start to the button that reopens it, and
 * checks which links open a page and which banners stay when loading fails. The check at start-up
 * and the loading of the list use the same request name, so a fault, a held answer or a count
 * concerns both. Tests that need a failing list therefore arrive home first and set the fault
 * afterwards.
 */
#include "support/app/Journey.h"

namespace kemu::test {
namespace {

using testing::ElementsAre;

const QString NewsList = u"GetInAppInformationListByUser"_s;

class News : public Journey
{
protected:
    void AnswerWithLinks(const std::vector<std::string>& links)
    {
        // Starts as an array so that no links give an empty list rather than null. The ids come
        // from the size before each push: two links get 1 and 2.
        Json list = Json::array();
        for (const std::string& link : links) {
            list.push_back({{"id", list.size() + 1}, {"content", {{"imageUrl", ""}, {"webLinkUrl", link}}}});
        }
        sandbox.AnswerData(NewsList, {{"get_in_app_information_list_by_user", list}});
    }
};

TEST_F(News, PopsUpOnceAndIsThenReachedByItsButton)
{
    SignInAs(DemoAccount);
    app.Start();
    app.WaitFor("PanelNews");
    EXPECT_EQ(app.Count("newsItem"), 5);
    EXPECT_EQ(app.Count("btnGoLink"), 3);

    app.Tap("newsItem[3]/btnGoLink");
    EXPECT_THAT(OpenedPages(), ElementsAre(QUrl(u"https://example.com/news/doubles-night"_s)));
    app.Tap("buttonBack");
    EXPECT_EQ(app.FrontPanel(), u"PanelDashBoard"_s);

    app.Tap("buttonNews");
    EXPECT_EQ(app.Count("newsItem"), 5);
    EXPECT_EQ(app.Item("scroller").property("contentY").toReal(), 0);
    app.SwipeBack();
    EXPECT_EQ(app.FrontPanel(), u"PanelDashBoard"_s);

    app.Restart();
    app.WaitFor("PanelDashBoard");
    EXPECT_EQ(app.FrontPanel(), u"PanelDashBoard"_s);
    // Each of the two starts makes one check; the pop-up and the button load one list each.
    EXPECT_EQ(sandbox.CountReceived(NewsList), 4) << "Two checks and two lists.";
}

TEST_F(News, OnlyWebPagesAreOpened)
{
    ArriveHome();
    AnswerWithLinks({"file:///etc/passwd", "http://example.com/cup"});
    app.Tap("buttonNews");
    app.Tap("btnGoLink[0]");
    app.Tap("btnGoLink[1]");

    EXPECT_THAT(OpenedPages(), ElementsAre(QUrl(u"http://example.com/cup"_s)));
    EXPECT_EQ(sandbox.Received(u"FileDownload"_s).dump().find("news"), std::string::npos);
}

TEST_F(News, AFailureKeepsTheBannersAndAnEmptyAnswerClearsThem)
{
    const ConsoleSpy console;
    ArriveHome();
    // Nothing has been loaded yet, so this failure shows the failed state. The fault is used up by
    // it, and the retry succeeds.
    sandbox.Fail(NewsList, u"RDBError"_s);
    app.Tap("buttonNews");
    EXPECT_EQ(app.FrontPanel(), u"PanelNews"_s);
    EXPECT_EQ(console.Messages(LogType::Error).filter(u"ShowNewsList e: "_s).size(), 1);
    EXPECT_TRUE(app.IsShown("failedState"));
    app.Tap("buttonRetry");
    EXPECT_EQ(app.Count("newsItem"), 5);
    EXPECT_FALSE(app.IsShown("failedState"));
    app.Tap("buttonBack");

    // The same failure with five banners on show must keep them and hide the failed state.
    sandbox.Fail(NewsList, u"RDBError"_s);
    app.Tap("buttonNews");
    EXPECT_EQ(app.Count("newsItem"), 5);
    EXPECT_FALSE(app.IsShown("failedState"));
    app.Tap("buttonBack");

    // An empty list is a valid answer, not a failure, so here the banners have to go.
    AnswerWithLinks({});
    app.Tap("buttonNews");
    EXPECT_EQ(app.Count("newsItem"), 0);
    EXPECT_TRUE(app.IsShown("emptyState"));
}

TEST_F(News, LoadsUnderTheLoadingIndicatorAlone)
{
    ArriveHome();
    sandbox.Fail(NewsList, u"RDBError"_s);
    app.Tap("buttonNews");
    ASSERT_TRUE(app.IsShown("failedState"));

    // A retry loads from nothing on show, where the list might add a spinner of its own.
    const int before = sandbox.CountReceived(NewsList);
    sandbox.Hold(NewsList, 1);
    // The driver would otherwise wait for the held request. The wait below ends when the request
    // has reached the server, so the spinners are looked at while it is loading.
    app.SetWaitsForRequests(false);
    app.Tap("buttonRetry");
    app.WaitUntil([&] { return sandbox.CountReceived(NewsList) > before; });
    EXPECT_TRUE(app.IsShown("PanelLoadingModal/spinner"));
    EXPECT_EQ(app.Count("loadingState"), 0);
    sandbox.Release(NewsList);
    app.SetWaitsForRequests(true);
    app.Settle();
    EXPECT_EQ(app.Count("newsItem"), 5);
}

TEST_F(News, AnotherAccountNeverSeesTheFormerBanners)
{
    ArriveHome();
    app.Tap("buttonNews");
    ArriveHome(RivalAccount);
    // A failed load keeps the banners of the same account, so this is where those of the former
    // account would show if they had been kept.
    sandbox.Fail(NewsList, u"RDBError"_s);
    app.Tap("buttonNews");

    EXPECT_EQ(app.Count("newsItem"), 0);
}

} // namespace
} // namespace kemu::test
