/*
 * Runs the requests that list, choose and upload customize items against the sandbox server. A
 * test may set the answer for an operation, then fetches a request as player 1 and checks the
 * domain object that comes back, the exact input the server received, or the error thrown. Tests
 * that set no answer depend on the sandbox's own data. Slots are named by CustomItemKey, and much
 * of the checking is about which slot a request accepts and which one the resulting item reports.
 */
#include "application/Errors.h"
#include "requests/customize/GetMyCustomizeSetting.h"
#include "requests/customize/ItemListRequests.h"
#include "requests/customize/OriginalBackgroundRequests.h"
#include "requests/customize/SetItemRequests.h"
#include "support/requests/SignedIn.h"

namespace kemu::test {
namespace {

using application::SystemError;
using domain::CustomItemKey;
using namespace requests;

constexpr int Player = 1;

// The sandbox comes from SignedIn; the helpers here only wrap it, so that a test can write answers
// and expected input as plain JSON text.
class CustomizeRequests : public SignedIn
{
protected:
    void Answer(const QString& operation, const char* data) const
    {
        sandbox.AnswerData(operation, Json::parse(data));
    }

    // The comparison is on compact text with keys in the order they were sent, so the expected
    // strings pin the order of the fields as well as their values.
    std::string SentTo(const QString& operation) const
    {
        return sandbox.LastVariables(operation)["input"].dump();
    }

