/*
 * Runs the kit's inputs, buttons, overlays, bars and rows in small QML scenes and checks what a
 * user would see of them. A test builds a QmlWindow from an inline QML string, drives it by object
 * name or by scene position, and reads properties and geometry back from the live items.
 * Properties declared on the root item play the part of a screen's state, so edits and clicks are
 * checked where a screen would receive them. The tests share no state, and a loop over control
 * types, titles or rows builds a new window for its pass, so focus and text cannot carry over.
 */
#include "support/ui/QmlWindow.h"
#include "ui/kit/inputs/SelectButtonModel.h"

namespace kemu::test {
namespace {

TEST(FormPage, ATapOnADisabledButtonEndsTheEditingThatEnablesIt)
{
    QmlWindow window(R"(Item { ScreenFrame { FormPage {
        InputFieldWithError { objectName: "name"; onEditingFinished: next.enabled = true }
        actions: PrimaryButton { id: next; objectName: "next"; enabled: false }
    } } })");
    window.Type("name", u"Mika"_s);
    EXPECT_FALSE(window.IsEnabled("next"));

    // The button is still disabled here, so the tap cannot click it. What it must do is end the
    // field's editing, and onEditingFinished then sets next.enabled. The position is 20 px inside
    // the button.
    window.TapAt(window.Item("next").mapToScene({20, 20}));
    EXPECT_TRUE(window.IsEnabled("next"));
}

TEST(FormPage, ScrollsToTheFieldThatTakesTheFocus)
{
    // The spacer of 2000 px puts the last field far below the fold, so moving the focus with Tab
    // is not enough: the page has to scroll as well.
    QmlWindow window(R"(Item { FormPage {
        InputFieldWithError { objectName: "first" }
        Item { implicitHeight: 2000 }
        InputFieldWithError { objectName: "last" }
        actions: PrimaryButton { objectName: "next" }
    } })");
    window.Tap("first");
    window.PressKey(Qt::Key_Tab);

    const QQuickItem& last = window.Item("last");
    EXPECT_TRUE(last.hasActiveFocus());
    EXPECT_GT(last.mapToScene({}).y(), 0);
    // Compares the field's lower edge with the top of the action button. A field scrolled into the
    // window but hidden behind the actions would fail here.
    EXPECT_LT(last.mapToScene({0, last.height()}).y(), window.Item("next").mapToScene({}).y());
}

TEST(InputFieldWithError, TheEyeRevealsThePasswordUntilTheFieldLeavesTheScreen)
{
    QmlWindow window(R"(Item { InputFieldWithError { objectName: "field"; width: 300; password: true } })");
    window.Type("field", u"secret"_s);
    // The wrapper exposes its inner input as baseInput. Its displayText is what is drawn, mask
    // included, whereas text would give the plain password in either state.
    const auto* input = window.Item("field").property("baseInput").value<QQuickItem*>();
    EXPECT_EQ(input->property("displayText"), u"••••••"_s);

    window.Tap("tglEye");
    EXPECT_EQ(input->property("displayText"), u"secret"_s);
    // Tapping the eye must leave the focus in the input, so the user can go on typing.
    EXPECT_TRUE(input->hasActiveFocus());

    // Hiding the root hides the field with it. Showing it again must bring back the mask although
    // nobody tapped the eye a second time.
    window.Root().setVisible(false);
    window.Root().setVisible(true);
    EXPECT_EQ(input->property("displayText"), u"••••••"_s);
}

