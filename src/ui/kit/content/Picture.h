#pragma once

#include <QImage>
#include <QQuickItem>
#include <QUrl>

#include <optional>

namespace kemu::ui {

/// Describes QImage to qmllint, which otherwise rejects every property of that type.
struct ImageValueType
{
    Q_GADGET
    QML_FOREIGN(QImage)
    QML_ANONYMOUS
};

/// A picture with rounded corners, on every renderer. It is scaled and cut once, at the size it is shown in,
/// and only its texture keeps that: it is made again from `image` or `source` when needed.
class Picture : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    /// Shown in preference to `source`.
    Q_PROPERTY(QImage image MEMBER _image NOTIFY imageChanged)
    /// An embedded or a local file. Nothing is ever fetched from the network.
    Q_PROPERTY(QUrl source MEMBER _source NOTIFY sourceChanged)
    Q_PROPERTY(qreal radius MEMBER _radius NOTIFY radiusChanged)
    /// True fills the item and cuts off what overhangs; false shows the whole picture.
    Q_PROPERTY(bool crop MEMBER _crop NOTIFY cropChanged)

public:
    explicit Picture(QQuickItem* parent = nullptr);

signals:
    void imageChanged();
    void sourceChanged();
    void radiusChanged();
    void cropChanged();

protected:
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;

private:
    [[nodiscard]] QImage Render(QSize pixels, qreal pixelRatio) const;

    QImage _image;
    QUrl _source;
    qreal _radius = 0;
    bool _crop = true;
    /// Made by the last polish and not yet handed to a texture; a null picture shows nothing.
    std::optional<QImage> _rendered;
};

} // namespace kemu::ui
