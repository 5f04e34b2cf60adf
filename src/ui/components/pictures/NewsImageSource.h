#pragma once

#include "platform/Task.h"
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

public:
    using QObject::QObject;

    bool IsLoaded() const { return !_image.isNull(); }
    QString Address() const { return _address; }
    /// An empty address only clears.
    void Bind(const QString& address);

    Q_INVOKABLE void Reset() { SetImage({}); }
    Q_INVOKABLE void StopLoadPic() { _latestLoad.Cancel(); }

signals:
    void addressChanged();

private:
    Task<> Load(LatestLoad::Ticket load);

    QString _address;
    LatestLoad _latestLoad;
};

} // namespace kemu::ui
