/*
 * Hands small QML scenes, with a planted layout mistake or with none, to AuditLayout and checks
 * which findings come back. A QML string becomes a window of 360 by 640, which is audited together
 * with a locale and a screenshot of itself, and the findings are reduced to rule names,
 * descriptions or keys for comparison. Sound scenes stand beside faulty ones that differ from them
 * in little, so a rule is held from both sides: it has to speak up, and it has to keep quiet. The
 * last test audits the running app's home screen, first untouched and then with one heading moved.
 */
#include "support/app/LayoutAudit.h"

#include "support/app/Journey.h"
#include "support/ui/QmlWindow.h"

#include <QQmlProperty>

#include <set>

namespace kemu::test {
namespace {

// One scene and the exact set of rules it breaks. The whole set is compared, so a case fails when
// its rule stays silent and also when a second rule speaks up. A new scene must therefore be sound
// in everything but the point it makes: its texts large enough, its shapes inside the window, its
// tap areas big enough.
struct AuditCase
{
    const char* Name;
    // Goes to AuditLayout only; the window is built without it. The word-cut cases need it, since
    // German words are parted by spaces while a Japanese line has none to go by.
    const char* Locale;
    QByteArray Qml;
    // Empty for a sound scene. A set holds a rule once however many items break it, so these cases
    // settle which rules are broken and not how often. The tests that compare descriptions or keys
    // look at the number of findings.
    std::set<QString> Rules;
};

// Builds the scene, audits it once and folds the findings into rule names. The window ends with
// this call, so nothing that points at its items may be returned; the names are plain strings.
std::set<QString> RulesBroken(const AuditCase& each)
{
    // The size belongs to the cases. A shape at x 340 that is 40 wide ends at 380, past the edge
    // of 360, and would be sound in a wider window.
    QmlWindow window(each.Qml, {}, {360, 640});
    std::set<QString> rules;
    for (const LayoutFinding& finding :
         AuditLayout(window.Window(), QString::fromLatin1(each.Locale), window.Screenshot())) {
        // These cases keep Qt's black texts on the window's black: contrast has cases of its own.
        if (finding.Rule != u"contrast"_s) {
            // Findings with the same rule collapse here: if both texts of a scene were clipped,
            // the set would still hold "clipped" once.
            rules.insert(finding.Rule);
        }
    }
    return rules;
}

// Most of the word cases turn on where a line ends. At 15 px a full-width character takes about 15
// px, so a width of 32 holds two: 通信環境 breaks into 通信 and 環境, a compound cut in half, and あります
// loses its ending. A width of 80 holds five, so 通信環境を確認 breaks after を, between phrases, and
// passes. Where a TextMetrics measures the first words and the box is 2 px wider, the last word
// falls to a line of its own whatever the font's exact widths are. The no-break space keeps "es."
// with the word before it.
TEST(LayoutAudit, NamesTheRuleThatEachItemBreaks)
{
    // The pairs mark out the limits. Small print of 12 px passes where 10 px fails, and it is the
    // size as drawn that counts: a label set to 15 px but fitted down into a box of 40 by 20 is
    // reported, and so are numbers on a board scaled by 0.5. A tap target of 30 by 30 is accepted
    // once a child widens its tap area to 44 by 44. Under the top bar, a shape at y 50 in a view
    // at y 56 scrolled by 100 is drawn from y 6, unless the view clips it at 56.
    const AuditCase cases[] = {
        {"a label and a button that fit",
         "en",
         R"(Item {
                Text { x: 16; width: 200; text: "Two words"; font.pixelSize: 15 }
                TapArea { x: 16; y: 40; text: "Go" }
                GridLayout { y: 100; columns: 2
                    Rectangle { implicitWidth: 50; implicitHeight: 50 }
                    Rectangle { implicitWidth: 50; implicitHeight: 50 } } })",
         {}},
        {"a label wider than its box",
         "en",
         R"(Item { Text { x: 16; width: 40; text: "Much too long"; font.pixelSize: 15 } })",
         {u"clipped"_s}},
        {"a German word broken inside",
         "de",
         R"(Item { Text { x: 16; width: 60; wrapMode: Text.Wrap; text: "Überworfen"; font.pixelSize: 15 } })",
         {u"word-cut"_s}},
        {"a Japanese word broken inside",
         "ja",
         R"(Item { Text { x: 16; width: 40; wrapMode: Text.Wrap; text: "パスワード"; font.pixelSize: 15 } })",
         {u"word-cut"_s}},
        {"a Japanese line that wraps between phrases",
         "ja",
         R"(Item { Text { x: 16; width: 80; wrapMode: Text.Wrap; text: "通信環境を確認"; font.pixelSize: 15 } })",
         {}},
        {"a Japanese compound noun broken between its words",
         "ja",
         R"(Item { Text { x: 16; width: 32; wrapMode: Text.Wrap; text: "通信環境"; font.pixelSize: 15 } })",
         {u"word-cut"_s}},
        {"a Japanese verb broken before its ending",
         "ja",
         R"(Item { Text { x: 16; width: 32; wrapMode: Text.Wrap; text: "あります"; font.pixelSize: 15 } })",
         {u"word-cut"_s}},
        {"a short word left alone on the last line",
         "de",
         R"(Item { Text { x: 16; width: fits.width + 2; wrapMode: Text.Wrap; text: "Bitte versuche es."
                          font.pixelSize: 15
                          TextMetrics { id: fits; text: "Bitte versuche"; font.pixelSize: 15 } } })",
         {u"word-cut"_s}},
        {"a short word kept with the one before it, and two words one a line",
         "de",
         R"(Item {
                Text { x: 16; width: fits.width + 2; wrapMode: Text.Wrap; text: "Bitte versuche\u00a0es."
                       font.pixelSize: 15
                       TextMetrics { id: fits; text: "Bitte versuche"; font.pixelSize: 15 } }
                Text { x: 16; y: 100; width: one.width + 2; wrapMode: Text.Wrap; text: "Spiel starten"
                       font.pixelSize: 15
                       TextMetrics { id: one; text: "starten"; font.pixelSize: 15 } } })",
         {}},
        {"a short Japanese phrase left alone on the last line",
         "ja",
         R"(Item { Text { x: 16; width: fits.width + 2; wrapMode: Text.Wrap; text: "この条件のゲーム"
                          font.pixelSize: 15
                          TextMetrics { id: fits; text: "この条件の"; font.pixelSize: 15 } } })",
         {u"word-cut"_s}},
        {"a text that ends where the layout elides",
         "en",
         R"(Item { Text { x: 16; width: 60; elide: Text.ElideRight; text: "Much too long"; font.pixelSize: 15 } })",
         {}},
        {"a text below the smallest size",
         "en",
         R"(Item { Text { x: 16; text: "Tiny"; font.pixelSize: 10 } })",
         {u"text-size"_s}},
        {"a fitted label shrunk below the smallest size",
         "en",
         R"(Item { Text { x: 16; width: 40; height: 20; text: "Shrinking"; font.pixelSize: 15
                          fontSizeMode: Text.Fit; minimumPixelSize: 6 } })",
         {u"text-size"_s}},
        {"a shape past the right edge",
         "en",
         R"(Item { Rectangle { x: 340; width: 40; height: 10; color: "red" } })",
         {u"off-edge"_s}},
        {"a small tap target",
         "en",
         R"(Item { MouseArea { x: 16; width: 30; height: 30 } })",
         {u"tap-size"_s}},
        {"a small control whose tap area is larger",
         "en",
         R"(Item { MouseArea { x: 16; width: 30; height: 30
                     MouseArea { anchors.centerIn: parent; width: 44; height: 44 } } })",
         {}},
        {"a string key and an empty text",
         "en",
         R"(Item { Text { x: 16; text: "undefined"; font.pixelSize: 15 }
                   Text { x: 16; y: 40; width: 100; height: 20; text: "" } })",
         {u"raw-key"_s}},
        {"a grid with a taller cell",
         "en",
         R"(Item { GridLayout { x: 16; columns: 2
                       Rectangle { implicitWidth: 50; implicitHeight: 50 }
                       Rectangle { implicitWidth: 50; implicitHeight: 60 } } })",
         {u"cell-height"_s}},
        {"content scrolled under the top bar",
         "en",
         R"(Item {
                Flickable { y: 56; width: parent.width; height: 500; contentHeight: 2000; contentY: 100
                    Rectangle { y: 50; width: 100; height: 100; color: "red" } }
                TopBar { width: parent.width; title: "Title" } })",
         {u"over-top-bar"_s}},
        {"content of a clipping view under the top bar",
         "en",
         R"(Item {
                Flickable { y: 56; width: parent.width; height: 500; contentHeight: 2000; contentY: 100; clip: true
                    Rectangle { y: 50; width: 100; height: 100; color: "red" } }
                TopBar { width: parent.width; title: "Title" } })",
         {}},
        {"painted day numbers and marks that fit",
         "en",
         R"(import Kemu.Screens.PlayData
            Item { MonthGrid { x: 16; width: 328; height: 300; font.pixelSize: 13; smallFont.pixelSize: 12
                               days: [{day: 1}, {day: 2, value: "A"}, {day: 31, today: true}] } })",
         {}},
        {"a painted value wider than its cell",
         "en",
         R"(import Kemu.Screens.PlayData
            Item { MonthGrid { x: 16; width: 210; height: 300; font.pixelSize: 13; smallFont.pixelSize: 12
                               days: [{day: 1, value: "1234.56"}] } })",
         {u"clipped"_s}},
        {"a chart's scale in small figures",
         "en",
         R"(import Kemu.Screens.PlayData
            Item { LineChart { x: 16; width: 300; height: 200; font.pixelSize: 9; maximum: 80
                               entries: [10, 40] } })",
         {u"text-size"_s}},
        {"a label over a painted day number",
         "en",
         R"(import Kemu.Screens.PlayData
            Item { MonthGrid { x: 16; width: 328; height: 300; font.pixelSize: 13; days: [{day: 1}] }
                   Text { x: 30; y: 12; text: "Over"; font.pixelSize: 15 } })",
         {u"overlap"_s}},
        {"a painted board scaled down to small numbers",
         "en",
         R"(import Kemu.Screens.PlayData
            Item { DartBoard { x: 16; width: 280; height: 280; scale: 0.5; board: null } })",
         {u"text-size"_s}},
        {"painted rank letters taller than their ring",
         "en",
         R"(import Kemu.Components
            Item { GradientText { x: 16; width: 40; height: 20; text: "KM"; size: 40 } })",
         {u"clipped"_s}},
    };
    // EXPECT lets the loop go on after a failure, so one run lists all the cases that went wrong,
    // and the name in the message tells them apart.
    for (const AuditCase& each : cases) {
        EXPECT_EQ(RulesBroken(each), each.Rules) << each.Name;
    }
}

