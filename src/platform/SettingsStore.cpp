/*
 * Keeps settings in a map in memory and mirrors them to a JSON file. The constructor loads the
 * file once; each setter changes the map, marks it unsaved and posts a save to the main thread.
 * The destructor saves too, which covers changes whose posted save has not run yet.
 */
#include "platform/SettingsStore.h"

#include "platform/Background.h"
#include "platform/Checked.h"
#include "platform/Console.h"
#include "platform/DataFolder.h"
#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/ProcessState.h"
#include "platform/Text.h"

#include <QFile>

namespace kemu {

SettingsStore::SettingsStore() : _path(DataFolder::SettingsFile())
{
    if (!QFile::exists(_path) || Load())
        return;
    // Load may have stored some entries before it met a bad one.
    _values.clear();
    const QString aside = _path + ".damaged"_L1;
    // QFile::rename does not overwrite, so an earlier damaged copy has to go first.
    QFile::remove(aside);
    QFile::rename(_path, aside);
    Console::Write(LogType::Warning, u"The stored settings were damaged and have been set aside."_s);
}

SettingsStore::~SettingsStore()
{
    // An exception that left a destructor would end the process, and Save can throw.
    ReportingFailures([this] { Save(); });
}

SettingsStore& SettingsStore::Instance()
{
    return ProcessWide<SettingsStore>();
}

template <typename T>
T SettingsStore::Get(const QString& key, const T& fallback) const
{
    const auto entry = _values.find(key);
    // std::get_if gives null when the entry holds the other type, which leads to the fallback just
    // as a missing key does.
    const T* value = entry == _values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

int SettingsStore::GetInt(const QString& key, int fallback) const
{
    return Get(key, fallback);
}

QString SettingsStore::GetString(const QString& key, const QString& fallback) const
{
    return Get(key, fallback);
}

void SettingsStore::SetInt(const QString& key, int value)
{
    _values[key] = value;
    SaveSoon();
}

void SettingsStore::SetString(const QString& key, const QString& value)
{
    _values[key] = value;
    SaveSoon();
}

void SettingsStore::DeleteKey(const QString& key)
{
    // Deleting an absent key changes nothing, so no save is posted.
    if (_values.erase(key) > 0)
        SaveSoon();
}

void SettingsStore::Save()
{
    // Three changes in a row post three saves; the first writes them all and the others return
    // here.
    if (!_unsaved)
        return;
    Json document = Json::object();
    for (const auto& [key, value] : _values)
        document[key.toStdString()] = std::visit([](const auto& held) { return Json(held); }, value);
    Files::Write(_path, ToJsonText(document), Files::Access::OwnerOnly);
    // Cleared only after the write: if that throws, the changes still count as unsaved and a later
    // call tries again.
    _unsaved = false;
}

bool SettingsStore::Load()
{
    std::optional<Json> document;
    try {
        document = ParseJson(Files::Read(_path));
    } catch (const IoError&) {
        return false;
    }
    if (!document || !document->is_object())
        return false;

    for (const auto& [key, value] : document->items()) {
        if (value.is_string())
            _values[QString::fromStdString(key)] = value.get<QString>();
        else if (value.is_number_integer())
            _values[QString::fromStdString(key)] = SaturateCast<int>(value.get<qint64>());
        else
            return false;
    }
    return true;
}

void SettingsStore::SaveSoon()
{
    _unsaved = true;
    // Looks the store up when the call runs instead of capturing this, which could dangle by then.
    PostToMainThread([] { Instance().Save(); });
}

} // namespace kemu
