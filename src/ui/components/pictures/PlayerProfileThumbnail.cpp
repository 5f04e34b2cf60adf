/*
 * Puts a profile's picture on show, either the one the profile already holds or one from an
 * awaited cached load, and turns to a default image when the result is null. `_address` is filled
 * only by a load that gave a picture, and a later change of frame uses it to refit or reload. A
 * result overtaken by a newer load is dropped.
 */
#include "ui/components/pictures/PlayerProfileThumbnail.h"

#include "platform/Checked.h"
#include "platform/Text.h"
#include "ui/components/players/CachedPicture.h"
#include "ui/kit/theme/Theme.h"

namespace kemu::ui {

void PlayerProfileThumbnail::Bind(const domain::PlayerProfile& profile)
{
    Reset();
    setObjectName(u"PlayerProfile:%1"_s.arg(Require(profile.Player).ID));
    // Without an address the thumbnail goes to `Show` even when it is null, which brings up the
    // default image.
    if (profile.HasThumbnailData() || profile.ThumbnailURL.isEmpty()) {
        Show(profile.Thumbnail);
    } else {
        Forget(Load(profile.ThumbnailURL));
    }
}

void PlayerProfileThumbnail::Reset()
{
    _latestLoad.Cancel();
    _address.clear();
    SetImage({});
    SetDefaultImage({});
}

void PlayerProfileThumbnail::SetFrame(QSizeF frame)
{
    if (!_shown.Set(frame)) {
        return;
    }
    emit frameChanged();
    // A picture that came with the profile has no address and is left at its own size.
    if (!_address.isEmpty()) {
        _shown.Refit(
            _image, [this] { Forget(Load(_address)); },
            [this](QImage fitted) { SetImage(std::move(fitted)); });
    }
}

Task<> PlayerProfileThumbnail::Load(QString address)
{
    const auto load = _latestLoad.Begin();
    const QImage image = co_await LoadCachedPicture<storage::PlayerProfileThumbnailImageRepository>(
        address, load.Token(), _shown.Pixels());
    if (load.IsLatest()) {
        _address = image.isNull() ? QString() : address;
        // The frame may have shrunk meanwhile.
        Show(_shown.Fit(image));
    }
}

void PlayerProfileThumbnail::Show(const QImage& image)
{
    SetImage(image);
    SetDefaultImage(image.isNull() ? Theme::PictureUrl(u"default-profile"_s) : QUrl());
}

} // namespace kemu::ui
