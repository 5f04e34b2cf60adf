/*
 * Runs the account screen: it opens the screens that change credentials, signs out after a
 * question, and deletes the account behind an overlay. The deletion compares the typed password
 * with the stored one, sends the request and turns a refusal into an Error key for a message.
 * Failures of connection or sign-in leave that path as exceptions. The overlay's step, agreement
 * and password are reset together when it is closed or another user opens the screen.
 */
#include "ui/screens/account/PanelAccount.h"

#include "application/ApplicationMemoryCache.h"
#include "application/Errors.h"
#include "domain/Exceptions.h"
#include "foundation/localization/LocalizeKey.h"
#include "requests/Fetch.h"
#include "requests/account/UserRequests.h"
#include "ui/components/params/PasswordChangeParam.h"
#include "ui/navigation/transitions/TransitionNames.h"
#include "ui/screens/account/Acknowledge.h"
#include "ui/screens/account/credentials/PanelEmailChange.h"
#include "usecases/account/SignIn.h"

namespace kemu::ui {
namespace {

namespace Error = LocalizeKey::Error;
namespace Label = LocalizeKey::Label;
namespace Message = LocalizeKey::Message;

template <typename... Failures>
bool IsOneOf(const std::exception_ptr& failure)
{
    // The fold stops at the first type that matches, and gives false for an empty list of types.
    return (... || ExceptionAs<Failures>(failure));
}

/// The Error key that explains a refused deletion. A failure to reach the server or to be let in is thrown
/// on, for the log handler to show as what it is.
QString RefusalKey(const std::exception_ptr& failure)
{
    using namespace application;

    if (IsOneOf<NetworkConnectionWasBroken, RequestWasTimeout, UnAuthorized, RefreshTokenExpired,
                InvalidPasswordError, UserDisableError, FrozenAccount>(failure)) {
        std::rethrow_exception(failure);
    }
    if (ExceptionAs<domain::InProgressOnlineMatch>(failure)) {
        return Error::userdelete_inProgressOnlineMatch;
    }
    if (ExceptionAs<domain::EnterTournamentMatch>(failure)) {
        return Error::userdelete_enterTournamentMatch;
    }
    if (ExceptionAs<domain::HostingTournament>(failure)) {
        return Error::userdelete_hostingTournament;
    }
    // Whatever is not recognised above ends here, with the same key as a request that answers
    // false.
    return Error::UserNotFound;
}

/// Nothing when the account is gone; else the Error key of the reason why it is not.
Task<std::optional<QString>> TryDeleteAccount(domain::UserPtr user)
{
    try {
        if (co_await requests::FetchAsync(std::make_shared<requests::DeleteAccount>(user))) {
            co_return std::nullopt;
        }
        co_return QString(Error::UserNotFound);
    } catch (...) {
        // For the failures that `RefusalKey` throws on, the exception leaves this handler and the
        // task fails, so the caller shows neither of its messages.
        co_return RefusalKey(std::current_exception());
    }
}

} // namespace

void PanelAccount::ChangeEmailClick()
{
    Forget(Panels().OpenAsync(PanelEmailChange::PanelName, Transitions::SlideIn));
}

void PanelAccount::ChangePwdClick()
{
    Forget(Panels().OpenAsync(PasswordChangeParam(), Transitions::SlideIn));
}

void PanelAccount::SignOutClick()
{
    Forget(PanelUtility::OpenSelectMessageModal(
        LocalizedString::Get(Table::Message, Message::YesOrNotSignOut), {Table::Label, Label::OK},
        {Table::Label, Label::Cancel}, SignOut));
}

void PanelAccount::Back()
{
    // `Check` and `Confirm` both close the whole overlay: going back from `Confirm` does not
    // return to `Check`.
    if (_deleteStep == DeleteStep::Hidden) {
        OnSwipeLeft();
    } else {
        CloseDeleteOverlay();
    }
}

void PanelAccount::OnSwipeLeft()
{
    Forget(Panels().BackAsync(Transitions::SlideOut, true));
}

void PanelAccount::OnOpen(const PanelParam& /*param*/)
{
    const domain::UserPtr user = application::ApplicationMemoryCache::LoginUser();
    // Thrown before anything is set, so the address and the remembered user stay as they were.
    if (!user->HasCurrentPlayer()) {
        throw domain::NoCurrentPlayer();
    }
    SetAddress(storage::PpUserSessionRepository().Get().UserSession->EmailAddress.Value());
    // Compares the user objects themselves. On the first opening the weak pointer is empty and
    // locks to null, which counts as another user. The same user finds the step and the agreement
    // as they were, but not the password, which `OnClose` has emptied.
    if (std::exchange(_user, user).lock() != user) {
        CloseDeleteOverlay();
    }
}

void PanelAccount::SignOut()
{
    usecases::SignOut();
    Forget(Panels().OpenAsync(PanelNames::SignIn));
}

Task<> PanelAccount::CheckPassword2DeleteAccount()
{
    // A wrong password ends here, before any request is sent.
    if (_password != storage::PpUserSessionRepository().GetPlayerPassword()) {
        co_await Acknowledge({Table::Error, Error::PasswordInputFailed});
        co_return;
    }
    const PanelUtility::LoadingScope loading;
    if (const auto refusal = co_await TryDeleteAccount(application::ApplicationMemoryCache::LoginUser())) {
        co_await Acknowledge({Table::Error, *refusal});
    } else {
        // Signing out is handed over as the message's action; the message of a refusal gets no
        // action.
        co_await Acknowledge({Table::Message, Message::DeleteAccountComplete}, SignOut);
    }
}

void PanelAccount::CloseDeleteOverlay()
{
    SetCurrentDeleteStep(DeleteStep::Hidden);
    SetAgreed(false);
    SetPassword({});
}

} // namespace kemu::ui
