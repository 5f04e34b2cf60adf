#pragma once

#include "platform/Task.h"
#include "ui/components/pictures/ShownFrame.h"
#include "ui/navigation/viewmodel/LatestLoad.h"
#include "ui/navigation/viewmodel/ViewModel.h"

#include <QImage>

namespace kemu::ui {

/// Finds the picture of a `NewsImage`. Binding clears it, and only the latest load may set it.
class NewsImageSource : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString address READ Address WRITE Bind NOTIFY addressChanged FINAL)
    // Null until it has been loaded, and for good when it cannot be.
    KEMU_PROPERTY(QImage, image, Image)
    Q_PROPERTY(bool loaded READ IsLoaded NOTIFY imageChanged FINAL)
    /// The size that the picture is shown at, in logical pixels; empty while it is not known. `image` is
    /// kept no larger than covers it.
    Q_PROPERTY(QSizeF frame READ Frame WRITE SetFrame NOTIFY frameChanged FINAL)

public:
    using QObject::QObject;

    bool IsLoaded() const { return !_image.isNull(); }
    QString Address() const { return _address; }
    /// An empty address only clears.
    void Bind(const QString& address);
    QSizeF Frame() const { return _shown.Get(); }
    void SetFrame(QSizeF frame);

    Q_INVOKABLE void Reset() { SetImage({}); }
    Q_INVOKABLE void StopLoadPic() { _latestLoad.Cancel(); }

signals:
    void addressChanged();
    void frameChanged();

private:
    Task<> Load(LatestLoad::Ticket load);

    QString _address;
    ShownFrame _shown;
    LatestLoad _latestLoad;
};

} // namespace kemu::ui