// A control that assigned to its own text while handling input would break the binding text:
// root.value. Typing alone would not show that, so the second half changes the value from outside
// and expects the field to follow.
TEST(TextInputs, ReportEditsAndStayBoundToTheirScreen)
{
    for (const QByteArray type :
         {"InputFieldWithError", "SearchField", "TextBox", "AuthenticationCodeInput"}) {
        SCOPED_TRACE(type.toStdString());
        QmlWindow window("Item { id: root; property string value; property int edits;" + type + R"( {
            objectName: "field"; width: 300
            text: root.value
            onTextEdited: { root.value = text; ++root.edits }
        } })");
        window.Type("field", u"180"_s);
        EXPECT_EQ(window.Root().property("value"), u"180"_s);

        // Typing has already raised the counter, so it goes back to 0 first. After that, a change
        // made by the screen must not be reported as an edit, or a screen that reacts to edits
        // would react to itself.
        window.Root().setProperty("edits", 0);
        window.Root().setProperty("value", u"26"_s);
        EXPECT_EQ(window.Item("field").property("text"), u"26"_s);
        EXPECT_EQ(window.Root().property("edits"), 0);
    }
}

TEST(SearchField, TheClearButtonIsAnEdit)
{
    QmlWindow window(R"(Item {
        id: root
        property string value: "Ren"
        SearchField { width: 300; text: root.value; onTextEdited: root.value = text }
    })");
    window.Tap("buttonClear");
    // The root's value changes only through onTextEdited, so an empty value proves that the clear
    // button sent that signal. A null and an empty QString compare equal.
    EXPECT_EQ(window.Root().property("value"), QString());
    EXPECT_FALSE(window.IsShown("buttonClear"));
}

TEST(AuthenticationCodeInput, CellsMirrorWhatIsTypedOrSet)
{
    QmlWindow window(
        R"(Item { AuthenticationCodeInput { objectName: "code"; width: 300; autoFocus: true } })");
    // Joins the six cells into one string with an underscore for an empty cell, so "12" reads as
    // 12____. leftJustified pads but does not cut, so a cell holding two characters would lengthen
    // the string and fail the comparison.
    const auto cells = [&window] {
        QString shown;
        for (int i = 0; i < 6; ++i) {
            shown += window.Item(u"codeText%1"_s.arg(i)).property("text").toString().leftJustified(1, u'_');
        }
        return shown;
    };
    window.PressKey(Qt::Key_1);
    // Home must not move the place where the next digit goes: 1, Home, 2 has to give 12 and not
    // 21.
    window.PressKey(Qt::Key_Home);
    window.PressKey(Qt::Key_2);
    EXPECT_EQ(cells(), u"12____"_s);
    window.PressKey(Qt::Key_Backspace);
    EXPECT_EQ(cells(), u"1_____"_s);

    // Eight digits set from outside are cut to the first six, in the cells and in the text
    // property alike.
    window.Item("code").setProperty("text", u"98765432"_s);
    EXPECT_EQ(cells(), u"987654"_s);
    EXPECT_EQ(window.Item("code").property("text"), u"987654"_s);
}

TEST(Choices, TabsAndRadioRowsExcludeEachOtherAndAChipLeavesItsStateToTheScreen)
{
    QmlWindow window(R"(ColumnLayout {
        SegmentedTabs {
            SegmentedTab { objectName: "tab0"; checked: true }
            SegmentedTab { objectName: "tab1" }
        }
        RowGroup {
            RadioRow { objectName: "radio0"; checked: true }
            RadioRow { objectName: "radio1" }
        }
        SwitchRow { objectName: "switch" }
        Chip { objectName: "chip"; checked: true }
    })");
    // The second tap on tab1 must not uncheck it, since one tab of the group stays chosen.
    for (const char* name : {"tab1", "tab1", "radio1", "switch", "chip"}) {
        window.Tap(name, Pointer::Touch);
    }
    // The switch turned itself on, but the chip was checked before its tap and still is. It leaves
    // the change to its screen, and this scene has no handler that makes one.
    for (const char* name : {"tab1", "radio1", "switch", "chip"}) {
        EXPECT_TRUE(window.Item(name).property("checked").toBool()) << name;
    }
    for (const char* name : {"tab0", "radio0"}) {
        EXPECT_FALSE(window.Item(name).property("checked").toBool()) << name;
    }
}

