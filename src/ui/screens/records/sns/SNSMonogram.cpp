/*
 * Looks up a service's short letters in a fixed table by comparing service names.
 */
#include "ui/screens/records/sns/SNSMonogram.h"

#include <utility>

namespace kemu::ui {

QString SNSMonogram(const domain::ISNS& sns)
{
    using enum domain::SNSService;
    static constexpr std::pair<domain::SNSService, QStringView> Monograms[] = {
        {Facebook, u"Fb"}, {Twitter, u"Tw"}, {Instagram, u"Ig"}, {Discord, u"Dc"}, {LINE, u"Ln"},
        {WeChat, u"Wc"},   {Weibo, u"Wb"},   {WhatsApp, u"Wa"},  {Tumblr, u"Tb"},
    };
    for (const auto& [service, monogram] : Monograms) {
        // The given link is matched only by name, so each table entry is wrapped in a `URLTypeSNS`
        // to learn the name it carries.
        if (domain::URLTypeSNS(service).ServiceName() == sns.ServiceName()) {
            return monogram.toString();
        }
    }
    return {};
}

} // namespace kemu::ui
