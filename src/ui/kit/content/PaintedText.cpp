#include "ui/kit/content/PaintedText.h"

#include <QPainter>

namespace kemu::ui {

void Paint(QPainter& painter, const PaintedText& text)
{
    // A font set anew is looked up anew when it draws, even where it is the font that drew the text before.
    if (painter.font() != text.Font) {
        painter.setFont(text.Font);
    }
    painter.setPen(text.Color);
    painter.drawText(text.Box, static_cast<int>(text.Alignment), text.Text);
}

PaintsTexts::~PaintsTexts() = default;

} // namespace kemu::ui
