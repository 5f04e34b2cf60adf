/*
 * Defines the board sizes, with fixed numbers, and the lookup of their names.
 */
#pragma once

#include <QString>

namespace kemu::domain {

enum class BoardSize
{
    Inch155 = 0,
    Inch132 = 1,
    SteelTip = 2
};

QString NameOf(BoardSize size);

} // namespace kemu::domain