// Covers texts that an item paints itself. There is no Text item to point at in a MonthGrid, so
// the finding has to name the painting item and quote the painted string.
TEST(LayoutAudit, NamesAPaintedTextAndItsSize)
{
    // The text is white because contrast is not filtered out here, and a dark one on the black
    // window would add a finding. Day 0 comes first to show that it paints no number: a "0" at 8
    // px would be reported next to the "1".
    QmlWindow window(R"(import Kemu.Screens.PlayData
                        Item { MonthGrid { objectName: "monthGrid"; x: 16; width: 328; height: 300
                                           font.pixelSize: 8; textColor: "white"; days: [{day: 0}, {day: 1}] } })",
                     {}, {360, 640});
    QStringList findings;
    for (const LayoutFinding& finding : AuditLayout(window.Window(), u"en"_s, window.Screenshot())) {
        findings.append(finding.Describe());
    }
    // Fixes the whole wording: the rule, the type with its objectName after the hash sign, the QML
    // file, the quoted text and then the measurement. The list holds one string, so a second
    // finding for the same grid would fail as well.
    EXPECT_EQ(findings,
              QStringList{u"text-size kemu::ui::MonthGrid#monthGrid (test.qml) \"1\": drawn at 8 px"_s});
}

// Contrast of painted texts has to be judged by the colour that reaches the screen, after opacity
// has mixed it with the page, and not by the colour that was set. The cases lie on both sides of
// the limit and include digits so thin that few of their pixels show the full colour.
TEST(LayoutAudit, MeasuresPaintedTextsAsDrawn)
{
    struct PaintedCase
    {
        const char* Name;
        QByteArray Qml;
        /// What the one finding says, in part; none where the painted texts are sound.
        const char* Says;
    };
    // Opacity mixes the text into the page. At 0.4 the red part of #f4f6fa over #0d0f14 becomes 13
    // + 0.4 * (244 - 13), about 105 or 69 in hex, so the reported colour starts with #6 and the
    // text is too faint. At 0.5 the same sum gives about 128, which is just bright enough to pass.
    // The start of the expected message stops after that first digit, which leaves room for small
    // differences in drawing.
    const PaintedCase cases[] = {
        {"days dimmed to four tenths on the page",
         R"(Rectangle { color: "#0d0f14"
                MonthGrid { x: 16; width: 328; height: 300; opacity: 0.4; font.pixelSize: 13; textColor: "#f4f6fa"
                            days: [{day: 12}] } })",
         "contrast kemu::ui::MonthGrid (test.qml) \"12\": #6"},
        {"days dimmed to half",
         R"(Rectangle { color: "#0d0f14"
                MonthGrid { x: 16; width: 328; height: 300; opacity: 0.5; font.pixelSize: 13; textColor: "#f4f6fa"
                            days: [{day: 12}] } })",
         nullptr},
        // Unhinted glyphs placed between pixels show their own colour in a pixel or two.
        {"thin digits in full white, between pixels",
         R"(Rectangle { color: "#0d0f14"
                MonthGrid { x: 16; y: 116.13; width: 328; height: 360; font.pixelSize: 13; textColor: "#f4f6fa"
                            days: [{day: 0}, {day: 0}, {day: 1}, {day: 2}, {day: 3}, {day: 4}, {day: 5},
                                   {day: 6}, {day: 7}, {day: 8}, {day: 9}, {day: 10}, {day: 11}, {day: 12}] } })",
         nullptr},
    };
    for (const PaintedCase& each : cases) {
        // The import is put in front here, so the scenes can start with their root object. The
        // semicolon parts the two, as they end up on one line.
        QmlWindow window("import Kemu.Screens.PlayData; " + each.Qml, {}, {360, 640});
        QStringList said;
        for (const LayoutFinding& finding : AuditLayout(window.Window(), u"en"_s, window.Screenshot())) {
            said.append(finding.Describe());
        }
        // Joined once for the failure messages, so that a failing case shows the findings that did
        // come.
        const std::string all = said.join(u'\n').toStdString();
        // A null Says marks a scene that has to stay without findings of any rule, not just
        // without a contrast finding.
        if (each.Says == nullptr) {
            EXPECT_TRUE(said.isEmpty()) << each.Name << ":\n" << all;
        } else {
            // One finding for "12" and not one for each digit: the number is measured as a single
            // text.
            EXPECT_EQ(said.size(), 1) << each.Name << ":\n" << all;
            // EXPECT_EQ above does not stop the test, so the list may still be empty here, and
            // front() on an empty list is undefined. The first operand guards against that. The
            // measured ratio lies between the two compared ends and is left open.
            EXPECT_TRUE(!said.isEmpty() && said.front().startsWith(QString::fromUtf8(each.Says)) &&
                        said.front().endsWith(u"below 4.5:1 at 13.0 px"_s))
                << each.Name << ":\n"
                << all;
        }
    }
}

