#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace kemu {

/// A language that the app has string tables for.
struct Locale
{
    /// The culture tag, such as "fr-FR" or "zh-Hans". It also names the file of the string tables.
    QString Code;
    /// Such as "French (France) (fr-FR)": callers look for both the language's name and its tag.
    QString LocaleName;
    /// The variant of Noto Sans CJK that draws Chinese characters as this language's readers expect.
    QString CjkVariant;
    /// A second identifier of the locale; empty for most.
    QString Alias;

    /// The locale's number and date formats.
    QLocale Culture() const;
    /// The font families to try, in order.
    QStringList FontFamilies() const;

    bool operator==(const Locale&) const = default;
};

} // namespace kemu
