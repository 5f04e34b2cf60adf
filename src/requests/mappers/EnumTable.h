#pragma once

#include "platform/Exception.h"
#include "platform/Text.h"

#include <algorithm>
#include <array>

namespace kemu::requests {

/// A schema value and the domain value of the same meaning. Their numbers differ, so enumerations
/// are converted through tables of these and never by a cast.
template <typename SchemaEnum, typename DomainEnum>
struct Counterparts
{
    SchemaEnum Schema;
    DomainEnum Domain;
};

/// Throws `ArgumentOutOfRange` for a value without a row.
template <typename Schema, typename Domain, std::size_t Size>
Domain DomainValueOf(const std::array<Counterparts<Schema, Domain>, Size>& table, Schema value)
{
    const auto row = std::ranges::find(table, value, &Counterparts<Schema, Domain>::Schema);
    if (row == table.end())
        throw ArgumentOutOfRange(u"code: %1"_s.arg(static_cast<int>(value)));
    return row->Domain;
}

/// Throws `ArgumentOutOfRange` for a value without a row.
template <typename Schema, typename Domain, std::size_t Size>
Schema SchemaValueOf(const std::array<Counterparts<Schema, Domain>, Size>& table, Domain value)
{
    const auto row = std::ranges::find(table, value, &Counterparts<Schema, Domain>::Domain);
    if (row == table.end())
        throw ArgumentOutOfRange(u"code: %1"_s.arg(static_cast<int>(value)));
    return row->Schema;
}

} // namespace kemu::requests
