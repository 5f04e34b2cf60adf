/*
 * Finds the name of an enumeration member by searching the list for its number; the first match
 * wins, and an unknown number throws.
 */
#include "graphql/Enumeration.h"

#include "platform/Exception.h"
#include "platform/Text.h"

#include <algorithm>

namespace kemu::graphql {

QString detail::NameOfNumber(std::span<const EnumMember> members, int number)
{
    const auto member = std::ranges::find(members, number, &EnumMember::Number);
    if (member == members.end())
        throw ArgumentOutOfRange(u"The enumeration has no member numbered %1."_s.arg(number));
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(member->Name.data(), std::ssize(member->Name));
}

} // namespace kemu::graphql
