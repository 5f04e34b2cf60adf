#pragma once

#include "application/RequestUseCase.h"
#include "domain/social/QRCode.h"

namespace kemu::usecases {

/// Acts on a scanned code by running the one of two requests that it calls for.
class QRCodeScanUseCase : public std::enable_shared_from_this<QRCodeScanUseCase>
{
public:
    QRCodeScanUseCase(domain::QRCode qrCode, application::RequestPtr<bool> entryToKemuProRequest,
                      application::RequestPtr<bool> registerGuestRequest,
                      application::SessionRepositoryPtr repository);

    /// An entry fails with a reason that the player can act on, or else with `ProEntryFailed`.
    /// A guest code that leads to nobody fails with `InvalidQRCode`.
    Task<bool> EntryKemuProOrRegisterGuestAsync(std::stop_token token = {});

private:
    Task<bool> EnterKemuPro(std::stop_token token);
    Task<bool> RegisterGuest(std::stop_token token);

    domain::QRCode _qrCode;
    application::RequestPtr<bool> _entryToKemuProRequest;
    application::RequestPtr<bool> _registerGuestRequest;
    application::SimpleFetchUseCase _fetch;
};

} // namespace kemu::usecases
