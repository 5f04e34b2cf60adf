#pragma once

#include "domain/account/ICountriesRepository.h"
#include "domain/player/Player.h"
#include "requests/GraphQLRequestBase.h"

#include <QImage>

namespace kemu::requests {

/// Uploads the icon, then registers the new player's nick name, public id and board size with it.
/// Adding the result to the signed-in user is left to the caller.
class AddPlayer final : public GraphQLRequestBase<domain::PlayerPtr>
{
public:
    AddPlayer(int userId, domain::PlayerPtr newPlayer, QImage icon, domain::CountriesRepositoryPtr countries);

private:
    Json args() const override;
    Task<domain::PlayerPtr> CallAPIAction(std::stop_token token) override;

    int _userId;
    domain::PlayerPtr _newPlayer;
    QImage _icon;
    domain::CountriesRepositoryPtr _countries;
    QString _iconKey;
};

/// Renames a player and, unless `icon` is null, replaces its icon. The given player stays as it is.
class UpdatePlayer final : public GraphQLRequestBase<domain::PlayerPtr>
{
public:
    UpdatePlayer(domain::PlayerPtr player, domain::NickName nickName, QImage icon,
                 domain::CountriesRepositoryPtr countries);
    /// Keeps the nick name.
    UpdatePlayer(const domain::PlayerPtr& player, QImage icon, domain::CountriesRepositoryPtr countries);

private:
    Json args() const override;
    Task<domain::PlayerPtr> CallAPIAction(std::stop_token token) override;

    domain::PlayerPtr _player;
    domain::NickName _nickName;
    QImage _icon;
    domain::CountriesRepositoryPtr _countries;
    std::optional<QString> _iconKey;
};

/// Replaces the current player by a fresh copy, unless another one has become current meanwhile.
/// The user's list of players keeps the older object.
class UpdateCurrentPlayer final : public GraphQLRequestBase<bool>
{
public:
    explicit UpdateCurrentPlayer(domain::CountriesRepositoryPtr countries) : _countries(std::move(countries))
    {}

private:
    Json args() const override;
    Task<bool> CallAPIAction(std::stop_token token) override;

    domain::CountriesRepositoryPtr _countries;
};

} // namespace kemu::requests
