/*
 * Flattens an input record into name and value pairs by running the accessor of each field once,
 * at construction. Later changes to a plain member of the record do not show in the entries.
 */
#include "graphql/InputObject.h"

#include "platform/Exception.h"
#include "platform/Text.h"

#include <algorithm>
#include <iterator>

namespace kemu::graphql {

InputObject::InputObject(const void* record, std::span<const InputField> fields)
{
    for (const InputField& field : fields)
        if (auto value = field.ValueIn(record); value.has_value() || field.IsRequired)
            _entries.push_back({field.Name, std::move(value)});
}

std::vector<std::string_view> InputObject::Keys() const
{
    std::vector<std::string_view> keys;
    std::ranges::transform(_entries, std::back_inserter(keys), &Entry::Key);
    return keys;
}

const std::any& InputObject::At(std::string_view key) const
{
    const auto entry = std::ranges::find(_entries, key, &Entry::Key);
    if (entry == _entries.end())
        throw MissingValue(u"The input object has no such key."_s);
    return entry->Value;
}

} // namespace kemu::graphql
