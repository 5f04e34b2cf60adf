#pragma once

#include "application/IApplicationSessionRepository.h"
#include "application/IRequest.h"
#include "domain/customize/IMyCustomizeItemRepository.h"
#include "domain/customize/IPlayerCustomizeSettingsRepository.h"

#include <QFileInfo>

namespace kemu::usecases {

/// What the current player does with customize items. A call needs nothing of its use case once it has
/// started.
class CustomizeUseCase
{
public:
    using MyItemRepositoryPtr = std::shared_ptr<domain::IMyCustomizeItemRepository>;
    using SettingsRepositoryPtr = std::shared_ptr<domain::IPlayerCustomizeSettingsRepository>;

    explicit CustomizeUseCase(application::SessionRepositoryPtr applicationSessionRepository)
        : _repository(std::move(applicationSessionRepository))
    {}

    /// Runs the purchase and lowers the local balance by the price, at most to 0. Fails with
    /// `HaveNotEnoughKemuCoin`, sending nothing, when the balance is below the price to begin with.
    Task<domain::CustomizeItemPtr> PurchaseItem(domain::CustomizeItemPtr target,
                                                application::RequestPtr<domain::CustomizeItemPtr> request,
                                                std::stop_token token = {}) const;

    /// Chooses the item on the server and then in `settings`, which it gives back.
    static Task<domain::PlayerCustomSettingsPtr>
    SetCustomItemToMyItem(domain::PlayerCustomSettingsPtr settings, domain::CustomizeItemPtr item,
                          SettingsRepositoryPtr repository, std::stop_token token = {});

    /// Gives the new own background, which shows the given pictures. Every failure, a cancellation too,
    /// becomes `UploadBackgroundFailed`.
    static Task<domain::OriginalBackgroundItemPtr>
    UploadOriginalBackground(domain::OriginalBackgroundItemPtr item, QImage thumbnail, QImage preview,
                             QImage gameBackground, MyItemRepositoryPtr repository,
                             std::stop_token token = {});

    /// The slot's owned items, with the pictures of its own background loaded.
    static Task<std::vector<domain::CustomizeItemPtr>> GetMyPurchaseItemsAsync(MyItemRepositoryPtr repository,
                                                                               domain::CustomItemKey key,
                                                                               std::stop_token token = {});

    /// The preview as a local file, copied or downloaded once. Not for a preview on the video site.
    static Task<QFileInfo> LoadAwardPreviewAsync(domain::AwardMovieItemPtr item);
    static Task<QFileInfo> LoadSoundPreviewAsync(domain::SoundEffectItemPtr item);
    static Task<QFileInfo> LoadHitEffectPreviewAsync(domain::HitEffectItemPtr item);

private:
    application::SessionRepositoryPtr _repository;
};

} // namespace kemu::usecases
