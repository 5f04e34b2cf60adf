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

Task<> NewsImageSource::Load(LatestLoad::Ticket load)
{
    const QImage image = co_await LoadCachedPicture(_address, load.Token());
    // Also false once the layout has destroyed this object.
    if (load.IsLatest()) {
        SetImage(image);
    }
}

} // namespace kemu::ui
