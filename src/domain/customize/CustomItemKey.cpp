/*
 * Answers questions about the customize slots: which ones a category has, which the shop lists,
 * and which games a background slot covers. The slots are compared with the constants by name and
 * category, and the hash follows the same rule.
 */
#include "domain/customize/CustomItemKey.h"

#include "domain/EnumNames.h"
#include "platform/Exception.h"

#include <QHashFunctions>

namespace kemu::domain {

QString NameOf(CustomCategory category)
{
    return NameAt(category, {"GameBackground", "AwardMovie", "SoundEffect", "HitEffect"});
}

std::vector<CustomItemKey> CustomItemKey::GetKeys(CustomCategory category)
{
    switch (category) {
    case CustomCategory::GameBackground:
        return {GameBackground01, GameBackgroundCr, GameBackgroundPractice};
    case CustomCategory::AwardMovie:
        return {AwardTon80,       AwardHatTrick,   AwardHighTon,  AwardLowTon,
                Award3InTheBlack, AwardWhiteHorse, Award3InTheBed};
    case CustomCategory::SoundEffect:
        return {SoundSBull, SoundDBull, SoundNormalHit, SoundCRHit, SoundPlayerChange};
    case CustomCategory::HitEffect:
        return {HitT20, HitDBull, HitSBull};
    }
    // Each enumerator returns above, so only a value outside the enum gets here.
    throw NotSupported(u"%1 is not support."_s.arg(NameOf(category)));
}

std::vector<CustomItemKey> CustomItemKey::GetKeysInShop(CustomCategory category)
{
    auto keys = GetKeys(category);
    // Only the sound category holds this key, so its five slots become four and the other lists
    // come back unchanged.
    std::erase(keys, SoundCRHit);
    return keys;
}

bool CustomItemKey::IsHitEffectKey() const
{
    return *this == HitT20 || *this == HitDBull || *this == HitSBull;
}

GameCode CustomItemKey::ToRepresentativeGameCode() const
{
    // The first game in the list stands for the slot, so reordering a list below changes this
    // result. The list is never empty, because a slot without games throws instead.
    return ToGameCodeArray().front();
}

std::vector<GameCode> CustomItemKey::ToGameCodeArray() const
{
    using enum GameCode;
    if (*this == GameBackground01)
        return {_301};
    if (*this == GameBackgroundCr)
        return {StandardCR, HiddenCR, CutThroatCR, HiddenCutThroat, TeamCR};
    if (*this == GameBackgroundPractice)
        return {CountUp, CRCountUp, HalfIt, DeltaShoot};
    throw NotSupported(u"%1 not support to convert to GameCode."_s.arg(Name));
}

std::size_t qHash(const CustomItemKey& key, std::size_t seed)
{
    // Hashes just the two fields that equality compares. Adding a short name could give equal keys
    // different hashes and make lookups in a `QHash` fail.
    return qHashMulti(seed, key.Name, static_cast<int>(key.Category));
}

} // namespace kemu::domain
