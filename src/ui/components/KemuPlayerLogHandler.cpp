/*
 * Stands in front of another log handler and decides what each logged exception leads to.
 * `LogException` has `Judge` turn the exception into a `Verdict`, then carries that out: pass it
 * on, warn, show a message. The message is opened on the main thread by `Show`, and its button may
 * run a follow-up, either `ForceSignOut` or the sending of an error report. Plain log messages go
 * straight through to the wrapped handler.
 */
#include "ui/components/KemuPlayerLogHandler.h"

#include "application/Errors.h"
#include "domain/Exceptions.h"
#include "foundation/localization/LabelKeys.h"
#include "foundation/logging/Log.h"
#include "live/Exceptions.h"
#include "platform/Background.h"
#include "platform/Browser.h"
#include "platform/BuildSettings.h"
#include "platform/Checked.h"
#include "ui/components/ErrorReporting.h"
#include "ui/components/PanelUtility.h"
#include "ui/components/params/ImageCropperParam.h"
#include "ui/components/params/PanelNames.h"
#include "usecases/account/SignIn.h"

namespace kemu::ui {
namespace {

/// What becomes of one failure.
struct Verdict
{
    // Whether the wrapped handler gets the exception too. A verdict left at its defaults does
    // nothing at all.
    bool IsPassedOn = false;
    std::optional<QString> Warning = std::nullopt;
    /// The message to show, from the Error table.
    std::optional<QString> MessageKey = std::nullopt;
    // Runs when the message's button is pressed; null gives the button no follow-up.
    ModalAction OnOk = nullptr;
    bool LinksToGuestEntryHelp = false;
};

// Signs out first, then clears what may cover the screen and opens the sign-in panel. This is a
// plain button callback that cannot await, so the panel tasks are started and left to themselves.
void ForceSignOut()
{
    usecases::SignOut();
    Panels().CloseGlobalScreens();
    // These two lie among the modals, above the screens.
    Forget(PanelUtility::CloseSelectMessageModal());
    Forget(Panels().CloseAsync(ImageCropperParam::PanelName));
    Forget(Panels().OpenAsync(PanelNames::SignIn));
}

Task<> SendQuietly(ErrorReport report)
{
    try {
        co_await SendErrorReportAsync(std::move(report));
    } catch (...) { // NOLINT(bugprone-empty-catch)
        // It has been logged. Thrown on, it would come back to this handler as one more message.
    }
}

// Empty for an error without a cause, so the warning then simply ends after its inner label.
QString CauseMessage(const Exception& error)
{
    return error.Cause() ? ExceptionMessage(error.Cause()) : QString();
}

// Sorts a failure by its type. The clauses are tried from the top, so one for a derived class must
// stay above that of its base. `InvalidPanelParameter`, for example, has no clause of its own and
// is taken as an `ApplicationError`: it shows the system error message, but its button sends no
// report.
Verdict Judge(const std::exception_ptr& failure)
{
    try {
        // An `exception_ptr` does not reveal its type, so it is thrown again for the clauses to
        // sort. It must not be null.
        std::rethrow_exception(failure);
    } catch (const application::UnAuthorized&) {
        return {.IsPassedOn = true, .MessageKey = LocalizeKey::Error::UnAuthorized, .OnOk = ForceSignOut};
    } catch (const application::InvalidQRCode& error) {
        return {
            .IsPassedOn = true, .MessageKey = error.ErrorMessageLocalizeKey(), .LinksToGuestEntryHelp = true};
    } catch (const application::ApplicationError& error) {
        return {.IsPassedOn = true, .MessageKey = error.ErrorMessageLocalizeKey()};
    } catch (const domain::DomainException& error) {
        return {.IsPassedOn = true, .MessageKey = error.ErrorMessageLocalizeKey()};
    } catch (const ArgumentOutOfRange& error) {
        // One that is about a parameter has that parameter's name as its message.
        return error.Message() == u"chunkLength" ? Verdict{.Warning = u"Brolt logger error...???"_s}
                                                 : Verdict{};
    } catch (const domain::InvalidIndividualSNSInformation&) {
        return {.MessageKey = LocalizeKey::Error::InvalidSNSProfileURL};
    } catch (const live::HeartBeatCanceled&) {
        return {.Warning = u"HeartBeatCanceled."_s};
    } catch (const live::ReceiveMessageCanceled&) {
        return {.Warning = u"Receive message canceled."_s};
    } catch (const live::ReceiveMessageAlreadyStartedOnThisClient&) {
        return {.Warning =
                    u"WS connection was not established. because receive message thread already running."_s};
    } catch (const live::WSConnectionCanNotEstablished& error) {
        // Both texts go in with a single `arg` call, so a `%2` inside the first one is not taken
        // for a placeholder.
        return {.Warning = u"WS connection can not established. EX:%1 InnerEx:%2"_s.arg(error.Message(),
                                                                                        CauseMessage(error))};
    } catch (const live::CloseFailed& error) {
        return {.Warning = u"WS close failed. EX:%1 Inner:%2"_s.arg(error.Message(), CauseMessage(error))};
    } catch (const OperationCanceled& error) {
        return {.Warning = u"Some operation canceled. \n "_s + error.StackTrace()};
    } catch (...) {
        // The name and stack trace are taken now, while the player and the scenes are added only
        // when the report is sent. The lambda holds a copy because the button is pressed long
        // after this function has returned.
        const ErrorReport report{.ExceptionName = ExceptionName(failure),
                                 .StackTrace = ExceptionStackTrace(failure),
                                 .SystemSent = true};
        return {.IsPassedOn = true, .MessageKey = LocalizeKey::Error::SystemError, .OnOk = [report] {
                    Forget(SendQuietly(report));
                }};
    }
}

/// A message that cannot be shown goes to `fallback`: handled like any failure, it would ask for a message
/// again, without end.
Task<> Show(Verdict verdict, std::shared_ptr<ILogHandler> fallback)
{
    // `LogException` stops before this for a verdict without a key, so `Require` holds.
    const LocalizedString message{Table::Error, Require(verdict.MessageKey)};
    const LocalizedString ok{Table::Label, LocalizeKey::Label::OK};
    try {
        if (verdict.LinksToGuestEntryHelp) {
            co_await PanelUtility::OpenMessageUrlLinkModal(
                message, ok, {Table::Error, LocalizeKey::Error::HelpGuestEntry}, verdict.OnOk,
                [] { Browser::Open(BuildSettings::Current().GuestEntryHelpPage); });
        } else {
            co_await PanelUtility::OpenMessageModal(message, ok, verdict.OnOk);
        }
    } catch (...) {
        fallback->LogException(std::current_exception());
    }
}

} // namespace

void KemuPlayerLogHandler::Install()
{
    auto current = Console::Handler();
    // Only the outermost handler is looked at: a second call in a row finds this class there and
    // changes nothing.
    if (!std::dynamic_pointer_cast<KemuPlayerLogHandler>(current)) {
        Console::SetHandler(std::make_shared<KemuPlayerLogHandler>(std::move(current)));
    }
}

// The handler must not be null, as both log methods call it unchecked.
KemuPlayerLogHandler::KemuPlayerLogHandler(std::shared_ptr<ILogHandler> handler)
    : _handler(std::move(handler))
{}

void KemuPlayerLogHandler::LogMessage(LogType type, const QString& message)
{
    _handler->LogMessage(type, message);
}

void KemuPlayerLogHandler::LogException(const std::exception_ptr& failure)
{
    // A `HeartBeatCanceled`, for instance, gives one warning and ends at the key check below. An
    // `UnAuthorized` is passed on, gives no warning and goes on to the message.
    const Verdict verdict = Judge(failure);
    if (verdict.IsPassedOn) {
        // Done before the message, so the failure is on record even if no panel can be opened.
        _handler->LogException(failure);
    }
    if (verdict.Warning) {
        Log::w(*verdict.Warning);
    }
    if (!verdict.MessageKey) {
        return;
    }
    // Copies the verdict and the wrapped handler, so a posted call depends neither on this stack
    // frame nor on this object.
    const auto show = [verdict, fallback = _handler] { Forget(Show(verdict, fallback)); };
    if (IsMainThread()) {
        show();
    } else {
        // Failures may be logged from any thread, but the panel is opened from the main one.
        PostToMainThread(show);
    }
}

} // namespace kemu::ui
