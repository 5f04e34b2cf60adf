#pragma once

#include "domain/account/ICountriesRepository.h"
#include "domain/account/User.h"
#include "requests/GraphQLRequestBase.h"

namespace kemu::requests {

/// Signs in with the session's address and password, as they are at each execution.
class Login final : public SignedOutRequestBase<domain::UserPtr>
{
public:
    Login(domain::UserSessionPtr session, domain::CountriesRepositoryPtr countriesRepository)
        : _session(std::move(session))
        , _countriesRepository(std::move(countriesRepository))
    {}

private:
    Json args() const override;
    Task<domain::UserPtr> CallAPIAction(std::stop_token token) override;

    domain::UserSessionPtr _session;
    domain::CountriesRepositoryPtr _countriesRepository;
};

/// Signs in with the stored access token. The user it gives has no tokens.
class AutoLogin final : public GraphQLRequestBase<domain::UserPtr>
{
public:
    AutoLogin(int userId, domain::UserSessionPtr session, domain::CountriesRepositoryPtr countriesRepository)
        : _userId(userId)
        , _session(std::move(session))
        , _countriesRepository(std::move(countriesRepository))
    {}

private:
    Json args() const override;
    Task<domain::UserPtr> CallAPIAction(std::stop_token token) override;

    int _userId;
    domain::UserSessionPtr _session;
    domain::CountriesRepositoryPtr _countriesRepository;
};

/// Trades a refresh token for a new pair. Once posted it cannot be cancelled: the new pair would be lost.
class RefreshToken final : public SignedOutRequestBase<domain::AuthTokenPair>
{
public:
    explicit RefreshToken(domain::AuthToken refreshToken) : _refreshToken(std::move(refreshToken)) {}

private:
    Json args() const override;
    Task<domain::AuthTokenPair> CallAPIAction(std::stop_token token) override;

    domain::AuthToken _refreshToken;
};

} // namespace kemu::requests
