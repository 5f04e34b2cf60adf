#include "requests/mappers/CustomizeMapper.h"

#include "platform/Exception.h"
#include "platform/Text.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kemu::requests {

using domain::CustomItemKey;
using graphql::GraphQLTypes::AwardKey;
using graphql::GraphQLTypes::GameCode;
using graphql::GraphQLTypes::HitEffectType;
using graphql::GraphQLTypes::SoundType;

namespace {

constexpr std::array Awards{
    std::pair{CustomItemKey::AwardTon80, AwardKey::Ton80},
    std::pair{CustomItemKey::Award3InTheBed, AwardKey::ThreeInABed},
    std::pair{CustomItemKey::AwardHatTrick, AwardKey::HatTrick},
    std::pair{CustomItemKey::AwardHighTon, AwardKey::HighTon},
    std::pair{CustomItemKey::AwardLowTon, AwardKey::LowTon},
    std::pair{CustomItemKey::AwardWhiteHorse, AwardKey::WhiteHorse},
    std::pair{CustomItemKey::Award3InTheBlack, AwardKey::ThreeInTheBlack},
};

constexpr std::array SpecialHitSounds{
    std::pair{CustomItemKey::SoundDBull, SoundType::DoubleBullHit},
    std::pair{CustomItemKey::SoundSBull, SoundType::SingleBullHit},
};

constexpr std::array HitSounds{
    std::pair{CustomItemKey::SoundNormalHit, GameCode::ZeroOne},
    std::pair{CustomItemKey::SoundCRHit, GameCode::Cricket},
};

constexpr std::array HitEffects{
    std::pair{CustomItemKey::HitT20, HitEffectType::Triple20},
    std::pair{CustomItemKey::HitDBull, HitEffectType::DoubleBull},
    std::pair{CustomItemKey::HitSBull, HitEffectType::SingleBull},
};

constexpr std::array Games{
    std::pair{domain::GameCode::_301, GameCode::ZeroOne},
    std::pair{domain::GameCode::_501, GameCode::ZeroOne},
    std::pair{domain::GameCode::_701, GameCode::ZeroOne},
    std::pair{domain::GameCode::_901, GameCode::ZeroOne},
    std::pair{domain::GameCode::_1101, GameCode::ZeroOne},
    std::pair{domain::GameCode::_1501, GameCode::ZeroOne},
    std::pair{domain::GameCode::Freeze301, GameCode::FreezeZeroOne},
    std::pair{domain::GameCode::Freeze501, GameCode::FreezeZeroOne},
    std::pair{domain::GameCode::Freeze701, GameCode::FreezeZeroOne},
    std::pair{domain::GameCode::Freeze901, GameCode::FreezeZeroOne},
    std::pair{domain::GameCode::StandardCR, GameCode::Cricket},
    std::pair{domain::GameCode::HiddenCR, GameCode::HiddenCricket},
    std::pair{domain::GameCode::CutThroatCR, GameCode::CutThroatCricket},
    std::pair{domain::GameCode::HiddenCutThroat, GameCode::HiddenCutThroatCricket},
    std::pair{domain::GameCode::TeamCR, GameCode::TeamCricket},
    std::pair{domain::GameCode::CountUp, GameCode::CountUp},
    std::pair{domain::GameCode::CRCountUp, GameCode::CricketCountUp},
    std::pair{domain::GameCode::HalfIt, GameCode::HalfIt},
    std::pair{domain::GameCode::DeltaShoot, GameCode::DeltaShoot},
    std::pair{domain::GameCode::Rotation, GameCode::Rotation},
    std::pair{domain::GameCode::MultipleCR, GameCode::MultipleCricket},
    std::pair{domain::GameCode::Spider, GameCode::Spider},
    std::pair{domain::GameCode::ShootForce, GameCode::ShootForce},
    std::pair{domain::GameCode::Oniren, GameCode::Oniren},
    std::pair{domain::GameCode::TargetHorse, GameCode::TargetHorse},
    std::pair{domain::GameCode::TargetBull, GameCode::TargetBull},
    std::pair{domain::GameCode::TargetHat, GameCode::TargetHat},
    std::pair{domain::GameCode::Target20, GameCode::TargetTwenty},
    std::pair{domain::GameCode::Pirates, GameCode::Pirates},
    std::pair{domain::GameCode::BeyondTop, GameCode::BeyondTop},
};

template <typename Ours, typename Theirs, std::size_t Size>
using Table = std::array<std::pair<Ours, Theirs>, Size>;

/// `refusal` is the message of the `Failure` for a value outside the table.
template <typename Failure, typename Ours, typename Theirs, std::size_t Size>
Theirs ToSchema(const Table<Ours, Theirs, Size>& table, const Ours& value, const QString& refusal)
{
    const auto row = std::ranges::find(table, value, &std::pair<Ours, Theirs>::first);
    if (row == table.end())
        throw Failure(refusal);
    return row->second;
}

template <typename Theirs, std::size_t Size>
CustomItemKey ToSlot(const Table<CustomItemKey, Theirs, Size>& table, Theirs value)
{
    const auto row = std::ranges::find(table, value, &std::pair<CustomItemKey, Theirs>::second);
    if (row == table.end())
        throw NotSupported(u"%1 can't convert to CustomItemKey"_s.arg(NameOf(value)));
    return row->first;
}

} // namespace

AwardKey GraphQLTypeMapper::ToAwardKey(const CustomItemKey& key)
{
    return ToSchema<NotSupported>(Awards, key, u"%1 is not support to convert to AwardKey."_s.arg(key.Name));
}

CustomItemKey GraphQLTypeMapper::ToCustomItemKey(AwardKey awardKey)
{
    return ToSlot(Awards, awardKey);
}

SoundType GraphQLTypeMapper::ToSoundType(const CustomItemKey& key)
{
    return ToSchema<NotSupported>(SpecialHitSounds, key,
                                  u"%1 is not support to convert to SoundType."_s.arg(key.Name));
}

CustomItemKey GraphQLTypeMapper::ToCustomItemKey(SoundType soundType)
{
    return ToSlot(SpecialHitSounds, soundType);
}

GameCode GraphQLTypeMapper::ToGraphQLType(domain::GameCode code)
{
    return ToSchema<ArgumentOutOfRange>(Games, code,
                                        u"The server knows no game for \"code\" %1."_s.arg(NameOf(code)));
}

GameCode GraphQLTypeMapper::ToBackgroundGameCode(const CustomItemKey& key)
{
    return ToGraphQLType(key.ToRepresentativeGameCode());
}

GameCode GraphQLTypeMapper::ToHitSoundGameCode(const CustomItemKey& key)
{
    return ToSchema<NotSupported>(HitSounds, key, u"%1 is not support this request."_s.arg(key.Name));
}

HitEffectType CustomizeItemKeyExtensions::ToGraphQLTypeHitEffect(const CustomItemKey& key)
{
    return ToSchema<ArgumentError>(HitEffects, key, u"%1 can not convert to HitEffectType"_s.arg(key.Name));
}

CustomItemKey CustomizeItemKeyExtensions::FromGraphQLTypeHitEffect(HitEffectType type)
{
    return ToSlot(HitEffects, type);
}

} // namespace kemu::requests
