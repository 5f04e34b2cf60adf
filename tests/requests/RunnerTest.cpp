/*
 * Runs one request, GetUserCoin, against a sandbox server that can cut, hold, refuse or answer
 * calls, and checks how the runner retries, times out, cancels and renews tokens. Tests set up the
 * server's behaviour first, then start the request, then wait for the server or the clock to reach
 * a known point before they interfere. The counts of received calls show how often the runner
 * really tried. Those counts add up over a whole test, the fixture's sign-in included.
 */
#include "application/ApplicationMemoryCache.h"
#include "application/Errors.h"
#include "application/signin/SignOutUseCase.h"
#include "requests/account/UserRequests.h"
#include "support/requests/SignedIn.h"

namespace kemu::test {
namespace {

using namespace application;

const QString Coin = u"GetUserCoin"_s;
const QString Refresh = u"RefreshToken"_s;
const QString Login = u"KemuPlayerLogin"_s;

class Runner : public SignedIn
{
protected:
    // The task is handed back unawaited, so a test can act while the request is still under way.
    Task<int> Start(std::stop_token token = {}) const
    {
        return requests::FetchAsync(std::make_shared<requests::GetUserCoin>(user->UserId), std::move(token));
    }

    // FailureOf turns the failure into the task's result, so that it can be named here instead of
    // being thrown.
    QString FailureName() const { return ExceptionName(AwaitSkippingWaits(FailureOf(Start()))); }