    /// The settings when the server answers with `choices` and otherwise empty lists.
    domain::PlayerCustomSettingsPtr SettingsFrom(const char* choices) const
    {
        // All five lists are present because a null in place of one is an error, as a later test
        // shows. The update replaces whole lists by name, so choices of {"sound": null} removes
        // the empty sound list and leaves the other four.
        Json setting = Json::parse(
            R"({"gameBackground": [], "awardMovie": [], "gameHitSound": [], "sound": [], "hitEffect": []})");
        setting.update(Json::parse(choices));
        sandbox.AnswerData(u"GetMyCustomizeSetting"_s, {{"player_customize_setting", setting}});
        return Fetch<GetMyCustomizeSetting>(Player);
    }
};

// The first page is a page size without any cursor. The size belongs to the request: for hit
// effects the store asks for 50 and the purchased list for 30, though both use the same operation
// and differ otherwise only in onlyPurchased.
TEST_F(CustomizeRequests, ListsAskForTheFirstPageOfTheirSlot)
{
    Fetch<GetCustomBackgroundItemsInStore>(Player, CustomItemKey::GameBackgroundPractice);
    EXPECT_EQ(SentTo(u"GetStoreCustomizeItemList"_s),
              R"({"playerId":1,"gameCode":"CountUp","onlyPurchased":false,"pagination":{"first":30}})");
    Fetch<GetCustomizeHitEffectItemsInStore>(Player, CustomItemKey::HitT20);
    EXPECT_EQ(SentTo(u"GetHitEffectItemInStore"_s),
              R"({"playerId":1,"hitEffectType":"Triple20","onlyPurchased":false,"pagination":{"first":50}})");
    Fetch<GetMyPurchasedHitEffectItems>(Player, CustomItemKey::HitT20);
    EXPECT_EQ(SentTo(u"GetHitEffectItemInStore"_s),
              R"({"playerId":1,"hitEffectType":"Triple20","onlyPurchased":true,"pagination":{"first":30}})");
    // This request takes no slot, so its input names none.
    Fetch<GetMyPurchasedPlayerChangedSoundItems>(Player);
    EXPECT_EQ(SentTo(u"GetPlayerChangeSoundItemInStore"_s),
              R"({"playerId":1,"onlyPurchased":true,"pagination":{"first":50}})");
}

TEST_F(CustomizeRequests, StoreItemsCarryTheirAddressesPricesAndFlags)
{
    const auto movies = Fetch<GetCustomAwardItemsInStore>(Player, CustomItemKey::AwardTon80);
    // Stops the test here on a wrong size, since the lines below index up to 3.
    ASSERT_EQ(movies.size(), 6U);
    const auto& owned = *movies[1];
    EXPECT_TRUE(owned.Purchased());
    EXPECT_EQ(owned.Price(), 400);
    EXPECT_TRUE(owned.ThumbnailPath().endsWith(u"item-402-icon.png"));
    EXPECT_TRUE(owned.PreviewThumbnailPath().endsWith(u"item-402-preview.png"));
    EXPECT_TRUE(owned.PreviewPath().endsWith(u"item-402-movie.mp4"));
    EXPECT_TRUE(movies[3]->IsNew());
    EXPECT_FALSE(movies[3]->Purchased());

    const auto background =
        Fetch<GetCustomBackgroundItemsInStore>(Player, CustomItemKey::GameBackground01).at(0);
    // The preview of a background is a still image, whereas the preview of an award movie above is
    // the movie itself.
    EXPECT_TRUE(background->PreviewPath().endsWith(u"item-101-preview.png"));
    EXPECT_EQ(background->Name(), u"bg#0101"_s);
}

// Both requests ask for the SBull slot and get an item marked Triple20. The purchased list
// believes the answer and reports HitT20; the store list keeps the slot it was asked for and
// reports HitSBull.
TEST_F(CustomizeRequests, OnlyPurchasedHitEffectsTakeTheirSlotFromTheServer)
{
    const char* triple20 =
        R"({"get_store_hit_effect_item_list": {"edges": [{"node": {"hitEffectType": "Triple20"}}]}})";
    Answer(u"GetHitEffectItemInStore"_s, triple20);
    EXPECT_EQ(Fetch<GetMyPurchasedHitEffectItems>(Player, CustomItemKey::HitSBull).at(0)->Key(),
              CustomItemKey::HitT20);
    Answer(u"GetHitEffectItemInStore"_s, triple20);
    EXPECT_EQ(Fetch<GetCustomizeHitEffectItemsInStore>(Player, CustomItemKey::HitSBull).at(0)->Key(),
              CustomItemKey::HitSBull);
}

TEST_F(CustomizeRequests, ASlotOfAnotherKindFailsTheConstructorOrTheRunAndIsNeverSent)
{
    // The count is compared with its value at the start, so whatever was received before the test
    // body does not matter.
    const int before = sandbox.CountReceived();
    // These three are only constructed, never run, so NotSupported comes straight from the
    // constructor. The fetched ones below surface as SystemError instead.
    EXPECT_THROW(GetCustomHitSoundItemsInStore(Player, CustomItemKey::SoundSBull), NotSupported);
    EXPECT_THROW(GetMyPurchasedBackgroundItems(Player, CustomItemKey::AwardTon80), NotSupported);
    EXPECT_THROW(SetHitSound(Player, domain::SoundEffectCustomizeItem::DefaultSBullSound()), NotSupported);
    EXPECT_THROW(Fetch<GetCustomAwardItemsInStore>(Player, CustomItemKey::HitT20), SystemError);
    EXPECT_THROW(Fetch<GetMyOriginalBackground>(Player, CustomItemKey::HitT20), SystemError);
    EXPECT_THROW(Fetch<SetSpecialHitSound>(Player, domain::SoundEffectCustomizeItem::DefaultCRHitSound()),
                 SystemError);
    EXPECT_EQ(sandbox.CountReceived(), before);
}

TEST_F(CustomizeRequests, AnAnswerWithAHoleIsASystemError)
{
    // The hole moves one level deeper each time: no list, no edges, an empty edge, an edge without
    // its node.
    for (const char* list : {"null", "{}", R"({"edges": [null]})", R"({"edges": [{"node": null}]})"}) {
        sandbox.AnswerData(u"GetSoundItemInStore"_s, {{"get_store_sound_item_list", Json::parse(list)}});
        EXPECT_THROW(Fetch<GetMyPurchasedSpecialHitSoundItems>(Player, CustomItemKey::SoundDBull),
                     SystemError)
            << list;
    }
    // In turn: a missing list, an empty entry, a background choice without its item, and an award
    // item whose own type is Mark5. The outer Ton80 does not rescue the last one.
    for (const char* choices : {
             R"({"sound": null})",
             R"({"gameHitSound": [null]})",
             R"({"gameBackground": [{"gameCode": "ZeroOne"}]})",
             R"({"awardMovie": [{"awardType": "Ton80", "awardMovieItem": {"awardType": "Mark5"}}]})",
         }) {
        EXPECT_THROW(SettingsFrom(choices), SystemError) << choices;
    }
    Answer(u"UploadOriginalBackground"_s, R"({"upload_game_background_item": null})");
    EXPECT_THROW(
        Fetch<UploadOriginalBackground>(Player, CustomItemKey::GameBackground01, u"a"_s, u"b"_s, u"c"_s, 1),
        SystemError);
}

// Duplicates are settled differently by kind. ZeroOne is listed with ids 2 and 3 and keeps 2;
// LowTon is listed with 4 and 5 and ends with 5. The award entries carry no outer awardType, so
// the slot is taken from the item inside.
TEST_F(CustomizeRequests, TheFirstChoiceOfAGameAndTheLastOfAnAwardCount)
{
    const auto settings = SettingsFrom(R"({
        "gameBackground": [{"gameCode": "HiddenCricket", "gameBackgroundItem": {"id": 1}},
                           {"gameCode": "ZeroOne", "gameBackgroundItem": {"id": 2}},
                           {"gameCode": "ZeroOne", "gameBackgroundItem": {"id": 3}}],
        "awardMovie": [{"awardMovieItem": {"id": 4, "awardType": "LowTon"}},
                       {"awardMovieItem": {"id": 5, "awardType": "LowTon"}}]})");

