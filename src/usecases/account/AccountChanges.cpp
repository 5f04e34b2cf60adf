#include "usecases/account/AccountChanges.h"

#include "application/ApplicationMemoryCache.h"
#include "application/Errors.h"
#include "application/signin/SignInSteps.h"
#include "platform/BuildSettings.h"
#include "platform/Checked.h"
#include "platform/Device.h"
#include "platform/Text.h"
#include "storage/PpUserSessionRepository.h"

namespace kemu::usecases {

namespace {

Task<> RunExpectingYes(application::RequestPtr<bool> request, application::SessionRepositoryPtr repository,
                       std::stop_token token)
{
    if (!co_await application::SimpleFetchUseCase(repository).FetchAsync(request, token))
        throw InvalidOperation(u"The server did not make the change."_s);
}

} // namespace

Task<domain::ApplicationSession>
ChangeEmailUseCase::ChangeEmailAsync(application::RequestPtr<bool> changeEmailRequest, std::stop_token token)
{
    try {
        co_await RunExpectingYes(changeEmailRequest, _repository, token);
        const domain::ApplicationSession session = _repository->Get();
        session.UserSession->SetNewEmailAddress(_email);
        co_return _repository->Save(session);
    } catch (...) {
        throw application::EmailChangeFailed(std::current_exception());
    }
}

QString ChangeLanguageUseCase::GetDeviceLanguageSetting()
{
    return Device::Facts().UiCulture;
}

Task<domain::ApplicationSession> ChangeLanguageUseCase::ChangeLocalizeLanguageAsync(
    application::RequestPtr<domain::UserPtr> changeLanguageRequest, std::stop_token token)
{
    try {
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
    try {
        co_await RunExpectingYes(changePasswordRequest, _repository, token);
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
        throw application::PasswordChangeFailed(std::current_exception());
    }
}

domain::ApplicationSession ChangePasswordUseCase::GetNullApplicationSession()
{
    const BuildSettings& settings = BuildSettings::Current();
    return storage::PpUserSessionRepository().GetWith(domain::EmailAddress(settings.PlaceholderEmail),
                                                      domain::UserPassword(settings.PlaceholderPassword));
}

} // namespace kemu::usecases
