/*
 * Writes a date-time as JSON text in three parts: date and time, fraction of a second, and zone.
 */
#include "graphql/DateTimeJson.h"

#include "platform/Text.h"

namespace kemu::graphql {

namespace {

QString Fraction(const DateTime& time)
{
    constexpr int digits = 7;
    // Padding to seven digits keeps the leading zeros: a remainder of 500000 gives ".0500000",
    // trimmed to ".05". A whole second shrinks to "." and yields nothing.
    QString fraction = u".%1"_s.arg(time.Ticks() % TimeSpan::period::den, digits, 10, QChar(u'0'));
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    return fraction.size() > 1 ? fraction : QString();
}

QString Zone(const DateTime& time)
{
    // A value that is neither local nor UTC gets no suffix.
    if (time.Kind() != DateTimeKind::Local)
        return time.Kind() == DateTimeKind::Utc ? u"Z"_s : QString();

    const TimeSpan offset = time - time.ToUtc();
    // The sign is written apart because the offset is formatted as a time of day, which cannot be
    // negative.
    return (offset < TimeSpan::zero() ? u'-' : u'+') + DateTime().Add(abs(offset)).ToString(u"HH:mm");
}

} // namespace

} // namespace kemu::graphql

void nlohmann::adl_serializer<kemu::DateTime>::to_json(kemu::Json& json, const kemu::DateTime& time)
{
    json =
        time.ToString(u"yyyy-MM-dd'T'HH:mm:ss") + kemu::graphql::Fraction(time) + kemu::graphql::Zone(time);
}
