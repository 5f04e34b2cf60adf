/*
 * Holds the player's words as they are edited and sends them as an error report, with CanSend
 * following whether there is any text.
 */
#include "ui/screens/global/PanelBugReport.h"

#include "foundation/localization/LocalizeKey.h"
#include "ui/components/ErrorReporting.h"
#include "ui/components/PanelUtility.h"
#include "ui/navigation/transitions/TransitionNames.h"

namespace kemu::ui {

void PanelBugReport::EditMessage(const QString& text)
{
    _userMessage = text;
    SetCanSend(!text.isEmpty());
}

void PanelBugReport::Close()
{
    Forget(Panels().CloseAsync(Name(), Transitions::PopDown));
}

Task<> PanelBugReport::SendAsync()
{
    // Lasts until the coroutine ends. If sending throws, Close is not reached, so the panel stays
    // open with its text.
    const PanelUtility::LoadingScope loading;
    co_await SendErrorReportAsync({.ExceptionName = u"UserSent"_s, .UserMessage = _userMessage});
    Close();
    Forget(PanelUtility::OpenMessageModal({Table::Message, LocalizeKey::Message::BugReportComplete},
                                          {Table::Label, LocalizeKey::Label::OK}));
}

} // namespace kemu::ui
