/*
 * Makes numbered item names, and hashes items by slot and id.
 */
#include "domain/customize/ICustomizeItem.h"

#include <QHashFunctions>

namespace kemu::domain {

QString ICustomizeItem::NumberedName(const QString& prefix) const
{
    // Widening before `qAbs` keeps the smallest `int` in range. Id -1 gives "#-0001"; longer
    // numbers are not cut.
    const QString digits = QString::number(qAbs(qint64{Id()})).rightJustified(4, u'0');
    return prefix + (Id() < 0 ? "#-"_L1 : "#"_L1) + digits;
}

std::size_t qHash(const ICustomizeItem& item, std::size_t seed)
{
    return qHashMulti(seed, item.Key(), item.Id());
}

} // namespace kemu::domain
