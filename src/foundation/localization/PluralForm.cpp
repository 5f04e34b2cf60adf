/*
 * Chooses by the culture's language alone, whatever its region, and treats -1 like 1.
 */
#include "foundation/localization/PluralForm.h"

namespace kemu {

PluralForm PluralFormOf(const QLocale& culture, qint64 count)
{
    const bool isOne = count == 1 || count == -1;
    switch (culture.language()) {
    case QLocale::Japanese:
    case QLocale::Korean:
    case QLocale::Chinese:
        return PluralForm::Other;
    case QLocale::French:
        return isOne || count == 0 ? PluralForm::One : PluralForm::Other;
    // A language not listed above follows this rule too: 1 is `One`, 0 and 2 are `Other`.
    default:
        return isOne ? PluralForm::One : PluralForm::Other;
    }
}

} // namespace kemu
