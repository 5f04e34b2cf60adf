#pragma once

#include "domain/match/MatchInfo.h"
#include "domain/match/MatchSummaries.h"
#include "ui/navigation/viewmodel/RowModel.h"

#include <memory>
#include <optional>

namespace kemu::ui {

/// The date alone: a day of the history is asked for by its date, whatever the time that the server gave.
DateTime DayOnly(const DateTime& date);

/// One match of an open day: who played whom, who won, and the game.
struct MatchHistoryMatchRow
{
    Q_GADGET
    Q_PROPERTY(QString matchId MEMBER MatchId CONSTANT FINAL)
    Q_PROPERTY(QString leftNames MEMBER LeftNames CONSTANT FINAL)
    Q_PROPERTY(QString rightNames MEMBER RightNames CONSTANT FINAL)
    Q_PROPERTY(QStringList leftNameLines MEMBER LeftNameLines CONSTANT FINAL)
    Q_PROPERTY(QStringList rightNameLines MEMBER RightNameLines CONSTANT FINAL)
    Q_PROPERTY(bool isLeftWinner MEMBER IsLeftWinner CONSTANT FINAL)
    Q_PROPERTY(QString leftResult MEMBER LeftResult CONSTANT FINAL)
    Q_PROPERTY(QString rightResult MEMBER RightResult CONSTANT FINAL)
    Q_PROPERTY(QString target MEMBER Target CONSTANT FINAL)

public:
    /// Throws `ArgumentOutOfRange` for a match without a first leg of two sides.
    static MatchHistoryMatchRow From(const domain::MatchInfo& match);

    QString MatchId;
    /// One name a line.
    QString LeftNames;
    QString RightNames;
    /// The same names apart, each drawn on a line of its own.
    QStringList LeftNameLines;
    QStringList RightNameLines;
    /// The side that the match names as its winner, whatever the legs say.
    bool IsLeftWinner = false;
    QString LeftResult;
    QString RightResult;
    /// A single 01 leg's start score, "VS" for any other single leg, and the legs won for a medley.
    QString Target;
};

/// One day of either match history, with its matches once it has been opened.
struct MatchHistoryDayRow
{
    Q_GADGET
    Q_PROPERTY(QString day MEMBER DayText CONSTANT FINAL)
    Q_PROPERTY(int matchCount READ MatchCount CONSTANT FINAL)
    Q_PROPERTY(int winCount READ WinCount CONSTANT FINAL)
    Q_PROPERTY(int loseCount READ LoseCount CONSTANT FINAL)
    Q_PROPERTY(bool isExpanded MEMBER IsExpanded CONSTANT FINAL)
    Q_PROPERTY(bool isDimmed MEMBER IsDimmed CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::RowModelBase* matches READ Matches CONSTANT FINAL)

public:
    explicit MatchHistoryDayRow(domain::MatchesHistoryPortalData day = {});

    int MatchCount() const { return Day.WinMatchesCount + Day.LoseMatchesCount; }
    int WinCount() const { return Day.WinMatchesCount; }
    int LoseCount() const { return Day.LoseMatchesCount; }
    RowModelBase* Matches() const { return IsExpanded ? MatchRows.get() : nullptr; }
    bool HasMatches() const { return MatchHistory.has_value(); }
    /// Keeps the matches and makes their rows.
    void SetMatches(domain::MatchHistoryDay matches);

    domain::MatchesHistoryPortalData Day;
    /// "2026/3/7", the day's date as the server gave it.
    QString DayText;
    std::optional<domain::MatchHistoryDay> MatchHistory;
    bool IsExpanded = false;
    /// Another day is open.
    bool IsDimmed = false;
    std::shared_ptr<RowModel<MatchHistoryMatchRow>> MatchRows =
        std::make_shared<RowModel<MatchHistoryMatchRow>>();
};

} // namespace kemu::ui
