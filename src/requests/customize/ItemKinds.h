#pragma once

#include "domain/customize/BackgroundItems.h"
#include "domain/customize/VideoItems.h"

/// The six kinds of item that the server tells apart, and the domain's class for each.
namespace kemu::requests::ItemKinds {

template <typename TItem>
struct Kind
{
    using Item = TItem;
    using ItemPtr = std::shared_ptr<TItem>;
};

// clang-format off
struct AwardMovie : Kind<domain::AwardMovieCustomizeItem> {};
struct GameBackground : Kind<domain::BackgroundImageCustomizeItem> {};
struct HitEffect : Kind<domain::HitEffectCustomizeItem> {};
struct HitSound : Kind<domain::SoundEffectCustomizeItem> {};
struct PlayerChangeSound : Kind<domain::SoundEffectCustomizeItem> {};
struct SpecialHitSound : Kind<domain::SoundEffectCustomizeItem> {};
// clang-format on

} // namespace kemu::requests::ItemKinds
