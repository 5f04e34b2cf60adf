/*
 * Gives the query identities their text, equality and hash, where the hash is taken from the text.
 */
#include "usecases/calendar/QueueMessageID.h"

#include <QHash>

namespace kemu::usecases {

CalendarQueryMessageID::CalendarQueryMessageID(int year, int month, domain::CalendarType calendarType)
    : _year(year)
    , _month(month)
    , _calendarType(calendarType)
{}

// Year 2024 and month 3 give `CalendarQuery20243` and then the type's name; the month is not
// padded.
QString CalendarQueryMessageID::ID() const
{
    return IDIdentify + QString::number(_year) + QString::number(_month) + NameOf(_calendarType);
}

bool CalendarQueryMessageID::Equals(const IQueueMessageID& other) const
{
    // An identity of another kind casts to null and so compares unequal, without an exception.
    const auto* month = dynamic_cast<const CalendarQueryMessageID*>(&other);
    return month && month->_year == _year && month->_month == _month && month->_calendarType == _calendarType;
}

QString TodaysActivityQueryMessageID::ID() const
{
    return IDIdentify + _date.ToString(u"yyyyMd") + NameOf(_calendarType);
}

bool TodaysActivityQueryMessageID::Equals(const IQueueMessageID& other) const
{
    // Needs no cast, as the prefix keeps the other kind's text apart.
    return other.ID() == ID();
}

// Identities that are equal must have the same text, or a hashed lookup would miss them.
std::size_t qHash(const IQueueMessageID& id, std::size_t seed)
{
    return qHash(id.ID(), seed);
}

} // namespace kemu::usecases
