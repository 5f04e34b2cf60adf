/*
 * Ties a profile to a social service through an address that must begin with the prefix set for
 * that service in the build settings. An empty address means not linked. Addresses are checked
 * when a link is made and again just before the browser opens them.
 */
#include "domain/player/SNS.h"

#include "domain/EnumNames.h"
#include "domain/Exceptions.h"
#include "platform/Browser.h"
#include "platform/BuildSettings.h"
#include "platform/Text.h"

namespace kemu::domain {

QString NameOf(SNSService service)
{
    return NameAt(service, {"Facebook", "Twitter", "Instagram", "Discord", "LINE", "WeChat", "Weibo",
                            "WhatsApp", "Tumblr"});
}

URLTypeSNS::URLTypeSNS(SNSService service) : _service(service) {}

URLTypeSNS::URLTypeSNS(SNSService service, QString profileUrl)
    : _service(service)
    , _profileUrl(std::move(profileUrl))
{
    // An empty address throws here as well; use the other constructor for an unlinked service.
    RequireValidAddress();
}

QString URLTypeSNS::BeginningOfURL() const
{
    const auto& prefixes = BuildSettings::Current().SocialPrefixes;
    // The settings are keyed by the enum name in lower case, such as "whatsapp", and not by the
    // display name from `ServiceName`.
    const auto prefix = prefixes.find(NameOf(_service).toLower());
    if (prefix == prefixes.end())
        throw InvalidSetting(u"No address prefix is set for %1."_s.arg(NameOf(_service)));
    return prefix->second;
}

QString URLTypeSNS::ServiceName() const
{
    switch (_service) {
    case SNSService::LINE:
        return u"Line"_s;
    case SNSService::WhatsApp:
        return u"What's App"_s;
    default:
        return NameOf(_service);
    }
}

bool URLTypeSNS::ValidProfileURL(const QString& url) const
{
    // The comparison is case-sensitive. For an address that is not empty, a service without a
    // prefix raises `InvalidSetting` instead of giving false.
    return !url.isEmpty() && url.startsWith(BeginningOfURL());
}

void URLTypeSNS::JumpToService() const
{
    if (IsConnecting()) {
        RequireValidAddress();
        Browser::Open(_profileUrl);
    }
}

void URLTypeSNS::RequireValidAddress() const
{
    if (!ValidProfileURL(_profileUrl))
        throw InvalidIndividualSNSInformation();
}

} // namespace kemu::domain
