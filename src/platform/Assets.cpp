/*
 * Reads the built-in files through Qt's resource system, with Path as the one place that adds the
 * root.
 */
#include "platform/Assets.h"

#include "platform/Files.h"
#include "platform/Text.h"

#include <QDir>
#include <QFileInfo>

namespace kemu {

bool Assets::Exists(const QString& address)
{
    return QFileInfo(Path(address)).isFile();
}

QByteArray Assets::Read(const QString& address)
{
    return Files::Read(Path(address));
}

QString Assets::ReadText(const QString& address)
{
    return QString::fromUtf8(Read(address));
}

// A folder that does not exist gives an empty list.
QStringList Assets::List(const QString& folder)
{
    return QDir(Path(folder)).entryList(QDir::Files, QDir::Name);
}

QString Assets::Path(const QString& address)
{
    return ":/assets/"_L1 + address;
}

QUrl Assets::Url(const QString& address)
{
    // "pictures/logo.svg" becomes "qrc:/assets/pictures/logo.svg".
    return {"qrc"_L1 + Path(address)};
}

} // namespace kemu
