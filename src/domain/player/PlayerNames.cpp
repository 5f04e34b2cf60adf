/*
 * Checks names only when asked: an id by length and character set, a nick name by display width,
 * so that 16 half-width or 8 full-width characters just fit.
 */
#include "domain/player/PlayerNames.h"

#include "foundation/StringExtensions.h"

namespace kemu::domain {

bool KemuID::IsValid() const
{
    return Value.size() >= MinLength && Value.size() <= MaxLength &&
           StringExtensions::IsSingleByteAlphaNumeric(Value);
}

bool NickName::IsValid() const
{
    return !Value.isEmpty() &&
           StringExtensions::LengthConsideringHalfWidthAndFullWidth(Value) <= MaxDisplayLength;
}

} // namespace kemu::domain
