#pragma once

#include "domain/account/UserSession.h"
#include "domain/player/Player.h"
#include "platform/Event.h"

#include <memory>
#include <optional>
#include <vector>

namespace kemu::domain {

/// The signed-in account. Main thread only.
class User
{
public:
    static constexpr int NoMainPlayer = -1;

    User(UserSessionPtr session, int userId, int kemuCoin);
    User(int userId, QString countryCode, int kemuCoin);

    /// Null for a user built without one.
    UserSessionPtr Session;
    int UserId = 0;
    std::optional<AuthToken> AccessToken;
    std::optional<AuthToken> RefreshToken;
    int Main155PlayerID = NoMainPlayer;
    int Main132PlayerID = NoMainPlayer;
    std::optional<QString> CountryCode;
    /// Assigning tells nobody; `UpdateKemuCoin` does.
    int KemuCoin = 0;

    /// Raised with the new balance, once it is stored.
    Event<int> OnKemuCoinBalanceHasChanged;

    User& WithMain155Player(int playerId);
    User& WithMain132Player(int playerId);
    User& WithAuth(AuthToken accessToken, AuthToken refreshToken);

    /// A snapshot of the list, safe to walk across a `co_await`; the players themselves are shared.
    std::vector<PlayerPtr> Players() const { return _players; }
    /// Replaces the player with the same id where it stands, or appends.
    void UpsertPlayer(PlayerPtr player);
    void RemovePlayer(const PlayerPtr& player);
    void ReplacePlayers(std::vector<PlayerPtr> players);

    /// These three throw `NoPlayerFound`.
    PlayerPtr FindPlayer(int playerId) const;
    PlayerPtr TryFindMainPlayer155() const { return FindPlayer(Main155PlayerID); }
    PlayerPtr TryFindMainPlayer132() const { return FindPlayer(Main132PlayerID); }

    bool Has155Player() const { return Main155PlayerID != NoMainPlayer; }
    bool Has132Player() const { return Main132PlayerID != NoMainPlayer; }
    bool HasKemuBoardPlayer() const { return Has155Player() || Has132Player(); }

    /// Throws `NoCurrentPlayer`; never null.
    PlayerPtr CurrentPlayer() const;
    /// The player need not be one of `Players`; null leaves the user without a current player.
    void SetCurrentPlayer(PlayerPtr player) { _currentPlayer = std::move(player); }
    bool HasCurrentPlayer() const { return _currentPlayer != nullptr; }

    void UpdateKemuCoin(int coins);
    /// Throws `HaveNotEnoughKemuCoin` and changes nothing when the balance is too low.
    void ConsumeKemuCoin(int coins);
    void BuyKemuCoin(int coins);

private:
    std::vector<PlayerPtr> _players;
    PlayerPtr _currentPlayer;
};

using UserPtr = std::shared_ptr<User>;

} // namespace kemu::domain
