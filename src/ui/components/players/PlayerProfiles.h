#pragma once

#include "platform/Task.h"
#include "ui/components/params/PlayerProfileParam.h"
#include "ui/components/players/PlayerValue.h"

namespace kemu::ui {

/// The ways from a player's cell to the profile screen. Failures go to the log handler.
class PlayerProfiles : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    static Task<> Open(PlayerProfileParam param);
    /// Asks the server what `player` is to the current player, then opens the profile with that.
    static Task<> OpenWithRelationShip(domain::PlayerPtr player);

    /// Does nothing without a player.
    Q_INVOKABLE static void OpenFriend(const kemu::ui::PlayerValue& player);

    /// For a player known only by name: first asks for the figures and the relationship. Does nothing for a
    /// guest and for the current player.
    Q_INVOKABLE static void OpenFetched(const kemu::ui::PlayerValue& player);
};

} // namespace kemu::ui
