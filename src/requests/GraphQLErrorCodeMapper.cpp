#include "requests/GraphQLErrorCodeMapper.h"

#include "application/Errors.h"
#include "platform/Text.h"

#include <algorithm>
#include <array>

namespace kemu::requests {

namespace {

using namespace application;
using graphql::ErrorCode;

template <typename Error>
std::exception_ptr Make(std::exception_ptr cause)
{
    return std::make_exception_ptr(Error(std::move(cause)));
}

struct Mapping
{
    ErrorCode Code;
    std::exception_ptr (*MakeError)(std::exception_ptr cause);
};

constexpr auto Mappings = std::to_array<Mapping>({
    {ErrorCode::Unauthenticated, Make<UnAuthorized>},
    {ErrorCode::UserNotConfirmedException, Make<NotVerifiedEmail>},
    {ErrorCode::NotAuthorizedException, Make<InvalidPasswordError>},
    {ErrorCode::UserDisabled, Make<UserDisableError>},
    {ErrorCode::UserNotFound, Make<UserNotFound>},
    {ErrorCode::V2UserNotFound, Make<UserNotFound>},
    {ErrorCode::PlayerNotFound, Make<PlayerNotFound>},
    {ErrorCode::PlayerInactiveError, Make<InactivePlayer>},
    {ErrorCode::UserDeviceCouldNotStored, Make<ServerError>},
    {ErrorCode::RDBError, Make<ServerError>},
    {ErrorCode::CognitoError, Make<ServerError>},
    {ErrorCode::SESError, Make<SystemError>},
    {ErrorCode::FailedRegisterDevToken, Make<SystemError>},
    {ErrorCode::FailedFileUpload, Make<SystemError>},
    {ErrorCode::MongoDBError, Make<SystemError>},
    {ErrorCode::InvalidMailAddressError, Make<InvalidMailAddressError>},
    {ErrorCode::InvalidAccountFormatError, Make<InvalidMailAddress>},
    {ErrorCode::InvalidVerificationCodeError, Make<InvalidVerificationCode>},
    {ErrorCode::InvalidPasswordRulesError, Make<InvalidPasswordRules>},
    {ErrorCode::LimitExceededExceptionError, Make<LimitExceededExceptionError>},
    {ErrorCode::UserAlreadyExistError, Make<UserAlreadyExists>},
    {ErrorCode::UserAlreadyConfirmError, Make<UserAlreadyConfirmError>},
    {ErrorCode::BoardSizeNotMatch, Make<BoardSizeNotMatch>},
    {ErrorCode::KemuIDWasFrozen, Make<FrozenAccount>},
    {ErrorCode::PlayerCountLimitReached, Make<PlayerCountReachedMax>},
    {ErrorCode::PlayerInviteThemselves, Make<InviteYourself>},
    {ErrorCode::GuestExist, Make<AlreadyYourGuest>},
    {ErrorCode::GuestInactive, Make<InactiveGuest>},
    {ErrorCode::GuestNotFound, Make<GuestNotFound>},
    {ErrorCode::RejectedFriendship, Make<FriendApplicationWasRejected>},
    {ErrorCode::AlreadyFollowedPlayer, Make<AlreadyFollowed>},
    {ErrorCode::BlockingPlayer, Make<BlockedPlayer>},
    {ErrorCode::NotFollowedPlayer, Make<NotFollowedPlayer>},
    {ErrorCode::NotAllowedRegistrationPlayerWithinSameUser, Make<NotAllowedRegistrationPlayerWithinSameUser>},
    {ErrorCode::NotBlockingPlayer, Make<UnBlockFailed>},
    {ErrorCode::AlreadyBlockedPlayer, Make<AlreadyBlocked>},
    {ErrorCode::PrivateRoomMustNotName, Make<CreateChatRoomFailed>},
    {ErrorCode::ExceededMemberLimit, Make<MemberCountExceededLimit>},
    {ErrorCode::ExceededAdministratorLimit, Make<AdminCountExceededLimit>},
    {ErrorCode::ChatRoomNotFound, Make<ChatRoomNotFound>},
    {ErrorCode::DuplicateKemuId, Make<KemuIDWasDuplicated>},
    {ErrorCode::ExpiredCode, Make<ExpiredCode>},
    {ErrorCode::PlayerAlreadyEntered, Make<PlayerAlreadyEntered>},
    {ErrorCode::KemuCoinPaymentError, Make<PurchasedButFailedAddKemuCoin>},
    {ErrorCode::DuplicateKemuCoinPayment, Make<DuplicatePayment>},
    {ErrorCode::BlockedFriendship, Make<BlockedFriendship>},
    {ErrorCode::BlockingFriendship, Make<BlockingFriendship>},
});

/// Codes that mean the app asked for something it never should have.
constexpr std::array InvalidApplicationCodes{
    ErrorCode::InvalidPlayerTypeError,
    ErrorCode::InvalidGuestStatusError,
    ErrorCode::InvalidLanguageCode,
    ErrorCode::NotPermitted,
    ErrorCode::InvalidPaginationArgument,
    ErrorCode::MultiplePlayers,
    ErrorCode::SpecifySelfIsNotAllowed,
    ErrorCode::FriendshipNotFound,
    ErrorCode::InvalidReceiverID,
    ErrorCode::DuplicatePlayerId,
    ErrorCode::LackOfMembers,
    ErrorCode::InvalidRoomType,
    ErrorCode::ChatRoomAlreadyExists,
    ErrorCode::ChatMemberNotFound,
    ErrorCode::ChatRoomClosed,
    ErrorCode::InvalidGameCode,
    ErrorCode::InvalidWinStatus,
    ErrorCode::NotSpecifiedAnalysisData,
    ErrorCode::InvalidGameOption,
    ErrorCode::InvalidAwardFilterValue,
    ErrorCode::ReceiverNotFound,
    ErrorCode::ExceededSimultaneousLoginLimit,
    ErrorCode::ShopProKitNotFound,
    ErrorCode::ProKitPlayersExceeded,
    ErrorCode::InsufficientCoinError,
    ErrorCode::InvalidTargetSegmentCode,
    ErrorCode::InvalidSnsServiceNameCode,
    ErrorCode::CustomizeItemNotFound,
};

} // namespace

bool GraphQLResponseExtension::isExpiredRefreshTokenError(const graphql::GraphQLErrorResponse& response)
{
    const auto concernsRefresh = [](const graphql::GraphQLErrorContent& error) {
        return error.API() && std::ranges::count(*error.API(), u"refresh_token"_s) > 0;
    };
    const auto isRefusal = [](ErrorCode code) {
        return code == ErrorCode::CognitoError || code == ErrorCode::NotAuthorizedException;
    };
    return std::ranges::any_of(response.Contents(), concernsRefresh) &&
           std::ranges::any_of(response.ErrorCodes(), isRefusal);
}

std::exception_ptr GraphQLErrorCodeMapper::ToApplicationError(const graphql::GraphQLErrorResponse& response,
                                                              std::exception_ptr cause)
{
    if (GraphQLResponseExtension::isExpiredRefreshTokenError(response))
        throw RefreshTokenExpired(std::move(cause));
    return ToApplicationError(response.FirstErrorCode(), std::move(cause));
}

std::exception_ptr GraphQLErrorCodeMapper::ToApplicationError(ErrorCode code, std::exception_ptr cause)
{
    if (const auto row = std::ranges::find(Mappings, code, &Mapping::Code); row != Mappings.end())
        return row->MakeError(std::move(cause));
    if (std::ranges::count(InvalidApplicationCodes, code) > 0)
        return Make<InvalidApplication>(std::move(cause));
    return Make<UnRecognizeError>(std::move(cause));
}

} // namespace kemu::requests
