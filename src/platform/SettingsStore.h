#pragma once

#include <QString>

#include <map>
#include <variant>

namespace kemu {

/// Integers and texts that survive a restart. Changes are saved together on the next turn of the
/// event loop, atomically, to a file that only its owner can read. Main thread only.
class SettingsStore
{
public:
    /// Reads the data folder's settings file. A damaged one is set aside as "<name>.damaged".
    SettingsStore();
    Q_DISABLE_COPY_MOVE(SettingsStore)
    ~SettingsStore();

    static SettingsStore& Instance();

    bool HasKey(const QString& key) const { return _values.contains(key); }

    /// The getters give the fallback for a missing key and for a value of the other type.
    int GetInt(const QString& key, int fallback = 0) const;
    QString GetString(const QString& key, const QString& fallback = {}) const;

    void SetInt(const QString& key, int value);
    void SetString(const QString& key, const QString& value);
    void DeleteKey(const QString& key);

    /// Saves unsaved changes now; throws `IoError`.
    void Save();

private:
    bool Load();
    void SaveSoon();

    template <typename T>
    T Get(const QString& key, const T& fallback) const;

    QString _path;
    std::map<QString, std::variant<int, QString>> _values;
    bool _unsaved = false;
};

} // namespace kemu
