#include "ui/screens/community/chat/MessageText.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>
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
bool RunsAgainst(QStringView text, bool rightToLeft)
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

/// The way `line` runs as a paragraph of its own: that of its first strong letter outside an isolate, or
/// `otherwise` where it has none.
bool LineRunsRightToLeft(QStringView line, bool otherwise)
{
    int isolates = 0;
    for (qsizetype index = 0; index < line.size(); ++index) {
        char32_t character = line[index].unicode();
        if (line[index].isHighSurrogate() && index + 1 < line.size() && line[index + 1].isLowSurrogate()) {
            character = QChar::surrogateToUcs4(line[index], line[index + 1]);
            ++index;
        }
        switch (QChar::direction(character)) {
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
            ++isolates;
            break;
        case QChar::DirPDI:
            isolates = std::max(isolates - 1, 0);
            break;
        case QChar::DirL:
            if (isolates == 0) {
                return false;
            }
            break;
        case QChar::DirR:
        case QChar::DirAL:
            if (isolates == 0) {
                return true;
            }
            break;
        default:
            break;
        }
    }
    return otherwise;
}

/// A line of the message, from one break to the next, and how its pieces draw it.
struct Line
{
    qsizetype End = 0;
    bool RightToLeft = false;
    /// Whether it runs against the message's way or holds a letter that does: such a line is set apart from
    /// the lines around it.
    bool Isolated = false;
};

std::vector<Line> LinesOf(const QString& text, bool rightToLeft)
{
    std::vector<Line> lines;
    for (qsizetype start = 0; start <= text.size();) {
        qsizetype end = text.indexOf(u'\n', start);
        end = end < 0 ? text.size() : end;
        const QStringView line = QStringView(text).sliced(start, end - start);
        const bool way = LineRunsRightToLeft(line, rightToLeft);
        lines.push_back({.End = end,
                         .RightToLeft = way,
                         .Isolated = way != rightToLeft || RunsAgainst(line, rightToLeft)});
        start = end + 1;
    }
    return lines;
}

/// `piece` as its text item draws it, where `lines` begin with the one that the piece begins in.
QString PieceText(QStringView piece, const Line* lines, bool rightToLeft)
{
    // The item makes one paragraph of all the piece's lines, whose way is that of its first letter, and a
    // letter or a full stop at the end of a line takes its way from the letters around it, those of the next
    // line included. A line that runs against the message's way, or holds a letter that does, is isolated in
    // the way that it runs alone, so that it draws as it does alone and identical lines draw alike. The other
    // lines, one without a letter among them, run the message's way, which a mark sets where the piece would
    // take another. An isolate closes before the spaces that end its part, those after which a full line
    // wraps as well as those that its sender left: the item lets the last spaces of a line run past its
    // width, but not spaces that a closing mark follows, which then wraps onto a line of its own.
    QString drawn;
    qsizetype index = 0;
    for (const QStringView part : piece.split(u'\n')) {
        const Line& line = lines[index++];
        if (index > 1) {
            drawn += u'\n';
        }
        if (line.Isolated) {
            qsizetype end = part.size();
            while (end > 0 && part[end - 1].isSpace()) {
                --end;
            }
            drawn += line.RightToLeft ? QChar(0x2067) : QChar(0x2066);
            drawn += part.first(end);
            drawn += QChar(0x2069);
            drawn += part.sliced(end);
        } else {
            drawn += part;
        }
    }
    if (drawn.isRightToLeft() != rightToLeft) {
        drawn.prepend(rightToLeft ? QChar(0x200F) : QChar(0x200E));
    }
    return drawn;
}

/// Lays `text` out as a plain, wrapped text item of `width` draws it with `font`, its "\n" made line
/// separators as the item makes them, and hands over each line.
template <typename OnLine>
void LayOut(const QString& text, const QFont& font, qreal width, OnLine&& onLine)
{
    QString drawn = text;
    drawn.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(drawn, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        onLine(line);
    }
    layout.endLayout();
}

