/*
 * Defines what tells one calendar query from another: a kind, a calendar type, and a month or a
 * day. Code that holds only the base can compare, hash and print an identity, since each of these
 * goes through the virtual `ID` or `Equals`.
 */
#pragma once

#include "domain/analysis/Activity.h"
#include "platform/Text.h"

namespace kemu::usecases {

/// The identity of a calendar query. Identities of different kinds are never equal.
class IQueueMessageID
{
public:
    virtual ~IQueueMessageID() = default;

    virtual QString ID() const = 0;
    virtual bool Equals(const IQueueMessageID& other) const = 0;

    QString ToString() const { return u"MessageID: "_s + ID(); }

    // The left operand's type decides which `Equals` runs. Across kinds both versions answer
    // false, so the order of the operands does not matter.
    friend bool operator==(const IQueueMessageID& a, const IQueueMessageID& b) { return a.Equals(b); }
};

class CalendarQueryMessageID final : public IQueueMessageID
{
public:
    // Starts the text of this kind. It must differ from the other kind's prefix, because
    // `TodaysActivityQueryMessageID` compares by text alone.
    static constexpr auto IDIdentify = "CalendarQuery"_L1;

    CalendarQueryMessageID(int year, int month, domain::CalendarType calendarType);

    int Year() const { return _year; }
    int Month() const { return _month; }
    domain::CalendarType CalendarType() const { return _calendarType; }

    QString ID() const override;
    bool Equals(const IQueueMessageID& other) const override;

private:
    int _year;
    int _month;
    domain::CalendarType _calendarType;
};

/// Dated with the local time at which it is made; those of one day and type are equal.
class TodaysActivityQueryMessageID final : public IQueueMessageID
{
public:
    static constexpr auto IDIdentify = "TodaysActivityQuery"_L1;

    explicit TodaysActivityQueryMessageID(domain::CalendarType calendarType) : _calendarType(calendarType) {}

    int Year() const { return _date.Year(); }
    int Month() const { return _date.Month(); }
    domain::CalendarType CalendarType() const { return _calendarType; }

    QString ID() const override;
    bool Equals(const IQueueMessageID& other) const override;

private:
    // Read once at construction, so `Year`, `Month` and `ID` keep describing the same day after
    // midnight.
    DateTime _date = DateTime::Now();
    domain::CalendarType _calendarType;
};

std::size_t qHash(const IQueueMessageID& id, std::size_t seed = 0);

} // namespace kemu::usecases
