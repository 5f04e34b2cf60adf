/*
 * Chooses between a loaded icon and a placeholder. `Bind` clears the old icon and starts a load
 * when there is a new address; the load fills `image` and `_iconUrl` only if it is still the
 * latest and gave a picture. `SetFrame` later uses `_iconUrl` to reload or shrink that picture.
 */
#include "ui/components/players/PlayerIconSource.h"

#include "platform/Checked.h"
#include "platform/Text.h"
#include "ui/components/players/CachedPicture.h"
#include "ui/kit/theme/Theme.h"

#include <array>

namespace kemu::ui {
namespace {

constexpr int FirstGuestId = -1001;
constexpr std::array Animals{"hippo"_L1, "giraffe"_L1,     "crocodile"_L1,     "tiger"_L1,     "elephant"_L1,
                             "lion"_L1,  "white-tiger"_L1, "pink-elephant"_L1, "black-lion"_L1};

QUrl PlaceholderOf(int playerId)
{
    // Guest ids count down: -1001 gives index 0, the hippo, and -1009 gives index 8, the black
    // lion. Id 0, which stands for no player, and -1010 both get the default icon.
    if (playerId > FirstGuestId || FirstGuestId - playerId >= std::ssize(Animals)) {
        return PlayerIconSource::DefaultImage();
    }
    return Theme::PictureUrl("animals/"_L1 + At(Animals, FirstGuestId - playerId));
}

} // namespace

PlayerIconSource::PlayerIconSource(QObject* parent) : QObject(parent), _placeholder(DefaultImage()) {}

QUrl PlayerIconSource::DefaultImage()
{
    return Theme::PictureUrl(u"default-icon"_s);
}

void PlayerIconSource::Bind(const PlayerValue& player)
{
    _player = player;
    emit playerChanged();

    const QString address = player.IsValid() ? player.Player->IconUrl : QString();
    if (address.isEmpty()) {
        Reset();
        // `Reset` puts back the default icon, so the guest's animal has to be set after it.
        SetPlaceholder(PlaceholderOf(player.PlayerId()));
    } else if (address != _iconUrl) { // A screen that reloads its player must not flicker.
        // `Reset` cancels through `_latestLoad`, so it must come before `Begin` hands out the new
        // ticket.
        Reset();
        Forget(Load(address, _latestLoad.Begin()));
    }
}

void PlayerIconSource::SetFrame(QSizeF frame)
{
    if (!_shown.Set(frame)) {
        return;
    }
    emit frameChanged();
    if (!_iconUrl.isEmpty()) {
        _shown.Refit(
            _image, [this] { Forget(Load(_iconUrl, _latestLoad.Begin())); },
            [this](QImage fitted) { SetImage(std::move(fitted)); });
    }
}

void PlayerIconSource::Show(const QImage& image)
{
    StopLoadPic();
    _iconUrl.clear();
    SetPlaceholder(DefaultImage());
    SetImage(image);
}

Task<> PlayerIconSource::Load(QString address, LatestLoad::Ticket load)
{
    const QImage image = co_await LoadCachedPicture(address, load.Token(), _shown.Pixels());
    // Also false once the layout has destroyed this object.
    if (load.IsLatest() && !image.isNull()) {
        _iconUrl = address;
        // The frame may have shrunk meanwhile.
        SetImage(_shown.Fit(image));
    }
}

} // namespace kemu::ui
