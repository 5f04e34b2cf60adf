#pragma once

#include <QString>

#include <cstddef>
#include <initializer_list>

namespace kemu::domain {

/// The entry of `names` at the enumerator's number, or that number as text when there is none.
template <typename Enum>
QString NameAt(Enum value, std::initializer_list<const char*> names)
{
    const auto index = static_cast<std::size_t>(value);
    if (index >= names.size())
        return QString::number(static_cast<int>(value));
    return QString::fromLatin1(names.begin()[index]);
}

} // namespace kemu::domain
