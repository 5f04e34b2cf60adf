#pragma once

#include <QLocale>

namespace kemu {

/// The form that a word takes after a count. The app's languages need two at most: English, German, French,
/// Spanish and Italian tell one from more; Japanese, Korean and Chinese have a single form, `Other`.
enum class PluralForm
{
    One,
    Other,
};

/// French takes the singular for 0 as well as for 1; the other languages with two forms for 1 alone.
PluralForm PluralFormOf(const QLocale& culture, qint64 count);

} // namespace kemu
