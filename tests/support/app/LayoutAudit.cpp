#include "support/app/LayoutAudit.h"

#include "foundation/localization/WordJoiner.h"
#include "platform/Text.h"
#include "support/platform/Folders.h"
#include "support/ui/ItemQuery.h"
#include "ui/kit/content/PaintedText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/navigation/PanelFrame.h"
#include "ui/navigation/PanelLayer.h"

#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTextLayout>

#include <unicode/ubrk.h>
#include <unicode/utypes.h>

#include <algorithm>
#include <memory>

namespace kemu::test {
namespace {

constexpr qreal SmallestText = 12;
constexpr qreal SmallestTap = 44;
// The contrast a text needs against what lies behind it, and the looser one of large text.
constexpr double LeastContrast = 4.5;
constexpr double LeastLargeContrast = 3;
constexpr qreal LargeText = 24;
constexpr qreal LargeBoldText = 18.66;
// Text metrics and item sizes are rounded in places; less than this is no fault.
constexpr qreal Slack = 1;

QString FileOf(const QQuickItem& item);

// What the audit lets pass on purpose: one item, by the QML file that declares it and its object name, with
// the reason. An item of the same name elsewhere meets the rule.
struct Exception
{
    const char* Rule;
    const char* File;
    const char* ObjectName;
    const char* Reason;
};
constexpr Exception Exceptions[] = {
    // A chart takes taps over its whole plot; its marks are drawn small and are not controls of their own.
    // A bar of the activity chart is a column of the plot; the chart puts its bars closer than a finger.
    {"tap-size", "ActivityChartView.qml", "chartBar", "a chart's bars are as wide as the plot allows"},
    // A customize cell is tapped through its picture, which is its face; a cell that takes a picture of the
    // player's own holds that button in its middle.
    {"covered", "CustomizeCellFace.qml", "cell",
     "a customize cell's picture and overlays lie over its tap area and let taps through"},
    // It only keeps a tap in a frame's margin from reaching the backdrop that closes the frame.
    {"covered", "GameTypeDescriptionView.qml", "frameTapStop",
     "a frame's own catcher lies beneath its content on purpose"},
    // A chat message and a player's introduction are their authors' texts as the server holds them: nothing
    // joins their words, and a word longer than the box breaks where it must.
    {"word-cut", "ChatMessageLine.qml", "messageText",
     "a chat message breaks where its author's text allows"},
    {"word-cut", "PanelPlayerProfileLayout.qml", "introductionComment",
     "a player's introduction breaks where its author's text allows"},
    // A match's card is drawn as two halves that face each other: the right side's players and their figures
    // run from the card's right edge, mirroring the left side's.
    {"mirrored", "MatchHistoryPlayerIconView.qml", "icons",
     "the right side of a match's card mirrors the left, its first player at the card's edge"},
    {"mirrored", "PanelMatchHistoryDetailLayout.qml", "txtRightUnitPPR",
     "the right side's figures stand under its players, which mirror the left side's"},
    // A nick name is one word of its player's, as long as the service allows: in a match's half of a row, the
    // longest end in an ellipsis wherever the room does.
    {"elided", "MatchHistoryListDetailItem.qml", "historyPlayerName",
     "a player's name in a match's side ends where the side does"},
    {"elided", "MatchHistoryPlayerIconView.qml", "historyPlayerName",
     "a player's name in a match's side ends where the side does"},
    {"elided", "PanelMatchHistoryDetailLayout.qml", "txt_PlayerName",
     "a player's name over its awards ends where its side's half of the card does"},
    // A nick name is one word as often as not, and the home header gives it the room beside the totals: a
    // longer one keeps its line and ends in an ellipsis.
    {"elided", "DashBoardHeader.qml", "txtOwnName",
     "the home header's own name is its player's word and ends where its room does"},
};

// The layers that take taps over a page on purpose: a kit type whose every instance is one, or one item, by
// the QML file that declares it and its object name.
struct Layer
{
    const char* Type;
    const char* File;
    const char* ObjectName;
    const char* Reason;
};
constexpr Layer Layers[] = {
    {"FocusCatcher", nullptr, nullptr,
     "catches, beneath a page's controls, the taps that none of them takes"},
    {nullptr, "ItemDescriptionView.qml", "itemDescriptionCloser",
     "closes an item's description on a tap beside it"},
    {nullptr, "ItemDescription2View.qml", "itemDescription2Closer",
     "closes an item's description on a tap beside it"},
    {nullptr, "GameTypeDescriptionView.qml", "gameTypeDescriptionCloser",
     "closes the play styles' pop-up on a tap beside it"},
    {nullptr, "PanelCalendarLayout.qml", "detailCloser", "closes a day's detail on a tap beside it"},
};

/// Icons are characters of a font's private-use area. A text that only begins with one, such as a label
/// after its icon, is a text.
bool IsIconText(const QString& text)
{
    const auto characters = text.toUcs4();
    return std::ranges::any_of(characters, [](char32_t each) { return !QChar::isSpace(each); }) &&
           std::ranges::all_of(characters, [](char32_t each) {
               return QChar::isSpace(each) || QChar::category(each) == QChar::Other_PrivateUse;
           });
}

/// Whether `item` is the one that the QML file `file` declares with the object name `objectName`.
bool IsNamedItem(const QQuickItem& item, const char* file, const char* objectName)
{
    return item.objectName() == QLatin1String(objectName) && FileOf(item) == QLatin1String(file);
}

bool IsExcepted(const QString& rule, const QQuickItem& item)
{
    return std::ranges::any_of(Exceptions, [&](const Exception& each) {
        return rule == QLatin1String(each.Rule) && IsNamedItem(item, each.File, each.ObjectName);
    });
}

QString TypeName(const QObject& object)
{
    QString name = QString::fromLatin1(object.metaObject()->className());
    for (const auto* marker : {"_QMLTYPE_", "_QML_"}) {
        if (const auto at = name.indexOf(QLatin1String(marker)); at > 0) {
            name.truncate(at);
        }
    }
    if (name.startsWith(u"QQuick"_s)) {
        name.remove(0, 6);
    }
    return name;
}

QString NameOf(const QQuickItem& item)
{
    if (!item.objectName().isEmpty()) {
        return item.objectName();
    }
    if (const QQmlContext* context = qmlContext(&item)) {
        if (const QString id = context->nameForObject(&item); !id.isEmpty()) {
            return id;
        }
    }
    return {};
}

QString FileOf(const QQuickItem& item)
{
    const QQmlContext* context = qmlContext(&item);
    return context == nullptr ? QString() : context->baseUrl().fileName();
}

/// A shown item, with what its ancestors do to it.
struct Shown
{
    QQuickItem* Item;
    /// What of it can be seen, in the scene: its rect cut by every clipping ancestor and the window.
    QRectF Drawn;
    QRectF Whole;
    QString Panel;
    QString Path;
    /// The innermost view that scrolls it, if any.
    QQuickItem* Scroller = nullptr;
    bool ScrollsSideways = false;
    /// It belongs to the panel under the loading indicator, which shows it dimmed and keeps input from it.
    bool Beneath = false;
    /// It or an ancestor is at opacity 0: it shows nothing, and still takes presses.
    bool Unseen = false;
};

/// The panels whose items the audit looks at: the front one, and the one that the loading indicator lies
/// over, since the indicator shows it through its backdrop.
void FindFrames(const QQuickItem& item, std::vector<const ui::PanelFrame*>& frames)
{
    if (!item.isVisible() || item.opacity() <= 0) {
        return;
    }
    if (const auto* frame = qobject_cast<const ui::PanelFrame*>(&item)) {
        frames.push_back(frame);
        return;
    }
    for (const QQuickItem* child : item.childItems()) {
        FindFrames(*child, frames);
    }
}

QSet<const ui::PanelFrame*> AuditedFrames(const QQuickWindow& window)
{
    std::vector<const ui::PanelFrame*> frames;
    FindFrames(*window.contentItem(), frames);
    std::ranges::stable_sort(frames, {}, &QQuickItem::z);
    QSet<const ui::PanelFrame*> audited;
    for (const auto* frame : frames) {
        if (frame->contains(frame->boundingRect().center())) {
            audited.insert(frame);
        }
    }
    const auto front = std::ranges::find_if(frames.rbegin(), frames.rend(), [&](const ui::PanelFrame* frame) {
        return audited.contains(frame) && frame->Layer() != ui::PanelLayer::Toast;
    });
    if (front != frames.rend() && (*front)->Layer() == ui::PanelLayer::Loading) {
        const auto beneath = std::find_if(std::next(front), frames.rend(), [](const ui::PanelFrame* frame) {
            return frame->Layer() != ui::PanelLayer::Loading && frame->Layer() != ui::PanelLayer::Toast;
        });
        if (beneath != frames.rend()) {
            audited.insert(*beneath);
        }
    }
    return audited;
}

/// The order in which the scene graph draws items, back to front: an item's children by `z`, those below
/// zero before it.
void NumberInPaintOrder(const QQuickItem& item, QHash<const QQuickItem*, int>& order)
{
    auto children = item.childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    const auto front =
        std::ranges::find_if(children, [](const QQuickItem* child) { return child->z() >= 0; });
    for (auto each = children.begin(); each != front; ++each) {
        NumberInPaintOrder(**each, order);
    }
    order.insert(&item, static_cast<int>(order.size()));
    for (auto each = front; each != children.end(); ++each) {
        NumberInPaintOrder(**each, order);
    }
}

/// How much larger than its own units an item is drawn, after its and its ancestors' `scale`.
qreal ScaleOf(const QQuickItem& item)
{
    constexpr qreal Unit = 100;
    const QRectF drawn = item.mapRectToScene(QRectF(0, 0, Unit, Unit));
    return qMin(drawn.width(), drawn.height()) / Unit;
}

/// WCAG's relative luminance of an sRGB colour.
double Luminance(QRgb colour)
{
    const auto linear = [](int channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return (0.2126 * linear(qRed(colour))) + (0.7152 * linear(qGreen(colour))) +
           (0.0722 * linear(qBlue(colour)));
}

double ContrastOf(QRgb one, QRgb other)
{
    const double first = Luminance(one);
    const double second = Luminance(other);
    return (qMax(first, second) + 0.05) / (qMin(first, second) + 0.05);
}

qreal OpacityOf(const QQuickItem& item)
{
    qreal opacity = 1;
    for (const QQuickItem* each = &item; each != nullptr; each = each->parentItem()) {
        opacity *= each->opacity();
    }
    return opacity;
}

bool ScrollsSideways(const QQuickItem& flickable)
{
    return flickable.property("contentWidth").toReal() > flickable.width() + Slack ||
           flickable.inherits("QQuickPathView");
}

/// Walks the shown items into `shown`, and those at opacity 0, which show nothing but take presses, into
/// `unseen`.
void Collect(QQuickItem& item, Shown context, const QRectF& window, std::vector<Shown>& shown,
             std::vector<Shown>& unseen, const QSet<const ui::PanelFrame*>& frames)
{
    if (!item.isVisible() || IsPooled(item)) {
        return;
    }
    if (item.opacity() <= 0) {
        context.Unseen = true;
    }
    if (const auto* frame = qobject_cast<const ui::PanelFrame*>(&item)) {
        // A panel that another covers whole shows nothing.
        if (!frames.contains(frame)) {
            return;
        }
        context.Panel = frame->objectName();
        context.Path = context.Panel;
        context.Beneath = !frame->contains(frame->boundingRect().center());
    }
    const bool isFrame = qobject_cast<const ui::PanelFrame*>(&item) != nullptr;
    const QRectF whole = item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
    const QString name = isFrame ? QString() : NameOf(item);
    // The cells of a view or a repeater are told apart by their model index, as `FindItems` names them.
    const auto cell = isFrame ? std::nullopt : CellIndex(item);
    const QString index = cell ? u"[%1]"_s.arg(*cell) : QString();
    Shown entry = context;
    entry.Item = &item;
    entry.Whole = whole;
    entry.Drawn = whole.isEmpty() ? QRectF() : context.Drawn.intersected(whole);
    const QString step = (name.isEmpty() ? TypeName(item) : TypeName(item) + u'#' + name) + index;
    entry.Path = context.Path.isEmpty() ? step : context.Path + u'/' + step;
    (entry.Unseen ? unseen : shown).push_back(entry);

    // Only named items and cells go into the paths of those beneath them, so that a path outlives a change
    // of layout and tells the items of one cell from those of the next.
    Shown inner = context;
    if (!name.isEmpty() || cell) {
        const QString own = (name.isEmpty() ? TypeName(item) : name) + index;
        inner.Path = context.Path.isEmpty() ? own : context.Path + u'/' + own;
    }
    if (item.clip()) {
        inner.Drawn = context.Drawn.intersected(whole);
    }
    if (item.inherits("QQuickFlickable") || item.inherits("QQuickPathView")) {
        inner.Scroller = &item;
        inner.ScrollsSideways = context.ScrollsSideways || ScrollsSideways(item);
    }
    // A clipped-away branch can still hold items that other rules look at (a text's box), so only an item
    // that is both empty of drawing and outside the window ends the walk.
    if (inner.Drawn.isEmpty() && item.clip()) {
        return;
    }
    auto children = item.childItems();
    for (auto* child : children) {
        Collect(*child, inner, window, shown, unseen, frames);
    }
}

// ---- Texts
// -------------------------------------------------------------------------------------------------

struct Line
{
    int Start;
    int Length;
    qreal Width;
};

struct Laid
{
    std::vector<Line> Lines;
    qreal Height = 0;
    bool Complete = true;
};

struct TextBox
{
    QString Text;
    QFont Font;
    int Wrap;
    int MaximumLines;
    qreal Width;
    qreal Height;
    qreal LineHeight;
    bool FixedLineHeight;
};

Laid Lay(const TextBox& box, qreal pixelSize)
{
    QFont font = box.Font;
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    QTextLayout layout(box.Text, font);
    QTextOption option;
    option.setWrapMode(static_cast<QTextOption::WrapMode>(box.Wrap));
    layout.setTextOption(option);
    Laid laid;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        if (std::cmp_greater_equal(laid.Lines.size(), box.MaximumLines)) {
            laid.Complete = false;
            break;
        }
        line.setLineWidth(box.Wrap == QTextOption::NoWrap ? 1e6 : qMax<qreal>(box.Width, 1));
        laid.Lines.push_back({line.textStart(), line.textLength(), line.naturalTextWidth()});
        laid.Height += box.FixedLineHeight ? box.LineHeight : line.height() * box.LineHeight;
    }
    layout.endLayout();
    return laid;
}

bool Fits(const TextBox& box, const Laid& laid, int mode)
{
    constexpr int HorizontalFit = 1;
    constexpr int VerticalFit = 2;
    const bool wide =
        std::ranges::any_of(laid.Lines, [&](const Line& line) { return line.Width > box.Width + Slack; });
    const bool tall = laid.Height > box.Height + Slack || !laid.Complete;
    return !(((mode & HorizontalFit) != 0 && wide) || ((mode & VerticalFit) != 0 && tall));
}

/// The edges of the words of one text in one locale, phrases in Japanese, where a line may end. Word joiners,
/// which only steer the line breaker, are left out of what the dictionary reads, since they would split its
/// runs of characters.
class WordBreaks
{
public:
    WordBreaks(const QString& locale, const QString& text)
        : _text(text)
        , _spaced(!WritesWithoutSpaces(locale))
    {
        QString plain;
        plain.reserve(text.size());
        _plainIndex.reserve(text.size() + 1);
        for (const QChar each : text) {
            _plainIndex.push_back(static_cast<int32_t>(plain.size()));
            if (each != u'\u2060') {
                plain += each;
            }
        }
        _plainIndex.push_back(static_cast<int32_t>(plain.size()));
        _plain = plain;
        if (locale.startsWith(u"ja"_s)) {
            for (const qsizetype edge : PhraseEdges(_plain)) {
                _phraseEdges.push_back(static_cast<int32_t>(edge));
            }
            return;
        }
        UErrorCode status = U_ZERO_ERROR;
        const QByteArray name = locale.left(2).toLatin1();
        _iterator.reset(ubrk_open(UBRK_WORD, name.constData(), reinterpret_cast<const UChar*>(_plain.utf16()),
                                  static_cast<int32_t>(_plain.size()), &status));
        if (U_FAILURE(status)) {
            _iterator.reset();
        }
    }

