#pragma once

#include "ui/navigation/viewmodel/ViewModel.h"

#include <QColor>
#include <QVariantList>

#include <array>

namespace kemu::domain {
struct Segment;
}

namespace kemu::ui {

/// The colours of a dartboard drawing's 82 segments: for each number 1 to 20 its treble, double, inner and
/// outer single, then the outer and the inner bull. Every segment starts transparent and keeps its colour
/// until it is set again.
///
/// Draw it with `DartBoard { board: model; look: DartBoard.Inch155 }`; a screen usually takes its board from
/// `Boards::ActiveBoard()`, which follows the player's board size.
class Board : public kemu::ui::ViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// One colour per segment, at `Index(number, ring)`, then `BullIndex` and `DBullIndex`.
    Q_PROPERTY(QVariantList colors READ Colors NOTIFY colorsChanged FINAL)

public:
    /// A number's four segments, in the order of `colors`.
    enum Ring
    {
        Triple = 0,
        Double = 1,
        SingleIn = 2,
        SingleOut = 3,
    };
    Q_ENUM(Ring)

    static constexpr int Numbers = 20;
    static constexpr int RingCount = 4;
    static constexpr int BullIndex = Numbers * RingCount;
    static constexpr int DBullIndex = BullIndex + 1;
    static constexpr int SegmentCount = DBullIndex + 1;

    /// Where a number's ring lies in `colors`. Throws `ArgumentOutOfRange` for a number outside 1 to 20.
    static int Index(int number, Ring ring);

    // Each throws `ArgumentOutOfRange` for a number outside 1 to 20 and then colours nothing.
    void SetColorArea(const QColor& color, int number);
    void SetColorTriple(const QColor& color, int number) { Set(Index(number, Triple), color); }
    void SetColorDouble(const QColor& color, int number) { Set(Index(number, Double), color); }
    void SetColorSingleIn(const QColor& color, int number) { Set(Index(number, SingleIn), color); }
    void SetColorSingleOut(const QColor& color, int number) { Set(Index(number, SingleOut), color); }
    void SetColorBull(const QColor& color) { Set(BullIndex, color); }
    void SetColorDBull(const QColor& color) { Set(DBullIndex, color); }
    void SetColorAllSegments(const QColor& color);

    /// Colours the segment where a dart lands: a bull, or one ring of a number. Does nothing off the board.
    void SetColorSegment(const QColor& color, const domain::Segment& segment);

    QColor ColorAt(int index) const { return _colors.at(static_cast<std::size_t>(index)); }
    QVariantList Colors() const;

    Q_SIGNAL void colorsChanged();

private:
    void Set(int index, const QColor& color);

    std::array<QColor, SegmentCount> _colors = Transparent();

    static std::array<QColor, SegmentCount> Transparent();
};

} // namespace kemu::ui
