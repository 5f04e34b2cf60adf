/*
 * Reads display values from a player that may be null, and gives a neutral value in that case: id
 * 0, empty text, no country or a transparent colour.
 */
#include "ui/components/players/PlayerValue.h"

#include "foundation/StringExtensions.h"
#include "ui/components/display/Colors.h"
#include "ui/kit/theme/Theme.h"

namespace kemu::ui {

int PlayerValue::PlayerId() const
{
    // Callers rely on the 0: it gets the default icon as its placeholder and opens no profile.
    return Player ? Player->ID : 0;
}

QString PlayerValue::NickName() const
{
    return Player ? StringExtensions::Shortened(Player->NickName.Value, Theme::MostShownInOneLine)
                  : QString();
}

QString PlayerValue::KemuId() const
{
    return Player ? Player->KemuID.Value : QString();
}

CountryValue PlayerValue::Country() const
{
    return {Player ? Player->Country : std::nullopt};
}

QColor PlayerValue::StatusColor() const
{
    return Player ? PlayerStatusExtensions::Color(Player->PlayerStatus) : QColor(Qt::transparent);
}

QString PlayerValue::RankName() const
{
    // `HasRank` comes first because `Rank()` is read only for a player with `OverallStats`.
    return HasRank() ? ShortName(Player->Rank()) : QString();
}

QColor PlayerValue::RankColor() const
{
    return HasRank() ? RankExtensions::RankColor(Player->Rank()) : QColor(Qt::transparent);
}

} // namespace kemu::ui
