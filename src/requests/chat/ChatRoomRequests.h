#pragma once

#include "domain/account/ICountriesRepository.h"
#include "domain/social/Chat.h"
#include "requests/FirstPageRequest.h"

namespace kemu::requests {

using ChatRoomList = PageableListWithStringCursor<domain::ChatInfo>;
using ChatRoomListPtr = std::shared_ptr<ChatRoomList>;

/// Gives nothing while the two players have no room.
class GetPrivateChatRoom final : public GraphQLRequestBase<std::optional<domain::ChatInfo>>
{
public:
    GetPrivateChatRoom(domain::PlayerPtr selfPlayer, domain::PlayerPtr opponentPlayer)
        : _self(std::move(selfPlayer))
        , _opponent(std::move(opponentPlayer))
    {}

private:
    Json args() const override;
    Task<Response> CallAPIAction(std::stop_token token) override;

    domain::PlayerPtr _self;
    domain::PlayerPtr _opponent;
};

/// Every failure but a refused token is one of the `CreateChatRoomFailed…` errors, and is not retried.
class CreatePrivateChatRoom final : public GraphQLRequestBase<domain::ChatInfo>
{
public:
    CreatePrivateChatRoom(domain::PlayerPtr selfPlayer, domain::PlayerPtr opponentPlayer)
        : _self(std::move(selfPlayer))
        , _opponent(std::move(opponentPlayer))
    {}

private:
    Json args() const override;
    Task<domain::ChatInfo> CallAPIAction(std::stop_token token) override;

    domain::PlayerPtr _self;
    domain::PlayerPtr _opponent;
};

/// Every failure but a refused token is a `SystemError`, and is not retried.
class ClosePrivateChatRoom final : public GraphQLRequestBase<bool>
{
public:
    ClosePrivateChatRoom(domain::PlayerPtr selfPlayer, int roomId)
        : _roomId(roomId)
        , _self(std::move(selfPlayer))
    {}

private:
    Json args() const override;
    Task<bool> CallAPIAction(std::stop_token token) override;

    int _roomId;
    domain::PlayerPtr _self;
};

/// Every load asks for `first` rooms, the first one from the cursor `after`. A room in which nobody else
/// is left is not listed.
class GetChatRoomList final : public FirstPageRequest<domain::ChatInfo>
{
public:
    /// `type` is the name of a `domain::ChatRoomType`.
    GetChatRoomList(int selfPlayerId, QString type, domain::CountriesRepositoryPtr countriesRepository,
                    int first, std::optional<QString> after, int itemCountPerPage);

private:
    Json args() const override;
    Loader MakeLoader(std::stop_token token) const override;

    domain::CountriesRepositoryPtr _countriesRepository;
    int _selfPlayerId;
    QString _type;
    int _first;
    std::optional<QString> _after;
};

} // namespace kemu::requests
