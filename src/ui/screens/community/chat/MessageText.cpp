#include "ui/screens/community/chat/MessageText.h"

#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace kemu::ui {

MessageText LayOutMessageText(const QString& text, const QFont& font, qreal width, int linesPerPiece)
{
    QString drawn = text;
    drawn.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(drawn, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);

    MessageText laidOut;
    qreal widest = 0;
    qreal pieceHeight = 0;
    int pieceStart = 0;
    int pieceLines = 0;
    const auto endPiece = [&](int end) {
        laidOut.Pieces.push_back({.Start = pieceStart,
                                  .Length = end - pieceStart,
                                  .Height = static_cast<float>(std::ceil(pieceHeight))});
        pieceStart = end;
        pieceHeight = 0;
        pieceLines = 0;
    };
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        pieceHeight += line.height();
        widest = std::max(widest, line.naturalTextWidth());
        if (++pieceLines == std::max(linesPerPiece, 1)) {
            endPiece(line.textStart() + line.textLength());
        }
    }
    layout.endLayout();
    if (pieceLines > 0 || laidOut.Pieces.empty()) {
        endPiece(static_cast<int>(text.size()));
    }
    // A piece ends at a full line or at a break. When the text goes on, the break belongs to neither piece.
    for (std::size_t index = 0; index + 1 < laidOut.Pieces.size(); ++index) {
        MessageTextPiece& piece = laidOut.Pieces[index];
        if (piece.Length > 0 && text[piece.Start + piece.Length - 1] == u'\n') {
            --piece.Length;
        }
    }
    laidOut.Width = static_cast<float>(std::min(std::ceil(widest), width));
    return laidOut;
}

} // namespace kemu::ui
