/*
 * Confirms a new password with the mailed code, then leads to the sign-in screen or the dashboard.
 * OnOpen sets the recipient and the flag that decide which account is changed, whether the stored
 * session is concerned and where the screen ends.
 */
#include "ui/screens/account/credentials/PanelPasswordChangeCode.h"

#include "requests/Fetch.h"
#include "requests/account/CredentialRequests.h"
#include "ui/components/InvalidPanelParameter.h"
#include "ui/components/params/PanelNames.h"
#include "ui/screens/account/Acknowledge.h"
#include "usecases/account/AccountChanges.h"

namespace kemu::ui {

void PanelPasswordChangeCode::OnOpen(const PanelParam& param)
{
    const auto& own = RequireParam<Param>(param);
    _isForgetPassword = own.IsForgetPassword;
    ExpectCode(own.Email);
    _inputPassword->SetText({});
}

Task<> PanelPasswordChangeCode::ChangeAsync()
{
    const auto password = _inputPassword->Value();
    // Without a value from the input nothing is sent, and the screen stays as it is.
    if (!password) {
        co_return;
    }
    const PanelUtility::LoadingScope loading;
    // The last argument is true for a forgotten password, and for an address other than the stored
    // one.
    usecases::ChangePasswordUseCase useCase(storage::PpUserSessionRepository::Create(), Recipient(),
                                            *password, !IsForStoredSession());
    co_await useCase.ChangePasswordAsync(
        std::make_shared<requests::ConfirmPassword>(Recipient(), *password, Code()));

    const QString destination = _isForgetPassword ? PanelNames::SignIn : PanelNames::DashBoard;
    // The lambda holds its own copy of the destination, as it may run after this coroutine has
    // ended.
    co_await Acknowledge({Table::Label, LocalizeKey::Label::ChangePassword},
                         [destination] { FinishAt(destination); });
}

Task<bool> PanelPasswordChangeCode::RequestCodeAsync()
{
    return requests::FetchAsync(std::make_shared<requests::ResetPassword>(Recipient()));
}

// Any address can be typed, and another account's password would lock this session out.
bool PanelPasswordChangeCode::IsForStoredSession() const
{
    // Answered before the stored session is read, as its pointer is dereferenced below.
    if (_isForgetPassword) {
        return false;
    }
    const domain::EmailAddress stored = storage::PpUserSessionRepository().Get().UserSession->EmailAddress;
    return stored.Value().compare(Address(), Qt::CaseInsensitive) == 0;
}

} // namespace kemu::ui
