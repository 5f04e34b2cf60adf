/*
 * Converts JSON into typed values and throws JsonReadError when a value does not fit. Scalars have
 * strict specializations that do not turn, say, a text into a number. Records go through
 * ReadFields, which matches keys to Field rows and lets their assigners read the members, nested
 * records included. An error starts with no path and gains one key per record as it travels
 * outwards.
 */
#include "graphql/Read.h"

#include "platform/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace kemu::graphql {

namespace {

/// A whole number may be written with a fraction or an exponent ("3.0", "1e3").
template <std::signed_integral T>
T ReadInteger(const Json& json)
{
    // Tested first, because is_number_integer is true for unsigned values as well. Reading
    // 9223372036854775808 as signed would wrap it to a negative number; here the range check
    // refuses it.
    if (json.is_number_unsigned()) {
        if (const auto value = json.get<std::uint64_t>(); std::in_range<T>(value))
            return static_cast<T>(value);
    } else if (json.is_number_integer()) {
        if (const auto value = json.get<std::int64_t>(); std::in_range<T>(value))
            return static_cast<T>(value);
    } else if (json.is_number_float()) {
        constexpr auto lowest = static_cast<double>(std::numeric_limits<T>::min());
        // The upper bound is -lowest, exclusive, because the largest 64-bit integer has no exact
        // double while its negated minimum, a power of two, does. For 32 bits, 3.0 gives 3, 3.5
        // fails the trunc test and 2147483648.0 fails the range.
        if (const auto value = json.get<double>();
            value >= lowest && value < -lowest && std::trunc(value) == value) {
            return static_cast<T>(value);
        }
    }
    // The digits leave out the sign bit, hence the 1: 31 + 1 gives "a 32-bit integer".
    throw JsonReadError(u"a %1-bit integer"_s.arg(std::numeric_limits<T>::digits + 1));
}

} // namespace

// Both parts are also stored apart from the message, so that Under can compose a new one with a
// longer path.
JsonReadError::JsonReadError(const QString& expected, const QString& path)
    : Exception(path.isEmpty() ? u"Expected %1."_s.arg(expected)
                               : u"Expected %1 at %2."_s.arg(expected, path))
    , _expected(expected)
    , _path(path)
{}

JsonReadError JsonReadError::Under(std::string_view key) const
{
    const auto name = QString::fromUtf8(key.data(), std::ssize(key));
    // The outer key goes in front: an error at "name" inside "player" becomes "player.name".
    return JsonReadError(_expected, _path.isEmpty() ? name : u"%1.%2"_s.arg(name, _path));
}

template <>
bool Read<bool>(const Json& json)
{
    if (!json.is_boolean())
        throw JsonReadError(u"true or false"_s);
    return json.get<bool>();
}

template <>
int Read<int>(const Json& json)
{
    return ReadInteger<int>(json);
}

template <>
std::int64_t Read<std::int64_t>(const Json& json)
{
    return ReadInteger<std::int64_t>(json);
}

template <>
double Read<double>(const Json& json)
{
    if (!json.is_number())
        throw JsonReadError(u"a number"_s);
    return json.get<double>();
}

template <>
float Read<float>(const Json& json)
{
    const double value = Read<double>(json);
    // Checked before narrowing: 1e39 fits a double but is beyond the range of float.
    if (std::abs(value) > static_cast<double>(std::numeric_limits<float>::max()))
        throw JsonReadError(u"a single-precision number"_s);
    return static_cast<float>(value);
}

template <>
QString Read<QString>(const Json& json)
{
    if (!json.is_string())
        throw JsonReadError(u"a text"_s);
    return json.get<QString>();
}

template <>
DateTime Read<DateTime>(const Json& json)
{
    if (const auto value = DateTime::TryParse(Read<QString>(json)))
        return *value;
    throw JsonReadError(u"an ISO 8601 date-time"_s);
}

template <>
Json Read<Json>(const Json& json)
{
    return json;
}

int detail::ReadEnumNumber(const Json& json, std::span<const EnumMember> members)
{
    // The pointer is null when the value is not a text, so numbers end in the same error as
    // unknown names.
    if (const auto* name = json.get_ptr<const Json::string_t*>()) {
        if (const auto member = std::ranges::find(members, std::string_view(*name), &EnumMember::Name);
            member != members.end()) {
            return member->Number;
        }
    }
    throw JsonReadError(u"the name of an enumeration member"_s);
}

const Json::array_t& detail::ReadElements(const Json& json)
{
    if (!json.is_array())
        throw JsonReadError(u"a list"_s);
    // A reference into the document, valid only as long as the document lives.
    return json.get_ref<const Json::array_t&>();
}

void detail::ReadFields(const Json& json, void* record, std::span<const Field> fields)
{
    if (!json.is_object())
        throw JsonReadError(u"an object"_s);
    // Goes through the keys of the answer, not the fields. Unknown keys are skipped, and a field
    // without a key keeps the value it had.
    for (const auto& [key, value] : json.get_ref<const Json::object_t&>()) {
        const auto field = std::ranges::find(fields, std::string_view(key), &Field::Name);
        if (field == fields.end())
            continue;
        try {
            field->Assign(record, value);
        } catch (const JsonReadError& error) {
            // Members assigned before the failure stay assigned, so the record may be partly
            // filled when this leaves.
            throw error.Under(field->Name);
        }
    }
}

void detail::RefuseInterface()
{
    throw JsonReadError(u"null, for the answer does not name the record behind an interface"_s);
}

} // namespace kemu::graphql
