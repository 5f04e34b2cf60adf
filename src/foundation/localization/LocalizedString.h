#pragma once

#include "foundation/localization/Table.h"

#include <QString>
#include <QStringList>

#include <concepts>

namespace kemu {

/// Names a text by table and key; the text itself depends on the locale selected when it is read.
struct LocalizedString
{
    QString TableName;
    QString Key;

    /// Whether both a table and an entry are named. The entry need not exist.
    bool IsValid() const;
    QString Text() const;

    /// The entry's text in the selected locale. An entry that does not exist gives a notice naming it.
    static QString Get(const QString& tableName, const QString& key);

    /// `Get`, with `{0}`, `{1}`, … replaced by the arguments, which are texts or integers.
    template <typename... Arguments>
    static QString Format(const QString& tableName, const QString& key, const Arguments&... arguments)
    {
        return FillPlaceholders(Get(tableName, key), {ToText(arguments)...});
    }

    /// The text that the selected language gives `count`: the entry `oneKey` where it takes the singular,
    /// else `otherKey`, with `{0}` replaced by the count.
    static QString Plural(const QString& tableName, const QString& oneKey, const QString& otherKey,
                          qint64 count);
    /// `one` or `other` as the selected language has it for `count`, with `{0}` replaced by the count.
    static QString ChoosePlural(const QString& one, const QString& other, qint64 count);

    /// Replaces each `{n}` that has an argument. Placeholders inside an argument stay as they are.
    static QString FillPlaceholders(const QString& text, const QStringList& arguments);

    bool operator==(const LocalizedString&) const = default;

private:
    static QString ToText(const QString& text) { return text; }
    static QString ToText(std::integral auto number) { return QString::number(number); }
};

} // namespace kemu
