#include "ui/kit/localization/LocalizeTextFont.h"

#include "foundation/localization/LocalizationSettings.h"

#include <QFont>

namespace kemu::ui {

LocalizeTextFont::LocalizeTextFont(QObject* parent) : LocaleFollower(parent) {}

QVariant LocalizeTextFont::Localize(const QVariant& current) const
{
    auto font = current.value<QFont>();
    font.setFamilies(LocalizationSettings::SelectedLocale().FontFamilies());
    return font;
}

} // namespace kemu::ui
