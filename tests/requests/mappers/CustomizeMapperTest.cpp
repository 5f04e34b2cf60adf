/*
 * Checks the conversions between the domain's slots and game codes and the enums of the GraphQL
 * schema. Slots are converted there and back and must return unchanged, while values without a
 * counterpart must be refused with a particular exception type, in places with an exact message.
 */
#include "requests/mappers/CustomizeMapper.h"

#include "support/platform/Testing.h"

namespace kemu::test {
namespace {

using domain::CustomCategory;
using domain::CustomItemKey;
using namespace graphql::GraphQLTypes;
using namespace requests::CustomizeItemKeyExtensions;
using namespace requests::GraphQLTypeMapper;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(CustomizeMapper, EverySlotComesBackFromTheSchemaUnchanged)
{
    // The keys are taken from the category itself, so a slot added to it is covered here without
    // changing the test.
    for (const CustomItemKey& key : CustomItemKey::GetKeys(CustomCategory::AwardMovie))
        EXPECT_EQ(ToCustomItemKey(ToAwardKey(key)), key);
    for (const CustomItemKey& key : CustomItemKey::GetKeys(CustomCategory::HitEffect))
        EXPECT_EQ(FromGraphQLTypeHitEffect(ToGraphQLTypeHitEffect(key)), key);
    // Only these two sound slots are listed because the conversion to SoundType does not take
    // every sound; hit sounds are addressed by game code instead.
    for (const CustomItemKey& key : {CustomItemKey::SoundSBull, CustomItemKey::SoundDBull})
        EXPECT_EQ(ToCustomItemKey(ToSoundType(key)), key);
}

TEST(CustomizeMapper, RefusesASlotOfAnotherKindEvenUnderTheSameName)
{
    // SBull and DBull exist both as sounds and as hit effects, so the kind of the slot has to
    // decide, not its name. The exception type differs too: ArgumentError for hit effects,
    // NotSupported for sounds.
    EXPECT_THAT([] { ToGraphQLTypeHitEffect(CustomItemKey::SoundSBull); },
                ThrowsMessage<ArgumentError>(StrEq("SBull can not convert to HitEffectType")));
    EXPECT_THAT([] { ToSoundType(CustomItemKey::HitDBull); },
                ThrowsMessage<NotSupported>(StrEq("DBull is not support to convert to SoundType.")));
    EXPECT_THROW(ToAwardKey(CustomItemKey::GameBackgroundCr), NotSupported);
    EXPECT_THROW(ToHitSoundGameCode(CustomItemKey::SoundSBull), NotSupported);
}

TEST(CustomizeMapper, RefusesSchemaValuesWithoutASlot)
{
    EXPECT_THAT([] { ToCustomItemKey(AwardKey::Mark9); },
                ThrowsMessage<NotSupported>(StrEq("Mark9 can't convert to CustomItemKey")));
    EXPECT_THROW(ToCustomItemKey(SoundType::Triple20Hit), NotSupported);
    // The cast builds a value that has no slot, which must end in an exception rather than in some
    // neighbouring key.
    EXPECT_THROW(FromGraphQLTypeHitEffect(static_cast<HitEffectType>(3)), ArgumentError);
}

TEST(CustomizeMapper, GamesConvertUpToBeyondTopAndNoFurther)
{
    EXPECT_EQ(ToGraphQLType(domain::GameCode::_1501), GameCode::ZeroOne);
    EXPECT_EQ(ToGraphQLType(domain::GameCode::Freeze901), GameCode::FreezeZeroOne);
    EXPECT_EQ(ToGraphQLType(domain::GameCode::Target20), GameCode::TargetTwenty);
    // Codes 0 to 29 convert without a gap. The refused values start directly outside that range,
    // at -1 and 30, so a bound that is off by one fails.
    for (int code = 0; code < 30; ++code)
        EXPECT_NO_THROW(ToGraphQLType(static_cast<domain::GameCode>(code))) << code;
    for (const int code : {-1, 30, 36, 37})
        EXPECT_THROW(ToGraphQLType(static_cast<domain::GameCode>(code)), ArgumentOutOfRange) << code;
}

} // namespace
} // namespace kemu::test
