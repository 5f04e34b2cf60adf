/*
 * Completes an error report from the signed-in user and the loaded scenes, has it written to the
 * log file and uploads that file.
 */
#include "ui/components/ErrorReporting.h"

#include "application/ApplicationMemoryCache.h"
#include "foundation/logging/Log.h"
#include "foundation/logging/ReportRecords.h"
#include "requests/Fetch.h"
#include "requests/uploads/LogSend.h"
#include "ui/navigation/PanelManager.h"

namespace kemu::ui {

Task<> SendErrorReportAsync(ErrorReport report)
{
    namespace Cache = application::ApplicationMemoryCache;

    // A failure can come before anyone has signed in. Without a user both ids are 0; a user
    // without a current player keeps the user id, while the player is given as 0 and `--`.
    const auto user = Cache::ExistLoginUser() ? Cache::LoginUser() : nullptr;
    const auto player = user && user->HasCurrentPlayer() ? user->CurrentPlayer() : nullptr;
    const int userId = user ? user->UserId : 0;
    report.KemuID = player ? player->KemuID.Value : u"--"_s;
    report.PlayerId = player ? player->ID : 0;
    try {
        const auto scenes = Panels().Loader().LoadedSceneNames();
        report.OpenPanelNames = QStringList(scenes.begin(), scenes.end());
        const QString file = co_await LogFileCreator::Instance().WriteLogFileAsync(report);
        co_await requests::FetchAsync(std::make_shared<requests::LogSend>(
            ApplicationInfo::Current().AppName, userId, report.PlayerId, report.ExceptionName, file));
    } catch (...) {
        Log::e("Send log failed. "_L1 + ExceptionMessage(std::current_exception()));
        // Thrown on so that the caller learns of it; `SendQuietly` in the log handler is one that
        // drops it.
        throw;
    }
}

} // namespace kemu::ui
