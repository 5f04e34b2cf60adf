/*
 * Defines the exception classes of the application layer, split by whether the user gets a
 * message. A `KEMU_FAILURE` row makes a class directly under `Exception`, and a `KEMU_ERROR` row
 * makes one under `ApplicationError`, which also carries a key of the Error string table. A
 * handler for `ApplicationError` therefore catches the second kind and lets the first pass. The
 * generated classes are final siblings, so catching one never catches another, even where two
 * share a key. The macros are undefined at the end, so new rows have to be added inside this
 * header.
 */
#pragma once

#include "foundation/localization/ErrorKeys.h"
#include "platform/Exception.h"

namespace kemu::application {

/// A failure that has a message for the user. What the user sees goes by the key, never by `Message`.
class ApplicationError : public Exception
{
public:
    using Exception::Exception;

    /// The key of that message in the Error string table.
    virtual QString ErrorMessageLocalizeKey() const = 0;
};

/// Has no message of its own unless it is given one.
class UploadFileFailed final : public Exception
{
public:
    using Exception::Exception;
};

// Each row below is a class that takes a cause, a message, both or neither. Without a message, its
// message is its name.

// clang-format off
#define KEMU_NAMED_CONSTRUCTORS(Name, Base) \
    explicit Name(std::exception_ptr cause = {}) : Base(QString::fromLatin1(#Name), std::move(cause)) {} \
    explicit Name(QString message, std::exception_ptr cause = {}) : Base(std::move(message), std::move(cause)) {}

// A row such as `KEMU_FAILURE(InvalidURL)` becomes a struct with two constructors. `InvalidURL()`
// has the text "InvalidURL" and no cause, `InvalidURL(cause)` has the same text with that cause,
// and `InvalidURL(message, cause)` has the given text instead. The default text is made from the
// class name, so renaming a row also changes what the logs show for it. Both constructors are
// explicit, so neither a string nor an exception pointer turns into an error unasked.
#define KEMU_FAILURE(Name) \
    struct Name final : Exception { KEMU_NAMED_CONSTRUCTORS(Name, Exception) };

// The class and the key are separate because several classes may share one message:
// `InvalidVerificationCode` and `WrongCode` both give `WrongAuthCode`, so code can tell them apart
// while the user reads the same text. The key is looked up inside `LocalizeKey::Error`, so one
// that is not declared there does not compile. A message or cause given to a constructor goes to
// the base class and leaves the key as it is.
#define KEMU_ERROR(Name, Key) \
    struct Name final : ApplicationError { \
        KEMU_NAMED_CONSTRUCTORS(Name, ApplicationError) \
        QString ErrorMessageLocalizeKey() const override { return LocalizeKey::Error::Key; } \
    };

// Failures without a message for the user.
KEMU_FAILURE(DownloadTextureFailed)
KEMU_FAILURE(InvalidURL)
KEMU_FAILURE(NoDataFound)
KEMU_FAILURE(PickFileFailed)
KEMU_FAILURE(SaveFileFailed)

// Errors of the device, the store and the start-up.
KEMU_ERROR(BroltServiceInitializationError, BroltServiceInitializationError)
KEMU_ERROR(DownloadVideoFailed, DownloadFailed)
KEMU_ERROR(InvalidJson, SystemError)
KEMU_ERROR(LoadCountryFailed, SystemError)
KEMU_ERROR(NoCurrentPlayer, SystemError)
KEMU_ERROR(NotReadyForPurchasing, PurchasingNotReady)
KEMU_ERROR(PendingPurchaseExist, PendingPurchaseExists)
KEMU_ERROR(PurchaseCanceled, PurchaseCanceled)
KEMU_ERROR(PurchaseFailed, PurchaseFailed)
KEMU_ERROR(PurchaseItemUnavailable, UnavailablePurchaseItem)
KEMU_ERROR(PurchasingUnavailable, PurchasingUnavilable)
KEMU_ERROR(SwitchPlayerFailed, SystemError)

// Errors of server requests.
KEMU_ERROR(AdminCountExceededLimit, ExceededAdministratorLimit)
KEMU_ERROR(AlreadyBlocked, AlreadyBlocked)
KEMU_ERROR(AlreadyFollowed, AlreadyFollowed)
KEMU_ERROR(AlreadyPurchasedByThisReceipt, DuplicatedReceipt)
KEMU_ERROR(AlreadyYourGuest, AlreadyYourGuest)
KEMU_ERROR(BlockedFriendship, BlockedPlayer)
KEMU_ERROR(BlockedPlayer, BlockedPlayer)
KEMU_ERROR(BlockingFriendship, BlockedPlayer)
KEMU_ERROR(BoardSizeNotMatch, BoardSizeNotMatch)
KEMU_ERROR(ChatRoomNotFound, ChatRoomNotFound)
KEMU_ERROR(CreateChatRoomFailed, ChatRoomCouldNotCreatedBySystemError)
KEMU_ERROR(CreateChatRoomFailedByDuplicated, ChatRoomAlreadyExists)
KEMU_ERROR(CreateChatRoomFailedByMemberCountExceededLimit, ChatRoomCouldNotCreatedByMemberCountExceededLimit)
KEMU_ERROR(CreateChatRoomFailedByPlayerNotFound, ChatRoomCouldNotCreatedByPlayerNotFound)
KEMU_ERROR(DuplicatePayment, ThisPurchaseIsDuplicated)
KEMU_ERROR(EmailAddressAlreadyUsedByOther, EmailAddressAlreadyUsedByOther)
KEMU_ERROR(EmailChangeFailed, EmailChangeFailed)
KEMU_ERROR(EntryPlayersReachesMax, EntryPlayersReachedMax)
KEMU_ERROR(ExpiredCode, AuthCodeExpired)
KEMU_ERROR(FriendApplicationWasRejected, FriendRequestWasRejected)
KEMU_ERROR(FrozenAccount, FrozenAccount)
KEMU_ERROR(GuestNotFound, GuestNotFound)
KEMU_ERROR(InactiveGuest, InactiveGuest)
KEMU_ERROR(InactivePlayer, InactivePlayer)
KEMU_ERROR(InvalidApplication, SystemError)
KEMU_ERROR(InvalidMailAddress, InvalidMailAddress)
KEMU_ERROR(InvalidMailAddressError, AuthenticationInvalidMailAddress)
KEMU_ERROR(InvalidPasswordError, Notauthorized)
KEMU_ERROR(InvalidPasswordRules, InvalidPasswordRules)
KEMU_ERROR(InvalidQRCode, InvalidQRCode)
KEMU_ERROR(InvalidVerificationCode, WrongAuthCode)
KEMU_ERROR(InviteYourself, InviteYourself)
KEMU_ERROR(KemuIDWasDuplicated, DuplicatedKemuID)
KEMU_ERROR(LanguageChangeFailed, ChangeLanguageFailed)
KEMU_ERROR(LimitExceededExceptionError, AuthenticationInvalidMailAddress)
KEMU_ERROR(MemberCountExceededLimit, ExceededMemberLimit)
KEMU_ERROR(NetworkConnectionWasBroken, NetworkBroken)
KEMU_ERROR(NotAllowedRegistrationPlayerWithinSameUser, NotAllowedRegistrationPlayerWithinSameUserError)
KEMU_ERROR(NotFollowedPlayer, NotFollowedPlayer)
KEMU_ERROR(NotVerifiedEmail, NotVerifiedEmail)
KEMU_ERROR(PasswordChangeFailed, PasswordChangeFailed)
KEMU_ERROR(PlayerAlreadyEntered, PlayerAlreadyEntered)
KEMU_ERROR(PlayerCountReachedMax, PlayerCountReachedMax)
KEMU_ERROR(PlayerNotFound, PlayerNotFound)
KEMU_ERROR(ProEntryFailed, ProEntryFailed)
KEMU_ERROR(PurchasedButFailedAddKemuCoin, KemuCoinAddFailed)
KEMU_ERROR(RefreshTokenExpired, UnAuthorized)
KEMU_ERROR(RequestWasCanceled, RequestWasCanceled)
KEMU_ERROR(RequestWasTimeout, RequestWasTimeout)
KEMU_ERROR(SendConfirmCodeFailed, SendConfirmCodeFailed)
KEMU_ERROR(ServerError, ServerError)
KEMU_ERROR(ShopNotFound, ShopNotFound)
KEMU_ERROR(SystemError, SystemError)
KEMU_ERROR(UnAuthorized, UnAuthorized)
KEMU_ERROR(UnBlockFailed, UnBlockFailed)
KEMU_ERROR(UnRecognizeError, SystemError)
KEMU_ERROR(UploadBackgroundFailed, UploadBackgroundFailed)
KEMU_ERROR(UserAlreadyConfirmError, UserAlreadyConfirm)
KEMU_ERROR(UserAlreadyExists, UserAlreadyExist)
KEMU_ERROR(UserDisableError, UserDisableError)
KEMU_ERROR(UserNotFound, UserNotFound)
KEMU_ERROR(WrongCode, WrongAuthCode)

#undef KEMU_ERROR
#undef KEMU_FAILURE
#undef KEMU_NAMED_CONSTRUCTORS
// clang-format on

} // namespace kemu::application
