#pragma once

#include "ui/navigation/viewmodel/ViewModel.h"

#include <QImage>

namespace kemu::ui {

/// A thumbnail with a play button, and the address of what the button plays.
class ContentsPreview : public kemu::ui::ViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its screen owns it.")
    KEMU_PROPERTY(QImage, thumbnail, ThumbnailImage)
    Q_PROPERTY(bool hasVideo READ HasVideo NOTIFY hasVideoChanged FINAL)

public:
    virtual void SetVideo(const QString& address) { Remember(address); }
    /// Forgets the address; what is already playing goes on.
    void VideoReset() { Remember({}); }
    bool HasVideo() const { return !_contentsUrl.isEmpty(); }

    void SetThumbnail(QImage thumbnail) { SetThumbnailImage(std::move(thumbnail)); }

    /// Does nothing without an address.
    Q_INVOKABLE virtual void Play() = 0;

signals:
    void hasVideoChanged();

protected:
    ContentsPreview() = default;

    const QString& ContentsUrl() const { return _contentsUrl; }

private:
    void Remember(QString address)
    {
        _contentsUrl = std::move(address);
        emit hasVideoChanged();
    }

    QString _contentsUrl;
};

} // namespace kemu::ui
