/*
 * Builds web addresses that follow the selected language. One function asks a page for its address
 * by bare language code, the other appends a fixed path to the help site's base address.
 */
#include "usecases/account/Links.h"

#include "usecases/account/LocalizeHelper.h"

namespace kemu::usecases {

namespace {

// Below the help site's base address. Japanese is the site's own language, and has no segment.
constexpr auto CustomizeHelpLinkJp = "blogs/news/background-customize"_L1;
constexpr auto CustomizeHelpLinkEn = "en/blogs/news/background-customize"_L1;
constexpr auto CustomizeHelpLinkCh = "zh/blogs/news/background-customize"_L1;
constexpr auto CustomizeHelpLinkDe = "de/blogs/news/background-customize"_L1;
constexpr auto CustomizeHelpLinkEs = "es/blogs/news/background-customize"_L1;

QLatin1StringView CustomizeHelpPath()
{
    if (LocalizeHelper::IsSelectedJapan())
        return CustomizeHelpLinkJp;
    if (LocalizeHelper::IsSelectedChinese())
        return CustomizeHelpLinkCh;
    if (LocalizeHelper::IsSelectedDutch())
        return CustomizeHelpLinkDe;
    if (LocalizeHelper::IsSelectedSpanish())
        return CustomizeHelpLinkEs;
    // Languages without a path of their own, such as French or Korean, end up here.
    return CustomizeHelpLinkEn;
}

} // namespace

QString Links::InSelectedLanguage(const LocalizedPage& page)
{
    // Keeps what precedes the first dash: "ja-JP" gives "ja", and a code without a dash stays
    // whole.
    return page.For(LocalizationSettings::SelectedLocale().Code.section(u'-', 0, 0));
}

QString Links::CustomizeHelpLink()
{
    QString site = BuildSettings::Current().HelpSite;
    // The paths have no leading slash, so without this the base address and the path would run
    // together.
    if (!site.endsWith(u'/'))
        site += u'/';
    return site + CustomizeHelpPath();
}

} // namespace kemu::usecases