// One scene and the finding it must bring. Unlike AuditCase, a faulty scene may bring further
// findings, because the test only looks for one that matches. That lets GrownWheels serve two
// cases, one for the rule on stacked neighbours and one for the rule on wheels. A sound scene has
// null in both of its last members and may bring no finding at all.
struct FaultCase
{
    const char* Name;
    // Colours are spelled out in most scenes because contrast counts here: a sound scene with Qt's
    // default black text on a dark ground would fail for a reason other than the one it is about.
    QByteArray Qml;
    /// The rule broken, and a part of what its finding says; none where the layout is sound.
    const char* Rule;
    // Long enough to tie the finding to the right item and figure, yet free of values that hang on
    // font metrics. For the button at (16, 16) of 100 by 48 the centre is (16 + 50, 16 + 24), so
    // the text can name (66, 40) outright, while the wheel's distance from its middle is left out.
    const char* Says;
};

// Wheels made taller than the row that holds them, which stays at their rows' height.
const QByteArray GrownWheels = R"(import QtQuick.Layouts
    import Kemu.Kit
    import Kemu.Screens.Global
    Rectangle { color: "#232733"
        ColumnLayout { y: 16; width: 360; spacing: 8
            Item { Layout.fillWidth: true; implicitHeight: 250
                Rectangle { anchors.verticalCenter: parent.verticalCenter; width: parent.width; height: 44
                            color: "#2e3342" }
                Row { width: parent.width
                    PickerWheel { width: 180; height: 320; currentIndex: 2
                                  model: ["2022", "2023", "2024", "2025", "2026", "2027", "2028", "2029"] }
                    PickerWheel { width: 180; height: 320; currentIndex: 2
                                  model: ["April", "May", "June", "July", "August", "September", "October"] } } }
            PrimaryButton { Layout.fillWidth: true; text: "OK" } } })";

