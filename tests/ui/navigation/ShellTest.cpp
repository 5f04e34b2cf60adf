/*
 * Checks what the status bar manager asks of the system window and where the QML adjusters place
 * items. A fake phone is provided as the window service and records the calls it gets, which the
 * tests compare with the expected flags, contrast and bar visibility. Below level 30 the bar is
 * switched by flag bits, from 30 on by the visibility of each bar.
 */
#include "platform/ProcessState.h"
#include "platform/desktop/DesktopWindow.h"
#include "support/ui/QmlWindow.h"
#include "ui/navigation/shell/StatusBarManager.h"

namespace kemu::test {
namespace {

struct Phone : DesktopWindow
{
    // Makes a new phone on each call, so that flags and bars start from their defaults whatever an
    // earlier level or test left behind.
    static std::shared_ptr<Phone> Provide(int level)
    {
        auto phone = std::make_shared<Phone>();
        phone->Level = level;
        Service<ISystemWindow>::Provide(phone);
        return phone;
    }

    // Fractions of the window: on 400 by 800 they leave 40 free at the left, top and right, and 80
    // at the bottom.
    QRectF SafeArea() const override { return {0.1, 0.05, 0.8, 0.85}; }
    int SdkVersion() const override { return Level; }
    void AddFlag(WindowFlag flag) override { Flags |= static_cast<std::uint32_t>(flag); }
    void ClearFlag(WindowFlag flag) override { Flags &= ~static_cast<std::uint32_t>(flag); }
    void SetBarContrastEnforced(SystemBar, bool isEnforced) override { IsContrastEnforced = isEnforced; }
    void SetBarVisible(SystemBar bar, bool isVisible) override { Bars[bar] = isVisible; }

    int Level = 0;
    /// Full screen with translucent bars.
    std::uint32_t Flags = 0x0C00'0400;
    bool IsContrastEnforced = true;
    std::map<SystemBar, bool> Bars;
};

TEST(StatusBar, IsShownByFlagsBeforeLevel30)
{
    for (const int level : {28, 29}) {
        const auto phone = Phone::Provide(level);
        ui::StatusBarManager::StatusBarController()->Show();
        // From 0x0C00'0400 the bits of 0x0C00'0000 are cleared, 0x8000'0000 is set and 0x0400
        // gives way to 0x0800. Hide swaps only the last two back.
        EXPECT_EQ(phone->Flags, 0x8000'0800);
        // At 28 the initial true has to survive, at 29 it has to be switched off.
        EXPECT_EQ(phone->IsContrastEnforced, level == 28);
        EXPECT_TRUE(phone->Bars.empty());

        ui::StatusBarManager::StatusBarController()->Hide();
        EXPECT_EQ(phone->Flags, 0x8000'0400);
    }
}

TEST(StatusBar, IsShownByInsetsFromLevel30)
{
    const auto phone = Phone::Provide(30);
    ui::StatusBarManager::StatusBarController()->Show();
    EXPECT_EQ(phone->Flags, 0x8000'0400);
    EXPECT_EQ(phone->Bars,
              (std::map<SystemBar, bool>{{SystemBar::Status, true}, {SystemBar::Navigation, false}}));

    ui::StatusBarManager::StatusBarController()->Hide();
    EXPECT_FALSE(phone->Bars.at(SystemBar::Status));
}

TEST(SafeArea, AvoidsOnlyTheChosenEdgesAndTheNavigationBarAreaGoesBelow)
{
    Phone::Provide(30);
    QmlWindow window(R"(Item {
        SafeAreaAdjuster { objectName: "all" }
        SafeAreaAdjuster { objectName: "top"; avoidsLeft: false; avoidsRight: false; avoidsBottom: false }
        Item { id: bar; objectName: "bar"; x: 7; y: 760 }
        NavigationBarAreaAdjuster { target: bar }
    })",
                     {}, {400, 800});
    const auto area = [](const QQuickItem& item) { return QRectF(item.position(), item.size()); };

    EXPECT_EQ(area(window.Item("all")), QRectF(40, 40, 320, 680));
    // Only the top inset of 40 applies, so the full width of 400 and 800 - 40 = 760 of the height
    // remain.
    EXPECT_EQ(area(window.Item("top")), QRectF(0, 40, 400, 760));
    // 1160 lies beyond the window's height of 800, while x stays as the QML set it.
    EXPECT_EQ(window.Item("bar").position(), QPointF(7, 1160));
}

} // namespace
} // namespace kemu::test
