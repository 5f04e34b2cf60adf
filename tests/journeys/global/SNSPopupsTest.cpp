/*
 * Puts the SNS button and its two popups on a small QML screen and drives them by taps, typing and
 * direct calls on their models. What the popups call back is gathered in one list, so both the
 * content and the order of the reports can be compared. A popup must report each closing once,
 * whichever way it is left, even when its screen goes away.
 */
#include "support/app/AppDriver.h"
#include "ui/screens/records/sns/SNSButton.h"
#include "ui/screens/records/sns/SNSURLInputPopup.h"
#include "ui/screens/records/sns/SNSUnLinkPopup.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace kemu::test {
namespace {

using domain::SNSService;
using domain::URLTypeSNS;

/// The three components on a stand-in for their screen, beneath the app's own panels.
class SNSPopups : public testing::Test
{
protected:
    SNSPopups()
    {
        // Uses the engine of the app's own window, so the app must exist by now; as a member it is
        // built before this body runs.
        QQmlComponent component(qmlEngine(&app.Window()));
        component.setData(R"(
            import QtQuick
            import Kemu.Screens.Records
            Item {
                id: root
                required property var models
                z: -1
                anchors.fill: parent
                SNSButtonView { objectName: "service"; model: root.models[0] }
                SNSURLInputPopupView { objectName: "input"; model: root.models[1] }
                SNSUnLinkPopupView { objectName: "unlink"; model: root.models[2] }
            })",
                          {});
        // The screen declares its models as required, so they have to be given at creation. The
        // parent places it in the window, and its z of -1 keeps it under the panels, so that a
        // message can still be tapped.
        screen.reset(component.createWithInitialProperties({
            {u"parent"_s, QVariant::fromValue(app.Window().contentItem())},
            {u"models"_s, QVariantList{QVariant::fromValue(button.get()), QVariant::fromValue(input.get()),
                                       QVariant::fromValue(unlink.get())}},
        }));
    }

    // Both callbacks run after this function has returned, so the link is copied into the
    // validator and the reports are reached through the fixture.
    void AskForAddress(const URLTypeSNS& link)
    {
        input->Show(
            link, [this](const QString& url) { reports << url; },
            [link](const QString& url) { return link.ValidProfileURL(url); });
    }

    void OfferToUnlink()
    {
        unlink->Show(linked, [this] { reports << u"unlink"_s; }, [this] { reports << u"close"_s; });
    }

    void TapBackground() { app.TapAt({200, 20}); }

    const URLTypeSNS unlinked{SNSService::Discord};
    // Built from the member above, so the two must stay in this order.
    const URLTypeSNS linked{SNSService::Discord, unlinked.BeginningOfURL() + u"mika"_s};
    QStringList reports;
    std::shared_ptr<ui::SNSButton> button = ui::MakeViewModel<ui::SNSButton>();
    std::shared_ptr<ui::SNSURLInputPopup> input = ui::MakeViewModel<ui::SNSURLInputPopup>();
    std::shared_ptr<ui::SNSUnLinkPopup> unlink = ui::MakeViewModel<ui::SNSUnLinkPopup>();
    AppDriver app;
    // Declared last and so destroyed first, while the models it shows and the window it sits in
    // still exist.
    std::unique_ptr<QObject> screen;
};

TEST_F(SNSPopups, AButtonReportsWhetherItsServiceIsLinkedOnceItIsBound)
{
    std::vector<bool> clicks;
    button->OnClick = [&clicks](bool isLinked) { clicks.push_back(isLinked); };
    // Tapped before anything is bound. The two entries expected below come from the loop, so this
    // click must go unreported.
    app.Tap("service");
    for (const URLTypeSNS& link : {unlinked, linked}) {
        button->Bind(link);
        app.Tap("service");
    }
    EXPECT_EQ(clicks, (std::vector{false, true}));
}

TEST_F(SNSPopups, AWrongAddressIsRefusedAndACorrectedOneIsReported)
{
    AskForAddress(unlinked);
    EXPECT_TRUE(input->Shown());
    app.Type("urlText", u"https://elsewhere.test/mika"_s);
    app.Tap("saveButton");
    EXPECT_EQ(app.DismissMessage(), u"This profile link isn't\u00A0valid."_s);
    // A refusal keeps the popup open with the wrong address still in the field, ready to be
    // corrected.
    EXPECT_TRUE(app.Texts("urlText").contains(u"https://elsewhere.test/mika"_s));

    app.Type("urlText", linked.ProfileURL());
    app.Tap("saveButton");
    EXPECT_EQ(reports, QStringList{linked.ProfileURL()});
    EXPECT_FALSE(app.IsShown("input"));
}

TEST_F(SNSPopups, TheBackgroundReportsThePrefilledAddressAndWhatWasTypedIsForgotten)
{
    AskForAddress(linked);
    app.Type("urlText", linked.ProfileURL() + u"2"_s);
    TapBackground();
    // The "2" added to the address is missing from the report: leaving by the background gives
    // back the address that was filled in, not the edited one.
    EXPECT_EQ(reports, QStringList{linked.ProfileURL()});

    AskForAddress(linked);
    EXPECT_TRUE(app.Texts("urlText").contains(linked.ProfileURL()));
}

TEST_F(SNSPopups, UnlinkingIsReportedBeforeTheCloseAndEveryOtherWayOutOnlyCloses)
{
    OfferToUnlink();
    app.Settle();
    app.Tap("unlinkButton");
    // Taking the list and leaving it empty lets the loop below compare each way out on its own.
    EXPECT_EQ(std::exchange(reports, {}), (QStringList{u"unlink"_s, u"close"_s}));

    // The third way hides twice and calls UnLink in between. A popup already hidden must neither
    // report an unlink nor a second close. The fourth hides the whole screen and leaves the popup
    // itself alone.
    const std::vector<std::function<void()>> waysOut{
        [this] { app.Tap("buttonCancel"); },
        [this] { TapBackground(); },
        [this] {
            unlink->Hide();
            unlink->UnLink();
            unlink->Hide();
        },
        [this] { screen->setProperty("visible", false); },
    };
    for (const auto& leave : waysOut) {
        OfferToUnlink();
        app.Settle();
        leave();
        app.Settle();
        EXPECT_EQ(std::exchange(reports, {}), QStringList{u"close"_s});
        EXPECT_FALSE(unlink->Shown());
    }
}

TEST_F(SNSPopups, APopupShownAgainWhileItClosesStaysAndSurvivesItsScreen)
{
    OfferToUnlink();
    // Nothing settles between these calls, so the popup is shown again in the middle of its
    // closing, and the end of that closing must not hide it.
    unlink->Hide();
    OfferToUnlink();
    app.Settle();
    EXPECT_TRUE(app.IsShown("unlinkButton"));

    unlink->Hide();
    // Destroys the screen while the popup is closing. Its close must still be reported, exactly
    // once: two hides, two entries.
    screen.reset();
    app.Settle();
    EXPECT_EQ(reports, (QStringList{u"close"_s, u"close"_s}));
}

} // namespace
} // namespace kemu::test