// Works through the rules in pairs of near twins. #6b7283 on #181b23 gives 3.57:1, which is too
// little for a text of 15 px, where 4.5:1 is asked, and enough for one of 28 px or for an icon,
// where 3:1 will do. A disabled button may have a dim label, but a disabled plain Item does not
// excuse the text inside it. A shade between a picture and its caption makes the caption
// acceptable, and a plate under a spinner does the same for the spinner.
TEST(LayoutAudit, CatchesFaultsADesignerSees)
{
    // GrownWheels puts wheels 320 tall at the top of a row 250 tall. With a spacing of 8 the
    // button starts at 258, so the wheels reach 62 px past its top, and their middle lies at 160
    // while the band's is at 125. In the columns, 16 + 10 = 26 is a slip, but an inset of a full
    // 16, a centred button and a strip drawn out to the window's edges are taken as meant. Such
    // items are not counted among those that keep the edge: the column of five names only "the
    // other 2".
    const FaultCase cases[] = {
        {"a text at 2:1 against its card",
         R"(Rectangle { color: "#181b23"
                Text { x: 16; y: 16; text: "Darts played"; color: "#4b505c"; font.pixelSize: 15 } })",
         "contrast", "#4b505c on #181b23 is 2.13:1, below 4.5:1 at 15.0 px"},
        {"a readable text on its card",
         R"(Rectangle { color: "#181b23"
                Text { x: 16; y: 16; text: "Darts played"; color: "#9aa3b5"; font.pixelSize: 15 } })",
         nullptr, nullptr},
        {"a large text at 3.5:1, which is enough for its size",
         R"(Rectangle { color: "#181b23"
                Text { x: 16; y: 16; text: "180"; color: "#6b7283"; font.pixelSize: 28 } })",
         nullptr, nullptr},
        {"the same colour on a small text",
         R"(Rectangle { color: "#181b23"
                Text { x: 16; y: 16; text: "180"; color: "#6b7283"; font.pixelSize: 15 } })",
         "contrast", "is 3.57:1, below 4.5:1 at 15.0 px"},
        {"a caption half under a tip, measured where it shows, not by the tip's own border",
         R"(Rectangle { color: "#181b23"
                Text { x: 16; y: 16; text: "9-mark rate"; color: "#9aa3b5"; font.pixelSize: 13 }
                Rectangle { x: 8; y: 22; width: 200; height: 120; color: "#232733"; radius: 16
                            border.color: "#2e3342" } })",
         nullptr, nullptr},
        {"a faint caption half under a tip, measured where it shows",
         R"(Rectangle { color: "#181b23"
                Text { x: 16; y: 16; text: "9-mark rate"; color: "#4b505c"; font.pixelSize: 13 }
                Rectangle { x: 60; y: 8; width: 200; height: 120; color: "#232733"; radius: 16
                            border.color: "#2e3342" } })",
         "contrast", "#4b505c on #181b23"},
        {"a faint caption at the foot of a padded box, measured where its padding puts it",
         R"(Rectangle { color: "#181b23"
                Text { x: 16; y: 16; width: 200; height: 120; padding: 16; verticalAlignment: Text.AlignBottom
                       text: "Version 1.0.0"; color: "#4b505c"; font.pixelSize: 13 } })",
         "contrast", "#4b505c on #181b23"},
        {"an icon, which needs 3:1 as a graphic",
         R"(Rectangle { color: "#181b23"; Icon { x: 16; y: 16; name: "star"; color: "#6b7283" } })", nullptr,
         nullptr},
        {"an icon-only button in its page's colour",
         R"(Rectangle { color: "#181b23"
                IconButton { x: 16; y: 16; iconName: "close"; iconColor: "#2e3342"; text: "Close" } })",
         "contrast", "an icon in #2e3342 on #181b23 is 1.37:1, below 3:1"},
        {"a text in exactly its card's colour",
         R"(Rectangle { color: "#181b23"
                Rectangle { x: 16; y: 16; width: 200; height: 60; color: "#232733"
                            Text { x: 16; y: 16; text: "Darts played"; color: "#232733"; font.pixelSize: 15 } } })",
         "contrast", "is 1.00:1, below 4.5:1"},
        {"a faint text beneath a disabled row that is no control",
         R"(Rectangle { color: "#181b23"
                Item { x: 16; y: 16; width: 200; height: 48; enabled: false
                       Text { text: "Darts played"; color: "#4b505c"; font.pixelSize: 15 } } })",
         "contrast", "#4b505c on #181b23"},
        {"a disabled button's own dim label",
         R"(Rectangle { color: "#181b23"
                TapArea { x: 16; y: 16; width: 200; height: 48; enabled: false; text: "Play"
                          contentItem: Text { text: "Play"; color: "#4b505c"; font.pixelSize: 15 } } })",
         nullptr, nullptr},
        {"a day number under a loading box but for the blended edge of its first figure",
         R"(Rectangle { color: "#0d0f14"
                Text { x: 100; y: 100; text: "15"; color: "#f4f6fa"; opacity: 0.5; font.pixelSize: 13 }
                Rectangle { x: 102; y: 84; width: 120; height: 48; radius: 12; color: "#232733" } })",
         nullptr, nullptr},
        {"a faint number half under a box",
         R"(Rectangle { color: "#0d0f14"
                Text { x: 100; y: 100; text: "15"; color: "#f4f6fa"; opacity: 0.2; font.pixelSize: 13 }
                Rectangle { x: 108; y: 84; width: 120; height: 48; radius: 12; color: "#232733" } })",
         "contrast", "on #0d0f14 is"},
        {"a painted day number that fades into its month",
         R"(import Kemu.Screens.PlayData
            Rectangle { color: "#181b23"; width: 360; height: 640
                MonthGrid { x: 16; width: 328; height: 300; font.pixelSize: 15; textColor: "#2e3342"
                            days: [{day: 1}] } })",
         "contrast", "on #181b23 is"},
        {"a negative margin puts one name over its neighbour's",
         R"(Row { x: 16; spacing: -30
                Text { text: "Bullseye"; font.pixelSize: 15; color: "white" }
                Text { text: "Ton 80"; font.pixelSize: 15; color: "white" } })",
         "overlap", "its lines lie over those of Text \"Bullseye\""},
        {"a text that runs into the one below",
         R"(Column { x: 16
                Text { width: 200; height: 20; wrapMode: Text.Wrap; font.pixelSize: 15; color: "white"
                       text: "A long heading that needs two lines" }
                Text { text: "Below"; font.pixelSize: 15; color: "white" } })",
         "overlap", "\"A long heading that needs two"},
        {"a button under an opaque panel",
         R"(Item {
                TapArea { objectName: "buttonPlay"; x: 16; y: 16; width: 100; height: 48; text: "Play" }
                Rectangle { objectName: "sheet"; y: 0; width: 200; height: 100; color: "#232733" } })",
         "covered", "its centre (66, 40) lies under Rectangle#sheet"},
        {"a label over a tap area, which takes no taps",
         R"(Item {
                MouseArea { x: 16; y: 16; width: 100; height: 48 }
                Text { x: 16; y: 16; width: 100; height: 48; verticalAlignment: Text.AlignVCenter
                       text: "Play"; font.pixelSize: 15; color: "white" } })",
         nullptr, nullptr},
        {"a text elided inside its first word",
         R"(Item { Text { x: 16; width: 48; elide: Text.ElideRight; text: "Today's games"; font.pixelSize: 15
                          color: "white" } })",
         "elided", "not even its first word \"Today's\""},
        {"a text cut by a short parent's clip",
         R"(Item { Item { x: 16; width: 200; height: 10; clip: true
                    Text { text: "Cut in half"; font.pixelSize: 15; color: "white" } } })",
         "clipped", "cut by Item, which clips at y 0 to 10"},
        {"a text drawn past its own box",
         R"(Item { Text { x: 16; width: 200; height: 20; wrapMode: Text.Wrap; font.pixelSize: 15; color: "white"
                          text: "A long heading that needs two lines" } })",
         "clipped", "overrun a box 20 tall"},
        {"a text shrunk by scale",
         R"(Item { Text { x: 16; y: 16; scale: 0.6; text: "Shrunk"; font.pixelSize: 15; color: "white" } })",
         "text-size", "drawn at 9 px"},
        {"a button shrunk by its parent's scale",
         R"(Item { Item { x: 16; y: 16; width: 60; height: 60; scale: 0.5; MouseArea { anchors.fill: parent } } })",
         "tap-size", "takes taps over 30 x 30"},
        {"a small button disabled in every picture",
         R"(Item { TapArea { x: 16; y: 16; width: 30; height: 30; enabled: false; text: "Go" } })",
         "tap-size", "when enabled, takes taps over 30 x 30"},
        {"a button under a shape at opacity 0 that takes presses",
         R"(Item {
                TapArea { objectName: "buttonPlay"; x: 16; y: 16; width: 100; height: 48; text: "Play" }
                MouseArea { objectName: "faded"; x: 16; y: 16; width: 100; height: 48; opacity: 0 } })",
         "covered", "lies under MouseArea#faded, unseen, which takes presses"},
        {"a button whose own child takes its presses",
         R"(Item { TapArea { objectName: "buttonPlay"; x: 16; y: 16; width: 100; height: 48; text: "Play"
                             MouseArea { objectName: "inner"; anchors.fill: parent } } })",
         "covered", "lies under buttonPlay/MouseArea#inner, its own, which takes presses"},
        {"a button under a layer of input as large as the window",
         R"(Item {
                TapArea { objectName: "buttonPlay"; x: 16; y: 16; width: 100; height: 48; text: "Play" }
                MouseArea { objectName: "layer"; anchors.fill: parent } })",
         "covered", "lies under MouseArea#layer"},
        {"a button over the layer that catches the taps no control takes",
         R"(Item {
                FocusCatcher { anchors.fill: parent }
                TapArea { objectName: "buttonPlay"; x: 16; y: 16; width: 100; height: 48; text: "Play" } })",
         nullptr, nullptr},
        {"a dialog's message of the name that a chat message has, broken inside a word",
         R"(Item { Text { objectName: "messageText"; x: 16; width: 60; wrapMode: Text.Wrap; text: "Unreachable"
                          font.pixelSize: 15; color: "white" } })",
         "word-cut", "a line ends inside a word"},
        {"a label after an icon, wider than its box",
         R"(Item { Text { x: 16; width: 60; text: "\uE838 Much too long"; font.pixelSize: 15
                          color: "white" } })",
         "clipped", "in a box 60 wide"},
        {"a chart's scale labels drawn over each other",
         R"(import Kemu.Screens.PlayData
            Item { LineChart { x: 16; y: 16; width: 300; height: 40; font.pixelSize: 13; labelColor: "white"
                               maximum: 80; entries: [10, 40] } })",
         "overlap", "its lines lie over those of kemu::ui::LineChart"},
        {"buttons pushed below the foot of a page that does not scroll",
         R"(Column { x: 16; y: 600
                TapArea { objectName: "buttonSave"; width: 200; height: 48; text: "Save" }
                TapArea { objectName: "buttonLater"; width: 200; height: 48; text: "Later" } })",
         "off-edge", "spans y 648 to 696 of a window 640 tall"},
        {"a row that scrolls sideways and starts before the window's left edge",
         R"(ListView { objectName: "row"; x: -60; width: 420; height: 48; orientation: ListView.Horizontal
                       model: 10; delegate: Rectangle { width: 80; height: 48; color: "#232733" } })",
         "off-edge", "scrolls sideways, and shows its first cell from x -60"},
        {"a row that scrolls sideways, wider than the window, with margins that bring its ends in",
         R"(ListView { x: -16; width: 392; height: 48; leftMargin: 32; rightMargin: 32
                       orientation: ListView.Horizontal; spacing: 8
                       model: 10; delegate: Rectangle { width: 80; height: 48; color: "#232733" } })",
         nullptr, nullptr},
        {"a cell placed before the start of what its row scrolls through",
         R"(Flickable { x: 16; width: 328; height: 48; contentWidth: 800
                Rectangle { objectName: "first"; x: -40; width: 80; height: 48; color: "#232733" } })",
         "off-edge", "spans x -40 to 40 of a row that scrolls through x 0 to 800 only"},
        {"a text field shorter than a finger",
         R"(Item { TextInput { x: 16; y: 16; width: 200; height: 24; font.pixelSize: 15; color: "white" } })",
         "tap-size", "takes taps over 200 x 24"},
        {"a text field that types in small letters",
         R"(Item { TextInput { x: 16; y: 16; width: 200; height: 48; font.pixelSize: 10; color: "white"
                               text: "dart@example.com" } })",
         "text-size", "types drawn at 10 px"},
        {"a heading slipped off the edge that the rest of its column keeps",
         R"(Item { ColumnLayout { x: 16; y: 16; width: 328; spacing: 8
                Text { Layout.leftMargin: 10; text: "Recent games"; font.pixelSize: 18; color: "white" }
                Rectangle { Layout.fillWidth: true; implicitHeight: 48; color: "#232733" }
                Rectangle { Layout.fillWidth: true; implicitHeight: 48; color: "#232733" }
                Text { text: "Show all"; font.pixelSize: 15; color: "white" } } })",
         "misaligned", "starts at x 26, 10 px off the x 16 that the other 3 items of its column keep"},
        {"a heading slipped in a column beside a strip out to the window's edges and a caption set in",
         R"(Item { ColumnLayout { x: 16; y: 16; width: 328; spacing: 8
                Text { Layout.leftMargin: 10; text: "Friends"; font.pixelSize: 18; color: "white" }
                Rectangle { Layout.fillWidth: true; Layout.leftMargin: -16; Layout.rightMargin: -16
                            implicitHeight: 48; color: "#232733" }
                Rectangle { Layout.fillWidth: true; implicitHeight: 48; color: "#232733" }
                Text { Layout.leftMargin: 16; text: "This week"; font.pixelSize: 15; color: "white" }
                Rectangle { Layout.fillWidth: true; implicitHeight: 48; color: "#232733" } } })",
         "misaligned", "starts at x 26, 10 px off the x 16 that the other 2 items of its column keep"},
        {"a column with a centred button and a caption set in by a step of the grid",
         R"(Item { ColumnLayout { x: 16; y: 16; width: 328; spacing: 8
                Text { text: "Recent games"; font.pixelSize: 18; color: "white" }
                Text { Layout.leftMargin: 16; text: "This week"; font.pixelSize: 15; color: "white" }
                Rectangle { Layout.fillWidth: true; implicitHeight: 48; color: "#232733" }
                Rectangle { Layout.alignment: Qt.AlignHCenter; implicitWidth: 120; implicitHeight: 48
                            color: "#232733" } } })",
         nullptr, nullptr},
        {"a caption elided where its row leaves it room",
         R"(Item { RowLayout { x: 16; y: 16; width: 328
                Text { Layout.preferredWidth: 60; elide: Text.ElideRight; text: "Darts played"; font.pixelSize: 15
                       color: "white" }
                Item { Layout.fillWidth: true; implicitHeight: 20 }
                Text { text: "128"; font.pixelSize: 15; color: "white" } } })",
         "early-elide", "where its row leaves"},
        {"a title elided in a row as narrow as what it holds, where its column leaves it room",
         R"(Item { ColumnLayout { x: 16; y: 16; width: 328
                RowLayout { Layout.fillWidth: false
                    Text { Layout.maximumWidth: 60; elide: Text.ElideRight; text: "Cricket games"; font.pixelSize: 15
                           color: "white" }
                    Text { text: "Average 3.19"; font.pixelSize: 15; color: "white" } } } })",
         "early-elide", "where its row leaves"},
        {"a caption elided where its row is full",
         R"(Item { RowLayout { x: 16; y: 16; width: 150
                Text { Layout.fillWidth: true; elide: Text.ElideRight; text: "Darts played this month"
                       font.pixelSize: 15; color: "white" }
                Text { text: "128"; font.pixelSize: 15; color: "white" } } })",
         nullptr, nullptr},
        {"the rows of a list drawn 6 px over each other",
         R"(ListView { x: 16; y: 16; width: 328; height: 400; spacing: -6; model: 3
                delegate: Rectangle { width: 328; height: 56; radius: 12; color: "#232733"; border.color: "#3a4050"
                    Text { x: 16; anchors.verticalCenter: parent.verticalCenter; text: "Game " + (index + 1)
                           font.pixelSize: 15; color: "white" } } })",
         "stack-overlap", "drawn 328 x 6 over Rectangle[0], its neighbour"},
        {"the rows of a list apart",
         R"(ListView { x: 16; y: 16; width: 328; height: 400; spacing: 8; model: 3
                delegate: Rectangle { width: 328; height: 56; radius: 12; color: "#232733"
                    Text { x: 16; anchors.verticalCenter: parent.verticalCenter; text: "Game " + (index + 1)
                           font.pixelSize: 15; color: "white" } } })",
         nullptr, nullptr},
        {"a heading forced onto one line past its card's padding",
         R"(import Kemu.Kit
            Item { Card { x: 16; y: 16; width: 240
                Text { text: "Finish rate in the last round"; font.pixelSize: 20; color: "white" } } })",
         "off-card", "past its card's padding at x 32 to 240"},
        {"a heading that wraps within its card",
         R"(import Kemu.Kit
            Item { Card { x: 16; y: 16; width: 240
                BodyText { text: "Finish rate in the last three rounds"; size: 20 } } })",
         nullptr, nullptr},
        {"wheels grown past their row, over its button", GrownWheels, "stack-overlap",
         "over Item, its neighbour"},
        {"a grown wheel's pick off its middle", GrownWheels, "wheel", "px off its middle"},
        {"a wheel's band moved off the pick",
         R"(import Kemu.Kit
            import Kemu.Screens.Global
            Rectangle { color: "#232733"
                Item { y: 16; width: 360; height: 250
                    Rectangle { width: parent.width; height: 44; color: "#2e3342" }
                    PickerWheel { width: 360; model: ["2024", "2025", "2026", "2027", "2028"]; currentIndex: 2 } } })",
         "wheel", "off its band Rectangle"},
        {"wheels at rest on their band, over their button",
         R"(import QtQuick.Layouts
            import Kemu.Kit
            import Kemu.Screens.Global
            Rectangle { color: "#232733"
                ColumnLayout { y: 16; width: 360; spacing: 8
                    Item { Layout.fillWidth: true; implicitHeight: row.implicitHeight
                        Rectangle { anchors.verticalCenter: parent.verticalCenter; width: parent.width; height: 44
                                    color: "#2e3342" }
                        Row { id: row; width: parent.width
                            PickerWheel { width: 180; model: ["2024", "2025", "2026"]; currentIndex: 1 }
                            PickerWheel { width: 180; model: ["May", "June", "July"]; currentIndex: 1 } } }
                    PrimaryButton { Layout.fillWidth: true; text: "OK" } } })",
         nullptr, nullptr},
        {"a spinner left turning over loaded content",
         R"(import Kemu.Kit
            Rectangle { color: "#181b23"
                Column { x: 16; y: 16; spacing: 8
                    Repeater { model: 3; Text { text: "Game " + index; font.pixelSize: 15; color: "white" } } }
                LoadingSpinner { x: 30; y: 10 } })",
         "spinner", "turns over \"Game 0\""},
        {"a spinner beside what has loaded, and one on its plate over what is loading",
         R"(import Kemu.Kit
            Rectangle { color: "#181b23"
                Column { x: 16; y: 16; spacing: 8
                    Repeater { model: 3; Text { text: "Game " + index; font.pixelSize: 15; color: "white" } } }
                LoadingSpinner { x: 200; y: 10 }
                Text { x: 16; y: 200; text: "Loading month"; font.pixelSize: 15; color: "white" }
                Rectangle { x: 8; y: 180; width: 160; height: 60; color: "#2e3342"
                    LoadingSpinner { anchors.centerIn: parent; size: 32 } } })",
         nullptr, nullptr},
        {"a name drawn over its picture",
         R"(import Kemu.Kit
            Rectangle { color: "#181b23"
                Avatar { x: 16; y: 16; size: 64 }
                Text { x: 24; y: 40; text: "Ren"; font.pixelSize: 15; color: "white" } })",
         "over-picture", "its lines lie over the picture Avatar"},
        {"a name beside its picture, and a caption on a shade over one",
         R"(import Kemu.Kit
            Rectangle { color: "#181b23"
                Avatar { x: 16; y: 16; size: 64 }
                Text { x: 96; y: 40; text: "Ren"; font.pixelSize: 15; color: "white" }
                Avatar { x: 16; y: 100; size: 64 }
                Rectangle { x: 16; y: 140; width: 64; height: 24; radius: 8; color: "#268c9bcd" }
                Text { x: 20; y: 142; text: "New"; font.pixelSize: 15; color: "#0d0f14" } })",
         nullptr, nullptr},
        {"a list mirrored right to left in English",
         R"(ListView { x: 16; y: 16; width: 328; height: 200; model: 3
                LayoutMirroring.enabled: true; LayoutMirroring.childrenInherit: true
                delegate: Row { spacing: 8; height: 32
                    Rectangle { width: 24; height: 24; color: "#2e3342" }
                    Text { text: "Player " + index; font.pixelSize: 15; color: "white" } } })",
         "mirrored", "laid out from the right"},
        {"a list laid out from the left",
         R"(ListView { x: 16; y: 16; width: 328; height: 200; model: 3
                delegate: Row { spacing: 8; height: 32
                    Rectangle { width: 24; height: 24; color: "#2e3342" }
                    Text { text: "Player " + index; font.pixelSize: 15; color: "white" } } })",
         nullptr, nullptr},
    };
    // Sizes are judged after scaling, as several cases show: a font of 15 px at scale 0.6 is drawn
    // at 9 px, and an area of 60 by 60 inside a parent at scale 0.5 takes taps over 30 by 30. List
    // rows 56 tall with a spacing of -6 start 50 px apart and so cover each other by 6 px.
    for (const FaultCase& each : cases) {
        // The height of 640 decides the case of the two buttons: the column starts at 600, so the
        // second one spans 648 to 696 and cannot be scrolled to. The width of 360 does the same
        // for sideways rows. One at x -16 with a left margin of 32 shows its first cell at x 16
        // and is sound, while one at x -60 without a margin cuts its first cell off.
        QmlWindow window(each.Qml, {}, {360, 640});
        // Kept as a list beside the strings, because the rule is compared as a field of its own
        // and the descriptions serve the failure messages.
        const auto findings = AuditLayout(window.Window(), u"en"_s, window.Screenshot());
        QStringList said;
        for (const LayoutFinding& finding : findings) {
            said.append(finding.Describe());
        }
        // A sound scene is done after this check. Without the continue it would go on to look for
        // a matching finding, find none in the empty list and fail.
        if (each.Rule == nullptr) {
            EXPECT_TRUE(said.isEmpty()) << each.Name << ":\n" << said.join(u'\n').toStdString();
            continue;
        }
        // Asks for at least one match and ignores the rest, since one mistake can rightly set off
        // several rules: a button pushed out of place may be off the edge and covered as well.
        EXPECT_TRUE(std::ranges::any_of(findings,
                                        [&](const LayoutFinding& finding) {
                                            // The rule and the words must belong to the same
                                            // finding. Checked separately, they could be met by
                                            // two findings about different items, and the case
                                            // would pass without its rule having seen the planted
                                            // mistake.
                                            return finding.Rule == QLatin1String(each.Rule) &&
                                                   finding.Describe().contains(QString::fromUtf8(each.Says));
                                        }))
            << each.Name << ":\n"
            << said.join(u'\n').toStdString();
    }
}

