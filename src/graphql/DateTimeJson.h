#pragma once

#include "platform/DateTime.h"
#include "platform/Json.h"

/// A date-time among the variables is written as ISO 8601 text that keeps its kind: a UTC value ends in
/// "Z", a local one in its offset.
template <>
struct nlohmann::adl_serializer<kemu::DateTime>
{
    static void to_json(kemu::Json& json, const kemu::DateTime& time);
};
