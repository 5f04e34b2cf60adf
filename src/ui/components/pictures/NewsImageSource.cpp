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
    if (_image.isNull()) {
        return;
    }
    if (_shown.Outgrows(_image)) {
        // Read the cache again, and show the smaller picture meanwhile.
        Forget(Load(_latestLoad.Begin()));
    } else {
        SetImage(_shown.Fit(_image));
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
