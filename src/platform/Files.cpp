/*
 * Reads and replaces whole files, turning Qt's failure results into exceptions that name the path.
 * `Write` goes through `CreateFolder` first, so a missing parent folder is no error.
 */
#include "platform/Files.h"

#include "platform/Exception.h"
#include "platform/Text.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace kemu {

QByteArray Files::Read(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        throw FileNotFound(u"There is no file %1."_s.arg(path));
    if (!file.open(QIODevice::ReadOnly))
        throw IoError(u"Cannot read %1: %2"_s.arg(path, file.errorString()));
    return file.readAll();
}

void Files::Write(const QString& path, QByteArrayView contents, Access access)
{
    CreateFolder(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // The order matters: access is narrowed before the first byte is written, and `commit`
    // replaces the target only after a full write. A failure earlier in the chain skips `commit`,
    // and `QSaveFile` then discards its temporary file.
    const bool written =
        file.open(QIODevice::WriteOnly) &&
        (access == Access::Default || file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) &&
        file.write(contents.data(), contents.size()) == contents.size() && file.commit();
    if (!written)
        throw IoError(u"Cannot write %1: %2"_s.arg(path, file.errorString()));
}

void Files::CreateFolder(const QString& path)
{
    if (!QDir().mkpath(path))
        throw IoError(u"Cannot create the folder %1."_s.arg(path));
}

} // namespace kemu
