#pragma once

#include "application/IRequest.h"
#include "graphql/APIName.h"
#include "graphql/GraphQLRequester.h"
#include "platform/Checked.h"
#include "platform/Text.h"

namespace kemu::graphql::GraphQLTypes {}

namespace kemu::requests {

namespace APIName = graphql::APIName;
namespace GraphQLTypes = graphql::GraphQLTypes;

inline constexpr std::uint32_t RequestTimeoutMilliSec = 6000;

namespace RequesterFactory {
/// A client for the API endpoint.
graphql::GraphQLRequester Create();
} // namespace RequesterFactory

namespace detail {
/// Turns the failure being handled into the error that leaves the request layer.
[[noreturn]] void RethrowAsApplicationError();
} // namespace detail

/// A request is its variables, `args`, and its mapping, `CallAPIAction`; see docs/requests.md.
/// Application and domain errors leave it as they are. Everything else becomes an application error.
template <typename T>
class GraphQLRequestBase : public application::RequestBase<T>
{
public:
    Task<T> ExecuteAsync(std::stop_token token) override
    {
        try {
            co_return co_await this->CallAPIAction(std::move(token));
        } catch (...) {
            detail::RethrowAsApplicationError();
        }
    }

protected:
    /// Posts `args` with the request's access token, if it needs one.
    template <graphql::GraphQLResponse Answer>
    Task<Answer> PostAsync(graphql::API api, std::stop_token token) const
    {
        return PostAsync<Answer>(api, this->args(), std::move(token));
    }

    /// For a request that posts more than one operation.
    template <graphql::GraphQLResponse Answer>
    Task<Answer> PostAsync(graphql::API api, Json variables, std::stop_token token) const
    {
        QString bearer = this->IsNeedAuthentication() ? this->AccessToken().Token : QString();
        return RequesterFactory::Create().PostAsync<Answer>(api, std::move(variables), std::move(bearer),
                                                            RequestTimeoutMilliSec, std::move(token));
    }
};

/// A request of the signed-out flows, which is posted without a token.
template <typename T>
class SignedOutRequestBase : public GraphQLRequestBase<T>
{
public:
    bool IsNeedAuthentication() const final { return false; }
};

/// The variables of most operations: `{"input": fields}`.
inline Json Input(Json fields)
{
    return {{"input", std::move(fields)}};
}

} // namespace kemu::requests
