/*
 * Draws the board in two stages. `updatePolish` turns the item's size, the look and the typeface
 * into paths and placed numbers, and `paint` only fills and strokes what is stored, reading the
 * colours from the board at that moment. A change of look, size or language therefore asks for a
 * polish, which ends in a repaint, while a change of colour asks for the repaint alone. The paths
 * lie in the order of `Board::Index`, so one index serves the path, its shade and its colour.
 */
#include "ui/screens/playdata/board/DartBoard.h"

#include "foundation/localization/LocalizationSettings.h"
#include "ui/kit/theme/Theme.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kemu::ui {
namespace {

/// The numbers as they lie around the board, clockwise from the top.
constexpr std::array<int, Board::Numbers> Numbers = {20, 1,  18, 4,  13, 6,  10, 15, 2,  17,
                                                     3,  19, 7,  16, 8,  11, 14, 9,  12, 5};
constexpr qreal DegreesPerNumber = 360.0 / Board::Numbers;
/// The double ring's outer edge, as a fraction of half the item; the numbers lie around it.
constexpr qreal BoardPerHalf = 0.84;
constexpr qreal NumberSizePerHalf = 0.09;

/// Radii as fractions of the outer edge of the double ring.
struct Radii
{
    qreal InnerBull;
    qreal OuterBull;
    qreal TrebleFrom;
    qreal TrebleTo;
    qreal DoubleFrom;
};

// The 13.2-inch board has a wider treble ring set further out, and a smaller bull.
constexpr Radii Radii155{0.06, 0.15, 0.5, 0.58, 0.88};
constexpr Radii Radii132{0.05, 0.125, 0.55, 0.65, 0.89};

// Gives the steps clockwise from the top: 20 is at 0 and 6 at 5, a quarter turn on. A number that
// is not in the table would give 20, one past the last position.
int PositionOf(int number)
{
    return static_cast<int>(std::ranges::find(Numbers, number) - Numbers.begin());
}

QRectF Circle(QPointF centre, qreal radius)
{
    return {centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius};
}

/// The ring between two radii over one number's angle. QPainter turns anticlockwise from three o'clock.
QPainterPath Sector(QPointF centre, qreal inner, qreal outer, int position)
{
    // The half step centres the sector on its number: position 0 starts at 99 degrees and sweeps
    // clockwise to 81, with the top at 90 in the middle.
    const qreal from = 90 - (position - 0.5) * DegreesPerNumber;
    QPainterPath path;
    path.arcMoveTo(Circle(centre, outer), from);
    path.arcTo(Circle(centre, outer), from, -DegreesPerNumber);
    // The inner arc runs back the opposite way, so the outline goes round the piece instead of
    // crossing itself. `arcTo` adds the straight side that leads to it, and closing the path adds
    // the other.
    path.arcTo(Circle(centre, inner), from - DegreesPerNumber, DegreesPerNumber);
    path.closeSubpath();
    return path;
}

QPainterPath Disc(QPointF centre, qreal radius)
{
    QPainterPath path;
    path.addEllipse(Circle(centre, radius));
    return path;
}

/// Alternate numbers and their rings change shade, as on a real board; the outer bull is light.
bool IsLight(int index)
{
    if (index >= Board::BullIndex) {
        return index == Board::BullIndex;
    }
    const int ring = index % Board::RingCount;
    const bool isSingle = ring == Board::SingleIn || ring == Board::SingleOut;
    // Undoes `Board::Index` to find the number: 77 / 4 + 1 = 20. At position 0, the 20 has light
    // singles with a dark treble and double; the 1 beside it has the reverse.
    return (PositionOf(index / Board::RingCount + 1) % 2 == 0) == isSingle;
}

} // namespace

DartBoard::DartBoard(QQuickItem* parent)
    : QQuickPaintedItem(parent)
    , _localeChanged(LocalizationSettings::SelectedLocaleChanged().Subscribe([this] { polish(); }))
{
    setAntialiasing(true);
    setImplicitSize(280, 280);
    // Several polish requests before a frame lead to one layout, so look, size and language may
    // change together at little cost.
    connect(this, &DartBoard::lookChanged, this, &QQuickItem::polish);
    polish();
}

