#include "ui/screens/onboarding/signup/PanelCodeInput.h"

#include "foundation/localization/LocalizeKey.h"
#include "platform/Checked.h"
#include "requests/Fetch.h"
#include "requests/account/SignUpRequests.h"
#include "ui/components/InvalidPanelParameter.h"
#include "ui/components/PanelUtility.h"
#include "ui/components/credentials/AttendedSignIn.h"
#include "ui/components/params/BoardSelectParam.h"

namespace kemu::ui {

void PanelCodeInput::OnOpen(const PanelParam& param)
{
    _session = RequireParam<Param>(param).Session;
    _isVerified = false;
    SetAddress(Require(_session).EmailAddress.Value());
    SetCode({});
}

Task<> PanelCodeInput::Go2NextStepAsync()
{
    const PanelUtility::LoadingScope loading;
    if (!_isVerified) {
        _isVerified = co_await requests::FetchAsync(
            std::make_shared<requests::VerifyEmail>(_session->EmailAddress, _code));
    }
    if (_isVerified) {
        const auto user = co_await AttendedSignInAsync(_session);
        co_await Panels().OpenAsync(BoardSelectParam{.User = user});
    }
}

Task<> PanelCodeInput::SendCodeAgain()
{
    const PanelUtility::LoadingScope loading;
    const bool isSent = co_await requests::FetchAsync(
        std::make_shared<requests::ResendActivationEmail>(_session->EmailAddress));
    const auto message = isSent ? LocalizedString{Table::Message, LocalizeKey::Message::AuthEmail}
                                : LocalizedString{Table::Error, LocalizeKey::Error::SendConfirmCodeFailed};
    Forget(PanelUtility::OpenMessageModal(message, {Table::Label, LocalizeKey::Label::OK}));
}

} // namespace kemu::ui
