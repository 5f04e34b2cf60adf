#pragma once

#include "application/Errors.h"
#include "graphql/Read.h"
#include "platform/SettingsStore.h"
#include "storage/preferences/StoredJson.h"

#include <algorithm>

namespace kemu::storage {

/// A stored `{"<list>": [entry, ...]}` with one entry for each player, in the order of their first saves.
/// An `Entry` has `playerId`, `Fields`, `ToJson`, and `IsWhole`, which tells that no part of it is missing.
///
/// A stored text that does not fit throws `graphql::JsonReadError`, and one that lacks its list or a
/// part of an entry `InvalidJson`. Either way it stays as it is.
template <typename Entry>
class PerPlayerDocument
{
public:
    constexpr PerPlayerDocument(QLatin1StringView key, std::string_view list) : _key(key), _list(list) {}

    std::optional<Entry> Find(int playerId) const
    {
        const std::vector<Entry> entries = Load();
        const auto entry = std::ranges::find(entries, playerId, &Entry::playerId);
        return entry == entries.end() ? std::nullopt : std::optional(*entry);
    }

    void Put(const Entry& entry) const
    {
        std::vector<Entry> entries = Load();
        if (const auto old = std::ranges::find(entries, entry.playerId, &Entry::playerId);
            old != entries.end())
            *old = entry;
        else
            entries.push_back(entry);

        Json document;
        for (const Entry& each : entries)
            document[std::string(_list)].push_back(each.ToJson());
        StoredJson::Save(_key, document);
    }

private:
    std::vector<Entry> Load() const
    {
        if (!SettingsStore::Instance().HasKey(_key))
            return {};
        const QString text = SettingsStore::Instance().GetString(_key);
        const Json document = StoredJson::Parse(text);
        const Json* list = FindMember(document, _list);
        if (!list || list->is_null())
            throw application::InvalidJson(text);

        std::vector<Entry> entries;
        for (const auto& entry : graphql::Read<std::vector<std::optional<Entry>>>(*list)) {
            if (!entry || !entry->IsWhole())
                throw application::InvalidJson(text);
            entries.push_back(*entry);
        }
        return entries;
    }

    QLatin1StringView _key;
    std::string_view _list;
};

} // namespace kemu::storage
