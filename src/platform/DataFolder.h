#pragma once

#include <QString>

/// Where the app keeps things between runs: the user's XDG data folder, unless it is moved.
namespace kemu::DataFolder {

QString Root();
void SetRoot(const QString& path);

/// The persistent data folder, for caches, uploads and the error report.
QString Persistent();
QString PersistentPath(const QString& relativePath);

/// Lies outside the persistent folder, where files are named after what a server says.
QString SettingsFile();

} // namespace kemu::DataFolder
