/*
 * Replaces only the families of the current font with the theme's named ones; its size, weight and
 * other attributes carry over.
 */
#include "ui/kit/localization/LocalizeTextFont.h"

#include "ui/kit/theme/Theme.h"

#include <QFont>

namespace kemu::ui {

LocalizeTextFont::LocalizeTextFont(QObject* parent) : LocaleFollower(parent) {}

QVariant LocalizeTextFont::Localize(const QVariant& current) const
{
    auto font = current.value<QFont>();
    font.setFamilies(Theme::CurrentTypeface().NamedFamilies());
    return font;
}

} // namespace kemu::ui
