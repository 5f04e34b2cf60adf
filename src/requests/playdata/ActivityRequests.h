#pragma once

#include "domain/analysis/Activity.h"
#include "domain/analysis/CricketAnalysis.h"
#include "domain/analysis/ZeroOneAnalysis.h"
#include "requests/GraphQLRequestBase.h"

namespace kemu::requests {

/// The current player's day so far, dated with the local time at which the answer came.
class TodaysActivityRequest : public GraphQLRequestBase<domain::DailyActivity>
{
private:
    Json args() const final;
};

class GetTodaysZeroOneActivity final : public TodaysActivityRequest
{
private:
    Task<domain::DailyActivity> CallAPIAction(std::stop_token token) override;
};

class GetTodaysCricketActivity final : public TodaysActivityRequest
{
private:
    Task<domain::DailyActivity> CallAPIAction(std::stop_token token) override;
};

class GetTodaysOverallRating final : public TodaysActivityRequest
{
private:
    Task<domain::DailyActivity> CallAPIAction(std::stop_token token) override;
};

/// One month of the current player's days. Days that the answer does not reach stay empty.
class MonthlyActivityRequest : public GraphQLRequestBase<domain::MonthlyActivity>
{
public:
    /// Throws `ArgumentOutOfRange` for a month that does not exist.
    MonthlyActivityRequest(int year, int month);

protected:
    const DateTime& StartDate() const { return _startDate; }

private:
    Json args() const final;

    DateTime _startDate;
    int _countOfDayOnMonth;
};

class GetZeroOneMonthlyActivity final : public MonthlyActivityRequest
{
public:
    using MonthlyActivityRequest::MonthlyActivityRequest;

private:
    Task<domain::MonthlyActivity> CallAPIAction(std::stop_token token) override;
};

class GetCricketMonthlyActivity final : public MonthlyActivityRequest
{
public:
    using MonthlyActivityRequest::MonthlyActivityRequest;

private:
    Task<domain::MonthlyActivity> CallAPIAction(std::stop_token token) override;
};

class GetOverallMonthlyRating final : public MonthlyActivityRequest
{
public:
    using MonthlyActivityRequest::MonthlyActivityRequest;

private:
    Task<domain::MonthlyActivity> CallAPIAction(std::stop_token token) override;
};

/// The current player's 01 games of today, for the statistics screen.
class GetZeroOneActivity final : public GraphQLRequestBase<domain::ZeroOnePortal>
{
private:
    Json args() const override;
    Task<domain::ZeroOnePortal> CallAPIAction(std::stop_token token) override;
};

/// The current player's Cricket games of today, for the statistics screen.
class GetCricketActivity final : public GraphQLRequestBase<domain::CricketPortal>
{
private:
    Json args() const override;
    Task<domain::CricketPortal> CallAPIAction(std::stop_token token) override;
};

} // namespace kemu::requests
