/*
 * Converts between stored text and JSON, and writes documents to the settings store.
 */
#include "storage/preferences/StoredJson.h"

#include "graphql/Read.h"
#include "platform/SettingsStore.h"
#include "platform/Text.h"

namespace kemu::storage {

Json StoredJson::Parse(const QString& text)
{
    // An empty text is not valid JSON, so it has to be caught before the parser sees it.
    if (text.trimmed().isEmpty())
        return nullptr;
    std::optional<Json> document = ParseJson(text.toUtf8());
    if (!document)
        throw graphql::JsonReadError(u"JSON"_s);
    return std::move(*document);
}

QString StoredJson::ToText(const Json& document)
{
    return QString::fromUtf8(ToJsonText(document));
}

void StoredJson::Save(const QString& key, const Json& document)
{
    SettingsStore::Instance().SetString(key, ToText(document));
    // The flush comes second, so that it includes the new text.
    SettingsStore::Instance().Save();
}

} // namespace kemu::storage
