#include "requests/mappers/CustomizeMapper.h"

#include "requests/mappers/EnumTable.h"

namespace kemu::requests {

using domain::CustomItemKey;
using graphql::GraphQLTypes::AwardKey;
using graphql::GraphQLTypes::GameCode;
using graphql::GraphQLTypes::HitEffectType;
using graphql::GraphQLTypes::SoundType;

namespace {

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

constexpr auto HitSounds = std::to_array<Counterparts<GameCode, CustomItemKey>>({
    {GameCode::ZeroOne, CustomItemKey::SoundNormalHit},
    {GameCode::Cricket, CustomItemKey::SoundCRHit},
});

constexpr auto HitEffects = std::to_array<Counterparts<HitEffectType, CustomItemKey>>({
    {HitEffectType::Triple20, CustomItemKey::HitT20},
    {HitEffectType::DoubleBull, CustomItemKey::HitDBull},
    {HitEffectType::SingleBull, CustomItemKey::HitSBull},
});

constexpr auto Games = std::to_array<Counterparts<GameCode, domain::GameCode>>({
    {GameCode::ZeroOne, domain::GameCode::_301},
    {GameCode::ZeroOne, domain::GameCode::_501},
    {GameCode::ZeroOne, domain::GameCode::_701},
    {GameCode::ZeroOne, domain::GameCode::_901},
    {GameCode::ZeroOne, domain::GameCode::_1101},
    {GameCode::ZeroOne, domain::GameCode::_1501},
    {GameCode::FreezeZeroOne, domain::GameCode::Freeze301},
    {GameCode::FreezeZeroOne, domain::GameCode::Freeze501},
    {GameCode::FreezeZeroOne, domain::GameCode::Freeze701},
    {GameCode::FreezeZeroOne, domain::GameCode::Freeze901},
    {GameCode::Cricket, domain::GameCode::StandardCR},
    {GameCode::HiddenCricket, domain::GameCode::HiddenCR},
    {GameCode::CutThroatCricket, domain::GameCode::CutThroatCR},
    {GameCode::HiddenCutThroatCricket, domain::GameCode::HiddenCutThroat},
    {GameCode::TeamCricket, domain::GameCode::TeamCR},
    {GameCode::CountUp, domain::GameCode::CountUp},
    {GameCode::CricketCountUp, domain::GameCode::CRCountUp},
    {GameCode::HalfIt, domain::GameCode::HalfIt},
    {GameCode::DeltaShoot, domain::GameCode::DeltaShoot},
    {GameCode::Rotation, domain::GameCode::Rotation},
    {GameCode::MultipleCricket, domain::GameCode::MultipleCR},
    {GameCode::Spider, domain::GameCode::Spider},
    {GameCode::ShootForce, domain::GameCode::ShootForce},
    {GameCode::Oniren, domain::GameCode::Oniren},
    {GameCode::TargetHorse, domain::GameCode::TargetHorse},
    {GameCode::TargetBull, domain::GameCode::TargetBull},
    {GameCode::TargetHat, domain::GameCode::TargetHat},
    {GameCode::TargetTwenty, domain::GameCode::Target20},
    {GameCode::Pirates, domain::GameCode::Pirates},
    {GameCode::BeyondTop, domain::GameCode::BeyondTop},
});

template <typename Schema, std::size_t Size>
using Slots = std::array<Counterparts<Schema, CustomItemKey>, Size>;

/// `refusal` is the message for a slot outside the table, with %1 for its name.
template <typename Failure, typename Schema, std::size_t Size>
Schema ToSchema(const Slots<Schema, Size>& table, const CustomItemKey& key, const QString& refusal)
{
    const auto row = std::ranges::find(table, key, &Counterparts<Schema, CustomItemKey>::Domain);
    if (row == table.end())
        throw Failure(refusal.arg(key.Name));
    return row->Schema;
}

template <typename Schema, std::size_t Size>
CustomItemKey ToSlot(const Slots<Schema, Size>& table, Schema value)
{
    const auto row = std::ranges::find(table, value, &Counterparts<Schema, CustomItemKey>::Schema);
    if (row == table.end())
        throw NotSupported(u"%1 can't convert to CustomItemKey"_s.arg(NameOf(value)));
    return row->Domain;
}

} // namespace

AwardKey GraphQLTypeMapper::ToAwardKey(const CustomItemKey& key)
{
    return ToSchema<NotSupported>(Awards, key, u"%1 is not support to convert to AwardKey."_s);
}

CustomItemKey GraphQLTypeMapper::ToCustomItemKey(AwardKey awardKey)
{
    return ToSlot(Awards, awardKey);
}

SoundType GraphQLTypeMapper::ToSoundType(const CustomItemKey& key)
{
    return ToSchema<NotSupported>(SpecialHitSounds, key, u"%1 is not support to convert to SoundType."_s);
}

CustomItemKey GraphQLTypeMapper::ToCustomItemKey(SoundType soundType)
{
    return ToSlot(SpecialHitSounds, soundType);
}

GameCode GraphQLTypeMapper::ToGraphQLType(domain::GameCode code)
{
    return SchemaValueOf(Games, code);
}

GameCode GraphQLTypeMapper::ToBackgroundGameCode(const CustomItemKey& key)
{
    return ToGraphQLType(key.ToRepresentativeGameCode());
}

GameCode GraphQLTypeMapper::ToHitSoundGameCode(const CustomItemKey& key)
{
    return ToSchema<NotSupported>(HitSounds, key, u"%1 is not support this request."_s);
}

HitEffectType CustomizeItemKeyExtensions::ToGraphQLTypeHitEffect(const CustomItemKey& key)
{
    return ToSchema<ArgumentError>(HitEffects, key, u"%1 can not convert to HitEffectType"_s);
}

CustomItemKey CustomizeItemKeyExtensions::FromGraphQLTypeHitEffect(HitEffectType type)
{
    return DomainValueOf(HitEffects, type);
}

} // namespace kemu::requests
