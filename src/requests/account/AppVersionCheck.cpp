#include "requests/account/AppVersionCheck.h"

#include "graphql/responses/AppVersionCheckResponse.h"

namespace kemu::requests {

Json AppVersionCheck::args() const
{
    return Input({{"version", _version}, {"platform", _platform}});
}

Task<AppVersionStatus> AppVersionCheck::CallAPIAction(std::stop_token token)
{
    const auto answer = co_await PostAsync<graphql::AppVersionCheckResponse>(APIName::AppVersionCheck, token);
    switch (Require(answer.kemu_player_app_version).status) {
    case GraphQLTypes::AppVersionStatus::Current:
        co_return AppVersionStatus::Current;
    case GraphQLTypes::AppVersionStatus::Latest:
        co_return AppVersionStatus::Latest;
    default:
        co_return AppVersionStatus::OutDated;
    }
}

} // namespace kemu::requests
