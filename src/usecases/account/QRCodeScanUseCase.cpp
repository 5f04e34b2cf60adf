/*
 * Chooses between two prepared requests by the kind of the scanned code, runs the chosen one and
 * translates its failures. The caller sees errors about the scan instead of general request errors
 * where a translation exists; the rest of a guest registration's failures pass through unchanged.
 */
#include "usecases/account/QRCodeScanUseCase.h"

#include "application/Errors.h"

namespace kemu::usecases {

QRCodeScanUseCase::QRCodeScanUseCase(domain::QRCode qrCode,
                                     application::RequestPtr<bool> entryToKemuProRequest,
                                     application::RequestPtr<bool> registerGuestRequest,
                                     application::SessionRepositoryPtr repository)
    : _qrCode(std::move(qrCode))
    , _entryToKemuProRequest(std::move(entryToKemuProRequest))
    , _registerGuestRequest(std::move(registerGuestRequest))
    , _fetch(std::move(repository))
{}

Task<bool> QRCodeScanUseCase::EntryKemuProOrRegisterGuestAsync(std::stop_token token)
{
    return _qrCode.IsKemuProCode() ? EnterKemuPro(std::move(token)) : RegisterGuest(std::move(token));
}

Task<bool> QRCodeScanUseCase::EnterKemuPro(std::stop_token token)
{
    try {
        co_return co_await _fetch.FetchAsync(_entryToKemuProRequest, token);
    } catch (const application::ShopNotFound&) {
        // This and the next two handlers must stay ahead of the catch-all, which would otherwise
        // wrap these reasons in `ProEntryFailed` and hide them from callers that catch them by
        // type.
        throw;
    } catch (const application::PlayerAlreadyEntered&) {
        throw;
    } catch (const application::EntryPlayersReachesMax&) {
        throw;
    } catch (...) {
        throw application::ProEntryFailed(std::current_exception());
    }
}

Task<bool> QRCodeScanUseCase::RegisterGuest(std::stop_token token)
{
    try {
        // Awaited here instead of returning the task, so that a failure surfaces inside this try.
        co_return co_await _fetch.FetchAsync(_registerGuestRequest, token);
    } catch (const application::PlayerNotFound&) {
        throw application::InvalidQRCode(std::current_exception());
    }
}

} // namespace kemu::usecases