    EXPECT_EQ(settings->Find(CustomItemKey::GameBackground01)->Id(), 2);
    EXPECT_EQ(settings->Find(CustomItemKey::AwardLowTon)->Id(), 5);
    // The answer says nothing of a purchase; a chosen item counts as purchased.
    EXPECT_TRUE(settings->Find(CustomItemKey::AwardLowTon)->Purchased());
    // Slots without a choice are filled with default items, so the collection has no gaps.
    EXPECT_EQ(std::ranges::count_if(settings->CustomizeItems(), &domain::ICustomizeItem::IsDefaultItem), 16);
}

// A default item has no id on the server, so null is sent in its place, and the item passed in is
// also the expected result. Games go out as an array, while an award type is a single string.
TEST_F(CustomizeRequests, ADefaultItemIsChosenWithoutAnIdAndComesBackItself)
{
    const auto background = domain::BackgroundImageCustomizeItem::DefaultCR();
    EXPECT_EQ(Fetch<SetGameBackground>(Player, background), background);
    EXPECT_EQ(SentTo(u"SetGameBackground"_s),
              R"({"playerId":1,"gameCode":["Cricket"],"gameBackgroundItemId":null})");

    Fetch<SetAwardMovie>(Player, domain::AwardMovieCustomizeItem::Default3InTheBed());
    EXPECT_EQ(SentTo(u"SetAwardMovieItem"_s),
              R"({"playerId":1,"awardType":"ThreeInABed","awardMovieItemId":null})");
}

TEST_F(CustomizeRequests, AChosenItemHasTheServersIdAndAddressesButKeepsItsPriceAndNewFlag)
{
    // The item starts with id 7 and the answer says 8, so the checks can tell which source each
    // property comes from: 7 must be sent, 8 must come back.
    const auto item = std::make_shared<domain::SoundEffectCustomizeItem>(
        domain::CustomizeItemData{.Id = 7, .Key = CustomItemKey::SoundCRHit, .IsNew = true, .Price = 250});
    Answer(u"SetHitSound"_s, R"({"set_game_hit_sound_item": {"id": 8, "previewMovieUrl": "movie"}})");

    const auto chosen = Fetch<SetHitSound>(Player, item);

    EXPECT_EQ(SentTo(u"SetHitSound"_s), R"({"playerId":1,"gameCode":["Cricket"],"gameHitSoundItemId":7})");
    EXPECT_EQ(chosen->Id(), 8);
    EXPECT_EQ(chosen->PreviewPath(), u"movie"_s);
    // Price and the new flag are absent from the answer, so they can only have been carried over
    // from the item that was passed in.
    EXPECT_EQ(chosen->Price(), 250);
    EXPECT_TRUE(chosen->IsNew());
    EXPECT_TRUE(chosen->Purchased());
}

} // namespace
} // namespace kemu::test