TEST(SelectButton, ShowsTheAwaitedSelectionAndKeepsItsTextWhenThatFails)
{
    // Declared before the window, so it is destroyed after it. The window is given only the raw
    // pointer.
    const auto model = ui::MakeViewModel<ui::SelectButtonModel>();
    QmlWindow window(
        R"(Item { property alias model: button.model; SelectButton { id: button; objectName: "select"; width: 300 } })",
        {{u"model"_s, QVariant::fromValue(model.get())}});
    // No SelectionAction is set yet, so this tap has nothing to wait for and the placeholder text
    // stays.
    window.Tap("select");
    EXPECT_EQ(window.Item("select").property("text"), u"----"_s);

    // Lets the test decide when the selection finishes: the tap starts waiting on the task, and
    // the result is supplied afterwards.
    CompletionSource<QString> picked;
    model->SelectionAction = [&picked] { return picked.GetTask(); };
    window.Tap("select");
    picked.TrySetResult(u"Cricket"_s);
    window.WaitFor("select=Cricket");

    const ConsoleSpy console;
    // Fails one frame after it was started, so the exception comes out of the awaited task and not
    // out of the call itself.
    model->SelectionAction = []() -> Task<QString> {
        co_await NextFrame();
        throw InvalidOperation(u"No picker"_s);
    };
    window.Tap("select");
    // The failure is logged exactly once, and the text picked earlier survives it.
    EXPECT_THAT(console.Messages(LogType::Exception), testing::SizeIs(1));
    EXPECT_TRUE(window.IsShown("select=Cricket"));
}

TEST(Overlays, KeepTapsFromWhatLiesBeneathAndReportOnlyThoseBesideThem)
{
    for (const QByteArray type : {"ModalFrame", "BottomSheet"}) {
        SCOPED_TRACE(type.toStdString());
        // Both areas write to one log, so its exact content shows who received a tap. A tap that
        // fell through would add "beneath ", and one counted twice would repeat "backdrop ".
        QmlWindow window(R"(Item {
            id: root
            property string log
            TapArea { anchors.fill: parent; onClicked: root.log += "beneath " })" +
                         type + R"( {
                onBackdropClicked: root.log += "backdrop "
                BodyText { objectName: "inside"; text: "Inside" }
            }
        })");
        // This tap lands on the overlay's content and must log nothing. The next one, in the
        // window's corner, accounts for the single entry.
        window.TapAt(window.Item("inside").mapToScene({5, 5}));
        window.TapAt({5, 5});
        EXPECT_EQ(window.Root().property("log"), u"backdrop "_s);
    }
}

TEST(ModalFrame, AnOverlongMessageScrollsAndLeavesTheButtonsInReach)
{
    // The message runs to 5600 characters, far more than 640 px can hold. The button hides itself
    // when clicked, so its disappearance proves that the tap reached it.
    QmlWindow window(R"(Item { ModalFrame {
        message: "A long story. ".repeat(400)
        actions: PrimaryButton { objectName: "ok"; onClicked: visible = false }
    } })",
                     {}, {360, 640});
    window.Tap("ok");
    EXPECT_FALSE(window.IsShown("ok"));
}

