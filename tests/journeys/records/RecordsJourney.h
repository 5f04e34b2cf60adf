#pragma once

#include "domain/player/Player.h"
#include "support/app/Journey.h"

namespace kemu::test {

/// Alex at home, with the ways to other players' pages.
class RecordsJourney : public Journey
{
protected:
    explicit RecordsJourney(QSize size = app::Application::DefaultSize) : Journey(size) { ArriveHome(); }

    /// The sandbox's id of the player with that public id.
    int PlayerId(const QString& kemuId) const;
    /// As a match history's icon opens it: the player and the relationship as the server tells them.
    void OpenProfile(const QString& kemuId);
    /// As the friend strip opens it.
    void OpenFriendProfile(const QString& kemuId);
};

} // namespace kemu::test
