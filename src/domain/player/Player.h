#pragma once

#include "domain/account/Country.h"
#include "domain/player/BoardSize.h"
#include "domain/player/PlayerNames.h"
#include "domain/rank/Stats.h"

#include <memory>
#include <optional>

namespace kemu::domain {

class IDefaultPlayerStatsConditionRepository;

enum class PlayerStatus
{
    Inactive = 0,
    Local = 1,
    Online = 2
};

QString NameOf(PlayerStatus status);

/// One darts identity on one board size. Two players are equal when their ids are; compare the
/// players (`*a == *b`), not the pointers.
struct Player
{
    /// Below -1000 for a guest.
    int ID = 0;
    domain::KemuID KemuID;
    domain::NickName NickName;
    domain::BoardSize BoardSize = domain::BoardSize::Inch155;
    QString IconUrl;
    domain::PlayerStatus PlayerStatus = domain::PlayerStatus::Inactive;
    std::optional<domain::ZeroOneStats> ZeroOneStats;
    std::optional<domain::CRStats> CRStats;
    std::optional<domain::OverallStats> OverallStats;
    int FriendsTotal = 0;
    int OnlineMatchTotal = 0;
    int GoodTotal = 0;
    std::optional<domain::Country> Country;

    /// The overall rank on the 80 scale. Throws `MissingValue` for a player without stats.
    domain::Rank Rank() const;
    bool Is155Player() const { return BoardSize == domain::BoardSize::Inch155; }
    bool Is132Player() const { return BoardSize == domain::BoardSize::Inch132; }

    /// The scale chosen for this player, or else the one usual on the player's board.
    StatsType GetDefaultStats(IDefaultPlayerStatsConditionRepository& repository) const;
    void SaveDefaultStats(IDefaultPlayerStatsConditionRepository& repository, StatsType scale) const;

    /// The nick name under which the guest with this id plays.
    static QString AnimalNickName(int id);

    bool operator==(const Player& other) const { return ID == other.ID; }
};

using PlayerPtr = std::shared_ptr<Player>;

std::size_t qHash(const Player& player, std::size_t seed = 0);

/// The six figures from which a player's three stats records are built.
struct PlayerFigures
{
    float PPR = 0;
    float PPD = 0;
    float Mpr80 = 0;
    float Mpr100 = 0;
    float Rating80 = 0;
    float Rating100 = 0;
};

/// `MakePlayer({.ID = 7, .KemuID = {id}, .NickName = {name}, .Country = country})`
PlayerPtr MakePlayer(Player player);

/// The same with stats. Throws `ArgumentOutOfRange` for a negative figure.
PlayerPtr MakePlayer(Player player, const PlayerFigures& figures);

/// A player known by name and icon alone. A guest gets an animal's name in place of `nickName`.
PlayerPtr MakeBasicPlayer(int id, KemuID kemuId, NickName nickName, BoardSize boardSize, QString iconUrl);

} // namespace kemu::domain
