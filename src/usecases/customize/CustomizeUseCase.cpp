/*
 * Carries out purchases, choices, background uploads and preview loads for the current player. The
 * user and the player come from `ApplicationMemoryCache`, not from the caller, so both must be set
 * before the calls that read them. Where a call changes something, the server goes first, and the
 * local balance, settings or pictures follow only once it has succeeded.
 */
#include "usecases/customize/CustomizeUseCase.h"

#include "application/ApplicationMemoryCache.h"
#include "application/Errors.h"
#include "application/RequestUseCase.h"
#include "domain/Exceptions.h"
#include "platform/Checked.h"
#include "storage/media/VideoRepositories.h"
#include "usecases/customize/ImageLoadHelper.h"

#include <algorithm>

namespace kemu::usecases {

namespace ApplicationMemoryCache = application::ApplicationMemoryCache;
using domain::CustomizeItemPtr;

namespace {

int CurrentPlayerId()
{
    return ApplicationMemoryCache::CurrentPlayer()->ID;
}

// The item's dynamic type picks the setter, and the typed answer converts back to the common
// pointer.
Task<CustomizeItemPtr> ChooseOnServer(CustomizeUseCase::SettingsRepositoryPtr repository,
                                      CustomizeItemPtr item, std::stop_token token)
{
    auto& server = Require(repository);
    // Read once, before any wait, so a change of player in the meantime does not redirect the
    // request.
    const int playerId = CurrentPlayerId();
    if (const auto background = std::dynamic_pointer_cast<domain::BackgroundImageCustomizeItem>(item))
        co_return co_await server.SetBackgroundAsync(playerId, item->Key(), background, token);
    if (const auto movie = std::dynamic_pointer_cast<domain::AwardMovieCustomizeItem>(item))
        co_return co_await server.SetAwardMovieAsync(playerId, movie, token);
    if (const auto sound = std::dynamic_pointer_cast<domain::SoundEffectCustomizeItem>(item))
        co_return co_await server.SetSoundAsync(playerId, sound, token);
    if (const auto effect = std::dynamic_pointer_cast<domain::HitEffectCustomizeItem>(item))
        co_return co_await server.SetHitEffectAsync(playerId, effect, token);
    // A null item ends here too, since a cast of null gives null; its name in the message is then
    // empty.
    throw NotSupported(u"%1 is not support set to your item."_s.arg(item ? item->ToString() : QString()));
}

Task<> LoadPictures(domain::OriginalBackgroundItemPtr own, std::stop_token token)
{
    using File = storage::CustomizeItemThumbnailFileRepository;
    if (own->IsNoSelected())
        co_return;
    const QImage thumbnail = co_await ImageLoadHelper::LoadAsync<File>(own->ThumbnailPath(), token);
    const QImage preview = co_await ImageLoadHelper::LoadAsync<File>(own->PreviewPath(), token);
    // Set only when both pictures are there, so a failed or cancelled load leaves the item as it
    // was. The preview comes first: both are `QImage`, so the compiler would not notice a swap.
    own->SetTextures(preview, thumbnail);
}

Task<QFileInfo> LoadPreview(CustomizeItemPtr item)
{
    // Built-in items keep their previews in another place than the rest, so this flag must pick
    // the repository that gets the path.
    if (Require(item).IsDefaultItem())
        co_return co_await storage::VaultixVideoRepository(item->PreviewPath()).LoadAsync();
    co_return co_await storage::WebVideoRepository(item->PreviewPath()).LoadAsync();
}

} // namespace

Task<CustomizeItemPtr> CustomizeUseCase::PurchaseItem(CustomizeItemPtr target,
                                                      application::RequestPtr<CustomizeItemPtr> request,
                                                      std::stop_token token) const
{
    const domain::UserPtr buyer = ApplicationMemoryCache::LoginUser();
    // A balance equal to the price is enough: 300 coins buy an item for 300.
    if (buyer->KemuCoin < Require(target).Price())
        throw domain::HaveNotEnoughKemuCoin();

    const CustomizeItemPtr bought =
        co_await application::RequestUseCase(request, _repository).RequestAsync({}, token);

    // Signing in again replaces the user. And the server has charged by now, so a balance that has
    // meanwhile fallen short is merely stale.
    const domain::UserPtr user = ApplicationMemoryCache::LoginUser();
    // Compares ids, as the same user may by now be another object; a different user's balance
    // stays untouched. The price is that of the item the server gave, not of `target`. At a price
    // of 300, a balance of 500 falls to 200 and one of 200 to 0.
    if (user->UserId == buyer->UserId)
        user->ConsumeKemuCoin(std::min(Require(bought).Price(), user->KemuCoin));
    co_return bought;
}

Task<domain::PlayerCustomSettingsPtr>
CustomizeUseCase::SetCustomItemToMyItem(domain::PlayerCustomSettingsPtr settings, CustomizeItemPtr item,
                                        SettingsRepositoryPtr repository, std::stop_token token)
{
    domain::PlayerCustomSettings& choices = Require(settings);
    // The server's item goes into the settings, not the one passed in. If the server refuses, they
    // stay unchanged.
    choices.ChangeItem(co_await ChooseOnServer(repository, item, token));
    co_return settings;
}

Task<domain::OriginalBackgroundItemPtr>
CustomizeUseCase::UploadOriginalBackground(domain::OriginalBackgroundItemPtr item, QImage thumbnail,
                                           QImage preview, QImage gameBackground,
                                           MyItemRepositoryPtr repository, std::stop_token token)
{
    // The lookup of the repository and the player is inside as well, so callers have one error
    // type to handle. It carries the original exception as its cause.
    try {
        const auto saved = co_await Require(repository)
                               .SaveOriginalBackgroundAsync(CurrentPlayerId(), item, thumbnail, preview,
                                                            gameBackground, token);
        Require(saved).SetTextures(preview, thumbnail);
        co_return saved;
    } catch (...) {
        throw application::UploadBackgroundFailed(std::current_exception());
    }
}

Task<std::vector<CustomizeItemPtr>> CustomizeUseCase::GetMyPurchaseItemsAsync(MyItemRepositoryPtr repository,
                                                                              domain::CustomItemKey key,
                                                                              std::stop_token token)
{
    const auto items = co_await Require(repository).GetCustomizeItemsAsync(CurrentPlayerId(), key, token);
    for (const CustomizeItemPtr& item : items) {
        // `APIMyCustomizeItemRepository` puts the own background first, so the search normally
        // ends at once; in other slots no item matches. The pictures are set on the object that
        // the returned list points to, and a failure to load them fails the whole call.
        if (const auto own = std::dynamic_pointer_cast<domain::OriginalBackgroundImageCustomizeItem>(item)) {
            co_await LoadPictures(own, token);
            break;
        }
    }
    co_return items;
}

// The three preview loaders differ only in the type they accept. The pointer moves into the
// coroutine, which keeps the item alive until the file is there.
Task<QFileInfo> CustomizeUseCase::LoadAwardPreviewAsync(domain::AwardMovieItemPtr item)
{
    return LoadPreview(std::move(item));
}

Task<QFileInfo> CustomizeUseCase::LoadSoundPreviewAsync(domain::SoundEffectItemPtr item)
{
    return LoadPreview(std::move(item));
}

Task<QFileInfo> CustomizeUseCase::LoadHitEffectPreviewAsync(domain::HitEffectItemPtr item)
{
    return LoadPreview(std::move(item));
}

} // namespace kemu::usecases
