#pragma once

#include <QFont>
#include <QString>

#include <vector>

namespace kemu::ui {

/// A run of whole lines of a message, drawn as a text of its own.
struct MessageTextPiece
{
    /// In UTF-16 units of the text as drawn. A piece that another follows leaves out the line break that ends
    /// it, which would otherwise draw an empty line of its own.
    int Start = 0;
    int Length = 0;
    /// As its text item draws it, marks and all.
    float Height = 0;
    /// What its text item draws: its part of the text, each line that runs against the message's direction or
    /// holds a letter that does isolated in the direction of its own first letter, and led by a mark of the
    /// message's direction where the piece would take another.
    QString Text;
};

/// How a message's text is drawn at a width: its widest line, and its lines in pieces of a few lines each, so
/// that no text item ever holds more than a few lines however long the message is.
struct MessageText
{
    /// The message with each of its line breaks made a "\n", and a zero-width space wherever a cluster wider
    /// than a line breaks: a text item breaks only between clusters.
    QString Text;
    /// The direction of the whole message, from its first letter, which each piece keeps.
    bool RightToLeft = false;
    float Width = 0;
    std::vector<MessageTextPiece> Pieces;
};

/// The text with one "\n" for each line break that a sender may write: "\r\n", a lone "\r", the line and
/// paragraph separators, the next-line control, and the vertical tab and form feed.
QString WithPlainBreaks(const QString& text);

/// Lays `text` out as a plain, wrapped text item draws it with `font` in lines of at most `width`, once its
/// breaks are plain: the item turns "\n" into a line separator, at which it breaks as well as where a line is
/// full.
MessageText LayOutMessageText(const QString& text, const QFont& font, qreal width, int linesPerPiece);

} // namespace kemu::ui