    bool IsBoundary(qsizetype at) const
    {
        const int32_t plain = _plainIndex[static_cast<std::size_t>(at)];
        if (!_phraseEdges.empty()) {
            return std::ranges::binary_search(_phraseEdges, plain);
        }
        return !_iterator || ubrk_isBoundary(_iterator.get(), plain) != 0;
    }

    /// How many words, or phrases, begin between `start` and `end`.
    int Units(qsizetype start, qsizetype end) const
    {
        int units = 0;
        for (qsizetype at = start; at < end; ++at) {
            const QChar each = _text[at];
            const bool begins = _spaced ? !each.isSpace() && (at == start || _text[at - 1].isSpace())
                                        : each.isLetterOrNumber() && IsBoundary(at);
            units += begins ? 1 : 0;
        }
        return units;
    }

private:
    struct Close
    {
        void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
    };
    QString _text;
    bool _spaced;
    QString _plain;
    std::vector<int32_t> _plainIndex;
    std::vector<int32_t> _phraseEdges;
    std::unique_ptr<UBreakIterator, Close> _iterator;
};

bool BreaksFreely(QChar before)
{
    return before.isSpace() || before == u'-' || before == u'/' || before == QChar::LineSeparator ||
           before == u'\u200B' || before == u'\u2010' || before == u'\u2013' || before == u'\u2014';
}

bool IsLone(QStringView line)
{
    int letters = 0;
    for (const QChar each : line) {
        if (!each.isSpace() && !each.isPunct() && each != u'\u2060' && !each.isLowSurrogate()) {
            ++letters;
        }
    }
    return letters <= 1;
}

/// What is wrong with the last line of a paragraph, if anything: one lone character, or one short word left
/// behind by a line of several. One word a line is no fault where the box holds no more.
QString LastLineFault(const QString& text, const WordBreaks& breaks, const Line& before, const Line& last)
{
    const QStringView alone = QStringView(text).mid(last.Start, last.Length);
    if (IsLone(alone)) {
        return u"the last line is only \"%1\""_s.arg(alone.trimmed());
    }
    if (breaks.Units(last.Start, last.Start + last.Length) == 1 && IsShortWord(alone) &&
        breaks.Units(before.Start, before.Start + before.Length) > 1) {
        return u"the last line is only the short word \"%1\""_s.arg(alone.trimmed());
    }
    return {};
}

struct StringKeys
{
    QSet<QString> Keys;

    StringKeys()
    {
        QFile file(SourcePath(u"assets/strings/en-US.json"_s));
        if (!file.open(QIODevice::ReadOnly)) {
            return;
        }
        const QJsonObject tables = QJsonDocument::fromJson(file.readAll()).object();
        for (auto table = tables.begin(); table != tables.end(); ++table) {
            const QJsonObject entries = table.value().toObject();
            for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
                // Where a key and its English text are the same word, the word is no sign of a missing text.
                if (entry.key() != entry.value().toString()) {
                    Keys.insert(entry.key());
                    Keys.insert(QString(entry.key()).replace(u'.', u'_'));
                    Keys.insert(table.key() + u'.' + entry.key());
                }
            }
        }
    }
};

/// A text's lines as they can be seen, in the scene.
struct SeenText
{
    const Shown* Where;
    QRectF Lines;
    QString Text;
    /// Drawn by its item's painter, as one of its texts.
    bool Painted = false;
};

class Audit
{
public:
    Audit(QQuickWindow& window, QString locale, QImage picture)
        : _window(window)
        , _locale(std::move(locale))
        , _picture(std::move(picture))
        , _rightToLeft(QLocale(_locale).textDirection() == Qt::RightToLeft)
    {}

    std::vector<LayoutFinding> Run()
    {
        const QRectF window(0, 0, _window.width(), _window.height());
        Shown root{};
        root.Drawn = window;
        Collect(*_window.contentItem(), root, window, _shown, _unseen, AuditedFrames(_window));
        NumberInPaintOrder(*_window.contentItem(), _order);
        for (const Shown& each : _shown) {
            if (TypeName(*each.Item) == u"TopBar"_s && !each.Drawn.isEmpty()) {
                _bars.push_back(&each);
            }
            _where.insert(each.Item, &each);
        }
        MeasureReaches();
        CollectTexts();
        for (const Shown& each : _shown) {
            CheckEdges(each);
            CheckColumnEdge(each);
            CheckStack(each);
            CheckWheel(each);
            CheckSpinner(each);
            CheckDirection(each);
            CheckTopBar(each);
            CheckTap(each);
            CheckCovered(each);
            CheckGrid(each);
            if (each.Item->inherits("QQuickText") && !each.Drawn.isEmpty()) {
                CheckText(each);
                CheckRoomToElide(each);
                CheckCardPadding(each);
            }
            CheckTypedText(each);
            CheckPaintedTexts(each);
            CheckTextClip(each);
            CheckContrast(each);
        }
        CheckOverlaps();
        CheckOverPictures();
        CheckDrawnOverTopBar();
        // In an order that does not hang on the order in which a view made its cells.
        std::ranges::stable_sort(_findings, {}, [](const LayoutFinding& finding) {
            return std::tuple(finding.Panel, finding.Key(), finding.Detail);
        });
        return std::move(_findings);
    }

private:
    void Report(const Shown& where, const QString& rule, const QString& detail, const QString& text = {})
    {
        if (IsExcepted(rule, *where.Item)) {
            return;
        }
        // Word joiners are invisible, and only clutter what the finding quotes.
        const auto plain = [](QString quoted) { return quoted.remove(QChar(0x2060)); };
        _findings.push_back({where.Panel, FileOf(*where.Item), where.Path, plain(text), rule, plain(detail)});
    }

