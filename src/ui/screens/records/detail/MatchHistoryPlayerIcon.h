#pragma once

#include "domain/match/UnitInfo.h"
#include "ui/components/players/PlayerValue.h"
#include "ui/navigation/viewmodel/RowModel.h"
#include "ui/navigation/viewmodel/ViewModel.h"

namespace kemu::ui {

/// One player of a side, as its icon shows it.
struct MatchHistoryPlayerRow
{
    Q_GADGET
    Q_PROPERTY(kemu::ui::PlayerValue player MEMBER Player CONSTANT FINAL)

public:
    PlayerValue Player;
};

/// One side of a leg: its players' icons, their names for a side of one or two, the winner's mark and the
/// legs that the side has won so far, as stars.
class MatchHistoryPlayerIcon : public kemu::ui::ViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its screen owns it.")
    Q_PROPERTY(kemu::ui::RowModelBase* players READ Players CONSTANT FINAL)
    KEMU_PROPERTY(QString, names, Names)
    // The same names, one a line.
    KEMU_PROPERTY(QStringList, nameLines, NameLines)
    // Icons a row: a side of four stands in two rows of two, as its figures do.
    KEMU_PROPERTY(int, columns, Columns)
    KEMU_PROPERTY(QString, winner, Winner)
    // As many stars as a medley's winner needs legs; none for a single leg.
    KEMU_PROPERTY(int, starCount, StarCount)
    KEMU_PROPERTY(int, wonStars, WonStars)

public:
    /// A side of four shows its figures in two lines of two, any other side in one line.
    static int PlayersALine(std::size_t players) { return players == 4 ? 2 : static_cast<int>(players); }

    /// The own history lets a tap on a player open that player's profile.
    void Init(const domain::UnitInfo& unit, bool isDashBoard, bool isWinner);
    void ShowStars(int maxLegNum, int starNum);

    RowModelBase* Players() { return &_players; }

    /// Does nothing for a guest, for the current player, and in a match of another's history.
    Q_INVOKABLE void OpenProfile(const kemu::ui::PlayerValue& player) const;

private:
    RowModel<MatchHistoryPlayerRow> _players;
    bool _isDashBoard = false;
};

} // namespace kemu::ui
