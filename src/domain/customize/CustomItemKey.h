/*
 * Defines the customize slots as compile-time constants and gives each a category, a name and two
 * short forms. The struct declares the constants, and their definitions follow once the type is
 * complete. Keys are small values that can be copied freely, compared, and used in hash
 * containers. The list functions and game mappings work on these same constants, so a new slot
 * needs a declaration, a definition and a place in its category's list.
 */
#pragma once

#include "domain/game/GameCode.h"
#include "platform/Text.h"

#include <QString>

#include <vector>

namespace kemu::domain {

enum class CustomCategory
{
    // The numbers follow the order of the names in `NameOf`, so both must change together.
    GameBackground = 0,
    AwardMovie = 1,
    SoundEffect = 2,
    HitEffect = 3
};

QString NameOf(CustomCategory category);

/// A customize slot, told from the others by name and category. It only views its texts, so that
/// the slots are constants that any table can hold.
struct CustomItemKey
{
    // Gives a nameless key, which equals none of the slots below, as they all have names.
    constexpr CustomItemKey() = default;
    // Uses the one short name in the shop as well.
    constexpr CustomItemKey(const char* name, const char* shortName, CustomCategory category)
        : CustomItemKey(name, shortName, shortName, category)
    {}
    // For slots whose short name differs in the shop, such as "NH", which is shown there as "HIT".
    // The pointers must refer to text that outlives the key and its copies, as string literals do.
    constexpr CustomItemKey(const char* name, const char* shortName, const char* shortNameInShop,
                            CustomCategory category)
        : Name(name)
        , ShortName(shortName)
        , ShortNameInShop(shortNameInShop)
        , Category(category)
    {}

    // Not unique on its own: "SBull" names both a sound and a hit effect.
    QLatin1StringView Name;
    QLatin1StringView ShortName;
    // Not usable to identify a slot, since both hit sounds have "HIT" here.
    QLatin1StringView ShortNameInShop;
    CustomCategory Category = CustomCategory::GameBackground;

    // Only declared as `const` here, because a `constexpr` member of the struct's own type would
    // need the complete type.
    static const CustomItemKey GameBackground01;
    static const CustomItemKey GameBackgroundCr;
    static const CustomItemKey GameBackgroundPractice;
    static const CustomItemKey Award3InTheBlack;
    static const CustomItemKey AwardTon80;
    static const CustomItemKey AwardWhiteHorse;
    static const CustomItemKey Award3InTheBed;
    static const CustomItemKey AwardHatTrick;
    static const CustomItemKey AwardHighTon;
    static const CustomItemKey AwardLowTon;
    static const CustomItemKey SoundSBull;
    static const CustomItemKey SoundDBull;
    static const CustomItemKey SoundNormalHit;
    static const CustomItemKey SoundCRHit;
    static const CustomItemKey SoundPlayerChange;
    static const CustomItemKey HitSBull;
    static const CustomItemKey HitDBull;
    static const CustomItemKey HitT20;

    /// The category's slots in the order in which they are shown.
    static std::vector<CustomItemKey> GetKeys(CustomCategory category);
    /// The same without the cricket hit sound.
    static std::vector<CustomItemKey> GetKeysInShop(CustomCategory category);

    // Compares with the three hit slots one by one, so a new hit effect has to be added there too,
    // besides `GetKeys`.
    bool IsHitEffectKey() const;
    /// The games that a background slot stands for. These throw `NotSupported` for other slots.
    GameCode ToRepresentativeGameCode() const;
    // Covers several games for cricket and practice, but only `_301` for the 01 background.
    std::vector<GameCode> ToGameCodeArray() const;

    // Copies the viewed Latin-1 text into a `QString` of its own.
    QString ToString() const { return Name; }

    bool operator==(const CustomItemKey& other) const
    {
        // The category is needed to tell the "DBull" sound from the "DBull" hit effect. The short
        // names are left out, so keys that differ only in those are equal.
        return Name == other.Name && Category == other.Category;
    }
};

// Has to stay in step with `operator==`: equal keys must give equal hashes.
std::size_t qHash(const CustomItemKey& key, std::size_t seed = 0);

// `inline` lets each source that includes this header share one definition. Being `constexpr`, the
// slots are ready before any code runs, so other static objects can use them while being
// initialised.
inline constexpr CustomItemKey CustomItemKey::GameBackground01("01 Game", "01",
                                                               CustomCategory::GameBackground);
inline constexpr CustomItemKey CustomItemKey::GameBackgroundCr("Cricket", "CR",
                                                               CustomCategory::GameBackground);
inline constexpr CustomItemKey CustomItemKey::GameBackgroundPractice("Practice", "PR",
                                                                     CustomCategory::GameBackground);
inline constexpr CustomItemKey CustomItemKey::Award3InTheBlack("3 In The Black", "BLK",
                                                               CustomCategory::AwardMovie);
inline constexpr CustomItemKey CustomItemKey::AwardTon80("Ton80", "180", CustomCategory::AwardMovie);
inline constexpr CustomItemKey CustomItemKey::AwardWhiteHorse("WhiteHorse", "WHS",
                                                              CustomCategory::AwardMovie);
inline constexpr CustomItemKey CustomItemKey::Award3InTheBed("3 In The Bed", "BED",
                                                             CustomCategory::AwardMovie);
inline constexpr CustomItemKey CustomItemKey::AwardHatTrick("HatTrick", "HAT", CustomCategory::AwardMovie);
inline constexpr CustomItemKey CustomItemKey::AwardHighTon("HighTon", "HTN", CustomCategory::AwardMovie);
inline constexpr CustomItemKey CustomItemKey::AwardLowTon("LowTon", "LTN", CustomCategory::AwardMovie);
inline constexpr CustomItemKey CustomItemKey::SoundSBull("SBull", "SB", CustomCategory::SoundEffect);
inline constexpr CustomItemKey CustomItemKey::SoundDBull("DBull", "DB", CustomCategory::SoundEffect);
inline constexpr CustomItemKey CustomItemKey::SoundNormalHit("Normal Hit", "NH", "HIT",
                                                             CustomCategory::SoundEffect);
// Shares its shop name with the normal hit sound; `GetKeysInShop` drops this one, so "HIT" appears
// once there.
inline constexpr CustomItemKey CustomItemKey::SoundCRHit("CR Hit", "CH", "HIT", CustomCategory::SoundEffect);
inline constexpr CustomItemKey CustomItemKey::SoundPlayerChange("Player Change", "PC",
                                                                CustomCategory::SoundEffect);
// Same name and short name as `SoundSBull`; only the category keeps the two apart.
inline constexpr CustomItemKey CustomItemKey::HitSBull("SBull", "SB", CustomCategory::HitEffect);
inline constexpr CustomItemKey CustomItemKey::HitDBull("DBull", "DB", CustomCategory::HitEffect);
inline constexpr CustomItemKey CustomItemKey::HitT20("T20", "T20", CustomCategory::HitEffect);

} // namespace kemu::domain
