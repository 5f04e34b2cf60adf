/*
 * Runs a request for a new e-mail address, language or password, and touches the stored session
 * only once the change is known to be made. The e-mail and password changes go through
 * `RunAndSettle`, which wraps the request in an `AnswerWatch` and gets failures back as values, so
 * that a lost answer can be checked by signing in. The language change has no such check and takes
 * its request's outcome as it comes. A change that stores something reads the session from the
 * repository after the request, alters it through its pointer and saves it.
 */
#include "usecases/account/AccountChanges.h"

#include "application/ApplicationMemoryCache.h"
#include "application/Errors.h"
#include "application/signin/SignInSteps.h"
#include "foundation/logging/Log.h"
#include "platform/BuildSettings.h"
#include "platform/Checked.h"
#include "platform/Device.h"
#include "platform/Text.h"
#include "requests/account/SignInRequests.h"
#include "storage/CSVCountriesRepository.h"
#include "storage/PpUserSessionRepository.h"

namespace kemu::usecases {

namespace {

Task<> RunExpectingYes(application::RequestPtr<bool> request, application::SessionRepositoryPtr repository,
                       std::stop_token token)
{
    // An answer of false becomes an exception, so callers handle one kind of failure. By itself it
    // does not count as a lost answer and leads to no probe.
    if (!co_await application::SimpleFetchUseCase(repository).FetchAsync(request, token))
        throw InvalidOperation(u"The server did not make the change."_s);
}

/// Passes the request on, and remembers whether an attempt ended without its answer.
class AnswerWatch final : public application::IRequest<bool>, public std::enable_shared_from_this<AnswerWatch>
{
public:
    explicit AnswerWatch(application::RequestPtr<bool> request) : _request(std::move(request)) {}

    bool IsNeedAuthentication() const override { return _request->IsNeedAuthentication(); }
    void SetAccessToken(domain::AuthToken token) override { _request->SetAccessToken(std::move(token)); }
    Task<bool> ExecuteAsync(std::stop_token token) override
    {
        // The coroutine is static and takes an owning pointer, which its frame keeps. A member
        // coroutine would hold only `this`, and the watch could be destroyed while the request is
        // still running.
        return Execute(shared_from_this(), std::move(token));
    }

    bool HasLostAnAnswer() const { return _answerLost; }

private:
    static Task<bool> Execute(std::shared_ptr<AnswerWatch> self, std::stop_token token)
    {
        try {
            co_return co_await self->_request->ExecuteAsync(std::move(token));
        } catch (const application::NetworkConnectionWasBroken&) {
            // Never cleared again. If one attempt loses its answer and a second is refused, the
            // final failure is the refusal, yet the flag still says that the first may have
            // succeeded.
            self->_answerLost = true;
            throw;
        } catch (const application::RequestWasTimeout&) {
            self->_answerLost = true;
            throw;
        }
    }

