#pragma once

#include "graphql/API.h"
#include "graphql/GraphQLErrorResponse.h"
#include "platform/Exception.h"

#include <cstdint>
#include <exception>

namespace kemu::graphql {

/// The server answered with "errors".
class GraphQLError final : public Exception
{
public:
    explicit GraphQLError(GraphQLErrorResponse response);

    GraphQLErrorResponse Response;
};

/// The answer is a JSON object, but has neither data nor a list of errors.
class InvalidGraphQLResponseFormat final : public Exception
{
public:
    explicit InvalidGraphQLResponseFormat(const Json& answer);

    /// The whole answer, indented.
    QString Response;
};

/// The answer is not a JSON object.
class InvalidJson final : public Exception
{
public:
    explicit InvalidJson(QString value);

    QString NotJsonFormatString;
};

class LoadQueryAssetFailed final : public Exception
{
public:
    explicit LoadQueryAssetFailed(const QString& address);
};

/// No whole answer arrived, or it came with an HTTP error status.
class NetworkConnectionWasBroken final : public Exception
{
public:
    explicit NetworkConnectionWasBroken(std::exception_ptr cause = nullptr);
    NetworkConnectionWasBroken(const QString& message, std::exception_ptr cause);
};

class NoPreferenceFound final : public Exception
{
public:
    NoPreferenceFound();
};

class NoQueryInCache final : public Exception
{
public:
    explicit NoQueryInCache(API api);
};

/// An error answer was asked for a code that it does not have.
class NoServerErrorCode final : public Exception
{
public:
    NoServerErrorCode();
};

class RequestWasCanceled final : public Exception
{
public:
    explicit RequestWasCanceled(API api);
};

class RequestWasTimeout final : public Exception
{
public:
    explicit RequestWasTimeout(API api);
};

// The client itself raises none of the failures below.

class HttpError final : public Exception
{
public:
    explicit HttpError(std::int64_t statusCode);

    std::int64_t HTTPStatusCode;
};

class RequestSucceedButReceiveDataWasBroken final : public Exception
{
public:
    RequestSucceedButReceiveDataWasBroken();
};

class CanNotDeserializeObject final : public Exception
{
public:
    CanNotDeserializeObject();
};

} // namespace kemu::graphql
