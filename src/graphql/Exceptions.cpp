/*
 * Turns the client's failures into exceptions, with the message text going to the Exception base.
 * Where a handler may need more than text, the parsed errors, the raw answer or the status goes
 * into a public member and stays out of the message.
 */
#include "graphql/Exceptions.h"

#include "platform/Text.h"

#include <utility>

namespace kemu::graphql {

// The message is the same whatever the server reported; the codes and texts are reached through
// Response.
GraphQLError::GraphQLError(GraphQLErrorResponse response)
    : Exception(u"GraphQL API Error"_s)
    , Response(std::move(response))
{}

InvalidGraphQLResponseFormat::InvalidGraphQLResponseFormat(const Json& answer)
    : Exception(u"invalid graphql response format."_s)
    , Response(QString::fromStdString(answer.dump(2)))
{}

InvalidJson::InvalidJson(QString value) : Exception(u"invalid json."_s), NotJsonFormatString(std::move(value))
{}

LoadQueryAssetFailed::LoadQueryAssetFailed(const QString& address)
    : Exception(u"Load Query failed. address:"_s + address)
{}

// Used when the cause has no answer to describe; the other constructor takes a message with the
// status and body.
NetworkConnectionWasBroken::NetworkConnectionWasBroken(std::exception_ptr cause)
    : NetworkConnectionWasBroken(u"NetworkConnectionWasBroken"_s, std::move(cause))
{}

NetworkConnectionWasBroken::NetworkConnectionWasBroken(const QString& message, std::exception_ptr cause)
    : Exception(message, std::move(cause))
{}

NoPreferenceFound::NoPreferenceFound()
    : Exception(u"Preference not created. Please create Preference in "
                "Create > Kemu > GraphQLClientForBrolt > Create Preference"_s)
{}

NoQueryInCache::NoQueryInCache(API api) : Exception(u"No query in cache. "_s + api.Name()) {}

NoServerErrorCode::NoServerErrorCode() : Exception(u"No server error code returns from server."_s) {}

RequestWasCanceled::RequestWasCanceled(API api) : Exception(api.Name() + u" was canceled."_s) {}

RequestWasTimeout::RequestWasTimeout(API api) : Exception(api.Name() + u" was timeout."_s) {}

// The message does not contain the status, so a handler has to read HTTPStatusCode.
HttpError::HttpError(std::int64_t statusCode) : Exception(u"HttpError"_s), HTTPStatusCode(statusCode) {}

RequestSucceedButReceiveDataWasBroken::RequestSucceedButReceiveDataWasBroken()
    : Exception(u"RequestSucceedButReceiveDataWasBroken"_s)
{}

CanNotDeserializeObject::CanNotDeserializeObject() : Exception(u"CanNotDeserializeObject"_s) {}

} // namespace kemu::graphql
