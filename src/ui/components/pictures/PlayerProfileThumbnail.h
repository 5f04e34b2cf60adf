#pragma once

#include "domain/player/PlayerProfile.h"
#include "platform/Task.h"
#include "ui/components/pictures/ShownFrame.h"
#include "ui/navigation/viewmodel/LatestLoad.h"
#include "ui/navigation/viewmodel/ViewModel.h"

#include <QUrl>

namespace kemu::ui {

/// The picture behind a profile. `PlayerProfileThumbnailView` draws it.
class PlayerProfileThumbnail : public kemu::ui::ViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its screen owns it.")
    KEMU_PROPERTY(QImage, image, Image)
    // Stands in once it is known that there will be no `image`; empty until then.
    KEMU_PROPERTY(QUrl, defaultImage, DefaultImage)
    Q_PROPERTY(float defaultAlpha MEMBER DefaultAlpha CONSTANT FINAL)
    /// The size that the picture is shown at, in logical pixels; empty while it is not known. A loaded
    /// `image` is kept no larger than covers it.
    Q_PROPERTY(QSizeF frame READ Frame WRITE SetFrame NOTIFY frameChanged FINAL)

public:
    /// Faint enough for text to be read over any picture.
    static constexpr float DefaultAlpha = 80.0F / 255;

    /// Shows the picture that the profile holds, or else loads the one at its address.
    void Bind(const domain::PlayerProfile& profile);
    /// Shows nothing, and ends a running load.
    void Reset();
    QSizeF Frame() const { return _shown.Get(); }
    void SetFrame(QSizeF frame);

signals:
    void frameChanged();

private:
    Task<> Load(QString address);
    void Show(const QImage& image);

    /// The address that `_image` was loaded from, if it was.
    QString _address;
    ShownFrame _shown;
    LatestLoad _latestLoad;
};

} // namespace kemu::ui