    static bool Draws(const QQuickItem& item) { return item.flags().testFlag(QQuickItem::ItemHasContents); }

    static bool IsView(const QQuickItem& item)
    {
        return item.inherits("QQuickFlickable") || item.inherits("QQuickPathView");
    }

    /// An item reaches beyond the window's sides, or, in a page that does not scroll, beyond its top or
    /// bottom, where nothing brings it into view. A row that scrolls sideways shows its next cells at its
    /// edge on purpose, but the row itself lies within the window, and its cells within what it scrolls
    /// through.
    void CheckEdges(const Shown& each)
    {
        if (IsView(*each.Item)) {
            if (each.Item->inherits("QQuickFlickable") && ScrollsSideways(*each.Item)) {
                CheckRowEnds(each);
            }
            return;
        }
        if (!Draws(*each.Item)) {
            return;
        }
        const qreal width = _window.width();
        const qreal height = _window.height();
        const QRectF& whole = each.Whole;
        // A view that ends at the window's edge clips there, and still shows only part of the item.
        if (whole.intersected(ClipOf(each)).isEmpty()) {
            return;
        }
        if (!each.ScrollsSideways && !each.Drawn.isEmpty() &&
            (whole.left() < -Slack || whole.right() > width + Slack)) {
            Report(each, u"off-edge"_s,
                   u"spans x %1 to %2 of a window %3 wide"_s.arg(whole.left()).arg(whole.right()).arg(width),
                   TextOf(*each.Item));
        } else if (each.Scroller == nullptr && (whole.top() < -Slack || whole.bottom() > height + Slack)) {
            Report(each, u"off-edge"_s,
                   u"spans y %1 to %2 of a window %3 tall, in a page that does not scroll"_s.arg(whole.top())
                       .arg(whole.bottom())
                       .arg(height),
                   TextOf(*each.Item));
        } else if (each.ScrollsSideways && each.Scroller != nullptr &&
                   each.Scroller->inherits("QQuickFlickable")) {
            CheckReach(each);
        }
    }

    /// A row that scrolls sideways brings its first cell to where it shows, within the window and its
    /// clips, at its first scroll position, and its last cell at its last.
    void CheckRowEnds(const Shown& each)
    {
        const QQuickItem& view = *each.Item;
        const QRectF shows = ClipOf(each).intersected(QRectF(0, 0, _window.width(), _window.height()));
        const qreal scale = ScaleOf(view);
        const qreal start = each.Whole.left() + (view.property("leftMargin").toReal() * scale);
        const qreal end = each.Whole.right() - (view.property("rightMargin").toReal() * scale);
        if (shows.isEmpty() || each.Drawn.isEmpty()) {
            return;
        }
        if (start < shows.left() - Slack || end > shows.right() + Slack) {
            Report(
                each, u"off-edge"_s,
                u"scrolls sideways, and shows its first cell from x %1 and its last up to %2, where x %3 to "
                "%4 shows"_s.arg(start)
                    .arg(end)
                    .arg(shows.left())
                    .arg(shows.right()));
        }
    }

    /// A cell of a row that scrolls sideways lies within what the row scrolls through: where it starts
    /// before the row's first scroll position, or ends after its last, it is never seen whole.
    void CheckReach(const Shown& each)
    {
        const QQuickItem& view = *each.Scroller;
        const auto* content = view.property("contentItem").value<QQuickItem*>();
        if (content == nullptr || each.Item == content || !IsAncestor(*content, *each.Item) ||
            each.Item->parentItem() != content) {
            return;
        }
        const qreal origin = view.property("originX").toReal();
        const qreal first = origin - view.property("leftMargin").toReal();
        const qreal last =
            origin + view.property("contentWidth").toReal() + view.property("rightMargin").toReal();
        const QRectF cell =
            each.Item->mapRectToItem(content, QRectF(0, 0, each.Item->width(), each.Item->height()));
        if (cell.left() < first - Slack || cell.right() > last + Slack) {
            Report(each, u"off-edge"_s,
                   u"spans x %1 to %2 of a row that scrolls through x %3 to %4 only"_s.arg(cell.left())
                       .arg(cell.right())
                       .arg(first)
                       .arg(last),
                   TextOf(*each.Item));
        }
    }

    /// The clipping ancestors' rect, without the window's.
    QRectF ClipOf(const Shown& each) const
    {
        QRectF clip(-1e6, -1e6, 2e6, 2e6);
        for (const QQuickItem* parent = each.Item->parentItem(); parent != nullptr;
             parent = parent->parentItem()) {
            if (parent->clip()) {
                clip &= parent->mapRectToScene(QRectF(0, 0, parent->width(), parent->height()));
            }
        }
        return clip;
    }

    void CheckTopBar(const Shown& each)
    {
        if (each.Scroller == nullptr || !Draws(*each.Item) || each.Drawn.isEmpty()) {
            return;
        }
        for (const Shown* bar : _bars) {
            if (bar->Panel != each.Panel || IsAncestor(*each.Scroller, *bar->Item) ||
                IsAncestor(*bar->Item, *each.Item)) {
                continue;
            }
            const QRectF overlap = each.Drawn.intersected(bar->Drawn);
            if (overlap.width() > Slack && overlap.height() > Slack) {
                Report(each, u"over-top-bar"_s,
                       u"scrolls under the top bar: y %1 to %2 drawn over the bar's %3 to %4"_s
                           .arg(overlap.top())
                           .arg(overlap.bottom())
                           .arg(bar->Drawn.top())
                           .arg(bar->Drawn.bottom()),
                       TextOf(*each.Item));
                return;
            }
        }
    }

    /// The renderer can draw what the item tree clips away (a chart's shapes have been seen over the bar
    /// after scrolling), so a bar above a view that has scrolled is also checked by its pixels: between the
    /// bar's own controls they show one colour, the backdrop's.
    void CheckDrawnOverTopBar()
    {
        if (_picture.isNull()) {
            return;
        }
        const qreal ratio = _picture.devicePixelRatio();
        for (const Shown& each : _shown) {
            QQuickItem& view = *each.Item;
            if (!view.inherits("QQuickFlickable") || each.Drawn.isEmpty() ||
                view.property("contentY").toReal() <= view.property("originY").toReal() + Slack) {
                continue;
            }
            for (const Shown* bar : _bars) {
                if (bar->Panel != each.Panel || IsAncestor(view, *bar->Item) || !IsUnreported(view, *bar)) {
                    continue;
                }
                std::vector<QRect> own;
                for (const Shown& other : _shown) {
                    if (other.Item != bar->Item && IsAncestor(*bar->Item, *other.Item) &&
                        Draws(*other.Item)) {
                        const QRectF drawn = InkOf(*other.Item).intersected(other.Drawn);
                        own.push_back(QRectF(drawn.topLeft() * ratio, drawn.size() * ratio)
                                          .toAlignedRect()
                                          .adjusted(-1, -1, 1, 1));
                    }
                }
                const QRect area = QRectF(bar->Drawn.topLeft() * ratio, bar->Drawn.size() * ratio)
                                       .toAlignedRect()
                                       .intersected(_picture.rect());
                QHash<QRgb, int> colours;
                int gaps = 0;
                for (int y = area.top(); y <= area.bottom(); ++y) {
                    for (int x = area.left(); x <= area.right(); ++x) {
                        if (std::ranges::none_of(own,
                                                 [&](const QRect& rect) { return rect.contains(x, y); })) {
                            ++colours[_picture.pixel(x, y)];
                            ++gaps;
                        }
                    }
                }
                const int backdrop = colours.isEmpty() ? 0 : std::ranges::max(colours.values());
                // A few pixels of antialiasing at a control's edge are no fault.
                if (gaps - backdrop > gaps / 100) {
                    Report(each, u"over-top-bar"_s,
                           u"%1 of the bar's %2 pixels between its controls show something, at y %3 to %4%5"_s
                               .arg(gaps - backdrop)
                               .arg(gaps)
                               .arg(bar->Drawn.top())
                               .arg(bar->Drawn.bottom())
                               .arg(Reaching(view, *bar)));
                }
            }
        }
    }

    /// Where an item draws, in the scene: a text only where its lines lie, since a title's box is wider.
    static QRectF InkOf(const QQuickItem& item)
    {
        return item.inherits("QQuickText") ? LinesOf(item)
                                           : item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
    }

    /// Whether the tree-level check has already named something of `view` over the bar.
    bool IsUnreported(const QQuickItem& view, const Shown& bar) const
    {
        return std::ranges::none_of(_findings, [&](const LayoutFinding& finding) {
            return finding.Rule == u"over-top-bar"_s && finding.Panel == bar.Panel &&
                   finding.Path.startsWith(NameOf(view));
        });
    }

    /// The items of the view whose whole rect reaches into the bar, by path: where to look.
    QString Reaching(const QQuickItem& view, const Shown& bar) const
    {
        QStringList paths;
        for (const Shown& other : _shown) {
            if (other.Item != &view && IsAncestor(view, *other.Item) && Draws(*other.Item) &&
                other.Whole.intersects(bar.Drawn) && !other.Drawn.isEmpty() && paths.size() < 3) {
                paths.append(other.Path + u" ("_s + FileOf(*other.Item) + u')');
            }
        }
        return paths.isEmpty() ? QString() : u"; from "_s + paths.join(u", "_s);
    }

