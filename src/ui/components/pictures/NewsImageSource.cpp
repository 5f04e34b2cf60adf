/*
 * Loads the picture of an address and fits it to the shown frame. Bind and SetFrame both start
 * loads through _latestLoad, so a load that has been overtaken cannot replace the picture of a
 * newer one.
 */
#include "ui/components/pictures/NewsImageSource.h"

#include "ui/components/players/CachedPicture.h"

namespace kemu::ui {

void NewsImageSource::Bind(const QString& address)
{
    StopLoadPic();
    Reset();
    _address = address;
    emit addressChanged();
    if (!address.isEmpty()) {
        Forget(Load(_latestLoad.Begin()));
    }
}

void NewsImageSource::SetFrame(QSizeF frame)
{
    if (!_shown.Set(frame)) {
        return;
    }
    emit frameChanged();
    // Without a picture there is nothing to refit; a running load fits its result to the frame
    // that holds when it ends.
    if (!_image.isNull()) {
        _shown.Refit(
            _image, [this] { Forget(Load(_latestLoad.Begin())); },
            [this](QImage fitted) { SetImage(std::move(fitted)); });
    }
}

Task<> NewsImageSource::Load(LatestLoad::Ticket load)
{
    const QImage image = co_await LoadCachedPicture(_address, load.Token(), _shown.Pixels());
    // Also false once the layout has destroyed this object.
    if (load.IsLatest()) {
        // The frame may have shrunk meanwhile.
        SetImage(_shown.Fit(image));
    }
}

} // namespace kemu::ui
