#include "requests/customize/GetMyCustomizeSetting.h"

#include "graphql/responses/GetMyCustomizeSettingResponse.h"
#include "graphql/types/AwardMovieItem.h"
#include "graphql/types/AwardMovieSetting.h"
#include "graphql/types/GameBackgroundItem.h"
#include "graphql/types/GameBackgroundSetting.h"
#include "graphql/types/GameHitSoundItem.h"
#include "graphql/types/GameHitSoundSetting.h"
#include "graphql/types/HitEffectItem.h"
#include "graphql/types/HitEffectSetting.h"
#include "graphql/types/PlayerChangeSoundItem.h"
#include "graphql/types/SoundItem.h"
#include "graphql/types/SoundSetting.h"
#include "requests/customize/ItemFromRecord.h"
#include "requests/customize/ItemKinds.h"
#include "requests/mappers/CustomizeMapper.h"

#include <algorithm>

namespace kemu::requests {

using domain::CustomItemKey;
using domain::PlayerCustomSettings;

namespace {

template <typename Kind, typename Record>
void Choose(PlayerCustomSettings& settings, const CustomItemKey& key, const Record& record)
{
    settings.ChangeItem(ItemFromRecord<Kind>(record, {.Key = key, .Purchased = true}));
}

/// Null when no entry is for the game.
template <typename Entry>
graphql::Ref<Entry> FirstFor(GraphQLTypes::GameCode game, const graphql::List<graphql::Ref<Entry>>& list)
{
    const auto& entries = Require(list);
    const auto found =
        std::ranges::find(entries, game, [](const auto& entry) { return Require(entry).gameCode; });
    return found == entries.end() ? nullptr : *found;
}

void ChooseAll(PlayerCustomSettings& settings, const GraphQLTypes::PlayerCustomizeSetting& choices)
{
    for (const CustomItemKey& key : CustomItemKey::GetKeys(domain::CustomCategory::GameBackground)) {
        if (const auto entry = FirstFor(GraphQLTypeMapper::ToBackgroundGameCode(key), choices.gameBackground))
            Choose<ItemKinds::GameBackground>(settings, key, Require(entry->gameBackgroundItem));
    }
    for (const auto& entry : Require(choices.awardMovie)) {
        const auto& item = Require(Require(entry).awardMovieItem);
        Choose<ItemKinds::AwardMovie>(settings, GraphQLTypeMapper::ToCustomItemKey(item.awardType), item);
    }
    for (const CustomItemKey& key : {CustomItemKey::SoundNormalHit, CustomItemKey::SoundCRHit}) {
        if (const auto entry = FirstFor(GraphQLTypeMapper::ToHitSoundGameCode(key), choices.gameHitSound))
            Choose<ItemKinds::HitSound>(settings, key, Require(entry->gameHitSoundItem));
    }
    for (const auto& entry : Require(choices.sound)) {
        const CustomItemKey key = GraphQLTypeMapper::ToCustomItemKey(Require(entry).soundType);
        Choose<ItemKinds::SpecialHitSound>(settings, key, Require(entry->soundItem));
    }
    if (const auto& item = choices.playerChangeSound)
        Choose<ItemKinds::PlayerChangeSound>(settings, CustomItemKey::SoundPlayerChange, *item);
    for (const auto& entry : Require(choices.hitEffect)) {
        const auto& item = Require(Require(entry).hitEffectItem);
        const CustomItemKey key = CustomizeItemKeyExtensions::FromGraphQLTypeHitEffect(item.hitEffectType);
        Choose<ItemKinds::HitEffect>(settings, key, item);
    }
}

} // namespace

Json GetMyCustomizeSetting::args() const
{
    return Input({
        {"playerId", _playerId},
        {"gameCodeList", Json::array({"ZeroOne", "Cricket", "CountUp"})},
        {"awardTypeList", Json::array({"Ton80", "ThreeInTheBlack", "ThreeInABed", "WhiteHorse", "HatTrick",
                                       "HighTon", "LowTon"})},
        {"soundTypeList", Json::array({"DoubleBullHit", "SingleBullHit"})},
    });
}

Task<domain::PlayerCustomSettingsPtr> GetMyCustomizeSetting::CallAPIAction(std::stop_token token)
{
    const auto answer =
        co_await PostAsync<graphql::GetMyCustomizeSettingResponse>(APIName::GetMyCustomizeSetting, token);
    auto settings = PlayerCustomSettings::Default();
    ChooseAll(*settings, Require(answer.player_customize_setting));
    co_return settings;
}

} // namespace kemu::requests