/// The end of the longest run of whole code points of `text` from `start` that `metrics` draws within
/// `width`; at least one code point, so that every run moves on.
qsizetype FittingEnd(QStringView text, qsizetype start, qsizetype end, const QFontMetricsF& metrics,
                     qreal width)
{
    const auto nextPoint = [&](qsizetype at) {
        return at + (text[at].isHighSurrogate() && at + 1 < end && text[at + 1].isLowSurrogate() ? 2 : 1);
    };
    const auto fits = [&](qsizetype to) {
        return metrics.horizontalAdvance(text.sliced(start, to - start).toString()) <= width;
    };
    // Growing steps, then halving ones: a run of marks that draw no wider is measured a few times, not once
    // for each mark.
    qsizetype fitting = nextPoint(start);
    qsizetype step = 1;
    while (fitting < end) {
        qsizetype next = std::min(end, fitting + step);
        if (next < end && text[next].isLowSurrogate()) {
            ++next;
        }
        if (!fits(next)) {
            break;
        }
        fitting = next;
        step *= 2;
    }
    for (step /= 2; step > 0 && fitting < end; step /= 2) {
        qsizetype next = std::min(end, fitting + step);
        if (next < end && text[next].isLowSurrogate()) {
            ++next;
        }
        if (fits(next)) {
            fitting = next;
        }
    }
    return fitting;
}

/// `text` with a zero-width space wherever one of its clusters that lie in `ranges` must break so that no
/// part of it is wider than `width`. A text item breaks a line only between clusters, and draws a wider one
/// past its edge.
QString WithBreakableClusters(const QString& text, const std::vector<std::pair<qsizetype, qsizetype>>& ranges,
                              const QFont& font, qreal width)
{
    const QFontMetricsF metrics(font);
    QString broken;
    qsizetype copied = 0;
    for (const auto& [from, to] : ranges) {
        QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme,
                                     QStringView(text).sliced(from, to - from));
        for (qsizetype start = 0, end = clusters.toNextBoundary(); end > 0;
             start = end, end = clusters.toNextBoundary()) {
            const qsizetype clusterStart = from + start;
            const qsizetype clusterEnd = from + end;
            if (end - start < 2 ||
                metrics.horizontalAdvance(text.sliced(clusterStart, clusterEnd - clusterStart)) <= width) {
                continue;
            }
            for (qsizetype part = clusterStart; part < clusterEnd;) {
                const qsizetype partEnd = FittingEnd(text, part, clusterEnd, metrics, width);
                if (partEnd < clusterEnd) {
                    broken += QStringView(text).sliced(copied, partEnd - copied);
                    broken += QChar(0x200B);
                    copied = partEnd;
                }
                part = partEnd;
            }
        }
    }
    if (copied == 0) {
        return text;
    }
    broken += QStringView(text).sliced(copied);
    return broken;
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
    // A line wider than the text holds a cluster that no break divides, which the item would draw past its
    // edge: the cluster is broken inside so that all of it shows, and the text laid out again.
    std::vector<std::pair<qsizetype, qsizetype>> overWide;
    for (int pass = 0; pass < 2; ++pass) {
        LayOut(laidOut.Text, font, width, [&](const QTextLine& line) {
            if (line.naturalTextWidth() > width) {
                overWide.emplace_back(line.textStart(), line.textStart() + line.textLength());
            }
            pieceHeight += line.height();
            widest = std::max(widest, line.naturalTextWidth());
            if (++pieceLines == std::max(linesPerPiece, 1)) {
                endPiece(line.textStart() + line.textLength());
            }
        });
        if (pieceLines > 0 || laidOut.Pieces.empty()) {
            endPiece(static_cast<int>(laidOut.Text.size()));
        }
        if (pass > 0 || overWide.empty()) {
            break;
        }
        laidOut.Text = WithBreakableClusters(laidOut.Text, overWide, font, width);
        laidOut.Pieces.clear();
        overWide.clear();
        widest = 0;
        pieceStart = 0;
    }
    const std::vector<Line> lines = LinesOf(laidOut.Text, laidOut.RightToLeft);
    std::size_t firstLine = 0;
    for (std::size_t index = 0; index < laidOut.Pieces.size(); ++index) {
        MessageTextPiece& piece = laidOut.Pieces[index];
        // A piece ends at a full line or at a break. When the text goes on, the break belongs to neither
        // piece.
        if (index + 1 < laidOut.Pieces.size() && piece.Length > 0 &&
            laidOut.Text[piece.Start + piece.Length - 1] == u'\n') {
            --piece.Length;
        }
        while (lines[firstLine].End < piece.Start) {
            ++firstLine;
        }
        piece.Text = PieceText(QStringView(laidOut.Text).sliced(piece.Start, piece.Length), &lines[firstLine],
                               laidOut.RightToLeft);
        if (piece.Text.size() != piece.Length) {
            // The marks come from a fallback font where the primary one has none, which can make their lines
            // taller: the piece is as high as the item draws it.
            qreal height = 0;
            LayOut(piece.Text, font, width, [&height](const QTextLine& line) { height += line.height(); });
            piece.Height = static_cast<float>(std::ceil(height));
        }
    }
    laidOut.Width = static_cast<float>(std::min(std::ceil(widest), width));
    return laidOut;
}

} // namespace kemu::ui
