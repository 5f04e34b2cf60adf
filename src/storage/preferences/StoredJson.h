#pragma once

#include "graphql/Read.h"
#include "platform/Json.h"

#include <optional>

/// JSON documents in the settings store.
namespace kemu::storage::StoredJson {

/// A blank text reads as null. Throws `graphql::JsonReadError` for one that is not JSON.
Json Parse(const QString& text);

QString ToText(const Json& document);

/// Also flushes the store.
void Save(const QString& key, const Json& document);

/// The enumerator whose number is stored, or nothing for a number that names none of `Enum{0}` to `last`.
/// Throws `graphql::JsonReadError` for a value that is no number.
template <typename Enum>
std::optional<Enum> ReadEnumerator(const Json& json, Enum last)
{
    const int number = graphql::Read<int>(json);
    if (number < 0 || number > static_cast<int>(last))
        return std::nullopt;
    return static_cast<Enum>(number);
}

} // namespace kemu::storage::StoredJson
