/*
 * Hands exceptions to Console::LogException and checks what the player sees, what stays in the
 * console and what reaches the sandbox server. The fixture installs the handler before a test body
 * runs. Most tests then log a failure, answer the resulting message with app.DismissMessage and
 * compare its text with the localized error. A report goes out when the message is answered, not
 * when the failure is logged, so uploads are inspected after the dismissal. They are read from
 * both ends: the file on disk and the requests that the sandbox has recorded.
 */
#include "application/Errors.h"
#include "domain/Exceptions.h"
#include "foundation/localization/LocalizeKey.h"
#include "foundation/logging/LogFileCreator.h"
#include "live/Exceptions.h"
#include "platform/BuildSettings.h"
#include "platform/Files.h"
#include "support/app/Journey.h"
#include "support/platform/FakeImagePicker.h"
#include "ui/components/KemuPlayerLogHandler.h"
#include "ui/components/PanelUtility.h"
#include "ui/components/pictures/ImageCropper.h"

#include <QFile>

#include <thread>

namespace kemu::test {
namespace {

namespace Error = LocalizeKey::Error;
using std::make_exception_ptr;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using namespace std::string_literals;

const QString AskForUpload = u"GenerateUploadLogFileUrl"_s;

QString ErrorText(const QString& key)
{
    return LocalizedString::Get(Table::Error, key);
}

// Reads the local copy of the report, whereas UploadedReport fetches what the server was given. It
// reads the file as it stands at the call, so a report must have been written first.
std::string ReportFile()
{
    return Files::Read(LogFileCreator::LogFilePath()).toStdString();
}

class LogHandler : public Journey
{
protected:
    // The base class is constructed first, so the handler goes in after whatever Journey sets up
    // and before the test logs anything.
    LogHandler() { ui::KemuPlayerLogHandler::Install(); }

    /// The file that the latest report uploaded, as the server holds it.
    std::string UploadedReport() const
    {
        // The latest upload is the last element, so at least one FileUpload must have been
        // received before this is called.
        const Json uploads = sandbox.Received(u"FileUpload"_s);
        // The request names its file by a key, and the sandbox gives the content back as base64.
        // Decoding it keeps the exact bytes, which the check for the leading byte order mark
        // relies on.
        const Json file = sandbox.Control(u"getFile"_s, {{"key", uploads.back().at("key")}});
        return QByteArray::fromBase64(QByteArray::fromStdString(file.at("base64").get<std::string>()))
            .toStdString();
    }

