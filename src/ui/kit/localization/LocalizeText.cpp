/*
 * Looks up the text of a table and key chosen at run time, and hands back the current value while
 * the pair is not valid.
 */
#include "ui/kit/localization/LocalizeText.h"

#include "foundation/localization/LocalizedString.h"

namespace kemu::ui {

LocalizeText::LocalizeText(QObject* parent) : LocaleFollower(parent) {}

void LocalizeText::SetLocalizeKey(const QString& tableName, const QString& key)
{
    _tableName = tableName;
    _key = key;
    // Emitted once, after both fields are set, so listeners never see a new table with the old
    // key.
    emit changed();
}

bool LocalizeText::IsValid() const
{
    return LocalizedString{_tableName, _key}.IsValid();
}

QVariant LocalizeText::Localize(const QVariant& current) const
{
    return IsValid() ? LocalizedString::Get(_tableName, _key) : current;
}

} // namespace kemu::ui
