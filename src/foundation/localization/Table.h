#pragma once

#include <QString>

/// The names of the string tables.
namespace kemu::Table {

inline constexpr QLatin1StringView Message{"Message"};
inline constexpr QLatin1StringView Label{"Label"};
inline constexpr QLatin1StringView Error{"Error"};

} // namespace kemu::Table