    /// The cells of one grid are one size: a row with a taller cell has a step, and a wider column leaves the
    /// rows out of line.
    void CheckGrid(const Shown& each)
    {
        QQuickItem* grid = each.Item;
        if (each.Drawn.isEmpty()) {
            return;
        }
        if (grid->inherits("QQuickGridView")) {
            grid = grid->property("contentItem").value<QQuickItem*>();
        } else if (!grid->inherits("QQuickGridLayout") && !grid->inherits("QQuickGrid")) {
            return;
        }
        std::vector<const QQuickItem*> cells;
        for (const QQuickItem* cell : grid->childItems()) {
            if (cell->isVisible() && cell->width() > 0 && cell->height() > 0 && !IsPooled(*cell)) {
                cells.push_back(cell);
            }
        }
        if (cells.size() < 2) {
            return;
        }
        constexpr qreal Even = 0.5;

        // A cell that spans columns is as wide as several.
        const qreal narrowestWidth = std::ranges::min(cells, {}, &QQuickItem::width)->width();
        std::erase_if(cells, [&](const QQuickItem* cell) { return cell->width() > 1.5 * narrowestWidth; });
        const auto [narrowest, widest] = std::ranges::minmax(cells, {}, &QQuickItem::width);
        if (widest->width() - narrowest->width() > Even) {
            Report(each, u"cell-width"_s,
                   u"its cells are %1 to %2 wide"_s.arg(narrowest->width()).arg(widest->width()));
        }
        // Cells whose spans overlap lie in one row, whatever their alignment in it.
        for (const QQuickItem* cell : cells) {
            for (const QQuickItem* other : cells) {
                const bool sameRow =
                    other->y() < cell->y() + cell->height() && cell->y() < other->y() + other->height();
                if (sameRow && other->height() - cell->height() > Even) {
                    Report(each, u"cell-height"_s,
                           u"a row has cells %1 and %2 tall"_s.arg(cell->height()).arg(other->height()));
                    return;
                }
            }
        }
    }

    static bool IsAncestor(const QQuickItem& ancestor, const QQuickItem& item)
    {
        for (const QQuickItem* each = &item; each != nullptr; each = each->parentItem()) {
            if (each == &ancestor) {
                return true;
            }
        }
        return false;
    }

    /// A mouse area has an `enabled` of its own, apart from the item's.
    static bool IsEnabled(const QQuickItem& item)
    {
        return item.isEnabled() && item.property("enabled").toBool();
    }

    static bool TakesTaps(const QQuickItem& item) { return IsEnabled(item) && IsControl(item); }

