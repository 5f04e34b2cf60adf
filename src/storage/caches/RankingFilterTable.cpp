/*
 * Maps each ranking, named by its week and type, to one filter, and converts the table to and from
 * JSON text. Parse checks the shape of the text and feeds each record through the same Set that
 * callers use, so a ranking never has two entries. ToText writes the nested form that Parse reads.
 */
#include "storage/caches/RankingFilterTable.h"

#include "application/Errors.h"
#include "platform/Checked.h"
#include "platform/Json.h"

#include <algorithm>

namespace kemu::storage {

using domain::RankingType;
using domain::RankingWeekType;

namespace {

constexpr auto CountryMember = "Item1";
constexpr auto BoardMember = "Item2";

QString RankingName(RankingWeekType week, RankingType type)
{
    return NameOf(week) + u',' + NameOf(type);
}

bool IsRankingName(const QString& name)
{
    for (const auto week : {RankingWeekType::CurrentWeek, RankingWeekType::PreviousWeek}) {
        // Relies on the ranking types being numbered without gaps from 0 to ShootForce. A type
        // added after it would be skipped when loading until this bound moves.
        for (int type = 0; type <= static_cast<int>(RankingType::ShootForce); ++type) {
            if (name == RankingName(week, static_cast<RankingType>(type)))
                return true;
        }
    }
    return false;
}

void Expect(bool wellFormed)
{
    if (!wellFormed)
        throw application::InvalidJson();
}

domain::RankingFilter ReadFilter(const Json& record)
{
    Expect(record.is_object());
    // A missing country counts as null and a missing board as 0, so both are accepted; a member of
    // the wrong kind is not.
    const Json country = record.value(CountryMember, Json());
    const Json board = record.value(BoardMember, Json(0));
    Expect((country.is_string() || country.is_null()) && board.is_number_integer());
    // Read as 64 bits first, so that a number too large for an int reaches the narrowing cast
    // intact.
    return {country.is_null() ? QString() : country.get<QString>(), SaturateCast<int>(board.get<qint64>())};
}

} // namespace

RankingFilterTable RankingFilterTable::Parse(const QString& text)
{
    // Text that is no JSON becomes a null value here, which the object check then rejects, so both
    // kinds of damage end in the same error.
    const Json stored = ParseJson(text.toUtf8()).value_or(Json());
    Expect(stored.is_object());

    RankingFilterTable table;
    for (const auto& member : stored.items()) {
        const QString ranking = QString::fromStdString(member.key());
        // Skipped before its value is looked at, so an unknown name may hold anything.
        if (!IsRankingName(ranking))
            continue;
        Expect(member.value().is_object());
        // The board's number used as the key is ignored; the one inside the record counts. If a
        // ranking has several records, the last one visited wins.
        for (const Json& record : member.value())
            table.Set(ranking, ReadFilter(record));
    }
    return table;
}

QString RankingFilterTable::ToText() const
{
    Json stored = Json::object();
    for (const auto& [ranking, filter] : _entries) {
        // A filter for JP on board 1 is written under the key "1" with both members inside.
        // Indexing creates the outer objects as needed.
        stored[ranking.toStdString()][std::to_string(filter.BoardType)] = {{CountryMember, filter.Country},
                                                                           {BoardMember, filter.BoardType}};
    }
    return QString::fromUtf8(ToJsonText(stored));
}

domain::RankingFilter RankingFilterTable::Get(RankingWeekType week, RankingType type) const
{
    const auto entry = std::ranges::find(_entries, RankingName(week, type), &Entry::Ranking);
    // A ranking that was never set gets a default filter, and asking adds no entry.
    return entry == _entries.end() ? domain::RankingFilter() : entry->Filter;
}

void RankingFilterTable::Set(RankingWeekType week, RankingType type, domain::RankingFilter filter)
{
    Set(RankingName(week, type), std::move(filter));
}

void RankingFilterTable::Set(QString ranking, domain::RankingFilter filter)
{
    const auto entry = std::ranges::find(_entries, ranking, &Entry::Ranking);
    // An existing entry keeps its place and only its filter changes; a new ranking goes to the
    // end.
    if (entry == _entries.end())
        _entries.push_back({std::move(ranking), std::move(filter)});
    else
        entry->Filter = std::move(filter);
}

} // namespace kemu::storage
