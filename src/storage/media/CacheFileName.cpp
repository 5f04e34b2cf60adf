#include "storage/media/CacheFileName.h"

#include "platform/Text.h"

#include <QCryptographicHash>

#include <algorithm>
#include <array>

namespace kemu::storage {

namespace {

/// File systems take 255; the rest is room for an extension and a temporary file's suffix.
constexpr qsizetype MaxNameBytes = 200;

/// The persistent data folder itself, its parent, and the folders in it.
constexpr std::array ReservedNames{""_L1, "."_L1, ".."_L1, "log"_L1, "tmp"_L1, "video"_L1};

bool IsPlain(const QString& name)
{
    const auto isName = [&name](QLatin1StringView other) {
        return name.compare(other, Qt::CaseInsensitive) == 0;
    };
    const auto isUnsafe = [](QChar unit) { return unit == u'\\' || unit.category() == QChar::Other_Control; };
    return name.toUtf8().size() <= MaxNameBytes && std::ranges::none_of(ReservedNames, isName) &&
           std::ranges::none_of(name, isUnsafe);
}

} // namespace

QString CacheFileName(const QString& address)
{
    QString name = address.mid(address.lastIndexOf(u'/') + 1);
    if (IsPlain(name))
        return name;
    return QString::fromLatin1(
        QCryptographicHash::hash(address.toUtf8(), QCryptographicHash::Sha256).toHex());
}

} // namespace kemu::storage
