#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

namespace kemu::ui {

/// One text that a painted item draws: what, in which font and colour, and where.
struct PaintedText
{
    QString Text;
    /// Its pixel size and weight are the ones drawn.
    QFont Font;
    /// In the item's coordinates. The text is aligned in it by `Alignment`, and may not reach beyond it.
    QRectF Box;
    QColor Color;
    Qt::Alignment Alignment = Qt::AlignCenter;
};

/// Draws one text as it is described.
void Paint(QPainter& painter, const PaintedText& text);

/// A painted item that draws texts names them, so that what checks a screen's texts sees these too. The
/// item draws what it names, from the same layout.
class PaintsTexts
{
public:
    PaintsTexts() = default;
    PaintsTexts(const PaintsTexts&) = default;
    PaintsTexts(PaintsTexts&&) = default;
    PaintsTexts& operator=(const PaintsTexts&) = default;
    PaintsTexts& operator=(PaintsTexts&&) = default;
    virtual ~PaintsTexts();

    /// The texts as the next paint draws them.
    virtual std::vector<PaintedText> PaintedTexts() const = 0;
};

} // namespace kemu::ui
