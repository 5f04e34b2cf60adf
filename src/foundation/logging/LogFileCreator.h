#pragma once

#include "platform/Console.h"
#include "platform/Event.h"
#include "platform/Task.h"

#include <QStringList>

#include <deque>
#include <mutex>
#include <optional>

namespace kemu {

/// What a report's header says about the user and the error.
struct ErrorReport
{
    QString KemuID{};
    int PlayerId = 0;
    QString ExceptionName{};
    QString StackTrace{};
    /// False when the user asked for the report.
    bool SystemSent = false;
    QStringList OpenPanelNames{};
    QString UserMessage{};
};

namespace LogTypeExtension {

/// The mark of a captured line.
QString ToShortString(LogType type);

} // namespace LogTypeExtension

/// Keeps the latest console messages, from whichever thread, and appends them to the error-report file.
class LogFileCreator
{
public:
    static constexpr std::size_t MaxLogLines = 1000;

    LogFileCreator();
    Q_DISABLE_COPY_MOVE(LogFileCreator)
    ~LogFileCreator() = default;

    /// The first call starts the capture.
    static LogFileCreator& Instance();

    static QString LogFilePath();
    static QString CreateDescriptionHeader(const ErrorReport& report);

    /// Append the header and the lines captured since the last report, and give the file's path. They
    /// throw `IoError`.
    Task<QString> WriteLogFileAsync(const ErrorReport& report);
    QString WriteLogFile(const ErrorReport& report);

    /// Empties the file and drops the lines captured so far: what the next report sends belongs to whoever
    /// uses the app from now on. Never throws; a file that cannot be emptied is logged.
    void Clear();

private:
    void OnLogReceived(const QString& message, const QString& stackTrace, LogType type);
    std::optional<QString> TakeLine();
    QString Append(const QString& path, const QString& header);

    std::mutex _fileLock;
    std::mutex _queueLock;
    std::deque<QString> _logQueue;
    Subscription _capture;
};

} // namespace kemu