    /// A text that can be typed into is tapped to type.
    static bool IsField(const QQuickItem& item)
    {
        return (item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit")) &&
               !item.property("readOnly").toBool();
    }

    /// Whether the item is made to take taps, enabled now or not: a disabled control is as small when it
    /// is enabled.
    static bool IsControl(const QQuickItem& item)
    {
        if (item.inherits("QQuickAbstractButton")) {
            // A kit row that says it leads nowhere is a heading or a line of text, not a control.
            const QVariant tappable = item.property("tappable");
            return !tappable.isValid() || tappable.toBool();
        }
        if (item.inherits("QQuickMouseArea")) {
            return item.property("acceptedButtons").toInt() != 0;
        }
        if (IsField(item)) {
            return true;
        }
        return std::ranges::any_of(item.children(),
                                   [](const QObject* child) { return child->inherits("QQuickTapHandler"); });
    }

    /// Measured as drawn, after `scale`.
    static bool IsLargeEnough(const QQuickItem& item)
    {
        const qreal scale = ScaleOf(item);
        return item.width() * scale >= SmallestTap - Slack / 2 &&
               item.height() * scale >= SmallestTap - Slack / 2;
    }

    bool HasLargeTapArea(const QQuickItem& item) const
    {
        return std::ranges::any_of(_shown, [&](const Shown& other) {
            return other.Item != &item && IsAncestor(item, *other.Item) && IsControl(*other.Item) &&
                   IsLargeEnough(*other.Item);
        });
    }

    void CheckTap(const Shown& each)
    {
        // One that is scrolled away, or left out of a layout at no size, takes no tap.
        if (each.Drawn.isEmpty() || !IsControl(*each.Item) || IsLargeEnough(*each.Item) ||
            HasLargeTapArea(*each.Item)) {
            return;
        }
        const qreal scale = ScaleOf(*each.Item);
        Report(each, u"tap-size"_s,
               u"%1 taps over %2 x %3"_s.arg(IsEnabled(*each.Item) ? u"takes"_s : u"when enabled, takes"_s)
                   .arg(each.Item->width() * scale)
                   .arg(each.Item->height() * scale),
               TextOf(*each.Item));
    }

    // ---- What lies over what

    /// Whether the item takes a press where it lies, so that one beneath it gets none.
    static bool TakesInput(const QQuickItem& item)
    {
        // A text takes a press only for its links, and lets it through elsewhere; a field takes it to type.
        if (!IsEnabled(item) || (IsText(item) && !IsField(item))) {
            return false;
        }
        return item.acceptedMouseButtons() != Qt::NoButton || item.acceptTouchEvents() ||
               std::ranges::any_of(item.children(), [](const QObject* child) {
                   return child->inherits("QQuickPointerHandler") && child->property("enabled").toBool();
               });
    }

    /// Whether the item hides what lies beneath it: a text or a see-through rectangle does not.
    static bool IsOpaque(const QQuickItem& item)
    {
        constexpr qreal Seen = 0.5;
        if (!Draws(item) || OpacityOf(item) < Seen || item.inherits("QQuickText") ||
            item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit")) {
            return false;
        }
        if (item.inherits("QQuickRectangle")) {
            const auto colour = item.property("color").value<QColor>();
            const QVariant gradient = item.property("gradient");
            return colour.alphaF() >= Seen ||
                   (gradient.isValid() && !gradient.isNull() && gradient.value<QObject*>() != nullptr);
        }
        return true;
    }

    /// A sheet's or a menu's backdrop covers what lies beneath on purpose.
    static bool IsInBackdrop(const QQuickItem& item)
    {
        for (const QQuickItem* each = &item; each != nullptr; each = each->parentItem()) {
            if (TypeName(*each) == u"Backdrop"_s) {
                return true;
            }
        }
        return false;
    }

    /// The layers that take taps over a page on purpose: beneath its controls, the area that catches the
    /// taps none of them takes; over them, what closes a detail or a frame on a tap beside it.
    static bool IsLayer(const Shown& each)
    {
        return std::ranges::any_of(Layers, [&](const Layer& layer) {
            return layer.Type != nullptr ? TypeName(*each.Item) == QLatin1String(layer.Type)
                                         : IsNamedItem(*each.Item, layer.File, layer.ObjectName);
        });
    }

    /// What is drawn after `each` that hides `point` or takes a press there, or one of its own items that
    /// takes the press from it. An item at opacity 0 hides nothing, and still takes presses. A control's
    /// own larger tap area, which lets a small control be tapped at all, is the control.
    std::vector<const Shown*> CoveringAt(const Shown& each, QPointF point) const
    {
        const int order = _order.value(each.Item, -1);
        std::vector<const Shown*> over;
        const auto consider = [&](const Shown& other) {
            if (_order.value(other.Item, -1) <= order || IsAncestor(*other.Item, *each.Item) ||
                !other.Drawn.contains(point)) {
                return;
            }
            if (IsAncestor(*each.Item, *other.Item)) {
                if (TakesInput(*other.Item) &&
                    !(IsControl(*other.Item) && IsLargeEnough(*other.Item) && !IsLargeEnough(*each.Item))) {
                    over.push_back(&other);
                }
                return;
            }
            if ((!other.Unseen && IsOpaque(*other.Item)) || TakesInput(*other.Item)) {
                over.push_back(&other);
            }
        };
        std::ranges::for_each(_shown, consider);
        std::ranges::for_each(_unseen, consider);
        return over;
    }

    /// A control is tapped at its centre, as the journeys tap it: whatever is drawn over it there hides it
    /// or takes the tap. Left out: what lies under a backdrop, which covers it on purpose, and the areas that
    /// catch the taps that no control takes.
    void CheckCovered(const Shown& each)
    {
        if (each.Beneath || each.Drawn.isEmpty() || !TakesTaps(*each.Item) || IsLayer(each) ||
            IsInBackdrop(*each.Item)) {
            return;
        }
        const QPointF centre = each.Whole.center();
        if (!each.Drawn.contains(centre)) {
            return;
        }
        const auto over = CoveringAt(each, centre);
        if (over.empty() || std::ranges::any_of(over, [&](const Shown* other) {
                return IsInBackdrop(*other->Item) || (TakesInput(*other->Item) && IsLayer(*other));
            })) {
            return;
        }
        const Shown& cover = *over.front();
        Report(each, u"covered"_s,
               u"its centre (%1, %2) lies under %3%4"_s.arg(centre.x())
                   .arg(centre.y())
                   .arg(cover.Path)
                   .arg(cover.Unseen                          ? u", unseen, which takes presses"_s
                        : IsAncestor(*each.Item, *cover.Item) ? u", its own, which takes presses"_s
                                                              : QString()),
               TextOf(*each.Item));
    }

    // ---- Texts as drawn

    static bool IsText(const QQuickItem& item)
    {
        return item.inherits("QQuickText") || item.inherits("QQuickTextInput") ||
               item.inherits("QQuickTextEdit");
    }

    /// Icons are characters of a font's private-use area, or names that the icon font draws as one glyph.
    static bool IsIcon(const QQuickItem& item, const QString& text)
    {
        return IsIconText(text) || item.property("font").value<QFont>().family() == ui::Theme::IconFamily();
    }

    /// Where a text's lines lie, in the scene, before any clip: past its box where they run out of it. They
    /// are aligned within the box less its padding.
    static QRectF LinesOf(const QQuickItem& item)
    {
        qreal width = item.property("contentWidth").toReal();
        qreal height = item.property("contentHeight").toReal();
        if (item.clip()) {
            width = qMin(width, item.width());
            height = qMin(height, item.height());
        }
        const qreal left = item.property("leftPadding").toReal();
        const qreal top = item.property("topPadding").toReal();
        const qreal inner = item.width() - left - item.property("rightPadding").toReal();
        const qreal innerHeight = item.height() - top - item.property("bottomPadding").toReal();
        const int horizontal = item.property("effectiveHorizontalAlignment").toInt();
        const int vertical = item.property("verticalAlignment").toInt();
        const qreal x = left + (horizontal == Qt::AlignRight     ? inner - width
                                : horizontal == Qt::AlignHCenter ? (inner - width) / 2
                                                                 : 0);
        const qreal y = top + (vertical == Qt::AlignBottom    ? innerHeight - height
                               : vertical == Qt::AlignVCenter ? (innerHeight - height) / 2
                                                              : 0);
        return item.mapRectToScene(QRectF(x, y, width, height));
    }

    /// What can be seen of a text's lines: within its clipping ancestors and the window.
    QRectF SeenLinesOf(const Shown& each) const
    {
        return LinesOf(*each.Item)
            .intersected(ClipOf(each))
            .intersected(QRectF(0, 0, _window.width(), _window.height()));
    }

    /// A text is cut where a clipping ancestor ends, unless that ancestor scrolls: a view shows part of a row
    /// on purpose. The window's edges are `off-edge`'s.
    void CheckTextClip(const Shown& each)
    {
        QQuickItem& item = *each.Item;
        if (!IsText(item) || each.Drawn.isEmpty() || item.property("text").toString().isEmpty()) {
            return;
        }
        const QRectF lines = LinesOf(item);
        for (const QQuickItem* parent = item.parentItem(); parent != nullptr; parent = parent->parentItem()) {
            const QQuickItem* view = parent->parentItem();
            const bool scrolls = parent->inherits("QQuickFlickable") || parent->inherits("QQuickPathView") ||
                                 (view != nullptr && view->inherits("QQuickFlickable"));
            if (!parent->clip() || scrolls || qobject_cast<const ui::PanelFrame*>(parent) != nullptr) {
                continue;
            }
            const QRectF box = parent->mapRectToScene(QRectF(0, 0, parent->width(), parent->height()));
            const QRectF seen = lines.intersected(box);
            if (!seen.isEmpty() &&
                (seen.width() < lines.width() - Slack || seen.height() < lines.height() - Slack)) {
                Report(each, u"clipped"_s,
                       u"lines at y %1 to %2 cut by %3, which clips at y %4 to %5"_s.arg(lines.top())
                           .arg(lines.bottom())
                           .arg(NameOf(*parent).isEmpty() ? TypeName(*parent) : NameOf(*parent))
                           .arg(box.top())
                           .arg(box.bottom()),
                       item.property("text").toString());
                return;
            }
        }
        // Unclipped lines taller than their box run into what lies below it.
        const QRectF box = item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
        if (!item.clip() && item.inherits("QQuickText") && lines.height() > box.height() + (2 * Slack)) {
            Report(each, u"clipped"_s,
                   u"lines %1 tall overrun a box %2 tall"_s.arg(lines.height()).arg(box.height()),
                   item.property("text").toString());
        }
    }

    /// Whether something drawn after the text hides the whole of `area`, as a sticky heading hides a row
    /// scrolled beneath it; what lies in `apart` does not count.
    bool IsHidden(const Shown& each, const QRectF& area, const QQuickItem* apart = nullptr) const
    {
        const int order = _order.value(each.Item, -1);
        return std::ranges::any_of(_shown, [&](const Shown& other) {
            return _order.value(other.Item, -1) > order && !IsAncestor(*other.Item, *each.Item) &&
                   (apart == nullptr || !IsAncestor(*apart, *other.Item)) && other.Drawn.contains(area) &&
                   IsOpaque(*other.Item);
        });
    }

    /// Contrast as the phones' accessibility scanners measure it: from the picture, within the text's lines,
    /// the commonest colour is the background and the one that differs from it most is the text's.
    void CheckContrast(const Shown& each)
    {
        QQuickItem& item = *each.Item;
        if (_picture.isNull() || each.Beneath || !IsText(item) || IsOfDisabledControl(item)) {
            return;
        }
        const QString text = item.property("text").toString();
        if (text.trimmed().isEmpty()) {
            return;
        }
        const QRectF lines = UncoveredOf(each, SeenLinesOf(each));
        if (!ShowsALine(LinesOf(item), lines, qMax(1, item.property("lineCount").toInt())) ||
            IsHidden(each, lines)) {
            return;
        }
        const QFont font = item.property("font").value<QFont>();
        qreal size = QFontInfo(font).pixelSize();
        if (item.property("fontSizeMode").toInt() != 0) {
            // A fitted text is drawn as large as its lines are tall.
            const int count = qMax(1, item.property("lineCount").toInt());
            size = qMin(size, lines.height() / count / QFontMetricsF(font).height() * size);
        } else {
            size *= ScaleOf(item);
        }
        MeasureContrast(each, lines, size, font.weight() >= QFont::Bold, text, IsIcon(item, text));
    }

    /// A disabled control's own texts are exempt from contrast, as WCAG has it; a text beneath a disabled
    /// item that is no control of its own is not.
    static bool IsOfDisabledControl(const QQuickItem& item)
    {
        for (const QQuickItem* each = &item; each != nullptr; each = each->parentItem()) {
            if (IsControl(*each)) {
                return !IsEnabled(*each);
            }
        }
        return false;
    }

    /// Whether at least one whole line of a text shows, within its clip and the window, and as wide as a
    /// letter at least: of a line cut at an edge only the blended tops or feet of its letters show, and of
    /// one cut at its side the blended edge of a letter, which tell nothing of its colour.
    static bool ShowsALine(const QRectF& whole, const QRectF& seen, int lineCount)
    {
        const qreal line = whole.height() / lineCount;
        return !seen.isEmpty() && seen.height() >= qMin(whole.height(), line) - Slack &&
               seen.width() >= qMin(whole.width(), line / 2) - Slack;
    }

    /// `lines` less what opaque items drawn after `each` cover of them across their whole width, from above
    /// or from below, or across their whole height, from the left or from the right: a tip over the feet of a
    /// caption leaves only the blended tops of its letters, a box over most of a number a sliver of its
    /// first.
    QRectF UncoveredOf(const Shown& each, QRectF lines) const
    {
        const int order = _order.value(each.Item, -1);
        for (const Shown& other : _shown) {
            const QRectF& over = other.Drawn;
            if (lines.isEmpty() || _order.value(other.Item, -1) <= order ||
                IsAncestor(*other.Item, *each.Item) || IsAncestor(*each.Item, *other.Item) ||
                !over.intersects(lines) || !IsOpaque(*other.Item)) {
                continue;
            }
            const bool across = over.left() <= lines.left() && over.right() >= lines.right();
            const bool upright = over.top() <= lines.top() && over.bottom() >= lines.bottom();
            if (across && over.top() <= lines.top()) {
                lines.setTop(qMin(lines.bottom(), over.bottom()));
            } else if (across) {
                lines.setBottom(over.top());
            } else if (upright && over.left() <= lines.left()) {
                lines.setLeft(qMin(lines.right(), over.right()));
            } else if (upright && over.right() >= lines.right()) {
                lines.setRight(over.left());
            }
        }
        return lines;
    }

    /// Where opaque items drawn after `each`, not its own nor its ancestors, lie over `area`, in the
    /// picture's pixels: what the text shows there is theirs.
    std::vector<QRect> CoversOf(const Shown& each, const QRectF& area, qreal ratio) const
    {
        const int order = _order.value(each.Item, -1);
        std::vector<QRect> covers;
        for (const Shown& other : _shown) {
            if (_order.value(other.Item, -1) > order && !IsAncestor(*other.Item, *each.Item) &&
                !IsAncestor(*each.Item, *other.Item) && other.Drawn.intersects(area) &&
                IsOpaque(*other.Item)) {
                const QRectF over = other.Drawn.intersected(area);
                covers.push_back(QRectF(over.topLeft() * ratio, over.size() * ratio).toAlignedRect());
            }
        }
        return covers;
    }

    /// Measures the contrast of a text drawn within `lines` (in the scene) at `pixelSize`, from the pixels
    /// that nothing drawn after it covers.
    void MeasureContrast(const Shown& where, const QRectF& lines, qreal pixelSize, bool bold,
                         const QString& text, bool icon = false)
    {
        const qreal ratio = _picture.devicePixelRatio();
        const QRect area = QRectF(lines.topLeft() * ratio, lines.size() * ratio)
                               .toAlignedRect()
                               .intersected(_picture.rect());
        if (area.isEmpty()) {
            return;
        }
        const std::vector<QRect> covers = CoversOf(where, lines, ratio);
        QHash<QRgb, int> colours;
        int seen = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (std::ranges::none_of(covers, [&](const QRect& cover) { return cover.contains(x, y); })) {
                    ++colours[_picture.pixel(x, y) | 0xff000000U];
                    ++seen;
                }
            }
        }
        QRgb background = 0;
        int most = 0;
        for (auto colour = colours.begin(); colour != colours.end(); ++colour) {
            if (colour.value() > most) {
                most = colour.value();
                background = colour.key();
            }
        }
        // Edges of glyphs blend into the background, and a thin glyph of a small text may show its own colour
        // in only a pixel or two: the text's colour is the one that its most different pixels reach, counted
        // from the most different down until several pixels show it or one more different still.
        const int drawn = seen - most;
        const int least = qMax(3, drawn / 50);
        std::vector<std::pair<double, QRgb>> byContrast;
        byContrast.reserve(static_cast<std::size_t>(colours.size()));
        for (auto colour = colours.begin(); colour != colours.end(); ++colour) {
            if (colour.key() != background) {
                byContrast.emplace_back(ContrastOf(colour.key(), background), colour.key());
            }
        }
        std::ranges::sort(byContrast, std::greater());
        double contrast = 0;
        QRgb foreground = background;
        int counted = 0;
        for (const auto& [each, colour] : byContrast) {
            counted += colours.value(colour);
            if (counted >= least) {
                contrast = each;
                foreground = colour;
                break;
            }
        }
        // A text in its background's colour shows none of its own, or only the odd blended pixel: it is
        // the worst contrast, not one that cannot be measured.
        if (foreground == background && !byContrast.empty()) {
            contrast = byContrast.front().first;
            foreground = byContrast.front().second;
        } else if (foreground == background) {
            contrast = 1;
        }
        const bool large = pixelSize >= LargeText - 0.5 || (bold && pixelSize >= LargeBoldText - 0.5);
        // An icon is a graphic, which the phones' scanners ask 3:1 of, as of a large text.
        const double needed = large || icon ? LeastLargeContrast : LeastContrast;
        if (contrast < needed) {
            Report(where, u"contrast"_s,
                   u"%1%2 on %3 is %4:1, below %5:1 at %6 px%7"_s.arg(icon ? u"an icon in "_s : QString())
                       .arg(QColor(foreground).name(), QColor(background).name())
                       .arg(contrast, 0, 'f', 2)
                       .arg(needed)
                       .arg(pixelSize, 0, 'f', 1)
                       .arg(bold ? u" bold"_s : QString()),
                   text);
        }
    }

    /// Two texts whose lines lie over each other, as drawn: after clips, and unless something opaque hides
    /// one of them there.
    /// Every text's lines where they can be seen, painted ones too, for the rules that compare them with
    /// what else is drawn.
    void CollectTexts()
    {
        for (const Shown& each : _shown) {
            if (IsText(*each.Item) && !each.Item->property("text").toString().trimmed().isEmpty()) {
                if (const QRectF lines = SeenLinesOf(each); !lines.isEmpty() && !each.Drawn.isEmpty()) {
                    _texts.push_back({&each, lines, each.Item->property("text").toString()});
                }
            }
            AddPaintedTexts(each, _texts);
        }
    }