TEST(TopBar, ATitleStaysInTheMiddleWhereItFitsThereAndElseTakesTheRoomThatTheSidesLeave)
{
    struct Case
    {
        const char* Title;
        int ActionWidth;
        bool Centred;
    };
    // An action 150 px wide cannot start right of x 210 in a window of 360, which leaves a title
    // centred on 180 at most 30 px to either side. The same "Background" is therefore centred
    // without an action and moved aside with one.
    for (const Case& each :
         {Case{"Background", 0, true}, Case{"Background", 150, false}, Case{"Treffereffekte", 150, false},
          Case{"アワードムービー", 150, false}, Case{"Matchverlauf", 0, true}}) {
        SCOPED_TRACE(std::string(each.Title) + " " + std::to_string(each.ActionWidth));
        QmlWindow window(R"(Item { id: root; property string title; property int actionWidth; TopBar {
            width: parent.width
            title: root.title
            actions: Item { objectName: "action"; implicitWidth: root.actionWidth; implicitHeight: 44 }
        }
        BodyText { objectName: "reference"; size: Theme.sizeTitle; weight: Font.DemiBold; text: root.title } })",
                         {{u"title"_s, QString::fromUtf8(each.Title)}, {u"actionWidth"_s, each.ActionWidth}},
                         {360, 640});
        const QQuickItem& title = window.Item("txtTitle");
        const QRectF box = title.mapRectToScene(title.boundingRect());
        EXPECT_FALSE(title.property("truncated").toBool());
        EXPECT_EQ(title.property("lineCount").toInt(), 1);
        // The reference draws the same text in the same size and weight with no width set, so its
        // implicit width is the natural one. A narrower title would have been shrunk to fit.
        EXPECT_NEAR(title.property("contentWidth").toReal(), window.Item("reference").implicitWidth(), 0.5)
            << "At its full size.";
        EXPECT_GE(box.left(), window.Item("buttonBack").mapRectToScene({0, 0, 44, 44}).right());
        if (each.ActionWidth > 0) {
            EXPECT_LE(box.right(), window.Item("action").mapToScene({}).x());
        }
        // Checked in both directions: a title that has no room in the middle must really leave it,
        // by a pixel or more.
        EXPECT_EQ(std::abs(box.center().x() - 180) < 1, each.Centred) << box.center().x();
    }
}

TEST(TopBar, ALongTitleShrinksInsideTheRoomThatTheSidesLeaveWhenTheBarTakesItsWidth)
{
    // Of many words, which take two lines at a smaller size, and of one word too wide for any line.
    for (const char* title :
         {"ناصر ناصر ناصر ناصر ناصر ناصر ناصر ناصر ناصر", "mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm i"}) {
        for (const int actionWidth : {0, 44}) {
            SCOPED_TRACE(std::string(title) + " " + std::to_string(actionWidth));
            QmlWindow window(
                R"(Item { id: root; property string title; property int actionWidth; property real barWidth
            TopBar {
                width: root.barWidth
                title: root.title
                actions: Item { objectName: "action"; implicitWidth: root.actionWidth; implicitHeight: 44 }
            } })",
                {{u"title"_s, QString::fromUtf8(title)}, {u"actionWidth"_s, actionWidth}}, {390, 640});
            // The bar starts at width 0, then gets 360 and 390 in the same window, so the title
            // must be fitted again at each change and not just when it is created.
            for (const qreal width : {360, 390}) {
                window.Root().setProperty("barWidth", width);
                window.Settle();
                const QQuickItem& heading = window.Item("txtTitle");
                const QRectF box = heading.mapRectToScene(heading.boundingRect());
                EXPECT_GE(box.left(), window.Item("buttonBack").mapRectToScene({0, 0, 44, 44}).right());
                // Without an action the title may run up to the side margin of 16, that is to x
                // 344 in the bar of 360.
                EXPECT_LE(box.right(),
                          actionWidth > 0 ? window.Item("action").mapToScene({}).x() : width - 16);
            }
        }
    }
}

TEST(TopBar, AnIconActionMirrorsTheBackIconAndATextActionEndsOnTheSideMargin)
{
    // Both draw in the middle of their boxes.
    const auto inkOf = [](const QQuickItem& item) {
        // The item's box may be wider than what it draws. Ink 24 wide in a box of 44 starts at (44
        // - 24) / 2 = 10.
        const qreal ink = item.property("contentWidth").toReal();
        return item.mapRectToScene({(item.width() - ink) / 2, 0, ink, item.height()});
    };
    const auto contentOf = [](const QQuickItem& item) {
        return item.property("contentItem").value<QQuickItem*>();
    };
    for (const auto& [action, end] : std::vector<std::pair<QByteArray, const char*>>{
             {R"(LinkButton { objectName: "action"; text: "Close" })", "margin"},
             {R"(LinkButton { objectName: "action"; text: "Bearbeiten" })", "margin"},
             {R"(IconButton { objectName: "action"; text: "Scan"; iconName: "qr_code_scanner" })",
              "mirror"}}) {
        SCOPED_TRACE(action.toStdString());
        QmlWindow window("Item { TopBar { width: parent.width; actions: " + action + " } }");
        const qreal backGlyph = inkOf(*contentOf(window.Item("buttonBack"))).left();
        const qreal fromEdge = window.Window().width() - inkOf(*contentOf(window.Item("action"))).right();
        // Both distances run inwards from a window edge: the back glyph's from the left, the
        // action's from the right. The string_view makes this a comparison of characters, not of
        // pointers.
        EXPECT_NEAR(fromEdge, end == std::string_view("margin") ? 16 : backGlyph, 0.5);
    }
}

