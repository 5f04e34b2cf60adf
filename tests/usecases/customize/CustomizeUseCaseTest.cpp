/*
 * Buys, chooses, uploads and previews customize items against a sandbox server, then compares the
 * local objects with what the server holds. The fixture prepares one player with the same balance
 * on both sides, and its helpers run the use cases over one shared session, settings object and
 * pair of repositories. A typical test lists shop items, starts a purchase, reads the owned items
 * back and chooses one of them. Request counts show where a refusal or a cached file must keep the
 * work local.
 */
#include "usecases/customize/CustomizeUseCase.h"

#include "application/Errors.h"
#include "domain/Exceptions.h"
#include "platform/DataFolder.h"
#include "platform/Files.h"
#include "requests/customize/PurchaseCustomizeItem.h"
#include "storage/media/CacheFileName.h"
#include "support/requests/SignedIn.h"
#include "usecases/customize/APICustomizeShopItemRepository.h"
#include "usecases/customize/APIMyCustomizeItemRepository.h"
#include "usecases/customize/APIPlayerCustomizeSettingRepository.h"

#include <QBuffer>

namespace kemu::test {
namespace {

using domain::CustomItemKey;
using domain::CustomizeItemPtr;
using testing::ElementsAre;
using usecases::CustomizeUseCase;
using Shop = usecases::APICustomizeShopItemRepository;

// Gives a picture of one solid colour, so a test can recognise it later from its size or from the
// single pixel at (0, 0). A new QImage has undefined pixels until it is filled.
QImage Picture(int width, int height, QColor colour)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

class Customize : public SignedIn
{
protected:
    Customize()
    {
        user->SetCurrentPlayer(user->FindPlayer(Player));
        SetBalance(Wealth);
    }

    /// Owns nothing yet.
    static constexpr int Player = PlayerWhoNeverPlayed;
    static constexpr int Wealth = 100'000;

    // Sets the server's balance and the local copy together. They are separate values, and a
    // purchase is checked against the local one before anything is sent, so changing just one
    // would test a mismatch.
    void SetBalance(int coins) const
    {
        sandbox.Control(u"changeAccount"_s, {{"email", DemoAccount.Email}, {"coin_balance", coins}});
        user->KemuCoin = coins;
    }

    // Asks the server afresh instead of using user->KemuCoin, so that the two can be compared.
    int ServerBalance() const
    {
        return sandbox.Control(u"account"_s, {{"email", DemoAccount.Email}})["coin_balance"].get<int>();
    }

    // Takes the second item of a listing as a base pointer, whatever item type the listing has. In
    // the Ton80 listing the first item is free, so the second is the one that costs coins. A
    // listing with fewer than two items makes at() throw.
    template <typename ItemPtr>
    static CustomizeItemPtr Second(const Task<std::vector<ItemPtr>>& listing)
    {
        return Await(listing).at(1);
    }

    // Hands back the running purchase without awaiting it, which lets a test change the balance
    // between the start and the end. On success the task yields the very item passed in.
    Task<CustomizeItemPtr> Buy(const CustomizeItemPtr& item) const
    {
        return CustomizeUseCase(session).PurchaseItem(
            item, std::make_shared<requests::PurchaseCustomizeItem>(Player, item));
    }

    // The use case must return the same settings object it was given, updated in place, which is
    // why the pointers are compared. A failure leaves as an exception before the comparison is
    // made.
    void Choose(const CustomizeItemPtr& item) const
    {
        EXPECT_EQ(Await(CustomizeUseCase::SetCustomItemToMyItem(settings, item, choices)), settings);
    }

    // Reads the settings through the repository again, not from the local settings object, so a
    // choice that was changed only in memory would be noticed.
    int ChosenOnServer(const CustomItemKey& key) const
    {
        return Await(choices->GetAsync(Player))->Find(key)->Id();
    }

    std::vector<CustomizeItemPtr> Owned(const CustomItemKey& key) const
    {
        return Await(CustomizeUseCase::GetMyPurchaseItemsAsync(mine, key));
    }

    // Starts an upload of three pictures that differ in both size and colour: red thumbnail, green
    // preview, blue content. If two were swapped, the size or pixel checks would show it. With the
    // default token the upload is never cancelled.
    Task<domain::OriginalBackgroundItemPtr> Upload(const CustomItemKey& key,
                                                   const std::stop_token& token = {}) const
    {
        return CustomizeUseCase::UploadOriginalBackground(
            std::make_shared<domain::OriginalBackgroundImageCustomizeItem>(key, QString()),
            Picture(120, 120, Qt::red), Picture(428, 241, Qt::green), Picture(1334, 750, Qt::blue), mine,
            token);
    }

