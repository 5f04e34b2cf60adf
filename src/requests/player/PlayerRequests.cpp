#include "requests/player/PlayerRequests.h"

#include "application/ApplicationMemoryCache.h"
#include "graphql/responses/AddPlayerResponse.h"
#include "graphql/responses/PlayDataReponse.h"
#include "graphql/responses/UpdatePlayerResponse.h"
#include "requests/mappers/PlayerMapper.h"
#include "requests/uploads/TemporaryPng.h"
#include "requests/uploads/UploadImageRequest.h"

namespace kemu::requests {

namespace {

namespace memory = application::ApplicationMemoryCache;

Task<QString> UploadIconAsync(QImage icon, domain::AuthToken accessToken, std::stop_token token)
{
    const QString file = co_await SaveAsTemporaryPngAsync(icon, u"player_icon.png"_s);
    const auto upload = std::make_shared<UploadImageRequest>();
    upload->SetAccessToken(std::move(accessToken));
    co_return co_await upload->UploadPlayerIconImageAsync(file, token);
}

} // namespace

AddPlayer::AddPlayer(int userId, domain::PlayerPtr newPlayer, QImage icon,
                     domain::CountriesRepositoryPtr countries)
    : _userId(userId)
    , _newPlayer(std::move(newPlayer))
    , _icon(std::move(icon))
    , _countries(std::move(countries))
{}

Json AddPlayer::args() const
{
    using GraphQLTypes::BoardSize;
    const domain::Player& player = Require(_newPlayer);
    return Input(
        {{"userId", _userId},
         {"playerName", player.NickName.Value},
         {"kemuId", player.KemuID.Value},
         {"boardSize", graphql::NameOf(player.Is132Player() ? BoardSize::SoftTip132 : BoardSize::SoftTip155)},
         {"iconImgKey", _iconKey}});
}

Task<domain::PlayerPtr> AddPlayer::CallAPIAction(std::stop_token token)
{
    _iconKey = co_await UploadIconAsync(_icon, AccessToken(), token);
    const auto answer = co_await PostAsync<graphql::AddPlayerResponse>(APIName::AddPlayer, token);
    const auto countries = co_await Require(_countries).LoadAllCountriesAsync();
    co_return GraphQLTypeMapper::ToDomainModel(Require(answer.add_player), countries);
}

UpdatePlayer::UpdatePlayer(domain::PlayerPtr player, domain::NickName nickName, QImage icon,
                           domain::CountriesRepositoryPtr countries)
    : _player(std::move(player))
    , _nickName(std::move(nickName))
    , _icon(std::move(icon))
    , _countries(std::move(countries))
{}

UpdatePlayer::UpdatePlayer(const domain::PlayerPtr& player, QImage icon,
                           domain::CountriesRepositoryPtr countries)
    : UpdatePlayer(player, Require(player).NickName, std::move(icon), std::move(countries))
{}

Json UpdatePlayer::args() const
{
    return Input(
        {{"playerId", Require(_player).ID}, {"playerName", _nickName.Value}, {"iconImgKey", _iconKey}});
}

Task<domain::PlayerPtr> UpdatePlayer::CallAPIAction(std::stop_token token)
{
    if (!_icon.isNull())
        _iconKey = co_await UploadIconAsync(_icon, AccessToken(), token);
    const auto answer = co_await PostAsync<graphql::UpdatePlayerResponse>(APIName::UpdatePlayer, token);
    const auto countries = co_await Require(_countries).LoadAllCountriesAsync();
    co_return GraphQLTypeMapper::ToDomainModel(Require(answer.update_player), countries);
}

Json UpdateCurrentPlayer::args() const
{
    return {{"id", memory::CurrentPlayer()->ID}};
}

Task<bool> UpdateCurrentPlayer::CallAPIAction(std::stop_token token)
{
    const int askedFor = memory::CurrentPlayer()->ID;
    const auto answer = co_await PostAsync<graphql::PlayDataReponse>(APIName::UpdateCurrentPlayer, token);
    const auto countries = co_await Require(_countries).LoadAllCountriesAsync();
    domain::PlayerPtr fresh = GraphQLTypeMapper::ToDomainModel(Require(answer.player), countries);
    if (memory::CurrentPlayer()->ID == askedFor)
        memory::LoginUser()->SetCurrentPlayer(std::move(fresh));
    co_return true;
}

} // namespace kemu::requests
