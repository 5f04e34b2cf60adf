/*
 * Keeps one game option in memory and stores it as a JSON object in the settings. `Instance` gives
 * the process-wide object, whose constructor loads the stored value; a changed option reaches the
 * settings when `SaveData` is called.
 */
#include "storage/preferences/InMemoryCountUpRepository.h"

#include "graphql/Read.h"
#include "platform/Console.h"
#include "platform/ProcessState.h"
#include "platform/SettingsStore.h"
#include "storage/preferences/StoredJson.h"

namespace kemu::storage {

namespace {

constexpr auto OptionMember = "currentBullOption";

} // namespace

InMemoryCountUpRepository& InMemoryCountUpRepository::Instance()
{
    return ProcessWide<InMemoryCountUpRepository>();
}

void InMemoryCountUpRepository::LoadData()
{
    // Resetting first means that a failure below leaves the default, not the previous option. A
    // reload also drops a choice that was not saved.
    _saveData = {};
    try {
        const Json document = StoredJson::Parse(SettingsStore::Instance().GetString(CountUpDataKey));
        if (!document.is_null() && !document.is_object())
            throw graphql::JsonReadError(u"an object"_s);
        if (const Json* option = FindMember(document, OptionMember)) {
            const auto stored = StoredJson::ReadEnumerator(*option, domain::GameOption::SeparateBull);
            if (!stored)
                throw graphql::JsonReadError(u"a bull option"_s, QString::fromLatin1(OptionMember));
            // Reached after the value has been recognised, so an unreadable one never gets into
            // `_saveData`.
            _saveData.currentBullOption = *stored;
        }
    } catch (const graphql::JsonReadError& failure) {
        Console::Write(LogType::Log, "Failed to parse CountUpData: "_L1 + failure.Message());
    }
}

void InMemoryCountUpRepository::SaveData() const
{
    StoredJson::Save(CountUpDataKey, {{OptionMember, _saveData.currentBullOption}});
}

} // namespace kemu::storage
