#pragma once

#include "domain/social/News.h"
#include "requests/GraphQLRequestBase.h"

#include <vector>

namespace kemu::requests {

/// The news for the signed-in user, in the server's order. An entry without a picture is left out.
class GetInAppInformationListByUser final : public GraphQLRequestBase<std::vector<domain::News>>
{
    Json args() const override;
    Task<Response> CallAPIAction(std::stop_token token) override;
};

} // namespace kemu::requests
