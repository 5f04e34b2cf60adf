#pragma once

#include <QByteArray>
#include <QString>

/// Whole-file reading and writing. Safe to use from any thread.
namespace kemu::Files {

enum class Access
{
    Default,
    OwnerOnly,
};

/// Throws `FileNotFound` or `IoError`.
QByteArray Read(const QString& path);

/// Creates the folder if need be and replaces the file in one step, so that an interrupted write
/// leaves the old contents. Throws `IoError`.
void Write(const QString& path, QByteArrayView contents, Access access = Access::Default);

/// Creates the folder with its parents; throws `IoError`.
void CreateFolder(const QString& path);

} // namespace kemu::Files
