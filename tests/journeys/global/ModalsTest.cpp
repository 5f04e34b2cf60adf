/*
 * Opens messages, questions and the loading indicator through PanelUtility and answers them with
 * the app driver. Actions made by Note add a word to a shared list, so a test can tell which ran
 * and in what order. Most cases concern overlap: a panel opened while another is up or closing
 * must neither be taken down with it nor inherit its actions.
 */
#include "foundation/localization/LocalizeKey.h"
#include "support/app/AppDriver.h"
#include "ui/components/PanelUtility.h"

namespace kemu::test {
namespace {

namespace PanelUtility = ui::PanelUtility;
using testing::ElementsAre;

const LocalizedString Ok{Table::Label, LocalizeKey::Label::OK};
const LocalizedString Cancel{Table::Label, LocalizeKey::Label::Cancel};
const LocalizedString Offline{Table::Error, LocalizeKey::Error::NetworkBroken};
const LocalizedString Help{Table::Error, LocalizeKey::Error::HelpGuestEntry};
const LocalizedString NewVersion{Table::Message, LocalizeKey::Message::weHaveNewVersion};

class Modals : public testing::Test
{
protected:
    // The text is captured by value because the action runs after this call has returned; the list
    // is reached through the fixture.
    ui::ModalAction Note(const QString& what)
    {
        return [this, what] { notes.append(what); };
    }

    // Declared before the app and therefore destroyed after it, so an action that runs while the
    // app is torn down still finds the list.
    QStringList notes;
    AppDriver app;
};

TEST_F(Modals, ASecondMessageReplacesTheFirstWithItsLinkAndActions)
{
    Forget(PanelUtility::OpenMessageUrlLinkModal(Offline, Ok, Help, Note(u"first"_s), Note(u"link"_s)));
    // Following the link closes the message and runs the link's action alone; "first" does not
    // appear in the notes.
    app.Tap("urlLinkLabel");
    EXPECT_FALSE(app.IsShown("PanelMessageModal"));

    Forget(PanelUtility::OpenMessageUrlLinkModal(Offline, Ok, Help, Note(u"first"_s), Note(u"link"_s)));
    // Opened while the earlier message is still up. The replaced message's button action must be
    // dropped, and its link must not show on the new one.
    Forget(PanelUtility::OpenMessageModal(NewVersion, u"<b>2</b>"_s, Ok, Note(u"second"_s)));
    app.Settle();
    EXPECT_FALSE(app.IsShown("urlLinkLabel"));
    // The tags arrive as plain text, and a no-break space keeps the number on the line of the word
    // before it.
    EXPECT_TRUE(app.DismissMessage().contains(u"version\u00A0<b>2</b>."_s));
    EXPECT_THAT(notes, ElementsAre(u"link"_s, u"second"_s));
}

TEST_F(Modals, AMessageThatAnActionOpensOutlastsTheClosingOfTheFirst)
{
    // The inner message opens while the first is being answered, so the closing that follows must
    // not take it away.
    Forget(PanelUtility::OpenMessageModal(Offline, Ok,
                                          [] { Forget(PanelUtility::OpenMessageModal(Help, Ok)); }));

    EXPECT_EQ(app.DismissMessage(), Offline.Text());
    EXPECT_EQ(app.DismissMessage(), Help.Text());
    EXPECT_EQ(app.FrontPanel(), u""_s);
}

TEST_F(Modals, AFailingActionReachesTheLogHandler)
{
    Forget(PanelUtility::OpenMessageModal(Offline, Ok, [] { throw InvalidOperation(u"No luck."_s); }));
    app.DismissMessage();

    EXPECT_TRUE(ConsoleText().contains(u"InvalidOperation: No luck."_s));
}

TEST_F(Modals, AnAnswerClosesTheQuestionUnlessToldToStay)
{
    // The final false keeps the question up after the positive answer. The negative answer closes
    // it all the same.
    Forget(
        PanelUtility::OpenSelectMessageModal(u"Sure?"_s, Ok, Cancel, Note(u"yes"_s), Note(u"no"_s), false));
    app.Tap("positiveButton");
    EXPECT_EQ(app.Text("messageText"), u"Sure?"_s);

    app.Tap("negativeButton");
    EXPECT_FALSE(app.IsShown("PanelSelectMessageModal"));
    EXPECT_THAT(notes, ElementsAre(u"yes"_s, u"no"_s));
}

TEST_F(Modals, AQuestionThatAnAnswerAsksStays)
{
    Forget(PanelUtility::OpenSelectMessageModal(u"Sure?"_s, Ok, Cancel, [] {
        Forget(PanelUtility::OpenSelectMessageModal(u"Really?"_s, Ok, Cancel, {}));
    }));
    app.Tap("positiveButton");

    EXPECT_EQ(app.Text("messageText"), u"Really?"_s);
}

TEST_F(Modals, TheIndicatorIsUpAtOnceBeneathMessagesAndIsNotCounted)
{
    Forget(PanelUtility::Loading());
    // Checked without settling first: the indicator must be up as soon as the call returns.
    EXPECT_EQ(app.FrontPanel(), u"PanelLoadingModal"_s);

    Forget(PanelUtility::OpenMessageModal(Offline, Ok));
    // A second call while the indicator is up. The single CloseLoading below must still take it
    // down.
    Forget(PanelUtility::Loading());
    app.DismissMessage();

    Forget(PanelUtility::CloseLoading());
    EXPECT_EQ(app.FrontPanel(), u""_s);
}

Task<> FailBehindTheIndicator()
{
    // Lives in the coroutine, so the exception thrown after the delay destroys it and thereby
    // closes the indicator.
    const PanelUtility::LoadingScope loading;
    co_await Delay(1s);
    throw InvalidOperation();
}

TEST_F(Modals, AFailingTaskLeavesNoIndicatorAndAnAbandonedOneDoesNoHarm)
{
    Forget(FailBehindTheIndicator());
    EXPECT_TRUE(app.IsShown("PanelLoadingModal"));
    app.WaitUntilGone("PanelLoadingModal");

    Forget(FailBehindTheIndicator());
    // Restarts during the one-second delay, while the task is suspended and its scope still holds
    // the indicator.
    app.Restart();
    EXPECT_FALSE(app.IsShown("PanelLoadingModal"));
}

} // namespace
} // namespace kemu::test