    void CheckOverlaps()
    {
        const std::vector<SeenText>& texts = _texts;
        for (std::size_t index = 0; index < texts.size(); ++index) {
            for (std::size_t other = index + 1; other < texts.size(); ++other) {
                const auto& [one, oneLines, oneText, onePainted] = texts[index];
                const auto& [two, twoLines, twoText, twoPainted] = texts[other];
                const QRectF common = oneLines.intersected(twoLines);
                // A text item's own items are its parts; two texts that one item paints are two texts.
                const bool paintedTogether = onePainted && twoPainted && one->Item == two->Item;
                if (one->Panel != two->Panel || common.width() <= 2 * Slack || common.height() <= 2 * Slack ||
                    (!paintedTogether &&
                     (IsAncestor(*one->Item, *two->Item) || IsAncestor(*two->Item, *one->Item)))) {
                    continue;
                }
                const bool twoInFront = _order.value(two->Item) > _order.value(one->Item);
                const Shown& back = twoInFront ? *one : *two;
                const Shown& front = twoInFront ? *two : *one;
                const QString& backText = twoInFront ? oneText : twoText;
                const QString& frontText = twoInFront ? twoText : oneText;
                if (IsHidden(back, common)) {
                    continue;
                }
                Report(front, u"overlap"_s,
                       u"its lines lie over those of %1 \"%2\" at x %3 to %4, y %5 to %6"_s.arg(back.Path)
                           .arg(backText.left(30))
                           .arg(common.left())
                           .arg(common.right())
                           .arg(common.top())
                           .arg(common.bottom()),
                       frontText);
            }
        }
    }

    static QString TextOf(const QQuickItem& item)
    {
        const bool text = item.inherits("QQuickText") || item.inherits("QQuickTextInput") ||
                          item.inherits("QQuickTextEdit") || item.inherits("QQuickAbstractButton");
        return text ? item.property("text").toString() : QString();
    }