// Delegates of a list look alike, so findings about them could easily be merged into one or come
// in the order in which the items were created. The test wants one per cell, told apart by index
// and sorted from the top.
TEST(LayoutAudit, ReportsEveryFaultyCellOfAListInItsOrder)
{
    // Five rows of 56 take 280 of the 400 px, so the whole list is in view and no cell is missing
    // because it was not created. At 10 px the text breaks just the size rule; white keeps
    // contrast out of it.
    QmlWindow window(R"(ListView { x: 16; y: 16; width: 328; height: 400; model: 5
                            delegate: Item { width: 328; height: 56
                                Text { objectName: "score"; x: 16; text: "Score " + index; font.pixelSize: 10
                                       color: "white" } } })",
                     {}, {360, 640});
    // Takes a new screenshot with each call, so two calls are two full audits and not one result
    // read twice. Key gives the rule and the item's path without the measurement.
    const auto audit = [&] {
        QStringList said;
        for (const LayoutFinding& finding : AuditLayout(window.Window(), u"en"_s, window.Screenshot())) {
            said.append(finding.Key());
        }
        return said;
    };
    const QStringList said = audit();
    // The index in the path belongs to the delegate, not to the Text, whose objectName is the same
    // in all five rows. Without the index the five keys would be equal.
    EXPECT_EQ(said, (QStringList{u"text-size Item[0]/Text#score"_s, u"text-size Item[1]/Text#score"_s,
                                 u"text-size Item[2]/Text#score"_s, u"text-size Item[3]/Text#score"_s,
                                 u"text-size Item[4]/Text#score"_s}));
    // A second audit of the unchanged window must give the same keys in the same order. It would
    // differ if auditing altered the items or if the order came from something unstable, such as
    // addresses in memory.
    EXPECT_EQ(audit(), said);
}

