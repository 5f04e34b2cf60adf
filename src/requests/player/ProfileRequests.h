#pragma once

#include "domain/account/ICountriesRepository.h"
#include "domain/player/PlayerProfile.h"
#include "domain/social/PlayerRelationShip.h"
#include "requests/GraphQLRequestBase.h"

namespace kemu::requests {

class GetProfile final : public GraphQLRequestBase<domain::PlayerProfile>
{
public:
    explicit GetProfile(domain::PlayerPtr player) : _player(std::move(player)) {}

private:
    Json args() const override;
    Task<domain::PlayerProfile> CallAPIAction(std::stop_token token) override;

    domain::PlayerPtr _player;
};

/// Saves the profile and, unless `picture` is null, a new picture for it. The server keeps no
/// WhatsApp link.
class UpdateProfile final : public GraphQLRequestBase<domain::PlayerProfile>
{
public:
    explicit UpdateProfile(domain::PlayerProfile profile, QImage picture = {})
        : _profile(std::move(profile))
        , _picture(std::move(picture))
    {}

private:
    Json args() const override;
    Task<domain::PlayerProfile> CallAPIAction(std::stop_token token) override;

    domain::PlayerProfile _profile;
    QImage _picture;
    std::optional<QString> _pictureKey;
};

struct PlayerWithRelationShips
{
    domain::PlayerPtr Player;
    /// One entry as a rule, but the server may give none.
    std::vector<domain::RelationShipFlags> RelationShips;
};

/// Any player, and what that player is to the current one.
class RankingPlayerDetail final : public GraphQLRequestBase<PlayerWithRelationShips>
{
public:
    RankingPlayerDetail(int playerId, domain::CountriesRepositoryPtr countries)
        : _playerId(playerId)
        , _countries(std::move(countries))
    {}

private:
    Json args() const override;
    Task<PlayerWithRelationShips> CallAPIAction(std::stop_token token) override;

    int _playerId;
    domain::CountriesRepositoryPtr _countries;
};

} // namespace kemu::requests
