#include "requests/GraphQLRequestBase.h"

#include "application/Errors.h"
#include "application/ServerEnv.h"
#include "domain/Exceptions.h"
#include "foundation/logging/Log.h"
#include "graphql/Exceptions.h"
#include "platform/Http.h"
#include "requests/GraphQLErrorCodeMapper.h"

namespace kemu::requests {

namespace {

/// The client's own message quotes the answer's body, where servers echo rejected variables.
QString DescribeWithoutBody(const graphql::NetworkConnectionWasBroken& failure)
{
    const auto* http = ExceptionAs<HttpError>(failure.Cause());
    if (!http)
        return failure.Message();
    return u"Code:%1, Message:%2, Error:%2"_s.arg(QString::number(http->Response().Status), http->Message());
}

} // namespace

graphql::GraphQLRequester RequesterFactory::Create()
{
    return graphql::GraphQLRequester(application::ServerEnv::APIURL());
}

void detail::RethrowAsApplicationError()
{
    const std::exception_ptr cause = std::current_exception();
    try {
        throw;
    } catch (const graphql::GraphQLError& failure) {
        std::rethrow_exception(GraphQLErrorCodeMapper::ToApplicationError(failure.Response, cause));
    } catch (const graphql::RequestWasCanceled&) {
        throw application::RequestWasCanceled(cause);
    } catch (const graphql::RequestWasTimeout&) {
        throw application::RequestWasTimeout(cause);
    } catch (const graphql::NetworkConnectionWasBroken& failure) {
        Log::e(DescribeWithoutBody(failure));
        throw application::NetworkConnectionWasBroken(cause);
    } catch (const application::ApplicationError&) {
        throw;
    } catch (const domain::DomainFailure&) {
        throw;
    } catch (...) {
        Log::e(ExceptionMessage(cause));
        throw application::SystemError(cause);
    }
}

} // namespace kemu::requests