    /// What is typed into a field is as small as the field's font.
    void CheckTypedText(const Shown& each)
    {
        const QQuickItem& item = *each.Item;
        if (each.Drawn.isEmpty() || !(item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit"))) {
            return;
        }
        const qreal drawn = QFontInfo(item.property("font").value<QFont>()).pixelSize() * ScaleOf(item);
        if (drawn < SmallestText - 0.01) {
            Report(each, u"text-size"_s,
                   u"%1 drawn at %2 px"_s.arg(IsField(item) ? u"types"_s : u"its text"_s).arg(drawn),
                   item.property("text").toString());
        }
    }

    void CheckText(const Shown& each)
    {
        QQuickItem& item = *each.Item;
        QString text = item.property("text").toString();
        if (text.isEmpty()) {
            if (item.width() > 0 && item.height() > 0) {
                Report(each, u"raw-key"_s, u"shows no text"_s);
            }
            return;
        }
        if (IsIconText(text)) {
            return;
        }
        if (_keys.Keys.contains(text) || text == u"undefined"_s || text == u"null"_s || text == u"NaN"_s ||
            text.startsWith(u"[object "_s)) {
            Report(each, u"raw-key"_s, u"shows a string key, not its text"_s, text);
        }
        constexpr int PlainText = 0;
        constexpr int AutoText = 2;
        const int format = item.property("textFormat").toInt();
        if (format != PlainText && !(format == AutoText && !Qt::mightBeRichText(text))) {
            return;
        }
        text.replace(u'\n', QChar::LineSeparator);
        const int maximumLines = item.property("maximumLineCount").toInt();
        const TextBox box{
            text,
            item.property("font").value<QFont>(),
            item.property("wrapMode").toInt(),
            maximumLines > 0 ? maximumLines : std::numeric_limits<int>::max(),
            item.width(),
            item.height(),
            item.property("lineHeight").toReal(),
            item.property("lineHeightMode").toInt() == 1,
        };
        const int sizeMode = item.property("fontSizeMode").toInt();
        const qreal largest = QFontInfo(box.Font).pixelSize();
        qreal size = largest;
        Laid laid = Lay(box, size);
        if (sizeMode != 0) {
            const qreal smallest = qMax(1, item.property("minimumPixelSize").toInt());
            while (size > smallest && !Fits(box, laid, sizeMode)) {
                laid = Lay(box, --size);
            }
        }
        if (const qreal drawn = size * ScaleOf(item); drawn < SmallestText - 0.01) {
            Report(each, u"text-size"_s, u"drawn at %1 px"_s.arg(drawn), text);
        }
        CheckElision(each, box, size);

        constexpr int ElideNone = 3;
        const bool elides = item.property("elide").toInt() != ElideNone;
        if (elides && sizeMode != 0 && !Fits(box, laid, sizeMode)) {
            // A label that is fitted to its box is not meant to lose letters.
            Report(each, u"clipped"_s, u"ends in an ellipsis even at %1 px"_s.arg(size), text);
        } else if (!elides) {
            const auto widest = std::ranges::max(laid.Lines, {}, &Line::Width).Width;
            if (widest > box.Width + Slack) {
                Report(each, u"clipped"_s, u"a line %1 wide in a box %2 wide"_s.arg(widest).arg(box.Width),
                       text);
            } else if (!laid.Complete || item.property("truncated").toBool()) {
                Report(each, u"clipped"_s, u"cut after %1 lines, with no ellipsis"_s.arg(laid.Lines.size()),
                       text);
            } else if (laid.Height > box.Height + Slack && (item.clip() || sizeMode != 0)) {
                Report(each, u"clipped"_s, u"%1 tall in a box %2 tall"_s.arg(laid.Height).arg(box.Height),
                       text);
            }
        }

        const WordBreaks breaks(_locale, text);
        const auto count = laid.Lines.size();
        for (std::size_t index = 0; index + 1 < count; ++index) {
            const int end = laid.Lines[index].Start + laid.Lines[index].Length;
            if (end <= 0 || end >= text.size() || BreaksFreely(text[end - 1]) || breaks.IsBoundary(end)) {
                continue;
            }
            Report(each, u"word-cut"_s,
                   u"a line ends inside a word: \"%1|%2\""_s.arg(text.mid(qMax(0, end - 8), qMin(end, 8)),
                                                                 text.mid(end, 8)),
                   text);
            return;
        }
        // Each paragraph's last line; a paragraph cut short by the line limit has none to judge.
        for (std::size_t index = 1; index < count && (laid.Complete || index + 1 < count); ++index) {
            const Line& last = laid.Lines[index];
            const qsizetype end = last.Start + last.Length;
            const bool endsParagraph = end >= text.size() || text[end - 1] == QChar::LineSeparator;
            const Line& before = laid.Lines[index - 1];
            const bool firstOfParagraph =
                before.Length == 0 || text[before.Start + before.Length - 1] == QChar::LineSeparator;
            if (last.Length == 0 || !endsParagraph || firstOfParagraph) {
                continue;
            }
            if (const QString fault = LastLineFault(text, breaks, before, last); !fault.isEmpty()) {
                Report(each, u"word-cut"_s, fault, text);
                return;
            }
        }
    }

    // ---- Painted texts

    /// The texts that a painted item draws meet the rules of text items, each as a one-line text that
    /// clips at its box; they also stay inside the item, which cuts off what it paints beyond its bounds.
    void CheckPaintedTexts(const Shown& each)
    {
        const auto* painter = dynamic_cast<const ui::PaintsTexts*>(each.Item);
        if (painter == nullptr || each.Drawn.isEmpty()) {
            return;
        }
        for (const ui::PaintedText& painted : painter->PaintedTexts()) {
            CheckPaintedText(each, painted);
        }
    }

    /// Where a painted text's lines lie in its item, as the painter aligns them in its box; the item cuts
    /// off what lies beyond it.
    static QRectF PaintedLinesOf(const QQuickItem& item, const ui::PaintedText& painted)
    {
        return QFontMetricsF(painted.Font)
            .boundingRect(painted.Box, static_cast<int>(painted.Alignment), painted.Text)
            .intersected(QRectF(0, 0, item.width(), item.height()));
    }

    /// A painted item's texts where they can be seen, for the rules that compare texts with each other.
    void AddPaintedTexts(const Shown& each, std::vector<SeenText>& texts) const
    {
        const auto* painter = dynamic_cast<const ui::PaintsTexts*>(each.Item);
        if (painter == nullptr || each.Drawn.isEmpty()) {
            return;
        }
        for (const ui::PaintedText& painted : painter->PaintedTexts()) {
            const QRectF lines = each.Item->mapRectToScene(PaintedLinesOf(*each.Item, painted))
                                     .intersected(ClipOf(each))
                                     .intersected(QRectF(0, 0, _window.width(), _window.height()));
            if (!painted.Text.trimmed().isEmpty() && !lines.isEmpty()) {
                texts.push_back({&each, lines, painted.Text, true});
            }
        }
    }

    void CheckPaintedText(const Shown& each, const ui::PaintedText& painted)
    {
        const QQuickItem& item = *each.Item;
        QString text = painted.Text;
        if (text.trimmed().isEmpty() || IsIconText(text)) {
            return;
        }
        if (_keys.Keys.contains(text)) {
            Report(each, u"raw-key"_s, u"shows a string key, not its text"_s, text);
        }
        text.replace(u'\n', QChar::LineSeparator);
        const TextBox box{text,
                          painted.Font,
                          QTextOption::NoWrap,
                          std::numeric_limits<int>::max(),
                          painted.Box.width(),
                          painted.Box.height(),
                          1,
                          false};
        const qreal size = QFontInfo(painted.Font).pixelSize();
        const Laid laid = Lay(box, size);
        if (const qreal drawn = size * ScaleOf(item); drawn < SmallestText - 0.01) {
            Report(each, u"text-size"_s, u"drawn at %1 px"_s.arg(drawn), text);
        }
        const qreal widest = std::ranges::max(laid.Lines, {}, &Line::Width).Width;
        const QRectF bounds(0, 0, item.width(), item.height());
        const QRectF reach = painted.Box.united(bounds);
        if (widest > box.Width + Slack) {
            Report(each, u"clipped"_s, u"a line %1 wide in a box %2 wide"_s.arg(widest).arg(box.Width), text);
        } else if (laid.Height > box.Height + Slack) {
            Report(each, u"clipped"_s, u"%1 tall in a box %2 tall"_s.arg(laid.Height).arg(box.Height), text);
        } else if (reach.width() > bounds.width() + Slack || reach.height() > bounds.height() + Slack) {
            Report(each, u"clipped"_s,
                   u"drawn at x %1 to %2, y %3 to %4 of an item %5 x %6"_s.arg(painted.Box.left())
                       .arg(painted.Box.right())
                       .arg(painted.Box.top())
                       .arg(painted.Box.bottom())
                       .arg(item.width())
                       .arg(item.height()),
                   text);
        }
        if (!_picture.isNull() && !each.Beneath && !IsOfDisabledControl(item)) {
            const QRectF lines =
                UncoveredOf(each, item.mapRectToScene(PaintedLinesOf(item, painted))
                                      .intersected(ClipOf(each))
                                      .intersected(QRectF(0, 0, _window.width(), _window.height())));
            if (ShowsALine(item.mapRectToScene(PaintedLinesOf(item, painted)), lines, 1) &&
                !IsHidden(each, lines)) {
                MeasureContrast(each, lines, size * ScaleOf(item), painted.Font.weight() >= QFont::Bold,
                                text);
            }
        }
        const QRectF scene = item.mapRectToScene(painted.Box);
        if (!each.ScrollsSideways && (scene.left() < -Slack || scene.right() > _window.width() + Slack)) {
            Report(each, u"off-edge"_s,
                   u"spans x %1 to %2 of a window %3 wide"_s.arg(scene.left())
                       .arg(scene.right())
                       .arg(_window.width()),
                   text);
        }
    }

    /// An elided text keeps at least its first word whole: "Tod…" says nothing.
    void CheckElision(const Shown& each, const TextBox& box, qreal pixelSize)
    {
        const QQuickItem& item = *each.Item;
        const int mode = item.property("elide").toInt();
        if (mode == Qt::ElideNone || mode == Qt::ElideLeft || !item.property("truncated").toBool() ||
            item.property("lineCount").toInt() > 1) {
            return;
        }
        QFont font = box.Font;
        font.setPixelSize(qMax(1, qRound(pixelSize)));
        const QString shown =
            QFontMetricsF(font).elidedText(box.Text, static_cast<Qt::TextElideMode>(mode), box.Width);
        const WordBreaks breaks(_locale, box.Text);
        qsizetype first = 0;
        while (first < box.Text.size() && box.Text[first].isSpace()) {
            ++first;
        }
        qsizetype end = first + 1;
        while (end < box.Text.size() && !breaks.IsBoundary(end)) {
            ++end;
        }
        const qsizetype kept = shown.indexOf(QChar(0x2026));
        if (kept >= 0 && kept < end) {
            Report(each, u"elided"_s,
                   u"shows \"%1\", not even its first word \"%2\""_s.arg(shown,
                                                                         box.Text.mid(first, end - first)),
                   box.Text);
        }
    }

    // ---- Places and shapes

    /// Whether `item` is of the QML type `type`, or of one made from it.
    static bool IsA(const QQuickItem& item, QLatin1StringView type)
    {
        for (const QMetaObject* each = item.metaObject(); each != nullptr; each = each->superClass()) {
            const QLatin1StringView name(each->className());
            if (name.startsWith(type) && name.sliced(type.size()).startsWith("_QML"_L1)) {
                return true;
            }
        }
        return false;
    }

    /// The items that lay out their children one under another or side by side: positioners and layouts. What
    /// a view scrolls is laid out so too.
    static bool IsStack(const QQuickItem& item)
    {
        return item.inherits("QQuickBasePositioner") || item.inherits("QQuickLinearLayout") ||
               item.inherits("QQuickGridLayout");
    }

    /// Where each item of a stack draws, itself and what is shown beneath it, cut by clips: the shape that
    /// holds it, past its own box where what it holds runs out of it, and a text's lines, not its box.
    void MeasureReaches()
    {
        for (const Shown& each : _shown) {
            QQuickItem* stack = each.Item;
            if (stack->inherits("QQuickItemView")) {
                stack = stack->property("contentItem").value<QQuickItem*>();
            } else if (!IsStack(*stack)) {
                continue;
            }
            for (const QQuickItem* child : stack->childItems()) {
                if (_where.contains(child)) {
                    _reaches.insert(child, QRectF());
                }
            }
        }
        for (const Shown& each : _shown) {
            if (!Draws(*each.Item) || each.Drawn.isEmpty()) {
                continue;
            }
            // A text draws where its lines lie, and a layout may stretch its box far past them.
            const QRectF drawn = IsText(*each.Item) ? SeenLinesOf(each) : each.Drawn;
            for (const QQuickItem* at = each.Item; at != nullptr; at = at->parentItem()) {
                _inked.insert(at);
                if (const auto reach = _reaches.find(at); reach != _reaches.end() && !drawn.isEmpty()) {
                    *reach = reach->united(drawn);
                }
            }
        }
    }

    /// The items of a column, a row or a list lie beside each other: one drawn over its neighbour, by a
    /// negative spacing or by what it holds running out of its place, is a step a designer sees.
    void CheckStack(const Shown& each)
    {
        QQuickItem* stack = each.Item;
        const QQuickItem* highlight = nullptr;
        if (each.Drawn.isEmpty()) {
            return;
        }
        if (stack->inherits("QQuickItemView")) {
            highlight = stack->property("highlightItem").value<QQuickItem*>();
            stack = stack->property("contentItem").value<QQuickItem*>();
        } else if (!IsStack(*stack)) {
            return;
        }
        std::vector<std::pair<const QQuickItem*, QRectF>> parts;
        for (const QQuickItem* child : stack->childItems()) {
            if (const auto reach = _reaches.constFind(child);
                child != highlight && reach != _reaches.cend() && !reach->isEmpty()) {
                parts.emplace_back(child, *reach);
            }
        }
        for (std::size_t index = 0; index < parts.size(); ++index) {
            for (std::size_t other = index + 1; other < parts.size(); ++other) {
                const QRectF common = parts[index].second.intersected(parts[other].second);
                if (common.width() <= Slack || common.height() <= Slack) {
                    continue;
                }
                const bool otherInFront = _order.value(parts[other].first) > _order.value(parts[index].first);
                const Shown& front = *_where.value(otherInFront ? parts[other].first : parts[index].first);
                const Shown& back = *_where.value(otherInFront ? parts[index].first : parts[other].first);
                Report(
                    front, u"stack-overlap"_s,
                    u"drawn %1 x %2 over %3, its neighbour, at x %4 to %5, y %6 to %7"_s.arg(common.width())
                        .arg(common.height())
                        .arg(back.Path)
                        .arg(common.left())
                        .arg(common.right())
                        .arg(common.top())
                        .arg(common.bottom()),
                    TextOf(*front.Item));
            }
        }
    }

    /// The items of a column start at one left edge. One that starts a little off the edge that the others
    /// near it keep has slipped. One set in or out by a step of the grid or more keeps an edge of its own, as
    /// does a strip that runs out of the column to the edge of the window, or of what clips it: neither moves
    /// the edge that the rest keep. One that is centred, or a text that is not set to the left, is placed so.
    void CheckColumnEdge(const Shown& each)
    {
        const QQuickItem& column = *each.Item;
        if (each.Drawn.isEmpty() ||
            !(column.inherits("QQuickColumn") || column.inherits("QQuickColumnLayout"))) {
            return;
        }
        constexpr qreal Indent = 16;
        const QRectF box = each.Whole;
        std::vector<std::pair<const QQuickItem*, qreal>> edges;
        for (const QQuickItem* child : column.childItems()) {
            if (!_inked.contains(child) || !_where.contains(child) || child->width() <= 0 ||
                child->height() <= 0) {
                continue;
            }
            const QRectF whole = child->mapRectToScene(QRectF(0, 0, child->width(), child->height()));
            const qreal outerEdge = qMax<qreal>(0, ClipOf(*_where.value(child)).left());
            if (whole.left() < box.left() - Slack && whole.left() <= outerEdge + Slack) {
                continue;
            }
            if (child->inherits("QQuickText")) {
                // A text starts where its lines do, after its padding, where it is set to the left.
                if (child->property("effectiveHorizontalAlignment").toInt() == Qt::AlignLeft) {
                    edges.emplace_back(child, LinesOf(*child).left());
                }
            } else if (whole.width() >= box.width() - Slack ||
                       qAbs(whole.center().x() - box.center().x()) > Slack) {
                edges.emplace_back(child, whole.left());
            }
        }
        for (const auto& [item, left] : edges) {
            // Against each edge a little off this item's own: the one that at least two others keep, where
            // every other keeps it or lies a step or more from it.
            for (const auto& [candidate, kept] : edges) {
                if (candidate == item || qAbs(left - kept) <= 2 * Slack || qAbs(left - kept) >= Indent) {
                    continue;
                }
                const auto keeping = std::ranges::count_if(edges, [&](const auto& other) {
                    return other.first != item && qAbs(other.second - kept) <= Slack;
                });
                const bool othersKeep = std::ranges::all_of(edges, [&](const auto& other) {
                    const qreal off = qAbs(other.second - kept);
                    return other.first == item || off <= Slack || off >= Indent;
                });
                if (othersKeep && keeping >= 2) {
                    Report(*_where.value(item), u"misaligned"_s,
                           u"starts at x %1, %2 px off the x %3 that the other %4 items of its column keep"_s
                               .arg(left)
                               .arg(left - kept)
                               .arg(kept)
                               .arg(keeping),
                           TextOf(*item));
                    break;
                }
            }
        }
    }

    /// A one-line text in a row ends in an ellipsis only where the row has no more room for it: where the
    /// row, or the column that the row lies in, leaves free what the text lacks, it is given too little.
    void CheckRoomToElide(const Shown& each)
    {
        const QQuickItem& item = *each.Item;
        const QQuickItem* row = item.parentItem();
        if (row == nullptr || !(row->inherits("QQuickRow") || row->inherits("QQuickRowLayout")) ||
            item.property("elide").toInt() == Qt::ElideNone || !item.property("truncated").toBool() ||
            item.property("lineCount").toInt() > 1) {
            return;
        }
        qreal used = 0;
        int parts = 0;
        for (const QQuickItem* child : row->childItems()) {
            if (_where.contains(child) && _inked.contains(child) && child->width() > 0) {
                used += child->width();
                ++parts;
            }
        }
        const qreal lacks = item.implicitWidth() - item.width();
        qreal free = row->width() - row->property("leftPadding").toReal() -
                     row->property("rightPadding").toReal() - used -
                     (row->property("spacing").toReal() * qMax(0, parts - 1));
        // A row of a column has its line to itself: what it leaves of the column's width is free too.
        if (const QQuickItem* column = row->parentItem();
            column != nullptr &&
            (column->inherits("QQuickColumn") || column->inherits("QQuickColumnLayout"))) {
            free += qMax<qreal>(0, column->width() - row->x() - row->width());
        }
        if (lacks > Slack && free >= lacks - Slack) {
            Report(each, u"early-elide"_s,
                   u"ends in an ellipsis %1 px short, where its row leaves %2 px free"_s.arg(lacks).arg(free),
                   item.property("text").toString());
        }
    }

    /// A text in a card keeps within the card's padding, as its column does: one forced onto a line longer
    /// than the column runs out of it, though it fits its own box and the window.
    void CheckCardPadding(const Shown& each)
    {
        const QQuickItem& item = *each.Item;
        const QQuickItem* card = item.parentItem();
        for (; card != nullptr && !IsA(*card, "Card"_L1); card = card->parentItem()) {
            // What a view in the card scrolls shows part of itself on purpose.
            if (IsView(*card)) {
                return;
            }
        }
        if (card == nullptr || item.property("text").toString().trimmed().isEmpty()) {
            return;
        }
        const qreal scale = ScaleOf(*card);
        const qreal side = card->property("horizontalPadding").toReal() * scale;
        const qreal top = card->property("verticalPadding").toReal() * scale;
        const QRectF inner = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()))
                                 .adjusted(side, top, -side, -top);
        const QRectF lines = LinesOf(item);
        if (lines.left() < inner.left() - Slack || lines.right() > inner.right() + Slack ||
            lines.top() < inner.top() - Slack || lines.bottom() > inner.bottom() + Slack) {
            Report(
                each, u"off-card"_s,
                u"its lines span x %1 to %2, y %3 to %4, past its card's padding at x %5 to %6, y %7 to %8"_s
                    .arg(lines.left())
                    .arg(lines.right())
                    .arg(lines.top())
                    .arg(lines.bottom())
                    .arg(inner.left())
                    .arg(inner.right())
                    .arg(inner.top())
                    .arg(inner.bottom()),
                item.property("text").toString());
        }
    }

    /// A wheel comes to rest with its current row in its middle, on the band drawn behind it that marks the
    /// pick: a wheel grown taller than its range, or a band moved, marks a value that is not picked.
    void CheckWheel(const Shown& each)
    {
        QQuickItem& view = *each.Item;
        constexpr int StrictlyEnforceRange = 2;
        if (each.Drawn.isEmpty() || !view.inherits("QQuickListView") ||
            view.property("highlightRangeMode").toInt() != StrictlyEnforceRange ||
            view.property("orientation").toInt() != Qt::Vertical) {
            return;
        }
        const auto* current = view.property("currentItem").value<QQuickItem*>();
        if (current == nullptr || !current->isVisible()) {
            return;
        }
        const QRectF row = current->mapRectToScene(QRectF(0, 0, current->width(), current->height()));
        if (const qreal middle = each.Whole.center().y(); qAbs(row.center().y() - middle) > Slack) {
            Report(each, u"wheel"_s,
                   u"rests with its current row at y %1 to %2, %3 px off its middle at y %4"_s.arg(row.top())
                       .arg(row.bottom())
                       .arg(row.center().y() - middle)
                       .arg(middle));
            return;
        }
        // A band is a shape drawn before the wheel, across its middle, shorter than half of it.
        const int order = _order.value(&view, -1);
        const qreal across = each.Whole.center().x();
        const Shown* off = nullptr;
        for (const Shown& band : _shown) {
            if (_order.value(band.Item, -1) >= order || !band.Item->inherits("QQuickRectangle") ||
                !IsOpaque(*band.Item) || band.Drawn.left() > across || band.Drawn.right() < across ||
                band.Drawn.height() >= each.Whole.height() / 2 || !band.Drawn.intersects(each.Whole) ||
                IsAncestor(*band.Item, view)) {
                continue;
            }
            if (qAbs(band.Drawn.center().y() - row.center().y()) <= Slack) {
                return;
            }
            off = off == nullptr ? &band : off;
        }
        if (off != nullptr) {
            Report(each, u"wheel"_s,
                   u"rests with its current row at y %1 to %2, off its band %3 at y %4 to %5"_s.arg(row.top())
                       .arg(row.bottom())
                       .arg(off->Path)
                       .arg(off->Drawn.top())
                       .arg(off->Drawn.bottom()));
        }
    }

    static bool IsPicture(const QQuickItem& item)
    {
        return item.inherits("QQuickImage") || item.inherits("kemu::ui::Picture");
    }

    /// A loading spinner shows while there is nothing to show: one that turns over texts, pictures or charts
    /// was left on when they came. One on a plate of its own, over what it hides, is the loading state.
    void CheckSpinner(const Shown& each)
    {
        if (each.Drawn.isEmpty() || each.Beneath || !IsA(*each.Item, "LoadingSpinner"_L1)) {
            return;
        }
        const auto over = [&](const Shown& content, const QRectF& drawn) {
            const QRectF common = drawn.intersected(each.Drawn);
            return content.Panel == each.Panel && !IsAncestor(*each.Item, *content.Item) &&
                   common.width() > Slack && common.height() > Slack && !IsHidden(content, common, each.Item);
        };
        for (const SeenText& text : _texts) {
            if (over(*text.Where, text.Lines)) {
                Report(each, u"spinner"_s,
                       u"turns over \"%1\" (%2)"_s.arg(text.Text.left(30), text.Where->Path));
                return;
            }
        }
        // Pictures, charts and shapes are content; a rectangle is a card or a plate that content lies on.
        for (const Shown& content : _shown) {
            if (Draws(*content.Item) && !IsText(*content.Item) &&
                !content.Item->inherits("QQuickRectangle") && over(content, content.Drawn)) {
                Report(each, u"spinner"_s, u"turns over %1"_s.arg(content.Path));
                return;
            }
        }
    }

    /// What sets a text apart from a picture beneath it: something opaque, or a rectangle of any shade.
    static bool IsShade(const QQuickItem& item)
    {
        if (item.inherits("QQuickRectangle") && Draws(item)) {
            const QVariant gradient = item.property("gradient");
            return item.property("color").value<QColor>().alpha() > 0 ||
                   (gradient.isValid() && !gradient.isNull() && gradient.value<QObject*>() != nullptr);
        }
        return IsOpaque(item);
    }

    /// A text drawn over a picture reads on the picture's colours, which nothing holds apart: a name lies
    /// beside its picture, or on a plate or a shade over it, as a button's label on its fill.
    void CheckOverPictures()
    {
        std::vector<const Shown*> pictures;
        for (const Shown& each : _shown) {
            if (IsPicture(*each.Item) && Draws(*each.Item) && !each.Drawn.isEmpty()) {
                pictures.push_back(&each);
            }
        }
        if (pictures.empty()) {
            return;
        }
        for (const SeenText& text : _texts) {
            const Shown& where = *text.Where;
            if (IsIcon(*where.Item, text.Text)) {
                continue;
            }
            const int order = _order.value(where.Item, -1);
            for (const Shown* each : pictures) {
                const Shown& picture = *each;
                const int pictureOrder = _order.value(picture.Item, -1);
                if (picture.Panel != where.Panel || pictureOrder >= order ||
                    !picture.Drawn.intersects(text.Lines)) {
                    continue;
                }
                const QRectF common = picture.Drawn.intersected(text.Lines);
                const bool plate = std::ranges::any_of(_shown, [&](const Shown& other) {
                    const int between = _order.value(other.Item, -1);
                    return between > pictureOrder && between < order && IsShade(*other.Item) &&
                           other.Drawn.adjusted(-Slack, -Slack, Slack, Slack).contains(common);
                });
                if (common.width() > 2 * Slack && common.height() > 2 * Slack && !plate &&
                    !IsHidden(where, common)) {
                    Report(where, u"over-picture"_s,
                           u"its lines lie over the picture %1 at x %2 to %3, y %4 to %5"_s.arg(picture.Path)
                               .arg(common.left())
                               .arg(common.right())
                               .arg(common.top())
                               .arg(common.bottom()),
                           text.Text);
                    break;
                }
            }
        }
    }

    /// In a language that reads from the left, nothing is laid out from the right: a row, a grid or a list
    /// mirrored, or a text whose alignment is mirrored, where the mirroring starts.
    void CheckDirection(const Shown& each)
    {
        const QQuickItem& item = *each.Item;
        if (_rightToLeft || each.Drawn.isEmpty()) {
            return;
        }
        bool mirrored = false;
        if (item.inherits("QQuickBasePositioner") || item.inherits("QQuickItemView") ||
            item.inherits("QQuickLayout")) {
            const QVariant effective = item.property("effectiveLayoutDirection");
            mirrored = (effective.isValid() ? effective : item.property("layoutDirection")).toInt() ==
                       Qt::RightToLeft;
        } else if (IsText(item)) {
            const int declared = item.property("horizontalAlignment").toInt();
            mirrored = (declared == Qt::AlignLeft || declared == Qt::AlignRight) &&
                       item.property("effectiveHorizontalAlignment").toInt() != declared;
        }
        if (!mirrored) {
            return;
        }
        for (const QQuickItem* parent = item.parentItem(); parent != nullptr; parent = parent->parentItem()) {
            if (_mirrored.contains(parent)) {
                return;
            }
        }
        _mirrored.insert(&item);
        Report(each, u"mirrored"_s, u"laid out from the right in a language that reads from the left"_s,
               TextOf(item));
    }

    QQuickWindow& _window;
    QString _locale;
    QImage _picture;
    bool _rightToLeft = false;
    std::vector<Shown> _shown;
    std::vector<Shown> _unseen;
    std::vector<const Shown*> _bars;
    QHash<const QQuickItem*, int> _order;
    std::vector<LayoutFinding> _findings;
    QHash<const QQuickItem*, const Shown*> _where;
    QHash<const QQuickItem*, QRectF> _reaches;
    QSet<const QQuickItem*> _inked;
    QSet<const QQuickItem*> _mirrored;
    std::vector<SeenText> _texts;
    inline static const StringKeys _keys;
};

} // namespace

QString LayoutFinding::Key() const
{
    return Rule + u' ' + Path;
}

QString LayoutFinding::Describe() const
{
    QString line = u"%1 %2 (%3)"_s.arg(Rule, Path, File);
    if (!Text.isEmpty()) {
        line += u" \""_s + QString(Text).replace(QChar::LineSeparator, u'\n').left(60) + u'"';
    }
    return line + u": "_s + Detail;
}

std::vector<LayoutFinding> AuditLayout(QQuickWindow& window, const QString& localeName, const QImage& picture)
{
    return Audit(window, localeName, picture).Run();
}

} // namespace kemu::test
