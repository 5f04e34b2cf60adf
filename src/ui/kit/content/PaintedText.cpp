#include "ui/kit/content/PaintedText.h"

#include <QPainter>

namespace kemu::ui {

void Paint(QPainter& painter, const PaintedText& text)
{
    painter.setFont(text.Font);
    painter.setPen(text.Color);
    painter.drawText(text.Box, static_cast<int>(text.Alignment), text.Text);
}

PaintsTexts::~PaintsTexts() = default;

} // namespace kemu::ui
