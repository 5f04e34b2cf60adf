#pragma once

#include <QFont>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace kemu::ui {

/// The font families of one language, best first. QML's `font` can name only one family, and which of
/// them draws a Han character depends on the language.
struct Typeface
{
    Q_GADGET
    QML_ANONYMOUS

public:
    QStringList Families;

    /// `weight` is a `QFont::Weight`.
    Q_INVOKABLE QFont Font(int pixelSize, int weight, bool underline = false) const;

    /// The width of the longest stretch of `text` that a line can't break, such as a word.
    Q_INVOKABLE qreal WidestWord(const QString& text, int pixelSize, int weight) const;

    /// `address` with a place to break a line after its "@", so that a long e-mail address wraps between the
    /// mailbox and the domain, as a reader expects, and never at a dot inside either. For showing only: the
    /// mark is a zero-width space.
    Q_INVOKABLE static QString BreakableAddress(const QString& address);
};

} // namespace kemu::ui
