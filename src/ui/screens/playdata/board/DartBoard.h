#pragma once

#include "platform/Event.h"
#include "ui/kit/content/PaintedText.h"
#include "ui/screens/playdata/board/Board.h"

#include <QPainterPath>
#include <QPointer>
#include <QQuickPaintedItem>

#include <array>

namespace kemu::ui {

/// A dartboard whose 82 segments take the colours of `board`, over a plain drawing of the board, with the
/// numbers around it. The two looks have the ring proportions of the two board sizes. Repaints whenever the
/// colours, the look or the size change.
class DartBoard : public QQuickPaintedItem, public PaintsTexts
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kemu::ui::Board* board READ GetBoard WRITE SetBoard NOTIFY boardChanged REQUIRED FINAL)
    Q_PROPERTY(Look look READ GetLook WRITE SetLook NOTIFY lookChanged FINAL)

public:
    enum Look
    {
        Inch155,
        Inch132,
    };
    Q_ENUM(Look)

    explicit DartBoard(QQuickItem* parent = nullptr);

    Board* GetBoard() const { return _board; }
    void SetBoard(Board* board);
    Look GetLook() const { return _look; }
    void SetLook(Look look);

    void paint(QPainter* painter) override;
    /// The numbers around the board.
    std::vector<PaintedText> PaintedTexts() const override { return _numbers; }

signals:
    void boardChanged();
    void lookChanged();

private:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;

    QPointer<Board> _board;
    QMetaObject::Connection _colorsChanged;
    Look _look = Inch155;
    Subscription _localeChanged;

    // Laid out on the main thread, at each change of look, size or language: painting may happen on another.
    std::array<QPainterPath, Board::SegmentCount> _segments;
    QPainterPath _face;
    std::vector<PaintedText> _numbers;
};

} // namespace kemu::ui
