#include "usecases/account/Links.h"

#include "platform/BuildSettings.h"
#include "usecases/account/LocalizeHelper.h"

namespace kemu::usecases {

namespace {

/// Japanese is the help site's own language, and has no segment.
QLatin1StringView LanguageSegment()
{
    if (LocalizeHelper::IsSelectedJapan())
        return {};
    if (LocalizeHelper::IsSelectedChinese())
        return "zh/"_L1;
    if (LocalizeHelper::IsSelectedDutch())
        return "de/"_L1;
    if (LocalizeHelper::IsSelectedSpanish())
        return "es/"_L1;
    return "en/"_L1;
}

} // namespace

QString Links::CustomizeHelpLink()
{
    QString site = BuildSettings::Current().HelpSite;
    if (!site.endsWith(u'/'))
        site += u'/';
    return site + LanguageSegment() + "blogs/news/background-customize"_L1;
}

} // namespace kemu::usecases
