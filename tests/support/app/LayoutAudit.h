#pragma once

#include <QQuickWindow>
#include <QString>

#include <vector>

namespace kemu::test {

/// One thing in a window that a designer would send back.
struct LayoutFinding
{
    /// The panel the item belongs to, or empty when it belongs to none.
    QString Panel;
    /// The QML file that declares the item.
    QString File;
    /// Object names, ids and the item's type from the panel down: `PanelChatRoom/list/ChatBubble/txtTime`.
    QString Path;
    /// What the item shows, if it is a text.
    QString Text;
    /// The rule it breaks, one word: see `LayoutRules`.
    QString Rule;
    /// Measures that show it.
    QString Detail;

    /// What stays the same from one run to the next: the rule and the path, which tells the cells of a view
    /// apart by their model index.
    QString Key() const;
    QString Describe() const;
};

/// Checks what a window shows, in the front-most shown panels and, while the loading indicator is in front,
/// in the panel it lies over, which it shows dimmed (that panel is left out of `covered` alone):
/// - `clipped`: a text wider or taller than its box, or cut by its line count, where it doesn't elide; a text
///   cut by a clipping ancestor that does not scroll (a view that scrolls shows part of a row on purpose); a
///   text whose lines overrun its box, into what lies below;
/// - `elided`: a one-line text elided at its end or middle before the end of its first word ("Tod…");
/// - `word-cut`: a line that ends inside a word (ICU's word break for `localeName`, so a dictionary one
///   for Japanese and Chinese), or a last line of one lone character;
/// - `off-edge`: an item that reaches beyond the window's left or right edge, or, outside any view that
///   scrolls, beyond its top or bottom, where nothing brings it into view; a row that scrolls sideways
///   whose first or last cell, at its first or last scroll position, still lies beyond the window or its
///   clip, and a cell of such a row that lies before its first scroll position or after its last;
/// - `over-top-bar`: something that scrolls drawn where the top bar is, by its rect or, given `picture` (what
///   the window shows), by its pixels;
/// - `tap-size`: a control that takes taps, enabled or not, a text field included, smaller than 44 in either
///   direction as drawn (after `scale`) with no tap area that is not;
/// - `covered`: an enabled control, a text field included, whose centre, where it is tapped, lies under an
///   item drawn after it, not its own, that hides it (one that draws and is not a text or see-through) or
///   takes presses (at opacity 0 too, which hides nothing and still takes them), or under an item of its
///   own that takes the press from it, other than the larger tap area of a small control; left out are
///   controls under a backdrop, and the layers named in the audit's table, which take taps over a page on
///   purpose;
/// - `overlap`: two texts of one panel whose lines, as drawn (after clips, past their boxes where they
///   overrun them), lie over each other, unless something opaque drawn after one of them hides it there;
///   two texts that one item paints are two texts;
/// - `text-size`: a text drawn below 12 px, after fitting and `scale`, and a field that types below it;
/// - `contrast`: given `picture`, a text whose own pixels stand out from the commonest colour within its
///   lines by less than 4.5:1 (3:1 from 24 px, or 18.66 px bold), or an icon by less than 3:1, in WCAG's
///   relative luminance, as the phones' accessibility scanners measure it; a text in its background's own
///   colour is 1:1; only the pixels that nothing opaque drawn after the text covers count, so a tip over
///   half a caption is not taken for its colour, and a line of which less than a letter shows is not
///   measured; left out are the texts of disabled controls (WCAG exempts them; a text under a disabled item
///   that is no control is measured), texts hidden whole under something opaque, and the panel under the
///   loading indicator, which its scrim dims;
/// - `cell-width`, `cell-height`: cells of one grid of different widths, or of one row of different heights;
/// - `raw-key`: a string table's key shown as it is, or a text left empty;
/// - `misaligned`: an item of a column that starts 2 to 16 px off the left edge that its column's others
/// keep,
///   at least two (a text where its lines start, a control where its box does); one 16 px or more off that
///   edge is indented, or set out, on purpose, a strip that runs out of the column to the edge of the window
///   or of its clip keeps none, and neither moves the edge that the others keep; one centred or set right is
///   placed so;
/// - `early-elide`: a one-line text of a row that ends in an ellipsis where the row leaves free what it
/// lacks;
/// - `stack-overlap`: two items of one column, row, grid or list whose shapes, as drawn (what they hold
///   included, after clips), lie over each other;
/// - `off-card`: a text of a card whose lines run out of the card's padding;
/// - `wheel`: a wheel (a list that holds its current row in a fixed range) at rest with its current row off
///   its middle, or off the band drawn behind it;
/// - `spinner`: a loading spinner over a text, a picture or a chart of its panel that nothing opaque hides
///   beneath it;
/// - `over-picture`: a text in words whose lines lie over a picture, with no plate or shade between them;
/// - `mirrored`: in a language that reads from the left, a row, grid, list or layout laid out from the right,
///   or a text whose alignment is mirrored, where the mirroring starts.
///
/// Every item that breaks a rule is a finding of its own, in an order that does not hang on the order of
/// the window's items.
///
/// A text made of icon characters (the icon font's private-use area) meets the rules of icons alone; one
/// that begins with an icon and goes on in words is a text. What breaks a rule on purpose is named in the
/// audit's table of exceptions, one item each, by its file and object name.
///
/// The text rules cover `Text` items and the texts that painted items draw and report through
/// `ui::PaintsTexts`, each as a one-line text that clips at its box; a painted text must also lie inside
/// its item, which cuts off what is painted beyond it. Their lines also meet `overlap` and `contrast`, and
/// their size counts the item's `scale`. A painted item that draws text without reporting it is not checked.
std::vector<LayoutFinding> AuditLayout(QQuickWindow& window, const QString& localeName,
                                       const QImage& picture = {});

} // namespace kemu::test
