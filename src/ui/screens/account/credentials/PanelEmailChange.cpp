/*
 * Asks the server to mail a code to the new address, then opens the code screen with that address
 * as its parameter. A refused request, an exception and a failed opening all reach the caller as
 * SendConfirmCodeFailed.
 */
#include "ui/screens/account/credentials/PanelEmailChange.h"

#include "application/ApplicationMemoryCache.h"
#include "application/Errors.h"
#include "requests/Fetch.h"
#include "requests/account/CredentialRequests.h"
#include "ui/components/PanelUtility.h"
#include "ui/screens/account/credentials/PanelEmailChangeCode.h"

namespace kemu::ui {

Task<> PanelEmailChange::SendAsync(domain::EmailAddress address)
{
    const PanelUtility::LoadingScope loading;
    try {
        const auto request = std::make_shared<requests::RequestChangeEmail>(
            address, storage::PpUserSessionRepository().Get().UserSession,
            application::ApplicationMemoryCache::CurrentPlayer()->Country);
        if (!co_await requests::FetchAsync(request)) {
            throw application::SendConfirmCodeFailed();
        }
        // Awaited, so that the loading scope lasts until the opening has ended and its failure is
        // caught here too.
        co_await Panels().OpenAsync(PanelEmailChangeCode::PanelName, {},
                                    PanelEmailChangeCode::Param{.NewEmailAddress = address});
    } catch (...) {
        throw application::SendConfirmCodeFailed(std::current_exception());
    }
}

} // namespace kemu::ui
