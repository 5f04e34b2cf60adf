#pragma once

#include "domain/player/Player.h"
#include "ui/components/players/PlayerValue.h"
#include "ui/navigation/viewmodel/RowModel.h"
#include "ui/navigation/viewmodel/ViewModel.h"

namespace kemu::ui {

/// One player of a side of up to two: the icon, and the nick name while the side has no more than two.
struct DoublesPlayerRow
{
    Q_GADGET
    Q_PROPERTY(kemu::ui::PlayerValue player MEMBER Player CONSTANT FINAL)
    Q_PROPERTY(QString name MEMBER Name CONSTANT FINAL)

public:
    PlayerValue Player;
    QString Name;
};

/// A side of a leg drawn player by player, each icon with its own name beneath: the winner's mark and the
/// legs won so far as stars, as `MatchHistoryPlayerIcon` shows them. A tap on a player opens that player's
/// profile in any history.
class PlayerItemInDoublesMatchHistoryModel : public kemu::ui::ViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(kemu::ui::RowModelBase* players READ Players CONSTANT FINAL)
    KEMU_PROPERTY(bool, isWinner, IsWinner)
    // As many stars as a medley's winner needs legs; none until they are asked for.
    KEMU_PROPERTY(int, starCount, StarCount)
    KEMU_PROPERTY(int, wonStars, WonStars)

public:
    void Init(const std::vector<domain::PlayerPtr>& players, bool isWinner);
    void ShowStars(int maxLegNum, int starNum);

    RowModelBase* Players() { return &_players; }

    /// Does nothing for a guest and for the current player.
    Q_INVOKABLE void OpenProfile(const kemu::ui::PlayerValue& player) const;

private:
    RowModel<DoublesPlayerRow> _players;
};

} // namespace kemu::ui
