/*
 * Exercises the mock customize storage on a test clock that moves only when told to. Backgrounds
 * saved through one repository object are looked for through another, and settings objects are
 * compared by pointer to tell a stored object from a freshly made one.
 */
#include "platform/NotImplemented.h"
#include "storage/mock/InMemoryPlayerCustomizeSettingsRepository.h"
#include "storage/mock/MockMyCustomizeItemRepository.h"
#include "support/platform/Testing.h"

namespace kemu::test {
namespace {

using domain::CustomItemKey;
using storage::InMemoryPlayerCustomizeSettingsRepository;
using storage::MockMyCustomizeItemRepository;

// Makes a new object at each call, so a test can recognise its own background by pointer.
auto OwnBackground(const CustomItemKey& key)
{
    return std::make_shared<domain::OriginalBackgroundImageCustomizeItem>(7, key, QString(), u"a"_s, u"b"_s);
}

TEST(MockMyCustomizeItemRepository, ListsAnEmptyOwnBackgroundAndTheBuiltInOneAfterItsWait)
{
    MockMyCustomizeItemRepository repository;
    const auto listing = repository.GetCustomizeItemsAsync(1, CustomItemKey::GameBackgroundCr);
    // The wait is 300 ms: after 299 the listing is still pending, and one more completes it.
    AdvanceClock(299ms);
    EXPECT_FALSE(listing.IsDone());
    AdvanceClock(1ms);

    const auto items = Await(listing);
    ASSERT_EQ(items.size(), 2U);
    EXPECT_EQ(items[0]->Id(), 0);
    EXPECT_EQ(items[1]->Id(), 1);
    EXPECT_EQ(items[1]->PreviewPath(), u"customize/preview/bg/default_cr"_s);
    EXPECT_THROW(Await(repository.GetCustomizeItemsAsync(1, CustomItemKey::AwardTon80)), NotSupported);
}

TEST(MockMyCustomizeItemRepository, ASavedBackgroundLeadsItsSlotForEveryPlayerAndInstance)
{
    const auto own = OwnBackground(CustomItemKey::GameBackgroundPractice);
    // The saving repository is a temporary and player 1 saves, so finding the item below through
    // `other` as player 2 shows that neither limits it.
    Await(MockMyCustomizeItemRepository().SaveOriginalBackgroundAsync(1, own, {}, {}, {}));

    MockMyCustomizeItemRepository other;
    EXPECT_EQ(AwaitSkippingWaits(other.GetCustomizeItemsAsync(2, own->Key())).front(), own);
    EXPECT_NE(AwaitSkippingWaits(other.GetCustomizeItemsAsync(2, CustomItemKey::GameBackground01)).front(),
              own);
}

TEST(InMemoryPlayerCustomizeSettingsRepository, StoresSettingsOnlyOnceABackgroundIsChosen)
{
    InMemoryPlayerCustomizeSettingsRepository repository;
    const auto read = [&](int playerId) { return AwaitSkippingWaits(repository.GetAsync(playerId)); };
    EXPECT_NE(read(1), read(1));

    const auto own = OwnBackground(CustomItemKey::GameBackgroundCr);
    // The key passed differs from the item's own. The item is found below under its own,
    // `GameBackgroundCr`.
    AwaitSkippingWaits(repository.SetBackgroundAsync(1, CustomItemKey::GameBackground01, own));

    EXPECT_EQ(read(1), read(1));
    EXPECT_EQ(read(1)->Find(CustomItemKey::GameBackgroundCr), own);
    EXPECT_TRUE(read(2)->Find(CustomItemKey::GameBackgroundCr)->IsDefaultItem());
    EXPECT_THROW(Forget(repository.SetSoundAsync(1, nullptr)), NotImplemented);
}

} // namespace
} // namespace kemu::test
