/*
 * Builds players and answers what depends on their id or board. The factories fill a `Player` by
 * value and then move it into shared ownership, with or without the three stats records. The stats
 * scale is not kept in the player: it is read from and written to the repository that the caller
 * passes, under the player's id.
 */
#include "domain/player/Player.h"

#include "domain/EnumNames.h"
#include "domain/Exceptions.h"
#include "domain/player/IDefaultPlayerStatsConditionRepository.h"
#include "platform/Checked.h"
#include "platform/Text.h"

#include <QHashFunctions>

#include <array>

namespace kemu::domain {

namespace {

constexpr int HighestGuestId = -1001;
constexpr int FirstAnimalId = -1009;
// One name per id from `FirstAnimalId` up to `HighestGuestId`: nine ids, nine names. Change the
// three together, or the index in `AnimalNickName` no longer fits the array.
constexpr std::array Animals{"Black Lion"_L1, "Pink Elephant"_L1, "White Tiger"_L1, "Lion"_L1, "Elephant"_L1,
                             "Tiger"_L1,      "Crocodile"_L1,     "Giraffe"_L1,     "Hippo"_L1};

} // namespace

QString NameOf(PlayerStatus status)
{
    return NameAt(status, {"Inactive", "Local", "Online"});
}

Rank Player::Rank() const
{
    return Require(OverallStats).Rank80;
}

StatsType Player::GetDefaultStats(IDefaultPlayerStatsConditionRepository& repository) const
{
    try {
        return repository.Get(ID);
    } catch (const NoCachedDefaultStats&) {
        // The fallback is not stored, so it is worked out again on the next call. Steel-tip
        // players get `Use80` too.
        return Is132Player() ? StatsType::Use100 : StatsType::Use80;
    }
}

void Player::SaveDefaultStats(IDefaultPlayerStatsConditionRepository& repository, StatsType scale) const
{
    repository.Save(ID, scale);
}

// Id -1009 gives index 0, "Black Lion", and -1001 gives index 8, "Hippo". Ids outside that range,
// such as -1500, also get the last name.
QString Player::AnimalNickName(int id)
{
    if (id < FirstAnimalId || id > HighestGuestId)
        return Animals.back();
    return Animals[static_cast<std::size_t>(id - FirstAnimalId)];
}

std::size_t qHash(const Player& player, std::size_t seed)
{
    // Equality compares ids alone, so the hash may use nothing else: equal players must hash
    // alike.
    return qHashMulti(seed, player.ID);
}

PlayerPtr MakePlayer(Player player)
{
    return std::make_shared<Player>(std::move(player));
}

PlayerPtr MakePlayer(Player player, const PlayerFigures& figures)
{
    // In each record the figure on the 80 scale comes before the one on the 100 scale.
    player.OverallStats.emplace(figures.Rating80, figures.Rating100);
    player.ZeroOneStats.emplace(figures.PPR, figures.PPD);
    player.CRStats.emplace(figures.Mpr80, figures.Mpr100);
    return MakePlayer(std::move(player));
}

PlayerPtr MakeBasicPlayer(int id, KemuID kemuId, NickName nickName, BoardSize boardSize, QString iconUrl)
{
    if (id <= HighestGuestId)
        nickName.Value = Player::AnimalNickName(id);
    return MakePlayer({
        .ID = id,
        .KemuID = std::move(kemuId),
        .NickName = std::move(nickName),
        .BoardSize = boardSize,
        .IconUrl = std::move(iconUrl),
    });
}

} // namespace kemu::domain
