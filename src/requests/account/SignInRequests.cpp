#include "requests/account/SignInRequests.h"

#include "foundation/SystemUtils.h"
#include "graphql/responses/LaunchAppResponse.h"
#include "graphql/responses/RefreshTokenResponse.h"
#include "graphql/responses/SignInResponse.h"
#include "requests/mappers/UserMapper.h"

namespace kemu::requests {

namespace {

Json InputWithDevice(Json fields)
{
    const DeviceFacts& device = Device::Facts();
    fields["platform"] = graphql::NameOf(PlatformExtension::ToGraphQLType(device.Platform));
    fields["osVersion"] = device.OperatingSystem;
    fields["appVersion"] = device.AppVersion;
    fields["deviceModel"] = device.Model;
    fields["deviceId"] = device.UniqueIdentifier;
    fields["is64Bit"] = SystemUtils::IsRunningOn64bit();
    return Input(std::move(fields));
}

} // namespace

Json Login::args() const
{
    const domain::UserSession& session = Require(_session);
    return InputWithDevice({{"email", session.EmailAddress.Value()}, {"password", session.Password.Value()}});
}

Task<domain::UserPtr> Login::CallAPIAction(std::stop_token token)
{
    const auto answer = co_await PostAsync<graphql::SignInResponse>(APIName::KemuPlayerLogin, token);
    const auto countries = co_await _countriesRepository->LoadAllCountriesAsync();
    co_return GraphQLTypeMapper::ToDomainModel(Require(answer.kemu_player_login), _session, countries);
}

Json AutoLogin::args() const
{
    return InputWithDevice({{"userId", _userId}});
}

Task<domain::UserPtr> AutoLogin::CallAPIAction(std::stop_token token)
{
    const auto answer = co_await PostAsync<graphql::LaunchAppResponse>(APIName::LaunchKemuPlayerApp, token);
    const auto countries = co_await _countriesRepository->LoadAllCountriesAsync();
    co_return GraphQLTypeMapper::ToDomainModel(Require(answer.launch_kemu_player_app), _session, countries);
}

Json RefreshToken::args() const
{
    return Input({{"refresh_token", _refreshToken.Token}});
}

Task<domain::AuthTokenPair> RefreshToken::CallAPIAction(std::stop_token /*token*/)
{
    const auto answer =
        co_await PostAsync<graphql::RefreshTokenResponse>(APIName::RefreshToken, std::stop_token());
    const auto& session = answer.session ? answer.session : Require(answer.refresh_token).session;
    co_return GraphQLTypeMapper::ToDomainModel(Require(session));
}

} // namespace kemu::requests