    /// The error code, the user and the player of the latest report.
    Json LastUpload() const
    {
        // Taken from the request for an upload address, not from the upload itself. The order of
        // the three values is the order that the expected Json({code, user, player}) must have.
        const Json input = sandbox.LastVariables(AskForUpload).at("input");
        return {input.at("errorCode"), input.at("userId"), input.at("playerId")};
    }
};

TEST_F(LogHandler, AnErrorWithAMessageOfItsOwnShowsItAndSendsNothing)
{
    const struct
    {
        std::exception_ptr Failure;
        QString Key;
        // The number of Exception lines that the console still gets. Two of these failures are
        // logged as well as shown; the refused SNS address is shown and leaves no such line.
        int PassedOn;
    } cases[] = {
        {make_exception_ptr(application::RequestWasTimeout()), Error::RequestWasTimeout, 1},
        {make_exception_ptr(domain::HaveNotEnoughKemuCoin()), Error::HaveNotEnoughCoin, 1},
        {make_exception_ptr(domain::InvalidIndividualSNSInformation()), Error::InvalidSNSProfileURL, 0},
    };
    for (const auto& [failure, key, passedOn] : cases) {
        // Made anew for each case, so that the count compared with passedOn covers a single
        // failure.
        const ConsoleSpy console;
        Console::LogException(failure);
        EXPECT_EQ(app.DismissMessage(), ErrorText(key));
        EXPECT_EQ(console.Messages(LogType::Exception).size(), passedOn) << key;
    }
    // Counts requests of any kind after all three messages were answered, so even asking for an
    // upload address would fail the test.
    EXPECT_EQ(sandbox.CountReceived(), 0);
}

TEST_F(LogHandler, CancellationsAndFailuresOfTheLiveChannelAreOneWarningAtMost)
{
    const auto cause = make_exception_ptr(IoError(u"refused"_s));
    // Pairs each failure with a part of its warning. Where a cause is given, both texts appear:
    // "down" after EX and the cause's "refused" after InnerEx. CloseFailed gets no cause here, so
    // nothing is expected after "Inner:".
    const std::pair<std::exception_ptr, const char*> cases[] = {
        {make_exception_ptr(ArgumentOutOfRange(u"chunkLength"_s)), "Brolt logger error...???"},
        {make_exception_ptr(live::HeartBeatCanceled()), "HeartBeatCanceled."},
        {make_exception_ptr(live::ReceiveMessageCanceled()), "Receive message canceled."},
        {make_exception_ptr(live::ReceiveMessageAlreadyStartedOnThisClient()),
         "WS connection was not established. because receive message thread already running."},
        {make_exception_ptr(live::WSConnectionCanNotEstablished(u"down"_s, cause)),
         "WS connection can not established. EX:down InnerEx:refused"},
        {make_exception_ptr(live::CloseFailed(u"stuck"_s)), "WS close failed. EX:stuck Inner:"},
        {make_exception_ptr(OperationCanceled()), "Some operation canceled. \n "},
    };
    for (const auto& [failure, warning] : cases) {
        const ConsoleSpy console;
        Console::LogException(failure);
        // Counts lines of all types, while the next check looks among the warnings. Together they
        // prove that the single line is the warning and that no exception line came with it.
        EXPECT_EQ(console.Messages().size(), 1) << warning;
        EXPECT_THAT(console.Messages(LogType::Warning).join(u'\n').toStdString(), HasSubstr(warning));
    }

    const ConsoleSpy console;
    // The argument's name decides: "chunkLength" gave one warning above, "code" gives no line at
    // all. The plain error written next must then be the sole message, which also shows that
    // ordinary lines still pass through the installed handler.
    Console::LogException(make_exception_ptr(ArgumentOutOfRange(u"code"_s)));
    Console::Write(LogType::Error, u"A plain line."_s);
    EXPECT_THAT(console.Messages(), ElementsAre(u"A plain line."_s));
    EXPECT_EQ(app.FrontPanel(), u""_s);
}

TEST_F(LogHandler, AnInvalidQRCodeLinksToTheHelpPage)
{
    Console::LogException(make_exception_ptr(application::InvalidQRCode()));
    EXPECT_EQ(app.DismissMessage(), ErrorText(Error::InvalidQRCode));
    EXPECT_TRUE(OpenedPages().isEmpty());

    // The first message was closed with its button, which opens no page. The failure is logged
    // again to get a second message whose link can be tapped.
    Console::LogException(make_exception_ptr(application::InvalidQRCode()));
    app.Tap("urlLinkLabel");
    EXPECT_THAT(OpenedPages(), ElementsAre(QUrl(BuildSettings::Current().GuestEntryHelpPage)));
}

TEST_F(LogHandler, ARefusedSessionSignsOutOnOkAndNothingCoversTheSignIn)
{
    SignInAs(DemoAccount);
    // The bug report, the crop and the question are all started and left unanswered, so the
    // sign-out has several things to clear away before the sign-in panel can be in front.
    app.OpenAsGlobal(u"PanelBugReport"_s, u"Popup"_s);
    Forget(FailureOf(ui::ImageCropper::CropAsPlayerIcon(FakeImagePicker::Quarters({600, 800}))));
    Forget(ui::PanelUtility::OpenSelectMessageModal(u"Sure?"_s, {Table::Label, LocalizeKey::Label::OK},
                                                    {Table::Label, LocalizeKey::Label::Cancel}, {}));

    // Logs from another thread. The join waits for LogException to return, not for the message to
    // appear, hence the WaitFor that follows.
    std::jthread([] { Console::LogException(make_exception_ptr(application::UnAuthorized())); }).join();
    app.WaitFor("PanelMessageModal");
    // The stored session must outlast the appearance of the message; it goes when the message is
    // answered.
    EXPECT_TRUE(storage::PpUserSessionRepository().HasData());

    EXPECT_EQ(app.DismissMessage(), ErrorText(Error::UnAuthorized));
    EXPECT_FALSE(storage::PpUserSessionRepository().HasData());
    EXPECT_EQ(app.FrontPanel(), u"PanelSignIn"_s);
    EXPECT_FALSE(app.IsShown("PanelBugReport"));
}

TEST_F(LogHandler, AnythingElseIsReportedOnOkWithWhoeverIsSignedIn)
{
    Console::LogException(make_exception_ptr(MissingValue(u"Nothing there."_s)));
    app.Settle();
    // Settling first gives a report sent too early the time to show up here.
    EXPECT_EQ(sandbox.CountReceived(), 0);
    EXPECT_EQ(app.DismissMessage(), ErrorText(Error::SystemError));
    // With nobody signed in, user and player are both reported as 0, and the file shows "--" for
    // the KemuID.
    EXPECT_EQ(LastUpload(), Json({"MissingValue", 0, 0}));
    for (const char* part : {"Sender: System", "- KemuID: --", "[Global]", "MissingValue: Nothing there."}) {
        EXPECT_THAT(ReportFile(), HasSubstr(part));
    }

    const auto user = SignInAs(DemoAccount);
    // An exception from the standard library is reported by its bare type name, without the
    // namespace.
    Console::LogException(make_exception_ptr(std::logic_error("Not ours.")));
    app.DismissMessage();
    EXPECT_EQ(LastUpload(), Json({"logic_error", DemoAccount.UserId, DemoAccount.MainPlayer155}));
    EXPECT_THAT(ReportFile(), HasSubstr("- KemuID: " + user->CurrentPlayer()->KemuID.Value.toStdString()));

    // Signed in but without a current player: the user's id is still reported while the player's
    // falls back to 0.
    user->SetCurrentPlayer(nullptr);
    Console::LogException(make_exception_ptr(MissingValue()));
    app.DismissMessage();
    EXPECT_EQ(LastUpload(), Json({"MissingValue", DemoAccount.UserId, 0}));
    // Three failures were logged and answered, so three uploads: none was doubled or dropped.
    EXPECT_EQ(sandbox.CountReceived(u"FileUpload"_s), 3);
}

TEST_F(LogHandler, AReportAfterASignOutCarriesNothingOfTheAccountBefore)
{
    ArriveHome(DemoAccount);
    Console::LogException(make_exception_ptr(MissingValue(u"Alex's board."_s)));
    app.DismissMessage();
    // Written after the first report was answered, so it could reach the second report solely
    // through log lines kept across the sign-out.
    Console::Write(LogType::Log, u"Alex again."_s);
    const std::string alex =
        "- KemuID: " +
        sandbox.Control(u"player"_s, {{"id", DemoAccount.MainPlayer155}}).at("kemu_id").get<std::string>();
    // Proves that the searched text is spelled as reports spell it. Without this, the later check
    // that it is absent could pass for the wrong reason.
    EXPECT_THAT(UploadedReport(), HasSubstr(alex));

    app.Tap("buttonSlideMenu");
    app.Tap("buttonAccount");
    app.Tap("buttonSignOut");
    app.Tap("positiveButton");
    ASSERT_EQ(app.FrontPanel(), u"PanelSignIn"_s);
    SignInAs(RivalAccount);
    Console::LogException(make_exception_ptr(MissingValue(u"Mika's board."_s)));
    app.DismissMessage();

    EXPECT_EQ(LastUpload(), Json({"MissingValue", RivalAccount.UserId, RivalAccount.MainPlayer155}));
    const std::string report = UploadedReport();
    EXPECT_THAT(report, HasSubstr("Mika's board."));
    // The line break ends the number in "PlayerID: 1", so that an id which merely begins with 1
    // does not match.
    for (const std::string& part : {alex, "PlayerID: 1\n"s, "Alex's board."s, "Alex again."s}) {
        EXPECT_THAT(report, Not(HasSubstr(part)));
    }
    // The three bytes are the UTF-8 byte order mark. Nothing may come before it, not even a line
    // left over from the earlier report.
    EXPECT_TRUE(report.starts_with("\xEF\xBB\xBF\n***Error Report***"));
}

TEST_F(LogHandler, AReportThatCannotBeSentIsOnlyLogged)
{
    // The upload is answered with status 500, so the report fails at its last step, after the
    // player has pressed OK.
    sandbox.Answer(u"FileUpload"_s, {}, 500);
    Console::LogException(make_exception_ptr(MissingValue()));
    app.DismissMessage();

    EXPECT_TRUE(ConsoleText().contains(u"Send log failed. "_s));
    // A failed report must not be reported in turn: the failure ends in the console and no second
    // message opens.
    EXPECT_EQ(app.FrontPanel(), u""_s);
}

TEST_F(LogHandler, AMessageThatCannotBeShownAsksForNoOther)
{
    // Disposing of the loaded panel makes the next attempt to open a message fail as well.
    ui::Panels().Loader().Load(u"PanelMessageModal"_s)->Dispose();
    const ConsoleSpy console;
    Console::LogException(make_exception_ptr(MissingValue()));
    app.Settle();

    // One line is for the logged failure and one for the message that could not open. A third
    // would mean that the second failure had asked for a message too.
    EXPECT_EQ(console.Messages(LogType::Exception).size(), 2);
}

TEST_F(LogHandler, ThePlayersOwnReportIsThankedForOnlyOnceItHasArrived)
{
    app.OpenAsGlobal(u"PanelBugReport"_s, u"Popup"_s);
    EXPECT_FALSE(app.IsEnabled("sendButton"));
    app.Type("userMessage", u"x"_s);
    EXPECT_TRUE(app.IsEnabled("sendButton"));
    // Removes the single character typed above, which shows that the button follows the text in
    // both directions.
    app.PressKey(Qt::Key_Backspace);
    EXPECT_FALSE(app.IsEnabled("sendButton"));

    app.Type("userMessage", u"The board froze."_s);
    app.Tap("cancelButton");
    // Cancelling must not even write the report to disk, let alone send it.
    EXPECT_FALSE(QFile::exists(LogFileCreator::LogFilePath()));

    // Nothing is typed after reopening, yet the text is expected below: the draft survives the
    // cancel as well as the failed sending.
    app.OpenAsGlobal(u"PanelBugReport"_s, u"Popup"_s);
    sandbox.Answer(u"FileUpload"_s, {}, 500);
    app.Tap("sendButton");
    EXPECT_EQ(app.DismissMessage(), ErrorText(Error::SystemError));
    EXPECT_EQ(app.Text("userMessage"), u"The board froze."_s);

    // The 500 was used up by the first attempt, so the same text now goes through and the thanks
    // appear.
    app.Tap("sendButton");
    EXPECT_EQ(app.DismissMessage(),
              LocalizedString::Get(Table::Message, LocalizeKey::Message::BugReportComplete));
    EXPECT_EQ(app.FrontPanel(), u""_s);
    EXPECT_EQ(LastUpload(), Json({"UserSent", 0, 0}));
    EXPECT_THAT(ReportFile(), HasSubstr("- Message from User: The board froze."));
    EXPECT_THAT(ReportFile(), HasSubstr("Sender: User"));
}

} // namespace
} // namespace kemu::test