    // Members are initialised in the order of declaration, so the session has to stay above the
    // shop and the repositories built from it.
    const application::SessionRepositoryPtr session = storage::PpUserSessionRepository::Create();
    Shop shop{session};
    const CustomizeUseCase::MyItemRepositoryPtr mine =
        std::make_shared<usecases::APIMyCustomizeItemRepository>(session);
    const CustomizeUseCase::SettingsRepositoryPtr choices =
        std::make_shared<usecases::APIPlayerCustomizeSettingRepository>(session);
    // The local choices start with the defaults and are changed by Choose; the server keeps its
    // own.
    const domain::PlayerCustomSettingsPtr settings = domain::PlayerCustomSettings::Default();
};

TEST_F(Customize, AnItemForEverySlotIsBoughtChosenReadBackAndPutAway)
{
    // The whole list is read before the first purchase, so the positions refer to a shop from
    // which this player has bought nothing. The order of the entries matters too: SoundNormalHit
    // must be bought before SoundCRHit, or the latter would own two items instead of the three
    // expected below.
    const std::vector<std::pair<CustomItemKey, CustomizeItemPtr>> offers{
        {CustomItemKey::GameBackground01, Second(shop.Get01BackgroundItemsAsync(Player))},
        {CustomItemKey::GameBackgroundCr, Second(shop.GetCrBackgroundItemsAsync(Player))},
        {CustomItemKey::GameBackgroundPractice, Second(shop.GetPracticeBackgroundItemsAsync(Player))},
        {CustomItemKey::AwardTon80, Second(shop.GetTon80ItemsAsync(Player))},
        {CustomItemKey::Award3InTheBlack, Second(shop.Get3InTheBlackItemsAsync(Player))},
        {CustomItemKey::Award3InTheBed, Second(shop.Get3InTheBedItemsAsync(Player))},
        {CustomItemKey::AwardHatTrick, Second(shop.GetHatTrickItemsAsync(Player))},
        {CustomItemKey::AwardWhiteHorse, Second(shop.GetWhiteHorseItemsAsync(Player))},
        {CustomItemKey::AwardHighTon, Second(shop.GetHighTonItemsAsync(Player))},
        {CustomItemKey::AwardLowTon, Second(shop.GetLowTonItemsAsync(Player))},
        {CustomItemKey::HitT20, Second(shop.GetT20HitItemsAsync(Player))},
        {CustomItemKey::HitDBull, Second(shop.GetDBullHitItemsAsync(Player))},
        {CustomItemKey::HitSBull, Second(shop.GetSBullHitItemsAsync(Player))},
        {CustomItemKey::SoundSBull, Second(shop.GetSBullSoundItemsAsync(Player))},
        {CustomItemKey::SoundDBull, Second(shop.GetDBullSoundItemsAsync(Player))},
        {CustomItemKey::SoundNormalHit, Second(shop.GetNormalHitSoundItemsAsync(Player))},
        // The two hit-sound slots share their items, and the second has just been taken.
        {CustomItemKey::SoundCRHit, Await(shop.GetCRHitSoundItemsAsync(Player)).at(2)},
        {CustomItemKey::SoundPlayerChange, Second(shop.GetPlayerChangeSoundItemsAsync(Player))},
    };

    // Follows what the balance should be: each price is taken off once, and the local balance is
    // compared after every purchase, the server's at the end.
    int balance = Wealth;
    for (const auto& [key, item] : offers) {
        SCOPED_TRACE(item->ToString());
        EXPECT_EQ(Await(Buy(item)), item);
        balance -= item->Price();
        EXPECT_EQ(user->KemuCoin, balance);

        const auto owned = Owned(key);
        const bool isBackground = key.Category == domain::CustomCategory::GameBackground;
        // An own background leads a background slot, and the cricket hit sound has the normal one's too.
        ASSERT_EQ(owned.size(), isBackground || key == CustomItemKey::SoundCRHit ? 3U : 2U);
        // Background slots list own background, built-in, bought item, so the built-in is at 1;
        // other slots start with it at 0. The bought item is last in both cases. The size
        // assertion above keeps these indexes valid.
        const auto& builtIn = owned.at(isBackground ? 1 : 0);
        EXPECT_EQ(*builtIn, *domain::PlayerCustomSettings::DefaultItem(key));
        EXPECT_EQ(*owned.back(), *item);

        Choose(item);
        EXPECT_EQ(*settings->Find(key), *item);
        EXPECT_EQ(ChosenOnServer(key), item->Id());

        // Going back to the built-in item must reach the server as well, not just reset the local
        // settings.
        Choose(builtIn);
        EXPECT_EQ(ChosenOnServer(key), builtIn->Id());
    }
    EXPECT_EQ(ServerBalance(), balance);
    EXPECT_EQ(sandbox.CountReceived(u"FileDownload"_s), 0) << "Nothing has a picture to load.";
}

TEST_F(Customize, OneCoinShortSendsNothingAndTheExactPriceBuys)
{
    const auto item = Second(shop.GetTon80ItemsAsync(Player));
    // With a price of 500, for example, 499 coins must be refused locally, without a request,
    // while exactly 500 must be enough and leave 0.
    SetBalance(item->Price() - 1);
    EXPECT_THROW(Await(Buy(item)), domain::HaveNotEnoughKemuCoin);
    EXPECT_EQ(sandbox.CountReceived(u"PurchaseStoreItem"_s), 0);

    SetBalance(item->Price());
    Await(Buy(item));
    EXPECT_EQ(user->KemuCoin, 0);

    // A free item can be bought with an empty balance and leaves it at 0.
    const auto free = Await(shop.GetTon80ItemsAsync(Player)).at(0);
    ASSERT_TRUE(free->IsFree());
    EXPECT_EQ(Await(Buy(free)), free);
    EXPECT_EQ(user->KemuCoin, 0);
}

TEST_F(Customize, ARecordedPurchaseSucceedsThoughTheLocalBalanceHasFallenShort)
{
    // The purchase starts with plenty of coins, and the local balance drops to 1 only afterwards.
    // The check for enough coins therefore has to run when Buy is called; if it ran on Await, it
    // would throw.
    const auto item = Second(shop.GetTon80ItemsAsync(Player));
    const auto purchase = Buy(item);
    user->KemuCoin = 1;
    std::vector<int> announced;
    const auto subscription =
        user->OnKemuCoinBalanceHasChanged.Subscribe([&](int coins) { announced.push_back(coins); });

    EXPECT_EQ(Await(purchase), item);
    // Taking the price from 1 coin would go below zero, so the balance stops at 0, and subscribers
    // hear of it exactly once.
    EXPECT_THAT(announced, ElementsAre(0));
}

TEST_F(Customize, APurchaseWhoseAnswerWasLostSucceedsAndIsPaidOnce)
{
    const auto item = Second(shop.GetTon80ItemsAsync(Player));
    // The server carries out the purchase but its answer never arrives, so the use case has to
    // find out by itself that the item was bought.
    sandbox.DropAnswer(u"PurchaseStoreItem"_s);

    EXPECT_EQ(AwaitSkippingWaits(Buy(item)), item);
    // A separate purchase of an owned item still fails, so the recovery above must not treat every
    // refusal of an owned item as a success.
    EXPECT_THROW(Await(Buy(item)), application::ApplicationError) << "Buying it again is still refused.";
    EXPECT_EQ(ServerBalance(), Wealth - item->Price());
    EXPECT_EQ(user->KemuCoin, ServerBalance());
}

TEST_F(Customize, WhatTheServerRefusesChangesNeitherBalanceNorChoice)
{
    const auto item = Second(shop.GetT20HitItemsAsync(Player));
    // The local balance is sufficient here, so the refusal comes from the server. Coins may be
    // deducted locally only after the server has accepted.
    sandbox.Fail(u"PurchaseStoreItem"_s, u"InsufficientCoinError"_s);
    EXPECT_THROW(Await(Buy(item)), application::ApplicationError);
    // The purchase failed, so the player does not own the item and cannot choose it. The local
    // settings must still hold the default afterwards, which means they change only once the
    // server agrees.
    EXPECT_THROW(Choose(item), application::ApplicationError);

    EXPECT_EQ(user->KemuCoin, Wealth);
    EXPECT_TRUE(settings->Find(CustomItemKey::HitT20)->IsDefaultItem());
}

TEST_F(Customize, AbsentAndMisfiledItemsFailBeforeAnyRequest)
{
    // Setting up the fixture may already have sent requests, so the final count is compared with
    // this one and not with zero.
    const int before = sandbox.CountReceived();
    const auto refusal = [](const char* message) { return testing::ThrowsMessage<NotSupported>(message); };
    // The message begins with a space because a null item has no name to put in front.
    EXPECT_THAT([&] { Choose(nullptr); }, refusal(" is not support set to your item."));
    EXPECT_THAT(
        [&] {
            // The item's class says sound while its key belongs to a hit effect; the case after it
            // is the reverse. Each must be refused by its mismatch, before the server is asked.
            Choose(std::make_shared<domain::SoundEffectCustomizeItem>(
                domain::CustomizeItemData{.Key = CustomItemKey::HitSBull}));
        },
        refusal("SBull is not sound item."));
    EXPECT_THAT(
        [&] {
            Choose(std::make_shared<domain::HitEffectCustomizeItem>(
                domain::CustomizeItemData{.Key = CustomItemKey::SoundSBull}));
        },
        refusal("SBull#0000 is not HitEffect."));
    EXPECT_THROW(Await(Buy(nullptr)), MissingValue);
    EXPECT_THROW(Await(CustomizeUseCase::SetCustomItemToMyItem(nullptr, settings->Find(CustomItemKey::HitT20),
                                                               choices)),
                 MissingValue);
    // An award slot takes no own background, so the upload fails before a file is sent.
    EXPECT_THROW(Await(Upload(CustomItemKey::AwardTon80)), application::UploadBackgroundFailed);
    // A key that matches no slot gives an empty list instead of an error, even though its category
    // exists.
    EXPECT_TRUE(Owned(CustomItemKey("Other", "O", domain::CustomCategory::SoundEffect)).empty());
    EXPECT_EQ(sandbox.CountReceived(), before);
}

TEST_F(Customize, AnOwnBackgroundIsUploadedInThreeSizesAndCanBeChosen)
{
    const auto own = Await(Upload(CustomItemKey::GameBackgroundCr));
    EXPECT_EQ(own->Thumbnail().size(), QSize(120, 120));
    EXPECT_EQ(own->Preview().size(), QSize(428, 241));

    // The registration carries only the storage keys of the three files. Fetching each file by its
    // key and decoding it proves that every key was paired with the right picture.
    const Json registered = sandbox.LastVariables(u"UploadOriginalBackground"_s)["input"];
    const auto storedSize = [&](const char* member) {
        const auto base64 =
            sandbox.Control(u"getFile"_s, {{"key", registered[member]}})["base64"].get<std::string>();
        return QImage::fromData(QByteArray::fromBase64(QByteArray::fromStdString(base64))).size();
    };
    EXPECT_EQ(storedSize("iconImageKey"), QSize(120, 120));
    EXPECT_EQ(storedSize("previewImageKey"), QSize(428, 241));
    EXPECT_EQ(storedSize("contentImageKey"), QSize(1334, 750));

    // The slot is the item's own, whatever key comes with it.
    Await(choices->SetBackgroundAsync(Player, CustomItemKey::GameBackground01, own));
    EXPECT_EQ(ChosenOnServer(CustomItemKey::GameBackgroundCr), own->Id());
    EXPECT_TRUE(Await(choices->GetAsync(Player))->Find(CustomItemKey::GameBackground01)->IsDefaultItem());
    Choose(own);
    EXPECT_EQ(ChosenOnServer(CustomItemKey::GameBackgroundCr), own->Id());
    // The upload belonged to the cricket slot, so the own background that leads this other slot
    // still has Id 0.
    EXPECT_EQ(Owned(CustomItemKey::GameBackground01).front()->Id(), 0);
}

TEST_F(Customize, AnOwnBackgroundsPicturesAreDownloadedOnceAndAgainWhenTheirFileIsBroken)
{
    const auto uploaded = Await(Upload(CustomItemKey::GameBackground01));
    const auto fileOf = [](const QString& address) {
        return DataFolder::PersistentPath(storage::CacheFileName(address));
    };
    // Lists the owned items anew, checks both pictures and returns the total number of downloads
    // so far. It waits for both cache files first, since a listing started before they are written
    // could download the pictures again.
    const auto downloadsAfterListing = [&] {
        const auto own = std::dynamic_pointer_cast<domain::OriginalBackgroundImageCustomizeItem>(
            Owned(uploaded->Key()).front());
        EXPECT_EQ(own->Thumbnail().pixelColor(0, 0), Qt::red);
        EXPECT_EQ(own->Preview().pixelColor(0, 0), Qt::green);
        WaitUntil([&] {
            return QFileInfo::exists(fileOf(own->ThumbnailPath())) &&
                   QFileInfo::exists(fileOf(own->PreviewPath()));
        });
        return sandbox.CountReceived(u"FileDownload"_s);
    };

    // The first listing downloads thumbnail and preview, making 2. The second finds both in the
    // cache and stays at 2. After the preview's file is overwritten with text that is no image,
    // only that one is fetched again, making 3.
    EXPECT_EQ(downloadsAfterListing(), 2);
    EXPECT_EQ(downloadsAfterListing(), 2);
    Files::Write(fileOf(uploaded->PreviewPath()), "no picture");
    EXPECT_EQ(downloadsAfterListing(), 3);
}

TEST_F(Customize, PicturesWhoseAddressesEndInAFoldersNameAreCachedUnderAnotherName)
{
    const auto png = [](QColor colour) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        Picture(8, 8, colour).save(&buffer, "PNG");
        return bytes;
    };
    // The last parts of these addresses, tmp and log, would clash with folders of the same name if
    // they were used as cache file names.
    const QUrl icon = sandbox.PutFile(u"own/tmp"_s, png(Qt::red));
    const QUrl preview = sandbox.PutFile(u"own/log"_s, png(Qt::green));
    sandbox.AnswerData(
        u"GetMyOriginalBackground"_s,
        {{"get_user_uploaded_game_background_item_of_game_code",
          {{"id", 9}, {"iconImageUrl", icon.toString()}, {"previewImageUrl", preview.toString()}}}});
    // Makes sure the log folder exists with something in it; the check at the end shows that
    // caching left it alone.
    Files::Write(DataFolder::PersistentPath(u"log/app.log"_s), "kept");

