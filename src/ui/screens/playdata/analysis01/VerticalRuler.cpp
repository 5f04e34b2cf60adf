/*
 * Accepts a division count from 1 to 20, both included; any other throws before the stored count
 * changes.
 */
#include "ui/screens/playdata/analysis01/VerticalRuler.h"

#include "platform/Exception.h"
#include "platform/Text.h"

namespace kemu::ui {

void VerticalRuler::SetRulerCount(int count)
{
    if (count < 1 || count > MaxRulers) {
        throw ArgumentOutOfRange(
            u"Ruler must be set more than 1 and less than 20. Specified %1"_s.arg(count));
    }
    SetRulers(count);
}

} // namespace kemu::ui
