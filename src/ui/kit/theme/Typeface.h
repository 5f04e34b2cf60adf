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

    /// The first of `Families`, which a font names: the others follow the last of these as its substitutes.
    QStringList NamedFamilies() const;
    /// Makes the families after the named ones of `families` the substitutes of the last named one, which Qt
    /// then tries right after the named ones, in their order. Before any font of `families` is made.
    static void SubstituteUnnamed(const QStringList& families);

    /// `weight` is a `QFont::Weight`.
    Q_INVOKABLE QFont Font(int pixelSize, int weight, bool underline = false) const;

    /// The width of the longest stretch of `text` that a line can't break, such as a word.
    Q_INVOKABLE qreal WidestWord(const QString& text, int pixelSize, int weight) const;

    /// The largest pixel size from `largest` down to `smallest` at which the mailbox of `address` with its
    /// "@", and its domain, each fit a line of `width`; `smallest` where they don't.
    Q_INVOKABLE int AddressSize(const QString& address, qreal width, int largest, int smallest,
                                int weight) const;

    /// `address` with a place to break a line after its "@", and none after its hyphens and other signs, so
    /// that a long e-mail address wraps between the mailbox and the domain, as a reader expects, and never
    /// inside either while each fits a line. For showing only: the marks are a zero-width space and word
    /// joiners.
    Q_INVOKABLE static QString BreakableAddress(const QString& address);
};

} // namespace kemu::ui
