#include "requests/account/QRCodeRequests.h"

#include "graphql/responses/EnterKemuProResponse.h"
#include "graphql/responses/RegisterGuestResponse.h"

namespace kemu::requests {

Json RegisterGuestByQRCode::args() const
{
    return Input({{"qrCode", _qrCode}, {"guestPlayerId", _playerId}});
}

Task<bool> RegisterGuestByQRCode::CallAPIAction(std::stop_token token)
{
    const auto answer = co_await PostAsync<graphql::RegisterGuestResponse>(APIName::RegisterGuest, token);
    co_return answer.success.value_or(answer.register_guest != nullptr);
}

Json EntryToKemuPro::args() const
{
    return Input({{"qrCode", _qrCode}, {"entryPlayerId", _playerId}});
}

Task<bool> EntryToKemuPro::CallAPIAction(std::stop_token token)
{
    const auto answer = co_await PostAsync<graphql::EnterKemuProResponse>(APIName::MakeProEntry, token);
    co_return answer.success.value_or(answer.make_pro_entry_by_qr_code ==
                                      GraphQLTypes::SuccessResponse::success);
}

} // namespace kemu::requests
