#pragma once

#include "domain/account/User.h"
#include "requests/GraphQLRequestBase.h"

namespace kemu::requests {

/// Registers an account; the service mails a code for `VerifyEmail`. The user it gives has no tokens.
class SignUp final : public SignedOutRequestBase<domain::UserPtr>
{
public:
    explicit SignUp(domain::UserSessionPtr session) : _session(std::move(session)) {}

private:
    Json args() const override;
    Task<domain::UserPtr> CallAPIAction(std::stop_token token) override;

    domain::UserSessionPtr _session;
};

class VerifyEmail final : public SignedOutRequestBase<bool>
{
public:
    VerifyEmail(domain::EmailAddress email, QString verificationCode)
        : _email(std::move(email))
        , _verificationCode(std::move(verificationCode))
    {}

private:
    Json args() const override;
    Task<bool> CallAPIAction(std::stop_token token) override;

    domain::EmailAddress _email;
    QString _verificationCode;
};

class ResendActivationEmail final : public SignedOutRequestBase<bool>
{
public:
    explicit ResendActivationEmail(domain::EmailAddress email) : _email(std::move(email)) {}

private:
    Json args() const override;
    Task<bool> CallAPIAction(std::stop_token token) override;

    domain::EmailAddress _email;
};

/// True when the public id is free. One in use usually fails with `KemuIDWasDuplicated` instead.
class CheckKemuIDDuplication final : public SignedOutRequestBase<bool>
{
public:
    explicit CheckKemuIDDuplication(QString kemuId) : _kemuId(std::move(kemuId)) {}

private:
    Json args() const override;
    Task<bool> CallAPIAction(std::stop_token token) override;

    QString _kemuId;
};

} // namespace kemu::requests