void DartBoard::SetBoard(Board* board)
{
    if (_board == board) {
        return;
    }
    // The former board must stop causing repaints here before the handle is overwritten, as the
    // handle is the only way to end that one connection.
    disconnect(_colorsChanged);
    _board = board;
    if (board != nullptr) {
        _colorsChanged = connect(board, &Board::colorsChanged, this, [this] { update(); });
    }
    update();
    emit boardChanged();
}

void DartBoard::SetLook(Look look)
{
    if (_look != look) {
        _look = look;
        emit lookChanged();
    }
}

void DartBoard::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // The layout uses the item's own coordinates, so a mere move leaves it valid.
    if (newGeometry.size() != oldGeometry.size()) {
        polish();
    }
}

void DartBoard::updatePolish()
{
    const QPointF centre = boundingRect().center();
    const qreal half = std::min(width(), height()) / 2;
    const qreal edge = half * BoardPerHalf;
    const Radii& r = _look == Inch132 ? Radii132 : Radii155;

    _face = Disc(centre, half);
    for (int number = 1; number <= Board::Numbers; ++number) {
        const int position = PositionOf(number);
        const auto at = [&](Board::Ring ring) -> QPainterPath& {
            return _segments.at(static_cast<std::size_t>(Board::Index(number, ring)));
        };
        at(Board::Triple) = Sector(centre, r.TrebleFrom * edge, r.TrebleTo * edge, position);
        at(Board::Double) = Sector(centre, r.DoubleFrom * edge, edge, position);
        at(Board::SingleIn) = Sector(centre, r.OuterBull * edge, r.TrebleFrom * edge, position);
        at(Board::SingleOut) = Sector(centre, r.TrebleTo * edge, r.DoubleFrom * edge, position);
    }
    // The inner disc is cut out, so that a colour set on the outer bull does not also fill the
    // inner one.
    _segments.at(Board::BullIndex) = Disc(centre, r.OuterBull * edge) - Disc(centre, r.InnerBull * edge);
    _segments.at(Board::DBullIndex) = Disc(centre, r.InnerBull * edge);

    // At the implicit size of 280, half is 140 and the size is 12.6, rounded to 13, unless the
    // theme's minimum is larger.
    const int size =
        std::max(Theme::SizeFittedMinimum, static_cast<int>(std::lround(half * NumberSizePerHalf)));
    const QFont font = Theme::CurrentTypeface().Font(size, QFont::DemiBold);
    const QFontMetricsF metrics(font);
    // Midway between the double ring and the rim: for a half of 140 the edge is 117.6, so the
    // numbers are centred at 128.8.
    const qreal distance = (edge + half) / 2;
    _numbers.clear();
    for (std::size_t position = 0; position < Numbers.size(); ++position) {
        const qreal radians = static_cast<qreal>(position) * DegreesPerNumber * M_PI / 180;
        const QString text = QString::number(Numbers.at(position));
        QRectF box(0, 0, metrics.horizontalAdvance(text), metrics.height());
        // Angles run clockwise from the top and y grows downwards, hence sine for x and minus
        // cosine for y: position 5 is at 90 degrees and lands on the right.
        box.moveCenter(centre + QPointF(distance * std::sin(radians), -distance * std::cos(radians)));
        _numbers.push_back({text, font, box, Theme::TextSecondary});
    }
    update();
}

void DartBoard::paint(QPainter* painter)
{
    painter->setPen(Qt::NoPen);
    painter->setBrush(Theme::Card);
    painter->drawPath(_face);

    const QPen outline(Theme::Line, 1);
    for (std::size_t index = 0; index < _segments.size(); ++index) {
        const QPainterPath& segment = _segments.at(index);
        painter->setPen(outline);
        painter->setBrush(IsLight(static_cast<int>(index))
                              ? Palette::Color(Palette::Entry::BoardLightSegmentColor)
                              : Palette::Color(Palette::Entry::BoardDarkSegmentColor));
        painter->drawPath(segment);
        // The colour goes over the base shade, so a translucent one tints it. Without a board the
        // invalid colour leaves the plain drawing.
        if (const QColor colour = _board != nullptr ? _board->ColorAt(static_cast<int>(index)) : QColor();
            colour.isValid() && colour.alpha() > 0) {
            painter->fillPath(segment, colour);
        }
    }

    for (const PaintedText& number : _numbers) {
        Paint(*painter, number);
    }
}

} // namespace kemu::ui
