/*
 * Names a board size from a list that must keep the order of the enum's values.
 */
#include "domain/player/BoardSize.h"

#include "domain/EnumNames.h"

namespace kemu::domain {

QString NameOf(BoardSize size)
{
    return NameAt(size, {"Inch155", "Inch132", "SteelTip"});
}

} // namespace kemu::domain
