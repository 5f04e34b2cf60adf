#pragma once

#include "graphql/Members.h"

#include <any>
#include <span>
#include <string_view>

namespace kemu::graphql {

/// One member of an input record.
struct InputField
{
    std::string_view Name;
    /// The schema declares the field non-null.
    bool IsRequired = false;
    /// What the member holds, without its `std::optional`; empty when it holds nothing.
    std::any (*ValueIn)(const void* record) = nullptr;

    template <auto Member>
    static constexpr InputField Of(std::string_view name, bool isRequired)
    {
        return {name, isRequired, [](const void* record) {
                    return Box(static_cast<const detail::OwnerOf<Member>*>(record)->*Member);
                }};
    }

private:
    template <typename T>
    static std::any Box(const T& value)
    {
        if constexpr (detail::IsInstanceOf<T, std::optional>)
            return value ? std::any(*value) : std::any();
        else if constexpr (detail::IsInstanceOf<T, std::shared_ptr>)
            return value ? std::any(value) : std::any();
        else
            return std::any(value);
    }
};

/// An input record as a map from field name to value, in declaration order: every required field,
/// and every other field that is set. Values keep their types.
class InputObject
{
public:
    InputObject(const void* record, std::span<const InputField> fields);

    std::vector<std::string_view> Keys() const;
    /// Throws MissingValue for a key that the object does not have.
    const std::any& At(std::string_view key) const;

private:
    struct Entry
    {
        std::string_view Key;
        std::any Value;
    };

    std::vector<Entry> _entries;
};

} // namespace kemu::graphql
