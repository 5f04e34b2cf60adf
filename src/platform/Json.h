#pragma once

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace kemu {

/// Keeps members in the order they were written and never turns a wrong type into a default.
using Json = nlohmann::ordered_json;

/// Nothing when the text is not JSON in UTF-8, or is nested too deeply to be handled safely.
std::optional<Json> ParseJson(QByteArrayView text);

/// Compact UTF-8.
QByteArray ToJsonText(const Json& json);

/// The member, or null when `json` is no object or lacks it.
const Json* FindMember(const Json& json, std::string_view name);

} // namespace kemu

template <>
struct nlohmann::adl_serializer<QString>
{
    static void to_json(kemu::Json& json, const QString& text);
    static void from_json(const kemu::Json& json, QString& text);
};

/// An absent value is written as null, and null is read as absent.
template <typename T>
struct nlohmann::adl_serializer<std::optional<T>>
{
    static void to_json(kemu::Json& json, const std::optional<T>& value)
    {
        json = value ? kemu::Json(*value) : kemu::Json();
    }

    static void from_json(const kemu::Json& json, std::optional<T>& value)
    {
        value = json.is_null() ? std::nullopt : std::optional<T>(json.get<T>());
    }
};
