/*
 * Checks that the loading indicator is up for as long as anyone holds a LoadingScope: through a
 * request's retries, across overlapping holders, and when the app is restarted with a request
 * open.
 */
#include "requests/account/AppVersionCheck.h"
#include "storage/PpUserSessionRepository.h"
#include "support/app/Journey.h"
#include "ui/components/APIRequester.h"
#include "ui/components/PanelUtility.h"

namespace kemu::test {
namespace {

using Loading = Journey;

Task<> AskTheServer()
{
    // Lives in the coroutine's frame, so it ends only when the awaited request has finished,
    // retries included.
    const ui::PanelUtility::LoadingScope loading;
    co_await ui::APIRequester::CreateRequest(
        std::make_shared<requests::AppVersionCheck>(u"1.0.0"_s, u"android"_s),
        storage::PpUserSessionRepository::Create())
        .RequestAsync();
}

TEST_F(Loading, TheIndicatorLastsThroughTheRetriesOfARequest)
{
    // The first two requests are cut off and the third is answered, which makes the 3 counted
    // below.
    sandbox.Cut({}, 2);
    const auto request = AskTheServer();

    app.WaitUntilGone("PanelLoadingModal");

    EXPECT_NO_THROW(request.Result());
    EXPECT_EQ(sandbox.CountReceived(), 3);
}

TEST_F(Loading, TheIndicatorStaysUntilTheLastOfOverlappingHoldersEnds)
{
    // Optionals let the holders end in a chosen order; here the one that began first also ends
    // first.
    std::optional<ui::PanelUtility::LoadingScope> first;
    std::optional<ui::PanelUtility::LoadingScope> second;
    first.emplace();
    second.emplace();
    app.Settle();
    first.reset();
    app.Settle();
    EXPECT_TRUE(app.IsShown("PanelLoadingModal"));

    second.reset();
    app.Settle();
    EXPECT_FALSE(app.IsShown("PanelLoadingModal"));
    first.emplace();
    app.Settle();
    EXPECT_TRUE(app.IsShown("PanelLoadingModal")) << "A new holder after the last one opens it again.";
}

TEST_F(Loading, QuittingInTheMiddleOfARequestIsHarmless)
{
    sandbox.Hold({});
    app.SetWaitsForRequests(false);
    Forget(AskTheServer());
    // Makes sure the request has reached the server, so that the restart really falls between
    // question and answer.
    WaitUntil([this] { return sandbox.CountReceived() == 1; });
    app.Settle();
    EXPECT_EQ(app.FrontPanel(), u"PanelLoadingModal"_s);

    app.Restart();
    EXPECT_FALSE(app.IsShown("PanelLoadingModal"));
}

} // namespace
} // namespace kemu::test
