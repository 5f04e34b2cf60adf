#pragma once

#include "platform/Json.h"

/// JSON documents in the settings store.
namespace kemu::storage::StoredJson {

/// A blank text reads as null. Throws `graphql::JsonReadError` for one that is not JSON.
Json Parse(const QString& text);

QString ToText(const Json& document);

/// Also flushes the store.
void Save(const QString& key, const Json& document);

} // namespace kemu::storage::StoredJson
