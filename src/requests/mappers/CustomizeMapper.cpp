/*
 * Translates between the domain's customize slots and games and the schema's enums, using constant
 * tables of matching pairs. `ToSchema` searches a slot table by its domain side and `ToSlot` by
 * its schema side, and each public function picks a table, a direction and the failure to raise.
 * Games go through the helpers of the enum table instead. Adding a slot or game means adding a
 * row, and a value without one is refused.
 */
#include "requests/mappers/CustomizeMapper.h"

#include "requests/mappers/EnumTable.h"

namespace kemu::requests {

using domain::CustomItemKey;
using graphql::GraphQLTypes::AwardKey;
using graphql::GraphQLTypes::HitEffectType;
using graphql::GraphQLTypes::SoundType;
using SchemaGame = graphql::GraphQLTypes::GameCode;

namespace {

// Each value occurs once on either side, so the table can be read in both directions without
// ambiguity.
constexpr auto Awards = std::to_array<Counterparts<AwardKey, CustomItemKey>>({
    {AwardKey::Ton80, CustomItemKey::AwardTon80},
    {AwardKey::ThreeInABed, CustomItemKey::Award3InTheBed},
    {AwardKey::HatTrick, CustomItemKey::AwardHatTrick},
    {AwardKey::HighTon, CustomItemKey::AwardHighTon},
    {AwardKey::LowTon, CustomItemKey::AwardLowTon},
    {AwardKey::WhiteHorse, CustomItemKey::AwardWhiteHorse},
    {AwardKey::ThreeInTheBlack, CustomItemKey::Award3InTheBlack},
});

constexpr auto SpecialHitSounds = std::to_array<Counterparts<SoundType, CustomItemKey>>({
    {SoundType::DoubleBullHit, CustomItemKey::SoundDBull},
    {SoundType::SingleBullHit, CustomItemKey::SoundSBull},
});

// Kept apart from `Games` because here a schema game stands for a sound slot, not for a domain
// game.
constexpr auto HitSounds = std::to_array<Counterparts<SchemaGame, CustomItemKey>>({
    {SchemaGame::ZeroOne, CustomItemKey::SoundNormalHit},
    {SchemaGame::Cricket, CustomItemKey::SoundCRHit},
});

// The order of rows doesn't matter to a lookup; what counts is that neither side repeats, as this
// table too is read both ways.
constexpr auto HitEffects = std::to_array<Counterparts<HitEffectType, CustomItemKey>>({
    {HitEffectType::Triple20, CustomItemKey::HitT20},
    {HitEffectType::DoubleBull, CustomItemKey::HitDBull},
    {HitEffectType::SingleBull, CustomItemKey::HitSBull},
});

// Several domain games share one schema value: the six from `_301` to `_1501` all map to
// `ZeroOne`, and the four freeze games to `FreezeZeroOne`. The table is therefore read only from
// domain to schema; the reverse could not tell 301 from 501.
constexpr auto Games = std::to_array<Counterparts<SchemaGame, domain::GameCode>>({
    {SchemaGame::ZeroOne, domain::GameCode::_301},
    {SchemaGame::ZeroOne, domain::GameCode::_501},
    {SchemaGame::ZeroOne, domain::GameCode::_701},
    {SchemaGame::ZeroOne, domain::GameCode::_901},
    {SchemaGame::ZeroOne, domain::GameCode::_1101},
    {SchemaGame::ZeroOne, domain::GameCode::_1501},
    {SchemaGame::FreezeZeroOne, domain::GameCode::Freeze301},
    {SchemaGame::FreezeZeroOne, domain::GameCode::Freeze501},
    {SchemaGame::FreezeZeroOne, domain::GameCode::Freeze701},
    {SchemaGame::FreezeZeroOne, domain::GameCode::Freeze901},
    {SchemaGame::Cricket, domain::GameCode::StandardCR},
    {SchemaGame::HiddenCricket, domain::GameCode::HiddenCR},
    {SchemaGame::CutThroatCricket, domain::GameCode::CutThroatCR},
    {SchemaGame::HiddenCutThroatCricket, domain::GameCode::HiddenCutThroat},
    {SchemaGame::TeamCricket, domain::GameCode::TeamCR},
    {SchemaGame::CountUp, domain::GameCode::CountUp},
    {SchemaGame::CricketCountUp, domain::GameCode::CRCountUp},
    {SchemaGame::HalfIt, domain::GameCode::HalfIt},
    {SchemaGame::DeltaShoot, domain::GameCode::DeltaShoot},
    {SchemaGame::Rotation, domain::GameCode::Rotation},
    {SchemaGame::MultipleCricket, domain::GameCode::MultipleCR},
    {SchemaGame::Spider, domain::GameCode::Spider},
    {SchemaGame::ShootForce, domain::GameCode::ShootForce},
    {SchemaGame::Oniren, domain::GameCode::Oniren},
    {SchemaGame::TargetHorse, domain::GameCode::TargetHorse},
    {SchemaGame::TargetBull, domain::GameCode::TargetBull},
    {SchemaGame::TargetHat, domain::GameCode::TargetHat},
    {SchemaGame::TargetTwenty, domain::GameCode::Target20},
    {SchemaGame::Pirates, domain::GameCode::Pirates},
    {SchemaGame::BeyondTop, domain::GameCode::BeyondTop},
});

// Spelling the table's type this way lets the compiler deduce `Schema` and `Size` from the
// argument. `Failure` can't be deduced, so it comes first in `ToSchema` and callers name it.
template <typename Schema, std::size_t Size>
using Slots = std::array<Counterparts<Schema, CustomItemKey>, Size>;

/// `refusal` is the message for a slot outside the table, with %1 for its name.
template <typename Failure, typename Schema, std::size_t Size>
Schema ToSchema(const Slots<Schema, Size>& table, const CustomItemKey& key, const QString& refusal)
{
    // A linear search that compares the key with the `Domain` member of each row. In `Awards`,
    // `AwardHatTrick` stops at the third row and yields `AwardKey::HatTrick`.
    const auto row = std::ranges::find(table, key, &Counterparts<Schema, CustomItemKey>::Domain);
    if (row == table.end())
        throw Failure(refusal.arg(key.Name));
    return row->Schema;
}

// The first matching row wins, so a table passed here must not repeat a schema value.
template <typename Schema, std::size_t Size>
CustomItemKey ToSlot(const Slots<Schema, Size>& table, Schema value)
{
    const auto row = std::ranges::find(table, value, &Counterparts<Schema, CustomItemKey>::Schema);
    if (row == table.end())
        throw NotSupported(u"%1 can't convert to CustomItemKey"_s.arg(NameOf(value)));
    return row->Domain;
}

} // namespace

// A key from another table, such as `HitT20`, is not found among the awards and throws with its
// name in the message.
AwardKey GraphQLTypeMapper::ToAwardKey(const CustomItemKey& key)
{
    return ToSchema<NotSupported>(Awards, key, u"%1 is not support to convert to AwardKey."_s);
}

CustomItemKey GraphQLTypeMapper::ToCustomItemKey(AwardKey awardKey)
{
    return ToSlot(Awards, awardKey);
}

// Accepts just the two bull sounds; the hit sounds of a game belong to `ToHitSoundGameCode`.
SoundType GraphQLTypeMapper::ToSoundType(const CustomItemKey& key)
{
    return ToSchema<NotSupported>(SpecialHitSounds, key, u"%1 is not support to convert to SoundType."_s);
}

CustomItemKey GraphQLTypeMapper::ToCustomItemKey(SoundType soundType)
{
    return ToSlot(SpecialHitSounds, soundType);
}

SchemaGame GraphQLTypeMapper::ToGraphQLType(domain::GameCode code)
{
    return SchemaValueOf(Games, code);
}

// Works in two steps: the slot gives its representative domain game, and `Games` gives the
// schema's value for that. A slot represented by `_501` would yield `ZeroOne`. Either step may
// refuse the key.
SchemaGame GraphQLTypeMapper::ToBackgroundGameCode(const CustomItemKey& key)
{
    return ToGraphQLType(key.ToRepresentativeGameCode());
}

// Looks the slot up directly instead of going through a representative game, so a background key
// is refused here.
SchemaGame GraphQLTypeMapper::ToHitSoundGameCode(const CustomItemKey& key)
{
    return ToSchema<NotSupported>(HitSounds, key, u"%1 is not support this request."_s);
}

// Raises `ArgumentError` where the other slot conversions raise `NotSupported`, so a handler for
// one kind of failure may not cover both.
HitEffectType CustomizeItemKeyExtensions::ToGraphQLTypeHitEffect(const CustomItemKey& key)
{
    return ToSchema<ArgumentError>(HitEffects, key, u"%1 can not convert to HitEffectType"_s);
}

// Lets the purchased hit effects be filed by the type in each record: `Triple20` comes back as
// `HitT20`.
CustomItemKey CustomizeItemKeyExtensions::FromGraphQLTypeHitEffect(HitEffectType type)
{
    return DomainValueOf(HitEffects, type);
}

} // namespace kemu::requests
