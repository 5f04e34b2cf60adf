#pragma once

#include "application/RequestUseCase.h"
#include "domain/account/User.h"

// Each change runs its request and then brings the stored session in line. Whatever goes wrong ends
// in the one error that names the change, with the failure as its cause, and nothing is saved.
//
// A change whose answer was lost may have been made, and its retry is then refused. The e-mail and password
// changes settle such a run by what the server holds: they try to sign in with the changed credentials.

namespace kemu::usecases {

class ChangeEmailUseCase : public std::enable_shared_from_this<ChangeEmailUseCase>
{
public:
    ChangeEmailUseCase(application::SessionRepositoryPtr repository, domain::EmailAddress email)
        : _repository(std::move(repository))
        , _email(std::move(email))
    {}

    /// Fails with `EmailChangeFailed`.
    Task<domain::ApplicationSession> ChangeEmailAsync(application::RequestPtr<bool> changeEmailRequest,
                                                      std::stop_token token = {});

private:
    application::SessionRepositoryPtr _repository;
    domain::EmailAddress _email;
};

class ChangeLanguageUseCase : public std::enable_shared_from_this<ChangeLanguageUseCase>
{
public:
    ChangeLanguageUseCase(application::SessionRepositoryPtr repository, domain::LocalizeLocale language)
        : _repository(std::move(repository))
        , _localizationLanguage(std::move(language))
    {}

    static QString GetDeviceLanguageSetting();

    /// Also selects the language. Fails with `LanguageChangeFailed`.
    Task<domain::ApplicationSession>
    ChangeLocalizeLanguageAsync(application::RequestPtr<domain::UserPtr> changeLanguageRequest,
                                std::stop_token token = {});

private:
    application::SessionRepositoryPtr _repository;
    domain::LocalizeLocale _localizationLanguage;
};

class ChangePasswordUseCase : public std::enable_shared_from_this<ChangePasswordUseCase>
{
public:
    /// `email` is the address of the account whose password changes. With `isForgetPassword` the password is
    /// not the stored session's, and nothing is stored.
    ChangePasswordUseCase(application::SessionRepositoryPtr repository, domain::EmailAddress email,
                          domain::UserPassword password, bool isForgetPassword)
        : _repository(std::move(repository))
        , _email(std::move(email))
        , _password(std::move(password))
        , _isForgetPassword(isForgetPassword)
    {}

    /// Fails with `PasswordChangeFailed`.
    Task<domain::ApplicationSession> ChangePasswordAsync(application::RequestPtr<bool> changePasswordRequest,
                                                         std::stop_token token = {});

    /// Whatever is stored of a session, around the placeholder credentials of the settings.
    static domain::ApplicationSession GetNullApplicationSession();

private:
    application::SessionRepositoryPtr _repository;
    domain::EmailAddress _email;
    domain::UserPassword _password;
    bool _isForgetPassword;
};

} // namespace kemu::usecases
