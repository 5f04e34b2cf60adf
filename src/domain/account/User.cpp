/*
 * Keeps the account's players and coin balance. Players are looked up by ID through one shared
 * projection, while the current player is held separately and is not touched by changes to the
 * list. Buying and consuming coins both end in `UpdateKemuCoin`, which stores the balance before
 * it raises the event.
 */
#include "domain/account/User.h"

#include "domain/Exceptions.h"
#include "platform/Checked.h"
#include "platform/Text.h"

#include <algorithm>
#include <cstdint>

namespace kemu::domain {

namespace {

// Used as the projection of the searches below, so two pointers to different objects match when
// their IDs are equal.
int IdOf(const PlayerPtr& player)
{
    return Require(player).ID;
}

} // namespace

User::User(UserSessionPtr session, int userId, int kemuCoin)
    : Session(std::move(session))
    , UserId(userId)
    , KemuCoin(kemuCoin)
{}

User::User(int userId, QString countryCode, int kemuCoin)
    : UserId(userId)
    , CountryCode(std::move(countryCode))
    , KemuCoin(kemuCoin)
{}

User& User::WithMain155Player(int playerId)
{
    Main155PlayerID = playerId;
    return *this;
}

User& User::WithMain132Player(int playerId)
{
    Main132PlayerID = playerId;
    return *this;
}

User& User::WithAuth(AuthToken accessToken, AuthToken refreshToken)
{
    AccessToken = std::move(accessToken);
    RefreshToken = std::move(refreshToken);
    return *this;
}

void User::UpsertPlayer(PlayerPtr player)
{
    const auto known = std::ranges::find(_players, IdOf(player), IdOf);
    if (known == _players.end()) {
        _players.push_back(std::move(player));
    } else {
        *known = std::move(player);
    }
}

void User::RemovePlayer(const PlayerPtr& player)
{
    // Removing an unknown player does nothing. A removed player that is also the current one stays
    // current until `SetCurrentPlayer` is called.
    const auto known = std::ranges::find(_players, IdOf(player), IdOf);
    if (known != _players.end())
        _players.erase(known);
}

void User::ReplacePlayers(std::vector<PlayerPtr> players)
{
    _players = std::move(players);
}

PlayerPtr User::FindPlayer(int playerId) const
{
    const auto player = std::ranges::find(_players, playerId, IdOf);
    if (player == _players.end()) {
        // The cause is wrapped without being thrown itself; it only travels inside
        // `NoPlayerFound`.
        const kemu::InvalidOperation cause(u"No player of the account has that id."_s);
        throw NoPlayerFound(playerId, std::make_exception_ptr(cause));
    }
    return *player;
}

PlayerPtr User::CurrentPlayer() const
{
    if (!_currentPlayer)
        throw NoCurrentPlayer();
    return _currentPlayer;
}

void User::UpdateKemuCoin(int coins)
{
    KemuCoin = coins;
    OnKemuCoinBalanceHasChanged.Raise(coins);
}

void User::ConsumeKemuCoin(int coins)
{
    // Spending the whole balance is allowed: with 100 coins, 100 leaves 0 and 101 throws.
    if (KemuCoin < coins)
        throw HaveNotEnoughKemuCoin();
    UpdateKemuCoin(SaturateCast<int>(std::int64_t{KemuCoin} - coins));
}

void User::BuyKemuCoin(int coins)
{
    // The sum is formed in 64 bits, because 2147483647 + 1 would overflow an `int`, which is
    // undefined behaviour.
    UpdateKemuCoin(SaturateCast<int>(std::int64_t{KemuCoin} + coins));
}

} // namespace kemu::domain