    // Waits for an exact total, so a test has to count the calls it made earlier.
    void WaitForRequests(const QString& operation, int count) const
    {
        WaitUntil([&] { return sandbox.CountReceived(operation) == count; });
    }
};

TEST_F(Runner, ABrokenConnectionIsTriedThreeTimesWithASecondBeforeTheLast)
{
    sandbox.Cut(Coin, 2);
    const Task<int> run = Start();
    WaitUntil(
        [] { return ConsoleText().contains(u"Request failed 2 times. cause NetworkConnectionWasBroken"); });
    // Has to be read before the next line, which skips this wait to let the third attempt succeed.
    EXPECT_EQ(FrameClock::Instance().NextDueIn(), 1s);
    EXPECT_EQ(AwaitSkippingWaits(run), user->KemuCoin);

    sandbox.Cut(Coin, Sandbox::Always);
    EXPECT_EQ(FailureName(), u"NetworkConnectionWasBroken"_s);
    // Three calls from the first run, two cut and one answered, and three from the second, all
    // cut.
    EXPECT_EQ(sandbox.CountReceived(Coin), 6);
}

TEST_F(Runner, ThreeTimeOutsEndTheRun)
{
    sandbox.Hold(Coin);
    const Task<int> run = Start();
    for (int attempt = 1; attempt <= 3; ++attempt) {
        // The clock moves on only once the server has the call, so the six seconds run against
        // this attempt and not against the wait before it.
        SkipWaitsUntil([&] { return sandbox.CountReceived(Coin) == attempt; });
        AdvanceClock(6s);
    }
    EXPECT_THROW(Await(run), RequestWasTimeout);
    EXPECT_TRUE(ConsoleText().contains(u"Request failed 3 times. cause timeout."));
}

TEST_F(Runner, CancellingInFlightAndDuringAWaitAreToldApart)
{
    std::stop_source inFlight;
    sandbox.Hold(Coin, 1);
    const Task<int> held = Start(inFlight.get_token());
    // Without this the stop could come before the call was sent, and the test would not cover a
    // call in flight.
    WaitForRequests(Coin, 1);
    inFlight.request_stop();
    EXPECT_THROW(Await(held), RequestWasCanceled);

    std::stop_source waiting;
    // Two cuts bring the run to its one-second wait, where the stop gives OperationCanceled
    // instead of RequestWasCanceled.
    sandbox.Cut(Coin, 2);
    const Task<int> cut = Start(waiting.get_token());
    WaitUntil([] { return FrameClock::Instance().NextDueIn() == 1s; });
    waiting.request_stop();
    EXPECT_THROW(Await(cut), OperationCanceled);
}

TEST_F(Runner, ServerCodesBecomeTheirErrorsWithoutARetry)
{
    const std::vector<std::tuple<const char*, const char*, const char*>> cases{
        {"PlayerNotFound", "PlayerNotFound", "PlayerNotFound"},
        {"NotAuthorizedException", "InvalidPasswordError", "Notauthorized"},
        {"InvalidPasswordRulesError", "InvalidPasswordRules", "InvalidPasswordRules"},
        {"BlockingFriendship", "BlockingFriendship", "BlockedPlayer"},
        {"InsufficientCoinError", "InvalidApplication", "SystemError"},
        {"ItemNotFound", "UnRecognizeError", "SystemError"},
        {"ACodeFromTheFuture", "SystemError", "SystemError"},
    };
    for (const auto& [code, name, key] : cases) {
        sandbox.Fail(Coin, QString::fromLatin1(code));
        const std::exception_ptr failure = Await(FailureOf(Start()));
        EXPECT_EQ(ExceptionMessage(failure).toStdString(), name);
        EXPECT_EQ(Require(ExceptionAs<ApplicationError>(failure)).ErrorMessageLocalizeKey().toStdString(),
                  key);
    }
    // One call for each row proves that none of these codes led to a second attempt.
    EXPECT_EQ(sandbox.CountReceived(Coin), std::ssize(cases));
}

TEST_F(Runner, AnAbsentRecordIsASystemErrorAndAnErrorBodyIsNotLogged)
{
    sandbox.AnswerData(Coin, {{"user", nullptr}});
    EXPECT_EQ(FailureName(), u"SystemError"_s);

    // The body is kept out of the log because a server may echo what it was sent. The status code
    // is still logged.
    sandbox.Answer(Coin, "echo of what was sent", 500, Sandbox::Always);
    EXPECT_EQ(FailureName(), u"NetworkConnectionWasBroken"_s);
    EXPECT_TRUE(ConsoleText().contains(u"Code:500"));
    EXPECT_FALSE(ConsoleText().contains(u"echo"));
}

TEST_F(Runner, AnExpiredAccessTokenIsRenewedAndAnExpiredRefreshTokenSignsInAgain)
{
    sandbox.ExpireAccessTokens();
    EXPECT_EQ(Await(Start()), user->KemuCoin);
    EXPECT_EQ(sandbox.LastVariables(Refresh)["input"]["refresh_token"], Json(user->RefreshToken->Token));
    // The one login is the fixture's own: a valid refresh token is enough to renew access.
    EXPECT_EQ(sandbox.CountReceived(Login), 1);

    sandbox.ExpireAccessTokens();
    // With both tokens refused, the runner has to log in anew, which raises the count to two.
    sandbox.ExpireRefreshTokens();
    EXPECT_EQ(Await(Start()), user->KemuCoin);
    EXPECT_EQ(sandbox.CountReceived(Login), 2);
    EXPECT_EQ(ApplicationMemoryCache::CurrentPlayer()->ID, DemoAccount.MainPlayer155);
}

TEST_F(Runner, ARefreshOncePostedOutlivesItsCaller)
{
    const auto repository = storage::PpUserSessionRepository::Create();
    const QString before = repository->GetAccessToken().Token;
    sandbox.ExpireAccessTokens();
    sandbox.Hold(Refresh, 1);
    std::stop_source caller;
    const Task<int> run = Start(caller.get_token());
    // The refresh has to be at the server before the caller stops, as the test is about a refresh
    // already posted.
    WaitForRequests(Refresh, 1);

    caller.request_stop();
    sandbox.Release();
    EXPECT_TRUE(AwaitSkippingWaits(FailureOf(run)));
    // The caller's run has failed, yet the renewed token was stored, so the next request can use
    // it.
    EXPECT_NE(repository->GetAccessToken().Token, before);
    EXPECT_EQ(sandbox.CountReceived(Refresh), 1);
}

TEST_F(Runner, AServerThatAlwaysRefusesGetsABoundedNumberOfCalls)
{
    sandbox.Fail(Coin, u"Unauthenticated"_s, Sandbox::Always);
    EXPECT_EQ(FailureName(), u"UnAuthorized"_s);
    // Three attempts, each with one call, one refresh and one repeated call, give six calls and
    // three refreshes.
    EXPECT_EQ(sandbox.CountReceived(Coin), 6);
    EXPECT_EQ(sandbox.CountReceived(Refresh), 3);

    sandbox.Fail(Refresh, u"Unauthenticated"_s, Sandbox::Always);
    EXPECT_EQ(FailureName(), u"UnAuthorized"_s);
    // The second run adds three refreshes to the earlier three, so a refused refresh is bounded as
    // well.
    EXPECT_EQ(sandbox.CountReceived(Refresh), 6);
}

TEST_F(Runner, ARecoveryInFlightAtSignOutDoesNotBringTheAccountBack)
{
    const auto repository = storage::PpUserSessionRepository::Create();
    for (const QString& operation : {Refresh, Login}) {
        // Each round ends signed out, so the next one needs a fresh sign-in.
        SignInAs(DemoAccount);
        sandbox.ExpireAccessTokens();
        if (operation == Login)
            sandbox.ExpireRefreshTokens();
        sandbox.Hold(operation, 1);
        // Counted after SignInAs, which makes a login call itself.
        const int before = sandbox.CountReceived(operation);
        const Task<int> run = Start();
        WaitForRequests(operation, before + 1);

        // The account is signed out while the answer is held back. When released, that answer must
        // not write a session into the emptied repository.
        SignOutUseCase(repository).SignOut();
        sandbox.Release();
        EXPECT_THROW(Await(run), UnAuthorized);
        EXPECT_FALSE(repository->HasData());
    }
}

} // namespace
} // namespace kemu::test
