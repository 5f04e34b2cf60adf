/*
 * Verifies the mailed code for a new address, then signs in with that address and returns to the
 * player who was current. OnOpen must run first, as it keeps the recipient and the old session
 * that ChangeAsync and RequestCodeAsync work from.
 */
#include "ui/screens/account/credentials/PanelEmailChangeCode.h"

#include "application/ApplicationMemoryCache.h"
#include "application/signin/SwitchPlayerUseCase.h"
#include "foundation/localization/LocalizeKey.h"
#include "platform/Checked.h"
#include "requests/Fetch.h"
#include "requests/account/CredentialRequests.h"
#include "ui/components/InvalidPanelParameter.h"
#include "ui/components/credentials/AttendedSignIn.h"
#include "ui/components/params/PanelNames.h"
#include "ui/screens/account/Acknowledge.h"
#include "usecases/account/AccountChanges.h"

namespace kemu::ui {

void PanelEmailChangeCode::OnOpen(const PanelParam& param)
{
    ExpectCode(RequireParam<Param>(param).NewEmailAddress);
    _session = storage::PpUserSessionRepository().Get().UserSession;
}

Task<> PanelEmailChangeCode::ChangeAsync()
{
    // Read before the sign-in, so that SwitchTo can choose the same player after it.
    const int playerId = application::ApplicationMemoryCache::CurrentPlayer()->ID;
    const domain::EmailAddress address = Recipient();
    // A new object, so that setting the address below leaves _session with the old one.
    const auto session = std::make_shared<domain::UserSession>(Require(_session));
    const PanelUtility::LoadingScope loading;

    usecases::ChangeEmailUseCase useCase(storage::PpUserSessionRepository::Create(), address);
    co_await useCase.ChangeEmailAsync(std::make_shared<requests::VerifyChangeEmail>(
        address, session->EmailAddress, session->Password, Code()));

    // Only now, since the request above has to carry the old address beside the new one.
    session->SetNewEmailAddress(address);
    try {
        co_await AttendedSignInAsync(session);
        application::SwitchPlayerUseCase::SwitchTo(playerId);
    } catch (...) {
        // The address has changed and the code is spent: all that is left to repeat is the sign-in.
        FinishAt(PanelNames::SignIn);
        // The sign-in screen is asked for first, then the caller still gets the error.
        throw;
    }
    co_await Acknowledge({Table::Message, LocalizeKey::Message::ChangeEmailAddressCompleted},
                         [] { FinishAt(PanelNames::DashBoard); });
}

Task<bool> PanelEmailChangeCode::RequestCodeAsync()
{
    return requests::FetchAsync(std::make_shared<requests::ResendChangeEmail>(Recipient()));
}

} // namespace kemu::ui
