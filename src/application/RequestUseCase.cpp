/*
 * Runs one request attempt after attempt until it succeeds, its waits run out or its failure is
 * not worth repeating. A broken connection or a time-out goes back into the loop, while a refused
 * token goes through `Recover`, which renews the tokens or signs in and then runs the request in a
 * nested run. Nested runs are marked `Spent`, so they cannot recover in turn.
 */
#include "application/RequestUseCase.h"

#include "application/Errors.h"
#include "application/UseCaseCache.h"
#include "application/signin/LoginUseCase.h"
#include "application/signin/RefreshTokenUseCase.h"
#include "application/signin/SignOutUseCase.h"
#include "foundation/logging/Log.h"
#include "platform/Text.h"

namespace kemu::application {

namespace {

constexpr QColor Yellow(255, 235, 4);

class Run : public std::enable_shared_from_this<Run>
{
public:
    Run(std::function<Task<>()> attempt, RetryPolicy policy, std::stop_token token, Recovery recovery)
        : _attempt(std::move(attempt))
        , _policy(std::move(policy))
        , _token(std::move(token))
        , _recovery(recovery)
    {}

    Task<> ToItsEnd()
    {
        for (;; ++_retry) {
            std::exception_ptr failure = co_await FailureOf(Attempt());
            // A recovery that gives null has already run the request, so the loop ends without
            // another attempt.
            if (ExceptionAs<UnAuthorized>(failure))
                failure = co_await Recover(failure);
            else if (failure)
                ThrowUnlessRetryable(failure);

            if (!failure)
                co_return;
            // With waits of 0s, 1s and 3s, the first failure waits 0s, the second 1s, and the
            // third is rethrown because 2 + 1 reaches 3. With no waits the first failure is
            // rethrown, so `Interval` never gets an index out of range.
            if (_retry + 1 >= _policy.RetryCount())
                std::rethrow_exception(failure);
            co_await Delay(_policy.Interval(_retry), _token);
        }
    }

private:
    // A coroutine of its own, so that an attempt that throws before it returns a task still fails
    // through the task.
    Task<> Attempt() { co_await _attempt(); }

    void ThrowUnlessRetryable(const std::exception_ptr& failure) const
    {
        if (ExceptionAs<OperationCanceled>(failure)) {
            Log::w(u"Request was Cancelled."_s);
            throw RequestWasCanceled();
        }
        const bool timedOut = ExceptionAs<RequestWasTimeout>(failure);
        LogFailure(u"Request"_s, timedOut ? u"timeout."_s : ExceptionMessage(failure));
        if (!timedOut && !ExceptionAs<NetworkConnectionWasBroken>(failure))
            std::rethrow_exception(failure);
    }

    /// Gives null when the request has succeeded after all, or a failure that is worth another
    /// attempt. Throws what ends the run.
    Task<std::exception_ptr> Recover(std::exception_ptr refusal)
    {
        Log::w(u"Authenticated Error! republish token from refresh token."_s);
        if (_recovery == Recovery::Spent || _signOut.HasHappened() ||
            !UseCaseCache::Instance().RefreshTokenRequest)
            std::rethrow_exception(refusal);

        const std::exception_ptr failure = co_await FailureOf(RenewAndRunAgain());
        if (!failure)
            co_return nullptr;
        // A sign-out during the renewal ends the run here, before its failure can lead to another
        // attempt or a new sign-in.
        _signOut.ThrowIfHappened();
        if (!ExceptionAs<RefreshTokenExpired>(failure)) {
            LogFailure(u"Refresh Token"_s, ExceptionMessage(failure));
            co_return failure;
        }

        Log::w(u"RefreshToken expired. sign in again."_s, {}, Yellow);
        // A copy, because a sign-out may empty the shared cache while the sign-in is awaited.
        const UseCaseCache cache = UseCaseCache::Instance();
        if (!cache.LoginRequest)
            std::rethrow_exception(failure);
        // A failure of this sign-in or of the run after it leaves `Recover` as an exception and
        // ends the outer run too.
        co_await cache.LoginUseCase->LoginAsync(cache.LoginRequest, _token, Recovery::Spent);
        co_await RunAgain();
        co_return nullptr;
    }

    Task<> RenewAndRunAgain()
    {
        const UseCaseCache cache = UseCaseCache::Instance();
        co_await cache.RefreshTokenUseCase->RePublishTokenAsync(cache.RefreshTokenRequest, _token,
                                                                Recovery::Spent);
        co_await RunAgain();
    }

    // Starts with a fresh count and the full policy, so the default allows three more attempts.
    Task<> RunAgain() const { return detail::RunAttempts(_attempt, _policy, _token, Recovery::Spent); }

    void LogFailure(const QString& what, const QString& cause) const
    {
        Log::e(u"%1 failed %2 times. cause %3"_s.arg(what, QString::number(_retry + 1), cause));
    }

    std::function<Task<>()> _attempt;
    RetryPolicy _policy;
    std::stop_token _token;
    Recovery _recovery;
    SignOutWatch _signOut;
    unsigned _retry = 0;
};

} // namespace

Task<> detail::RunAttempts(std::function<Task<>()> attempt, RetryPolicy policy, std::stop_token token,
                           Recovery recovery)
{
    return std::make_shared<Run>(std::move(attempt), std::move(policy), std::move(token), recovery)
        ->ToItsEnd();
}

} // namespace kemu::application
