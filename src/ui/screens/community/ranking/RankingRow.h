#pragma once

#include "domain/social/Ranking.h"
#include "platform/Text.h"
#include "ui/components/players/PlayerValue.h"

#include <QColor>

namespace kemu::ui {

/// One place of a weekly ranking as a row shows it.
struct RankingRow
{
    Q_GADGET
    Q_PROPERTY(kemu::ui::PlayerValue player MEMBER Player CONSTANT)
    /// The place, "-" for none.
    Q_PROPERTY(QString placeText MEMBER PlaceText CONSTANT)
    /// 1 to 3 for the top places of the first page, else 0.
    Q_PROPERTY(int medal MEMBER Medal CONSTANT)
    Q_PROPERTY(QString scoreText MEMBER ScoreText CONSTANT)
    /// Blank for a rank that the app does not know.
    Q_PROPERTY(QString rankName MEMBER RankName CONSTANT)
    Q_PROPERTY(QColor rankColor MEMBER RankColor CONSTANT)
    /// The own place lies beyond the places that are shown as numbers.
    Q_PROPERTY(bool beyondShown MEMBER BeyondShown CONSTANT)
    Q_PROPERTY(bool tappable MEMBER Tappable CONSTANT)

public:
    /// Own places up to this one are shown as numbers.
    static constexpr int HighestPlaceShown = 500;
    /// What a deleted account's row reads as public id and as name.
    static constexpr auto DeletedPlayer = "deleted player"_L1;

    /// A place of the page; `isSelf` for the own row, which opens nothing.
    static RankingRow Of(const domain::RankingData& entry, bool isSelf, bool isFirstPage);
    /// The own row while the player has no place: the current player with "-" for place and score.
    static RankingRow NoRanking();

    PlayerValue Player;
    QString PlaceText;
    int Medal = 0;
    QString ScoreText;
    QString RankName;
    QColor RankColor = Qt::transparent;
    bool BeyondShown = false;
    bool Tappable = false;
};

} // namespace kemu::ui
