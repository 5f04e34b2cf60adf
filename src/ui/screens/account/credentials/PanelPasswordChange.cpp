/*
 * Requests a mailed code for the given address and, once the server agrees, passes the address and
 * the forgotten-password flag on to the code screen.
 */
#include "ui/screens/account/credentials/PanelPasswordChange.h"

#include "requests/Fetch.h"
#include "requests/account/CredentialRequests.h"
#include "ui/components/InvalidPanelParameter.h"
#include "ui/screens/account/credentials/PanelPasswordChangeCode.h"

namespace kemu::ui {

void PanelPasswordChange::OnOpen(const PanelParam& param)
{
    MailAddressInput& input = *InputMailAddress();
    if (param.As<NullParam>() == nullptr) {
        const auto& own = RequireParam<Param>(param);
        _isForgetPassword = own.IsForgetPassword;
        input.SetText(own.EmailAddress);
        // A given address stays only if the input finds it valid; otherwise the field is cleared
        // below.
        if (input.IsValid()) {
            return;
        }
    }
    input.SetText({});
}

Task<> PanelPasswordChange::SendAsync(domain::EmailAddress address)
{
    if (co_await requests::FetchAsync(std::make_shared<requests::ResetPassword>(address))) {
        // Not awaited: SendAsync ends without waiting for the code screen to open.
        Forget(Panels().OpenAsync(
            PanelPasswordChangeCode::PanelName, {},
            PanelPasswordChangeCode::Param{.Email = address, .IsForgetPassword = _isForgetPassword}));
    }
}

} // namespace kemu::ui