    application::RequestPtr<bool> _request;
    bool _answerLost = false;
};

/// Runs the change. Gives the failure that stands, or null when it succeeded or, after a lost answer, the
/// account signs in with `changed`.
Task<std::exception_ptr> RunAndSettle(application::RequestPtr<bool> request,
                                      application::SessionRepositoryPtr repository, std::stop_token token,
                                      domain::UserSession changed)
{
    const auto watched = std::make_shared<AnswerWatch>(std::move(request));
    const std::exception_ptr failure = co_await FailureOf(RunExpectingYes(watched, repository, token));
    // Without a lost answer the result is final: success gives null, and a refusal is returned
    // without a probe.
    if (!failure || !watched->HasLostAnAnswer())
        co_return failure;

    Log::w(u"A change lost its answer: signing in to learn whether it was made."_s);
    const auto probe = std::make_shared<requests::Login>(
        std::make_shared<domain::UserSession>(std::move(changed)), storage::CSVCountriesRepository::Create());
    const std::exception_ptr refusal =
        co_await FailureOf(application::SimpleFetchUseCase(repository).FetchAsync(probe, token));
    // The probe's own failure is dropped and the change's failure is returned, so the caller sees
    // why the change failed. A probe that fails for any reason, a broken connection included,
    // leaves the change counted as not made.
    co_return refusal ? failure : nullptr;
}

} // namespace

Task<domain::ApplicationSession>
ChangeEmailUseCase::ChangeEmailAsync(application::RequestPtr<bool> changeEmailRequest, std::stop_token token)
{
    std::exception_ptr failure;
    try {
        // A copy that serves only for the probe, so trying the new address does not alter the
        // session it was taken from.
        domain::UserSession changed = Require(_repository->Get().UserSession);
        changed.SetNewEmailAddress(_email);
        failure = co_await RunAndSettle(changeEmailRequest, _repository, token, std::move(changed));
        if (failure)
            std::rethrow_exception(failure);

        // Read again instead of saving `changed`, which was copied before the request and would
        // overwrite whatever was stored in the meantime.
        const domain::ApplicationSession session = _repository->Get();
        session.UserSession->SetNewEmailAddress(_email);
        co_return _repository->Save(session);
    } catch (...) {
        failure = std::current_exception();
    }
    // Reached only through the catch, since success returns from inside the try.
    throw application::EmailChangeFailed(failure);
}

QString ChangeLanguageUseCase::GetDeviceLanguageSetting()
{
    return Device::Facts().UiCulture;
}

Task<domain::ApplicationSession> ChangeLanguageUseCase::ChangeLocalizeLanguageAsync(
    application::RequestPtr<domain::UserPtr> changeLanguageRequest, std::stop_token token)
{
    try {
        // The returned user is ignored. Awaiting first means that a refused request leaves both
        // the selected and the stored language alone.
        co_await application::SimpleFetchUseCase(_repository).FetchAsync(changeLanguageRequest, token);
        const domain::ApplicationSession session = _repository->Get();
        application::SignInSteps::SelectLanguage(_localizationLanguage);
        session.UserSession->SetNewLanguage(_localizationLanguage);
        co_return _repository->Save(session);
    } catch (...) {
        throw application::LanguageChangeFailed(std::current_exception());
    }
}

Task<domain::ApplicationSession>
ChangePasswordUseCase::ChangePasswordAsync(application::RequestPtr<bool> changePasswordRequest,
                                           std::stop_token token)
{
    std::exception_ptr failure;
    try {
        // Built on the placeholder session because a player who forgot the password may not be
        // signed in. Address and password are both replaced, so the probe tests exactly the
        // credentials being set.
        domain::UserSession changed = Require(GetNullApplicationSession().UserSession);
        changed.SetNewEmailAddress(_email);
        changed.SetNewPassword(_password);
        failure = co_await RunAndSettle(changePasswordRequest, _repository, token, std::move(changed));
        if (failure)
            std::rethrow_exception(failure);
        // Leaves before the stored session is read or saved, since the new password may belong to
        // another account.
        if (_isForgetPassword)
            co_return GetNullApplicationSession();

        const domain::ApplicationSession session = _repository->Get();
        session.UserSession->SetNewPassword(_password);
        _repository->Save(session);
        // The request that is kept for signing in again shares the signed-in user's session.
        if (application::ApplicationMemoryCache::ExistLoginUser())
            Require(application::ApplicationMemoryCache::LoginUser()->Session).SetNewPassword(_password);
        co_return session;
    } catch (...) {
        failure = std::current_exception();
    }
    throw application::PasswordChangeFailed(failure);
}

domain::ApplicationSession ChangePasswordUseCase::GetNullApplicationSession()
{
    const BuildSettings& settings = BuildSettings::Current();
    return storage::PpUserSessionRepository().GetWith(domain::EmailAddress(settings.PlaceholderEmail),
                                                      domain::UserPassword(settings.PlaceholderPassword));
}

} // namespace kemu::usecases
