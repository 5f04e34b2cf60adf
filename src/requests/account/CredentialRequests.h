#pragma once

#include "domain/account/Country.h"
#include "domain/account/UserSession.h"
#include "requests/GraphQLRequestBase.h"

namespace kemu::requests {

/// Has the service mail a code for `ConfirmPassword`.
class ResetPassword final : public SignedOutRequestBase<bool>
{
public:
    explicit ResetPassword(domain::EmailAddress email) : _email(std::move(email)) {}

private:
    Json args() const override;
    Task<bool> CallAPIAction(std::stop_token token) override;

    domain::EmailAddress _email;
};

/// Sets a new password. It carries the stored token if there is one, and works without.
class ConfirmPassword final : public GraphQLRequestBase<bool>
{
public:
    ConfirmPassword(domain::EmailAddress email, domain::UserPassword userPwd, QString verificationCode)
        : _email(std::move(email))
        , _userPwd(std::move(userPwd))
        , _verificationCode(std::move(verificationCode))
    {}

private:
    Json args() const override;
    Task<bool> CallAPIAction(std::stop_token token) override;

    domain::EmailAddress _email;
    domain::UserPassword _userPwd;
    QString _verificationCode;
};

/// Has the service mail a code for `VerifyChangeEmail` to the new address. The country is not sent.
class RequestChangeEmail final : public GraphQLRequestBase<bool>
{
public:
    RequestChangeEmail(domain::EmailAddress email, domain::UserSessionPtr userSession,
                       std::optional<domain::Country> country)
        : _email(std::move(email))
        , _userSession(std::move(userSession))
        , _country(std::move(country))
    {}

private:
    Json args() const override;
    Task<bool> CallAPIAction(std::stop_token token) override;

    domain::EmailAddress _email;
    domain::UserSessionPtr _userSession;
    std::optional<domain::Country> _country;
};

class ResendChangeEmail final : public GraphQLRequestBase<bool>
{
public:
    explicit ResendChangeEmail(domain::EmailAddress email) : _email(std::move(email)) {}

private:
    Json args() const override;
    Task<bool> CallAPIAction(std::stop_token token) override;

    domain::EmailAddress _email;
};

/// Completes a change of address. Any answer without errors is a success.
class VerifyChangeEmail final : public GraphQLRequestBase<bool>
{
public:
    VerifyChangeEmail(domain::EmailAddress newEmail, domain::EmailAddress oldEmail,
                      domain::UserPassword userPwd, QString verificationCode)
        : _newEmail(std::move(newEmail))
        , _oldEmail(std::move(oldEmail))
        , _userPwd(std::move(userPwd))
        , _verificationCode(std::move(verificationCode))
    {}

private:
    Json args() const override;
    Task<bool> CallAPIAction(std::stop_token token) override;

    domain::EmailAddress _newEmail;
    domain::EmailAddress _oldEmail;
    domain::UserPassword _userPwd;
    QString _verificationCode;
};

} // namespace kemu::requests