TEST(SegmentedTabs, ACheckedTabsAccentBarKeepsAGapUnderALabelOfOneLineOrTwo)
{
    for (const int lines : {1, 2}) {
        SCOPED_TRACE(lines);
        QmlWindow window(R"(Item { id: root; property int tabsWidth; SegmentedTabs {
            width: root.tabsWidth
            SegmentedTab { objectName: "tab"; text: "Cricket-Matches"; checked: true; accent: "#3FA9FF" }
            SegmentedTab { objectName: "other"; text: "Medley-Matches"; accent: "#B48CFF" }
            SegmentedTab { text: "01" }
        } })",
                         {{u"tabsWidth"_s, lines == 1 ? 390 : 200}});
        const QQuickItem& tab = window.Item("tab");
        const auto* label = tab.property("contentItem").value<QQuickItem*>();
        // Stops here if the width did not produce the wanted number of lines, because the gap
        // measured below would then belong to another case.
        ASSERT_EQ(label->property("lineCount").toInt(), lines);
        // Finds the lower end of the drawn lines in a label that centres them: with a height of 40
        // and content of 20 that is (40 + 20) / 2 = 30. It is mapped into the tab because the
        // bar's y counts from there.
        const qreal linesEnd =
            label->mapToItem(&tab, {0, (label->height() + label->property("contentHeight").toReal()) / 2})
                .y();
        const QQuickItem& bar = window.Item("tab/accentBar");
        EXPECT_GE(bar.y() - linesEnd, 4 - 0.5);
        EXPECT_LE(bar.y() + bar.height(), tab.height() - tab.property("bottomInset").toReal());
        EXPECT_EQ(window.Item("other").height(), tab.height());
        EXPECT_GE(tab.height(), 44);
    }
}

TEST(ListRow, TakesATextThatArrivesLateWithoutAWarning)
{
    // Pairs a row with the property through which its text arrives late, since the controls do not
    // share one name for it.
    const std::vector<std::pair<QByteArray, const char*>> rows{
        {R"(ListRow { objectName: "row"; iconName: "language"; text: "Language" })", "value"},
        {R"(ListRow { objectName: "row"; iconName: "flag"; text: "Change flag" })", "detail"},
        {R"(SectionHeader { objectName: "row"; tappable: true; text: "Friends" })", "value"},
        {R"(SelectButton { objectName: "row"; leading: Icon { name: "language" } })", "text"},
    };
    // In a layout, and outside one where a row takes its natural width.
    const std::vector<QByteArray> hosts{"ScrollColumn { anchors.fill: parent; fillHeight: true; ",
                                        "Column { "};
    for (const int width : {360, 390}) {
        for (const QByteArray& host : hosts) {
            for (const auto& [row, property] : rows) {
                SCOPED_TRACE(host.toStdString() + row.toStdString() + " " + std::to_string(width));
                QmlWindow window("Item { " + host + row + " } }", {}, {width, 640});
                // The row is laid out without the text first, so that each text set below really
                // arrives late and forces a new layout.
                window.Settle();
                for (const QString& text : {u"Français"_s, u"15 / 45"_s, u"Deutsch (Schweiz)"_s}) {
                    window.Item("row").setProperty(property, text);
                    window.Settle();
                    EXPECT_TRUE(window.Texts("row").contains(text)) << text.toStdString();
                }
            }
        }
    }
}

} // namespace
} // namespace kemu::test
