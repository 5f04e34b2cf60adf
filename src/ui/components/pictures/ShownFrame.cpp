#include "ui/components/pictures/ShownFrame.h"

#include "storage/media/Textures.h"

#include <QGuiApplication>

namespace kemu::ui {

bool ShownFrame::Set(QSizeF frame)
{
    if (frame == _frame) {
        return false;
    }
    _frame = frame;
    return true;
}

QSize ShownFrame::Pixels() const
{
    // The highest ratio of all screens: a window may move to any of them.
    return ((_frame.isEmpty() ? _fallback : _frame) * qGuiApp->devicePixelRatio()).toSize();
}

QImage ShownFrame::Fit(const QImage& picture) const
{
    return storage::ReduceTexture(picture, Pixels());
}

bool ShownFrame::Outgrows(const QImage& picture) const
{
    const QSize needed = Pixels();
    return !needed.isEmpty() && (picture.width() < needed.width() || picture.height() < needed.height());
}

} // namespace kemu::ui
