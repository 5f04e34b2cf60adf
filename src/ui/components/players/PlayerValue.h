#pragma once

#include "domain/player/Player.h"
#include "ui/components/selection/CountryValue.h"

#include <QColor>

namespace kemu::ui {

/// A player, or none, as layouts read it and pass it on: the type of a panel's property, of a row's role or
/// of an invokable's argument. Layouts do not see a change to the player until the value is set again.
struct PlayerValue
{
    Q_GADGET
    QML_VALUE_TYPE(playerValue)
    Q_PROPERTY(bool valid READ IsValid CONSTANT FINAL)
    Q_PROPERTY(int playerId READ PlayerId CONSTANT FINAL)
    /// Cut off, with an ellipsis, far past what any row shows.
    Q_PROPERTY(QString nickName READ NickName CONSTANT FINAL)
    Q_PROPERTY(QString kemuId READ KemuId CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::CountryValue country READ Country CONSTANT FINAL)
    Q_PROPERTY(QColor statusColor READ StatusColor CONSTANT FINAL)
    /// Empty for a player without stats.
    Q_PROPERTY(QString rankName READ RankName CONSTANT FINAL)
    Q_PROPERTY(QColor rankColor READ RankColor CONSTANT FINAL)
    Q_PROPERTY(int friendsTotal READ FriendsTotal CONSTANT FINAL)
    Q_PROPERTY(int onlineMatchTotal READ OnlineMatchTotal CONSTANT FINAL)
    Q_PROPERTY(int goodTotal READ GoodTotal CONSTANT FINAL)

public:
    domain::PlayerPtr Player;

    bool IsValid() const { return Player != nullptr; }
    int PlayerId() const;
    QString NickName() const;
    QString KemuId() const;
    CountryValue Country() const;
    QColor StatusColor() const;
    QString RankName() const;
    QColor RankColor() const;
    int FriendsTotal() const { return Player ? Player->FriendsTotal : 0; }
    int OnlineMatchTotal() const { return Player ? Player->OnlineMatchTotal : 0; }
    int GoodTotal() const { return Player ? Player->GoodTotal : 0; }

private:
    bool HasRank() const { return Player && Player->OverallStats; }
};

} // namespace kemu::ui
