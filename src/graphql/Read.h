#pragma once

#include "graphql/Enumeration.h"
#include "graphql/Members.h"
#include "platform/Exception.h"

#include <span>
#include <string_view>

namespace kemu::graphql {

/// A JSON value does not fit the type it is read as. The message gives the place and never the
/// value, which may be a secret.
class JsonReadError : public Exception
{
public:
    explicit JsonReadError(const QString& expected, const QString& path = {});

    /// The same failure, seen from the object that holds the value under `key`.
    JsonReadError Under(std::string_view key) const;

private:
    QString _expected;
    QString _path;
};

/// Reads a record, a `Ref`, a list, an optional, an enumeration or a scalar, or throws JsonReadError.
///
/// Nothing is coerced: null fits only what may be absent, and a text is never a number. A record
/// ignores keys that it does not know, and keeps its defaults for keys that are missing.
template <typename T>
T Read(const Json& json);

/// One member of a record and its JSON key. A record is any type that lists them:
///
///     static std::span<const Field> Fields()
///     {
///         static constexpr Field rows[] = {Field::Of<&FollowResponse::follow>("follow")};
///         return rows;
///     }
struct Field
{
    std::string_view Name;
    void (*Assign)(void* record, const Json& json) = nullptr;

    /// `Record` has to be given for a member that the record inherits.
    template <auto Member, typename Record = detail::OwnerOf<Member>>
    static constexpr Field Of(std::string_view name)
    {
        return {name, [](void* record, const Json& json) {
                    auto& member = static_cast<Record*>(record)->*Member;
                    member = Read<std::remove_reference_t<decltype(member)>>(json);
                }};
    }
};

template <>
bool Read<bool>(const Json& json);
template <>
int Read<int>(const Json& json);
template <>
std::int64_t Read<std::int64_t>(const Json& json);
template <>
float Read<float>(const Json& json);
template <>
double Read<double>(const Json& json);
template <>
QString Read<QString>(const Json& json);
template <>
DateTime Read<DateTime>(const Json& json);
template <>
Json Read<Json>(const Json& json);

namespace detail {

int ReadEnumNumber(const Json& json, std::span<const EnumMember> members);
const Json::array_t& ReadElements(const Json& json);
void ReadFields(const Json& json, void* record, std::span<const Field> fields);
[[noreturn]] void RefuseInterface();

} // namespace detail

/// Compiled once for each generated record, so that its users need not see what the record refers to.
template <typename T>
Ref<T> ReadRecord(const Json& json)
{
    if (json.is_null())
        return nullptr;
    if constexpr (std::is_default_constructible_v<T>) {
        auto record = std::make_shared<T>();
        detail::ReadFields(json, record.get(), T::Fields());
        return record;
    } else {
        detail::RefuseInterface();
    }
}

template <typename T>
T Read(const Json& json)
{
    if constexpr (Enumeration<T>) {
        return static_cast<T>(detail::ReadEnumNumber(json, MembersOf(T{})));
    } else if constexpr (detail::IsInstanceOf<T, std::shared_ptr>) {
        return ReadRecord<typename T::element_type>(json);
    } else if constexpr (detail::IsInstanceOf<T, std::optional>) {
        return json.is_null() ? T() : T(std::in_place, Read<typename T::value_type>(json));
    } else if constexpr (detail::IsInstanceOf<T, std::vector>) {
        const auto& elements = detail::ReadElements(json);
        T list;
        list.reserve(elements.size());
        for (const Json& element : elements)
            list.push_back(Read<typename T::value_type>(element));
        return list;
    } else {
        T record;
        detail::ReadFields(json, &record, T::Fields());
        return record;
    }
}

} // namespace kemu::graphql
