#pragma once

#include "requests/GraphQLRequestBase.h"

namespace kemu::requests {

/// All that a chat list needs to post for its pages once its request is gone. Later pages bypass the
/// runner: they go out once, with the access token of the first.
struct PageQuery
{
    graphql::API Operation;
    /// The variables of the first page.
    Json Variables;
    QString Bearer;
    std::stop_token Token;

    template <graphql::GraphQLResponse Answer>
    Task<Answer> PostAsync(const std::optional<QString>& cursor) const
    {
        Json variables = Variables;
        if (cursor)
            variables["input"]["args"]["after"] = *cursor;
        return RequesterFactory::Create().PostAsync<Answer>(Operation, std::move(variables), Bearer,
                                                            RequestTimeoutMilliSec, Token);
    }
};

} // namespace kemu::requests
