#pragma once

#include "domain/match/MatchInfo.h"
#include "domain/match/MatchSummaries.h"
#include "requests/GraphQLRequestBase.h"

namespace kemu::requests {

/// One day of the current player's matches, finished or not, and the previous day that has any.
class MatchesHistoryPortal final : public GraphQLRequestBase<domain::MatchesHistoryPortalData>
{
public:
    /// An opponent id of 0 or less asks for the matches against anybody. The date is in UTC.
    MatchesHistoryPortal(int opponentPlayerId, std::optional<DateTime> date, domain::HistoryGameType game)
        : _opponentPlayerId(opponentPlayerId)
        , _date(date)
        , _game(game)
    {}

private:
    Json args() const override;
    Task<domain::MatchesHistoryPortalData> CallAPIAction(std::stop_token token) override;

    int _opponentPlayerId;
    std::optional<DateTime> _date;
    domain::HistoryGameType _game;
};

/// The current player's wins and losses of one day, in all games.
class SelfTodayMatchHistory final : public GraphQLRequestBase<domain::MatchesHistoryPortalData>
{
public:
    explicit SelfTodayMatchHistory(std::optional<DateTime> date) : _date(date) {}

private:
    Json args() const override;
    Task<domain::MatchesHistoryPortalData> CallAPIAction(std::stop_token token) override;

    std::optional<DateTime> _date;
};

/// Matches as list rows need them. Those that are unfinished or have no winner are left out.
class MatchesHistoryList final : public GraphQLRequestBase<domain::MatchHistoryDay>
{
public:
    explicit MatchesHistoryList(std::vector<QString> matchIds) : _matchIds(std::move(matchIds)) {}

private:
    Json args() const override;
    Task<domain::MatchHistoryDay> CallAPIAction(std::stop_token token) override;

    std::vector<QString> _matchIds;
};

/// One match with every dart. One that is unfinished or has no winner fails with `SystemError`.
class MatchesHistoryDetail final : public GraphQLRequestBase<domain::MatchInfo>
{
public:
    explicit MatchesHistoryDetail(QString matchId) : _matchId(std::move(matchId)) {}

private:
    Json args() const override;
    Task<domain::MatchInfo> CallAPIAction(std::stop_token token) override;

    QString _matchId;
};

/// The current player's record against one opponent.
class WinAndLoseCount final : public GraphQLRequestBase<domain::WinAndLoseData>
{
public:
    explicit WinAndLoseCount(int opponentPlayerId) : _opponentPlayerId(opponentPlayerId) {}

private:
    Json args() const override;
    Task<domain::WinAndLoseData> CallAPIAction(std::stop_token token) override;

    int _opponentPlayerId;
};

} // namespace kemu::requests
