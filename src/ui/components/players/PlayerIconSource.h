#pragma once

#include "platform/Task.h"
#include "ui/components/pictures/ShownFrame.h"
#include "ui/components/players/PlayerValue.h"
#include "ui/kit/theme/Theme.h"
#include "ui/navigation/viewmodel/LatestLoad.h"
#include "ui/navigation/viewmodel/ViewModel.h"

#include <QUrl>

namespace kemu::ui {

/// Finds the picture of a `PlayerIcon`. Binding clears it, and only the latest load may set it.
class PlayerIconSource : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kemu::ui::PlayerValue player READ Player WRITE Bind NOTIFY playerChanged FINAL)
    // Null until it has been loaded, and for good when it cannot be.
    KEMU_PROPERTY(QImage, image, Image)
    // Stands in for `image`: a guest's animal, or the default icon.
    KEMU_PROPERTY(QUrl, placeholder, Placeholder)
    /// The size that the icon is shown at, in logical pixels; empty while it is not known. A loaded `image`
    /// is kept no larger than covers it, or else the largest size that the app shows an icon at.
    Q_PROPERTY(QSizeF frame READ Frame WRITE SetFrame NOTIFY frameChanged FINAL)

public:
    explicit PlayerIconSource(QObject* parent = nullptr);

    static QUrl DefaultImage();

    PlayerValue Player() const { return _player; }
    void Bind(const PlayerValue& player);
    QSizeF Frame() const { return _shown.Get(); }
    void SetFrame(QSizeF frame);

    /// Shows `image`, or the default icon when it is null, in place of whatever is shown or loading.
    void Show(const QImage& image);
    Q_INVOKABLE void Reset() { Show({}); }
    Q_INVOKABLE void StopLoadPic() { _latestLoad.Cancel(); }

signals:
    void playerChanged();
    void frameChanged();

private:
    Task<> Load(QString address, LatestLoad::Ticket load);

    PlayerValue _player;
    /// The address that `_image` came from, if it came from one.
    QString _iconUrl;
    ShownFrame _shown{QSizeF(Theme::PortraitSize, Theme::PortraitSize)};
    LatestLoad _latestLoad;
};

} // namespace kemu::ui
