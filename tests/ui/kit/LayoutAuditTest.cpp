#include "support/app/LayoutAudit.h"

#include "support/ui/QmlWindow.h"

#include <set>

namespace kemu::test {
namespace {

struct AuditCase
{
    const char* Name;
    const char* Locale;
    QByteArray Qml;
    std::set<QString> Rules;
};

std::set<QString> RulesBroken(const AuditCase& each)
{
    QmlWindow window(each.Qml, {}, {360, 640});
    std::set<QString> rules;
    for (const LayoutFinding& finding :
         AuditLayout(window.Window(), QString::fromLatin1(each.Locale), window.Screenshot())) {
        rules.insert(finding.Rule);
    }
    return rules;
}

TEST(LayoutAudit, NamesTheRuleThatEachItemBreaks)
{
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
        {"a Japanese line that wraps between words",
         "ja",
         R"(Item { Text { x: 16; width: 64; wrapMode: Text.Wrap; text: "通信環境確認"; font.pixelSize: 15 } })",
         {}},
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
    };
    for (const AuditCase& each : cases) {
        EXPECT_EQ(RulesBroken(each), each.Rules) << each.Name;
    }
}

} // namespace
} // namespace kemu::test
