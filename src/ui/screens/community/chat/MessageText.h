#pragma once

#include <QFont>
#include <QString>

#include <vector>

namespace kemu::ui {

/// A run of whole lines of a message, drawn as a text of its own.
struct MessageTextPiece
{
    /// In UTF-16 units of the message. A piece that another follows leaves out the line break that ends it,
    /// which would otherwise draw an empty line of its own.
    int Start = 0;
    int Length = 0;
    float Height = 0;
};

/// How a message's text is drawn at a width: its widest line, and its lines in pieces of a few lines each, so
/// that no text item ever holds more than a few lines however long the message is.
struct MessageText
{
    float Width = 0;
    std::vector<MessageTextPiece> Pieces;
};

/// Lays `text` out as a plain, wrapped text item draws it with `font` in lines of at most `width`: it breaks
/// at "\n", which the item turns into a line separator, as well as where a line is full.
MessageText LayOutMessageText(const QString& text, const QFont& font, qreal width, int linesPerPiece);

} // namespace kemu::ui
