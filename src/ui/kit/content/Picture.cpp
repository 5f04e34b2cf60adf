/*
 * Scales, cuts and rounds a picture in software and shows it as one texture. A changed property,
 * size or window asks for a polish; `updatePolish` renders into `_rendered`, and `updatePaintNode`
 * then moves that into the node. An empty `_rendered` means there is nothing new to upload, while
 * a null image in it means there is nothing to show. Pictures from `source` are kept in the pixmap
 * cache, those from `image` are not.
 */
#include "ui/kit/content/Picture.h"

#include "platform/Text.h"

#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>
#include <QQmlFile>
#include <QQmlInfo>
#include <QQuickWindow>
#include <QSGImageNode>

namespace kemu::ui {
namespace {

/// Cuts before it scales, so that a picture of an extreme shape never grows beyond the frame.
QImage FitInto(const QImage& image, QSize frame, bool crop)
{
    if (!crop) {
        return image.scaled(frame, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    // The largest centred part that has the frame's shape: an image of 400 by 200 in a frame of
    // 100 by 100 is cut to 200 by 200, starting at x = 100. An extreme shape could round a side to
    // 0, hence the minimum of one pixel.
    const QSize cut = frame.scaled(image.size(), Qt::KeepAspectRatio).expandedTo({1, 1});
    const QPoint corner((image.width() - cut.width()) / 2, (image.height() - cut.height()) / 2);
    return image.copy({corner, cut}).scaled(frame, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage Framed(const QImage& image, QSize frame, qreal radius, bool crop)
{
    QImage fitted = FitInto(image, frame, crop);
    // From here on all sizes are in pixels; a ratio kept from the source would change the scale at
    // which the brush draws.
    fitted.setDevicePixelRatio(1);
    if (radius <= 0 && fitted.size() == frame) {
        return std::move(fitted).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    QImage framed(frame, QImage::Format_ARGB32_Premultiplied);
    framed.fill(Qt::transparent);
    QPainter painter(&framed);
    painter.setRenderHint(QPainter::Antialiasing);
    // The brush starts at the painter's origin, so moving the origin centres the shape and its
    // picture together.
    painter.translate(QPoint((frame.width() - fitted.width()) / 2, (frame.height() - fitted.height()) / 2));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fitted);
    painter.drawRoundedRect(fitted.rect(), radius, radius);
    return framed;
}

QImage Read(const QUrl& source, QSize frame)
{
    QImageReader reader(QQmlFile::urlToLocalFileOrQrc(source));
    // Vector pictures are drawn at the size needed instead of being enlarged later. Expanding
    // covers the frame both ways, so a crop needn't stretch them.
    if (reader.format() == "svg") {
        reader.setScaledSize(reader.size().scaled(frame, Qt::KeepAspectRatioByExpanding));
    }
    return reader.read();
}

} // namespace

Picture::Picture(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    for (const auto changed :
         {&Picture::imageChanged, &Picture::sourceChanged, &Picture::radiusChanged, &Picture::cropChanged}) {
        connect(this, changed, this, &QQuickItem::polish);
    }
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::polish);
    connect(this, &QQuickItem::heightChanged, this, &QQuickItem::polish);
    // The pixel ratio belongs to the window, so another window may need another rendering.
    connect(this, &QQuickItem::windowChanged, this, &QQuickItem::polish);
}

void Picture::updatePolish()
{
    const qreal pixelRatio = window()->effectiveDevicePixelRatio();
    const QSize pixels = (size() * pixelRatio).toSize();
    _rendered = pixels.isEmpty() ? QImage() : Render(pixels, pixelRatio);
    update();
}

QImage Picture::Render(QSize pixels, qreal pixelRatio) const
{
    const qreal radius = _radius * pixelRatio;
    if (!_image.isNull()) {
        return Framed(_image, pixels, radius, _crop);
    }
    if (_source.isEmpty()) {
        return {};
    }

    // Every row of a list starts with the same default icon.
    const QString key =
        u"Picture %1x%2 %3 %4 "_s.arg(pixels.width()).arg(pixels.height()).arg(radius).arg(_crop) +
        _source.toString();
    QPixmap cached;
    if (!QPixmapCache::find(key, &cached)) {
        const QImage read = Read(_source, pixels);
        // A failure isn't cached, so the next polish tries the file again.
        if (read.isNull()) {
            qmlWarning(this) << "Cannot read the picture " << _source.toString();
            return {};
        }
        cached = QPixmap::fromImage(Framed(read, pixels, radius, _crop));
        QPixmapCache::insert(key, cached);
    }
    return cached.toImage();
}

QSGNode* Picture::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    // With a threaded renderer this runs on the render thread while the GUI thread waits, so
    // members can be read here, but a polish has to be queued.
    if (!_rendered) {
        if (oldNode == nullptr) {
            // The scene graph let go of the texture: make the picture again.
            QMetaObject::invokeMethod(this, &QQuickItem::polish, Qt::QueuedConnection);
        }
        return oldNode;
    }
    // Taken out, so that the item lets go of the pixels and a later paint without a polish keeps
    // its node.
    const QImage rendered = *std::exchange(_rendered, std::nullopt);
    if (rendered.isNull()) {
        delete oldNode;
        return nullptr;
    }
    auto* node = oldNode != nullptr ? static_cast<QSGImageNode*>(oldNode) : window()->createImageNode();
    // A texture of its own: the shared atlas is sized by the screen, megabytes for the few small pictures
    // that a screen shows.
    node->setTexture(window()->createTextureFromImage(rendered));
    // The node then deletes its texture when it gets the next one or is deleted itself; otherwise
    // each rendering would leak one.
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    // The source is in pixels, the target in item units: at a ratio of 2, 200 pixels cover 100
    // units.
    node->setSourceRect(rendered.rect());
    node->setRect(boundingRect());
    return node;
}

} // namespace kemu::ui
