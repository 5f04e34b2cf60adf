#include "ui/components/players/PlayerIconSource.h"

#include "platform/Checked.h"
#include "platform/Text.h"
#include "storage/media/Textures.h"
#include "ui/components/players/CachedPicture.h"
#include "ui/kit/theme/Theme.h"

#include <QGuiApplication>

#include <array>

namespace kemu::ui {
namespace {

constexpr int FirstGuestId = -1001;
constexpr std::array Animals{"hippo"_L1, "giraffe"_L1,     "crocodile"_L1,     "tiger"_L1,     "elephant"_L1,
                             "lion"_L1,  "white-tiger"_L1, "pink-elephant"_L1, "black-lion"_L1};

QUrl PlaceholderOf(int playerId)
{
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
        SetPlaceholder(PlaceholderOf(player.PlayerId()));
    } else if (address != _iconUrl) { // A screen that reloads its player must not flicker.
        Reset();
        Forget(Load(address, _latestLoad.Begin()));
    }
}

void PlayerIconSource::SetFrame(QSizeF frame)
{
    if (frame == _frame) {
        return;
    }
    _frame = frame;
    emit frameChanged();

    const QSize needed = PixelFrame();
    if (storage::CoveringSize(_image.size(), needed) != _image.size()) {
        SetImage(storage::ReduceTexture(_image, needed));
    } else if (!_iconUrl.isEmpty() &&
               (_image.width() < needed.width() || _image.height() < needed.height())) {
        // Grown beyond what was kept: read the cache again, and show the smaller picture meanwhile.
        Forget(Load(_iconUrl, _latestLoad.Begin()));
    }
}

void PlayerIconSource::Show(const QImage& image)
{
    StopLoadPic();
    _iconUrl.clear();
    SetPlaceholder(DefaultImage());
    SetImage(storage::ReduceTexture(image, PixelFrame()));
}

Task<> PlayerIconSource::Load(QString address, LatestLoad::Ticket load)
{
    const QImage image = co_await LoadCachedPicture(address, load.Token(), PixelFrame());
    // Also false once the layout has destroyed this object.
    if (load.IsLatest() && !image.isNull()) {
        _iconUrl = address;
        // The frame may have shrunk meanwhile.
        SetImage(storage::ReduceTexture(image, PixelFrame()));
    }
}

QSize PlayerIconSource::PixelFrame() const
{
    const QSizeF frame = _frame.isEmpty() ? QSizeF(Theme::PortraitSize, Theme::PortraitSize) : _frame;
    return (frame * qGuiApp->devicePixelRatio()).toSize();
}

} // namespace kemu::ui
