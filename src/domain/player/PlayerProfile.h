#pragma once

#include "domain/game/GameCode.h"
#include "domain/game/Segment.h"
#include "domain/player/Player.h"
#include "domain/player/SNS.h"
#include "platform/DateTime.h"

#include <QImage>

#include <optional>
#include <vector>

namespace kemu::domain {

/// Hours of the day, 0 to 23.
struct HourRange
{
    std::optional<int> Min;
    std::optional<int> Max;

    bool operator==(const HourRange&) const = default;
};

struct YearsAndMonths
{
    int Years = 0;
    int Months = 0;

    bool operator==(const YearsAndMonths&) const = default;
};

/// A player's public page. Copies share the player and nothing else that can change.
class PlayerProfile
{
public:
    static constexpr int MaxConnectionSNSCount = 5;

    explicit PlayerProfile(PlayerPtr player);

    PlayerPtr Player;
    QString ThumbnailURL;
    QString IntroductionComment;
    QString MainPlayLocation;
    HourRange GoodHourRangeForOnlinePlayAsUTC;
    std::optional<DateTime> UTCTimeWhenStartedDarts;
    QString FavoriteMakerName;
    std::optional<Segment> FavoriteTarget;
    std::optional<GameCode> FavoriteGame;
    /// The downloaded or newly chosen picture; null until there is one.
    QImage Thumbnail;

    /// One link per service, linked or not, in the order of `AllSNSServices`.
    const std::vector<URLTypeSNS>& Connections() const { return _connections; }
    const URLTypeSNS& Connection(SNSService service) const;
    /// Replaces the link of that link's service; `URLTypeSNS(service)` unlinks it.
    void SetConnection(URLTypeSNS link);
    /// Whether no further link may be added: five links set, a Weibo link not counted.
    bool IsReachMaxConnectionSNSCount() const;

    bool HasGoodHourRangeForOnlinePlay() const;
    /// Both hours or neither.
    HourRange GoodHourRangeForOnlinePlayAsLocal() const;
    void SetNoneToGoodHourRangeForOnlinePlay();
    /// A negative hour counts as 0.
    void SetGoodHourRangeForOnlinePlayWithLocalTime(int min, int max);
    void SetGoodHourRangeForOnlinePlayWithUTCTime(int min, int max);

    /// How long the player has played, in calendar months.
    std::optional<YearsAndMonths> OffsetNowFromDartsStartDate() const;

    bool HasFavoriteMakerName() const { return !FavoriteMakerName.isEmpty(); }
    bool HasFavoriteTarget() const { return FavoriteTarget.has_value(); }
    bool HasThumbnail() const { return !ThumbnailURL.isEmpty() || HasThumbnailData(); }
    bool HasThumbnailData() const { return !Thumbnail.isNull(); }
    bool HasIntroductionComment() const;
    /// Whether the required parts, introduction and picture, are filled.
    bool IsFillRequired() const { return HasIntroductionComment() && HasThumbnail(); }

    /// A working copy to edit.
    PlayerProfile Clone() const { return *this; }

private:
    std::vector<URLTypeSNS> _connections;
};

} // namespace kemu::domain
