/*
 * Checks the sandbox server that other tests rely on: that it answers real requests, that it holds
 * or cuts them when told to, and that a new sandbox starts afresh.
 */
#include "support/graphql/Sandbox.h"

#include "platform/BuildSettings.h"
#include "platform/Http.h"
#include "support/platform/Testing.h"

#include <QImage>

namespace kemu::test {

namespace {

Task<HttpResponse> AskForPlayers(const SandboxAccount& account, const QString& bearer)
{
    const Json body{{"query", "query Players($id: Int!) { user(id: $id) { player { id icon_url } } }"},
                    {"variables", {{"id", account.UserId}}}};
    return Http::SendAsync(
        {.Method = HttpMethod::Post,
         .Url = BuildSettings::Current().ApiUrl,
         .Headers = {{"Content-Type", "application/json"}, {"Authorization", "Bearer " + bearer.toUtf8()}},
         .Body = ToJsonText(body)});
}

} // namespace

TEST(Sandbox, ServesTheAppAndObeysTheTestUntilItIsReset)
{
    const Sandbox sandbox;
    const QString bearer = sandbox.SignIn(RivalAccount).AccessToken;

    sandbox.Hold(u"Players"_s);
    const auto held = AskForPlayers(RivalAccount, bearer);
    // The request has reached the server while its answer is held back, so it must be counted but
    // not done.
    WaitUntil([&] { return sandbox.CountReceived(u"Players"_s) == 1; });
    EXPECT_FALSE(held.IsDone());
    sandbox.Release();
    const Json player = ParseJson(Await(held).Body).value().at("/data/user/player/0"_json_pointer);
    EXPECT_EQ(player.at("id"), RivalAccount.MainPlayer155);

    const QUrl icon(player.at("icon_url").get<QString>());
    EXPECT_FALSE(QImage::fromData(Await(Http::GetAsync(icon)).Body).isNull());
    // The query and the icon's download went over one connection, which was kept open and used
    // again.
    EXPECT_EQ(sandbox.CountConnections(), 1);

    sandbox.Cut(u"Players"_s);
    EXPECT_THROW(Await(AskForPlayers(RivalAccount, bearer)), HttpError);
    // A cut request still counts as received; what gets lost is the answer.
    EXPECT_EQ(sandbox.CountReceived(u"Players"_s), 2);
    EXPECT_THROW(sandbox.Control(u"unknown"_s), InvalidOperation);

    // Creating another sandbox resets the server, even though the first object still exists. The
    // counts return to zero and the earlier token is no longer accepted, which arrives as an error
    // in the body and not as an HttpError.
    const Sandbox next;
    EXPECT_EQ(next.CountReceived(), 0);
    EXPECT_TRUE(Await(AskForPlayers(RivalAccount, bearer)).Body.contains("Unauthenticated"));
}

} // namespace kemu::test
