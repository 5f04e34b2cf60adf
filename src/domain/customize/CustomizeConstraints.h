/*
 * Builds asset addresses by putting the common prefix and a folder for the kind of picture before
 * an item's suffix, so one suffix serves for both preview and thumbnail.
 */
#pragma once

#include "platform/Text.h"

#include <QString>

namespace kemu::domain {

/// Where the asset store keeps the contents of the built-in customize items.
namespace CustomizeConstraints {

inline constexpr auto AddressPrefixForCustomize = "customize/"_L1;
inline constexpr auto AddressPrefixPreview = "preview/"_L1;
inline constexpr auto AddressPrefixThumbnail = "thumbnail/"_L1;
inline constexpr auto Default01GameBackgroundPath = "bg/default_01"_L1;
inline constexpr auto DefaultCRGameBackgroundPath = "bg/default_cr"_L1;
inline constexpr auto DefaultPracticeGameBackgroundPath = "bg/default_practice"_L1;

inline QString GeneratePreviewAddress(const QString& suffix)
{
    // The brackets join the `QString` first, since two Latin-1 views have no `+` of their own.
    // "bg/default_01" gives "customize/preview/bg/default_01".
    return AddressPrefixForCustomize + (AddressPrefixPreview + suffix);
}

inline QString GeneratePreviewThumbnailAddress(const QString& suffix)
{
    // Nests the thumbnail folder inside the preview one: "x" gives
    // "customize/preview/thumbnail/x", unlike "customize/thumbnail/x" from the function below.
    return GeneratePreviewAddress(AddressPrefixThumbnail + suffix);
}

inline QString GenerateThumbnailAddress(const QString& suffix)
{
    return AddressPrefixForCustomize + (AddressPrefixThumbnail + suffix);
}

} // namespace CustomizeConstraints

} // namespace kemu::domain
