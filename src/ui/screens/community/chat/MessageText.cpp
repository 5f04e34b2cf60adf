#include "ui/screens/community/chat/MessageText.h"

#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace kemu::ui {

namespace {

bool IsBreak(QChar character)
{
    switch (character.unicode()) {
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case 0x0085:
    case QChar::LineSeparator:
    case QChar::ParagraphSeparator:
        return true;
    default:
        return false;
    }
}

/// Whether a letter or digit of `text` runs against the message's way.
bool RunsAgainst(const QString& text, bool rightToLeft)
{
    return std::ranges::any_of(text, [rightToLeft](QChar character) {
        switch (character.direction()) {
        case QChar::DirL:
            return rightToLeft;
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirAN:
            return !rightToLeft;
        default:
            return false;
        }
    });
}

QString PieceText(const QString& text, int start, int length, bool rightToLeft)
{
    const QString piece = text.mid(start, length);
    if (piece.isRightToLeft() == rightToLeft && !RunsAgainst(piece, rightToLeft)) {
        return piece;
    }
    // A text takes its direction from its first letter, and its lines are one paragraph: a full stop at the
    // end of a line takes the way of the letters around it, those of the next line included. A mark of the
    // message's way at the start of each line sets the piece's way and keeps every line to it, so that
    // identical lines are drawn identically.
    const QChar mark = rightToLeft ? QChar(0x200F) : QChar(0x200E);
    QString marked = mark + piece;
    marked.replace(u'\n', QString(u'\n') + mark);
    return marked;
}

} // namespace

QString WithPlainBreaks(const QString& text)
{
    if (std::ranges::none_of(text,
                             [](QChar character) { return character != u'\n' && IsBreak(character); })) {
        return text;
    }
    QString plain;
    plain.reserve(text.size());
    for (qsizetype index = 0; index < text.size(); ++index) {
        const QChar character = text[index];
        if (character == u'\r' && index + 1 < text.size() && text[index + 1] == u'\n') {
            continue;
        }
        plain += IsBreak(character) ? QChar(u'\n') : character;
    }
    return plain;
}

MessageText LayOutMessageText(const QString& text, const QFont& font, qreal width, int linesPerPiece)
{
    MessageText laidOut{.Text = WithPlainBreaks(text)};
    laidOut.RightToLeft = laidOut.Text.isRightToLeft();
    QString drawn = laidOut.Text;
    drawn.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(drawn, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);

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
        endPiece(static_cast<int>(laidOut.Text.size()));
    }
    for (std::size_t index = 0; index < laidOut.Pieces.size(); ++index) {
        MessageTextPiece& piece = laidOut.Pieces[index];
        // A piece ends at a full line or at a break. When the text goes on, the break belongs to neither
        // piece.
        if (index + 1 < laidOut.Pieces.size() && piece.Length > 0 &&
            laidOut.Text[piece.Start + piece.Length - 1] == u'\n') {
            --piece.Length;
        }
        piece.Text = PieceText(laidOut.Text, piece.Start, piece.Length, laidOut.RightToLeft);
    }
    laidOut.Width = static_cast<float>(std::min(std::ceil(widest), width));
    return laidOut;
}

} // namespace kemu::ui
