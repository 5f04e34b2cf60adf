#pragma once

#include "graphql/ErrorCode.h"
#include "graphql/Read.h"

namespace kemu::graphql {

/// The "extensions" of an error. One that names no code stands for `Unauthenticated`.
class GraphQLErrorCode
{
public:
    ErrorCode Code() const { return _code; }

    static std::span<const Field> Fields();

private:
    ErrorCode _code = ErrorCode::Unauthenticated;
};

/// One item of an answer's "errors".
class GraphQLErrorContent
{
public:
    const std::optional<QString>& Message() const { return _message; }
    /// The path of the failing field, root field first. A list index is given in decimal.
    const List<QString>& API() const { return _api; }
    /// Throws NoServerErrorCode for an item without "extensions".
    ErrorCode Code() const;

    static std::span<const Field> Fields();

private:
    std::optional<QString> _message;
    List<QString> _api;
    std::optional<GraphQLErrorCode> _extentions;
};

/// An answer that has "errors". Made with `Read<GraphQLErrorResponse>(answer)`.
class GraphQLErrorResponse
{
public:
    const std::vector<GraphQLErrorContent>& Contents() const { return _contents; }
    std::vector<ErrorCode> ErrorCodes() const;
    /// Throws NoServerErrorCode when there is no item.
    ErrorCode FirstErrorCode() const;

    static std::span<const Field> Fields();

private:
    std::vector<GraphQLErrorContent> _contents;
};

} // namespace kemu::graphql
