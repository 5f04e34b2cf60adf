#pragma once

#include "ui/kit/content/PaintedText.h"
#include "ui/kit/theme/Palette.h"

#include <QFont>
#include <QQuickPaintedItem>

namespace kemu::ui {

/// A few bold letters in the middle of the item, shaded from their top left to their bottom right corner.
class GradientText : public QQuickPaintedItem, public PaintsTexts
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER _text NOTIFY lookChanged FINAL)
    Q_PROPERTY(int size MEMBER _size NOTIFY lookChanged FINAL)
    Q_PROPERTY(kemu::ui::ColorRamp gradient MEMBER _gradient NOTIFY lookChanged FINAL)

public:
    explicit GradientText(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;
    /// The letters in the item's middle, in the gradient's first colour.
    std::vector<PaintedText> PaintedTexts() const override;

signals:
    void lookChanged();

private:
    void updatePolish() override;

    QString _text;
    int _size = 1;
    ColorRamp _gradient;
    /// Chosen on the main thread: painting may happen on another.
    QFont _font;
};

} // namespace kemu::ui
