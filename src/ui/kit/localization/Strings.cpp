/*
 * Serves the string tables to QML as script objects, each built on first read and kept until the
 * locale changes. The formatting helpers only forward to `LocalizedString`.
 */
#include "ui/kit/localization/Strings.h"

#include "foundation/localization/LocalizationSettings.h"
#include "foundation/localization/LocalizedString.h"

#include <QJSEngine>

namespace kemu::ui {

Strings::Strings(QObject* parent)
    : QObject(parent)
    , _localeSubscription(LocalizationSettings::SelectedLocaleChanged().Subscribe([this] {
        // Cleared before the signal, because bindings read the tables again while it is emitted
        // and would get the old locale's texts.
        _tableObjects.clear();
        emit localeChanged();
    }))
{}

QJSValue Strings::Message()
{
    return TableObject(Table::Message);
}

QJSValue Strings::Label()
{
    return TableObject(Table::Label);
}

QJSValue Strings::Error()
{
    return TableObject(Table::Error);
}

QVariant Strings::Culture() const
{
    return LocalizationSettings::SelectedLocale().Culture();
}

QString Strings::Format(const QString& text, const QString& first, const QString& second,
                        const QString& third) const
{
    return LocalizedString::FillPlaceholders(text, {first, second, third});
}

QString Strings::Plural(const QString& one, const QString& other, qint64 count) const
{
    return LocalizedString::ChoosePlural(one, other, count);
}

QJSValue Strings::TableObject(const QString& tableName)
{
    // A missing entry is inserted as a default `QJSValue`, which is undefined and so marks a table
    // not built yet.
    QJSValue& object = _tableObjects[tableName];
    if (object.isUndefined()) {
        object = qjsEngine(this)->newObject();
        const StringTable table = LocalizationSettings::SelectedTables().ByName.value(tableName);
        for (const auto& [key, text] : table.asKeyValueRange()) {
            // QML's dot syntax can't reach a name with a point in it, so a key `a.b` becomes the
            // property `a_b`.
            object.setProperty(QString(key).replace(u'.', u'_'), text);
        }
    }
    return object;
}

} // namespace kemu::ui
