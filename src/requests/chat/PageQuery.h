#pragma once

#include "requests/Fetch.h"
#include "requests/GraphQLRequestBase.h"

namespace kemu::requests {

/// One later page of a chat list: the first page's variables with the cursor to start from.
template <graphql::GraphQLResponse Answer>
class LaterPageRequest final : public GraphQLRequestBase<Answer>
{
public:
    LaterPageRequest(graphql::API operation, Json variables)
        : _operation(operation)
        , _variables(std::move(variables))
    {}

private:
    Json args() const override { return _variables; }

    Task<Answer> CallAPIAction(std::stop_token token) override
    {
        return this->template PostAsync<Answer>(_operation, std::move(token));
    }

    graphql::API _operation;
    Json _variables;
};

/// All that a chat list needs to post for its pages once its request is gone. The first page goes out
/// inside the request that made the list, with its token; every later one is a request of its own, run
/// through the request runner, which retries it, renews its token and translates its failures.
struct PageQuery
{
    graphql::API Operation;
    /// The variables of the first page.
    Json Variables;
    /// The first page's access token.
    QString Bearer;
    std::stop_token Token;

    template <graphql::GraphQLResponse Answer>
    Task<Answer> PostAsync(const std::optional<QString>& cursor) const
    {
        if (!cursor) {
            return RequesterFactory::Create().PostAsync<Answer>(Operation, Variables, Bearer,
                                                                RequestTimeoutMilliSec, Token);
        }
        Json variables = Variables;
        variables["input"]["args"]["after"] = *cursor;
        return FetchAsync(std::make_shared<LaterPageRequest<Answer>>(Operation, std::move(variables)), Token);
    }
};

} // namespace kemu::requests