using LayoutAuditOfTheApp = Journey;

// Audits the app's window as it stands and returns full descriptions, unfiltered, so contrast
// counts too. The locale is fixed to English, so callers should have the app showing English
// texts.
QStringList FindingsIn(AppDriver& app)
{
    QStringList said;
    for (const LayoutFinding& finding : AuditLayout(app.Window(), u"en"_s, app.Screenshot())) {
        said.append(finding.Describe());
    }
    return said;
}

// The home screen's column holds its cards and tiles at the page's margin and its friends' strip out to the
// window's edges.
TEST_F(LayoutAuditOfTheApp, SendsBackAHomeHeadingSlippedOffTheEdgeOfItsColumn)
{
    ArriveHome();
    // Gives the home screen a second to finish what it still moves or loads, because the audit
    // judges a single picture.
    app.Advance(1s);
    // The untouched screen has to be free of findings, or the list compared at the end could not
    // be put down to the moved heading. ASSERT ends the test here if it is not.
    ASSERT_EQ(FindingsIn(app), QStringList());

    QQuickItem& heading = app.Item("buttonFriendList");
    // Layout.leftMargin is an attached property, so the name can only be resolved in a context
    // that knows the import of Layout; qmlContext supplies the heading's own. write returns false
    // when the name does not resolve, and without the ASSERT the heading would stay where it was
    // and the last check would fail for a misleading reason.
    ASSERT_TRUE(QQmlProperty::write(&heading, u"Layout.leftMargin"_s, 10, qmlContext(&heading)));
    // A changed margin only takes effect when the column lays itself out again, so the audit has
    // to wait for that.
    app.Settle();
    // The page's margin of 16 plus the 10 just written puts the heading at x 26. Four other items
    // hold the edge at 16, and the strip that runs out to the window's edges is not among them.
    // The full list is compared, so moving the heading must not set off a second rule, and the
    // path in the message leads from the panel down to the heading.
    EXPECT_EQ(
        FindingsIn(app),
        QStringList{u"misaligned PanelDashBoard/body/scrollRect/column/SectionHeader#buttonFriendList "
                    "(PanelDashBoardLayout.qml) \"Friends\": starts at x 26, 10 px off the x 16 that the "
                    "other 4 items of its column keep"_s});
}

} // namespace
} // namespace kemu::test