    const auto own = std::dynamic_pointer_cast<domain::OriginalBackgroundImageCustomizeItem>(
        Owned(CustomItemKey::GameBackground01).front());
    EXPECT_EQ(own->Thumbnail().pixelColor(0, 0), Qt::red);
    EXPECT_EQ(own->Preview().pixelColor(0, 0), Qt::green);
    for (const QUrl& address : {icon, preview}) {
        const QString name = storage::CacheFileName(address.toString());
        EXPECT_EQ(name.size(), 64) << name.toStdString();
        // Testing isFile and not mere existence matters here, because a folder with that name
        // would exist too.
        WaitUntil([&] { return QFileInfo(DataFolder::PersistentPath(name)).isFile(); });
    }
    EXPECT_EQ(Files::Read(DataFolder::PersistentPath(u"log/app.log"_s)), "kept");
}

TEST_F(Customize, AFailedOrCancelledUploadRegistersNothing)
{
    sandbox.Answer(u"FileUpload"_s, "", 500);
    EXPECT_THROW(Await(Upload(CustomItemKey::GameBackground01)), application::UploadBackgroundFailed);

    // The stop is requested after the upload has started but before it is awaited. Cancelling is
    // reported by the same exception as a failed transfer, and registration must not happen in
    // either case.
    std::stop_source stop;
    const auto upload = Upload(CustomItemKey::GameBackground01, stop.get_token());
    stop.request_stop();
    EXPECT_THROW(Await(upload), application::UploadBackgroundFailed);

    EXPECT_EQ(sandbox.CountReceived(u"UploadOriginalBackground"_s), 0);
}

TEST_F(Customize, ABuiltInPreviewComesFromTheAppAndAnyOtherIsDownloadedOnce)
{
    const auto builtIn =
        Await(CustomizeUseCase::LoadSoundPreviewAsync(domain::SoundEffectCustomizeItem::DefaultSBullSound()));
    EXPECT_EQ(builtIn.fileName(), u"default_sbull.mp4"_s);
    EXPECT_EQ(sandbox.CountReceived(u"FileDownload"_s), 0);

    const auto movie = Await(shop.GetTon80ItemsAsync(Player)).at(0);
    // The first load fetches the movie and the second must be served from the stored file, so the
    // count below stays at 1.
    Await(CustomizeUseCase::LoadAwardPreviewAsync(movie));
    // An MP4 file begins with a four-byte box size followed by the box type ftyp, so bytes 4 to 7
    // show that a real movie was stored.
    EXPECT_EQ(Files::Read(Await(CustomizeUseCase::LoadAwardPreviewAsync(movie)).filePath()).mid(4, 4),
              "ftyp");
    EXPECT_EQ(sandbox.CountReceived(u"FileDownload"_s), 1);
}

} // namespace
} // namespace kemu::test
