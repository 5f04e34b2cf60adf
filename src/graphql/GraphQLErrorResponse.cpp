/*
 * Reads the "errors" part of an answer through Field tables and hands out its codes. The generic
 * reader finds a row by key and calls its assigner; "path" and the outer "errors" have assigners
 * of their own. Codes are looked up on request, so a missing code surfaces when it is asked for
 * and not while reading.
 */
#include "graphql/GraphQLErrorResponse.h"

#include "graphql/Exceptions.h"

#include <algorithm>
#include <iterator>

namespace kemu::graphql {

namespace {

List<QString> ReadPath(const Json& json)
{
    if (json.is_null())
        return std::nullopt;
    std::vector<QString> path;
    // A path mixes texts and list indexes: ["players", 0, "name"] becomes "players", "0", "name".
    // A plain list of QString would refuse the 0.
    for (const Json& step : detail::ReadElements(json))
        path.push_back(step.is_number() ? QString::number(Read<std::int64_t>(step)) : Read<QString>(step));
    return path;
}

} // namespace

std::span<const Field> GraphQLErrorCode::Fields()
{
    // Static, since the returned span refers to the rows after the call has ended.
    static constexpr Field rows[] = {Field::Of<&GraphQLErrorCode::_code>("code")};
    return rows;
}

ErrorCode GraphQLErrorContent::Code() const
{
    if (!_extentions)
        throw NoServerErrorCode();
    return _extentions->Code();
}

std::span<const Field> GraphQLErrorContent::Fields()
{
    static constexpr auto assignPath = [](void* record, const Json& json) {
        static_cast<GraphQLErrorContent*>(record)->_api = ReadPath(json);
    };
    static constexpr Field rows[] = {
        Field::Of<&GraphQLErrorContent::_message>("message"),
        {"path", assignPath},
        Field::Of<&GraphQLErrorContent::_extentions>("extensions"),
    };
    return rows;
}

std::vector<ErrorCode> GraphQLErrorResponse::ErrorCodes() const
{
    std::vector<ErrorCode> codes;
    // One item without "extensions" makes the whole call throw; no partial list comes back.
    std::ranges::transform(_contents, std::back_inserter(codes), &GraphQLErrorContent::Code);
    return codes;
}

ErrorCode GraphQLErrorResponse::FirstErrorCode() const
{
    if (_contents.empty())
        throw NoServerErrorCode();
    return _contents.front().Code();
}

std::span<const Field> GraphQLErrorResponse::Fields()
{
    static constexpr auto assignContents = [](void* record, const Json& json) {
        // A null leaves the list empty, and FirstErrorCode then throws.
        if (!json.is_null()) {
            static_cast<GraphQLErrorResponse*>(record)->_contents =
                Read<std::vector<GraphQLErrorContent>>(json);
        }
    };
    static constexpr Field rows[] = {{"errors", assignContents}};
    return rows;
}

} // namespace kemu::graphql
