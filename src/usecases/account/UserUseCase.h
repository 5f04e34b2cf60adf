#pragma once

#include "application/RequestUseCase.h"
#include "domain/account/User.h"
#include "platform/Checked.h"

namespace kemu::usecases {

class UserUseCase : public std::enable_shared_from_this<UserUseCase>
{
public:
    UserUseCase(domain::UserPtr user, application::SessionRepositoryPtr repository)
        : _user(std::move(user))
        , _fetch(std::move(repository))
    {}

    /// Sets the user's balance to the server's.
    Task<> GetUserCoin(application::RequestPtr<int> getUserCoinRequest, std::stop_token token = {})
    {
        const int coins = co_await _fetch.FetchAsync(getUserCoinRequest, token);
        Require(_user).UpdateKemuCoin(coins);
    }

private:
    domain::UserPtr _user;
    application::SimpleFetchUseCase _fetch;
};

/// Has no operations: a player saves the choice of scale itself, with `Player::SaveDefaultStats`.
class SwitchDefaultStatsUseCase
{};

} // namespace kemu::usecases
