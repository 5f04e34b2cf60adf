#pragma once

#include "domain/account/Country.h"
#include "domain/account/User.h"
#include "requests/GraphQLRequestBase.h"

namespace kemu::requests {

class GetUserCoin final : public GraphQLRequestBase<int>
{
public:
    explicit GetUserCoin(int userId) : _userId(userId) {}

private:
    Json args() const override;
    Task<int> CallAPIAction(std::stop_token token) override;

    int _userId;
};

/// Afterwards the session holds the server's view of language and country.
class UpdateUserLanguage final : public GraphQLRequestBase<domain::UserPtr>
{
public:
    UpdateUserLanguage(int userId, domain::UserSessionPtr session, domain::LocalizeLocale locale)
        : _userId(userId)
        , _session(std::move(session))
        , _locale(std::move(locale))
    {}

private:
    Json args() const override;
    Task<domain::UserPtr> CallAPIAction(std::stop_token token) override;

    int _userId;
    domain::UserSessionPtr _session;
    domain::LocalizeLocale _locale;
};

/// Afterwards the given, the signed-in and the stored session all hold the new country.
class UpdateUserFlag final : public GraphQLRequestBase<domain::UserPtr>
{
public:
    UpdateUserFlag(int userId, domain::UserSessionPtr session, domain::Country country)
        : _userId(userId)
        , _session(std::move(session))
        , _country(std::move(country))
    {}

private:
    Json args() const override;
    Task<domain::UserPtr> CallAPIAction(std::stop_token token) override;

    int _userId;
    domain::UserSessionPtr _session;
    domain::Country _country;
};

/// Asks first whether the account may go. Fails with the domain's `InProgressOnlineMatch`,
/// `HostingTournament` or `EnterTournamentMatch` when it may not, and then deletes nothing.
class DeleteAccount final : public GraphQLRequestBase<bool>
{
public:
    explicit DeleteAccount(domain::UserPtr user) : _user(std::move(user)) {}

private:
    Json args() const override;
    Task<bool> CallAPIAction(std::stop_token token) override;

    domain::UserPtr _user;
};

} // namespace kemu::requests
