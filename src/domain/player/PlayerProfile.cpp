/*
 * Keeps the editable parts of a profile consistent: its social links, its hours for online play
 * and its start date. Links sit in a vector with one entry per service, found by the service's
 * enum value. Hours are stored in UTC alone; the local-time methods convert on the way in and out.
 */
#include "domain/player/PlayerProfile.h"

#include "foundation/DateTimeHelper.h"
#include "platform/Checked.h"

#include <algorithm>

namespace kemu::domain {

// Every service starts with an unlinked entry. `AllSNSServices` must keep the order of the enum,
// because the lookups below use the enum value as the index.
PlayerProfile::PlayerProfile(PlayerPtr player)
    : Player(std::move(player))
    , _connections(AllSNSServices.begin(), AllSNSServices.end())
{}

const URLTypeSNS& PlayerProfile::Connection(SNSService service) const
{
    return At(_connections, static_cast<int>(service));
}

// Does not look at `MaxConnectionSNSCount`; a caller that adds a link has to ask first.
void PlayerProfile::SetConnection(URLTypeSNS link)
{
    // The slot is found before `link` is moved from.
    auto& slot = At(_connections, static_cast<int>(link.Service()));
    slot = std::move(link);
}

bool PlayerProfile::IsReachMaxConnectionSNSCount() const
{
    // A Weibo link is not counted: a profile may hold five other links and Weibo beside them.
    const auto counted = [](const URLTypeSNS& link) {
        return link.IsConnecting() && link.Service() != SNSService::Weibo;
    };
    return std::ranges::count_if(_connections, counted) >= MaxConnectionSNSCount;
}

bool PlayerProfile::HasGoodHourRangeForOnlinePlay() const
{
    return GoodHourRangeForOnlinePlayAsUTC.Min && GoodHourRangeForOnlinePlayAsUTC.Max;
}

HourRange PlayerProfile::GoodHourRangeForOnlinePlayAsLocal() const
{
    const auto& [min, max] = GoodHourRangeForOnlinePlayAsUTC;
    if (!min || !max)
        return {};
    // Each hour is converted by itself, and the two are not put back in order afterwards.
    return {DateTimeHelper::ToLocalHour(*min), DateTimeHelper::ToLocalHour(*max)};
}

void PlayerProfile::SetNoneToGoodHourRangeForOnlinePlay()
{
    GoodHourRangeForOnlinePlayAsUTC = {};
}

void PlayerProfile::SetGoodHourRangeForOnlinePlayWithLocalTime(int min, int max)
{
    // The clamp comes before the conversion, so -1 means local midnight and not UTC midnight.
    SetGoodHourRangeForOnlinePlayWithUTCTime(DateTimeHelper::ToUtcHour(std::max(min, 0)),
                                             DateTimeHelper::ToUtcHour(std::max(max, 0)));
}

void PlayerProfile::SetGoodHourRangeForOnlinePlayWithUTCTime(int min, int max)
{
    GoodHourRangeForOnlinePlayAsUTC = {min, max};
}

std::optional<YearsAndMonths> PlayerProfile::OffsetNowFromDartsStartDate() const
{
    if (!UTCTimeWhenStartedDarts)
        return std::nullopt;
    const auto [years, months] =
        DateTimeHelper::GetYearAndMonthDiff(*UTCTimeWhenStartedDarts, DateTime::UtcNow());
    return YearsAndMonths{years, months};
}

bool PlayerProfile::HasIntroductionComment() const
{
    // A comment of nothing but white space counts as none.
    return !QStringView(IntroductionComment).trimmed().isEmpty();
}

} // namespace kemu::domain
