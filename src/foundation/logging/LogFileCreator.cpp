/*
 * Collects console messages in a bounded queue and, when a report is asked for, appends a header
 * and the queued lines to the log file. Messages come in through OnLogReceived, on whichever
 * thread wrote them; Append takes them out again through TakeLine. One lock guards the file and
 * another the queue. Append holds the file lock throughout but the queue lock for one line at a
 * time, so messages can still be captured while a report is being written.
 */
#include "foundation/logging/LogFileCreator.h"

#include "foundation/logging/ReportRecords.h"
#include "platform/Background.h"
#include "platform/DataFolder.h"
#include "platform/DateTime.h"
#include "platform/Files.h"
#include "platform/ProcessState.h"
#include "platform/Text.h"

#include <QFile>
#include <QFileInfo>

namespace kemu {
namespace {

// The UTF-8 form of U+FEFF, written only at the start of an empty file, so that a reader can tell
// the encoding.
constexpr auto ByteOrderMark = "\xEF\xBB\xBF";

// Lines are spelt out one by one because two of them end in a blank.
constexpr QStringView DescriptionFormat = u"\n"
                                          "***Error Report***\n"
                                          "- ReportTime: %1\n"
                                          "- Message from User: %2\n"
                                          "---------\n"
                                          "System Information\n"
                                          "- OS: %3\n"
                                          "- Device Name: %4\n"
                                          "- Device Type: %5\n"
                                          "- Device Model: %6\n"
                                          "- CPU Type: %7\n"
                                          "- System Memory: %8\n"
                                          "---------\n"
                                          "Graphics Information\n"
                                          "- Device Name: %9\n"
                                          "- Device Vendor: %10\n"
                                          "- Device Version: %11\n"
                                          "- Graphics Memory: %12\n"
                                          "- Max Tex size: %13\n"
                                          "---------\n"
                                          "Application Information\n"
                                          "- ApplicationName: %14\n"
                                          "- Version: %15\n"
                                          "- Platform: %16\n"
                                          "- OpenPanels: \n"
                                          "    [%17]\n"
                                          "---------\n"
                                          "Sender: %18\n"
                                          "----------\n"
                                          "User information\n"
                                          "- KemuID: %19\n"
                                          "- PlayerID: %20\n"
                                          "----------\n"
                                          "Error Information\n"
                                          "- Error: %21\n"
                                          "- StackTrace : \n"
                                          "    %22\n"
                                          "----------;\n";

} // namespace

QString LogTypeExtension::ToShortString(LogType type)
{
    // There is no default branch, so a compiler that warns about unhandled enum values can point
    // at a LogType added later. LogType::Log and a number outside the enum both end at "I".
    switch (type) {
    case LogType::Error:
        return u"E"_s;
    case LogType::Assert:
        return u"A"_s;
    case LogType::Warning:
        return u"W"_s;
    case LogType::Exception:
        return u"Ex"_s;
    case LogType::Log:
        break;
    }
    return u"I"_s;
}

// A message may arrive as soon as the subscription exists, so _capture is declared last: the queue
// and its lock are built before it and destroyed after it. The handler holds a bare `this`, which
// is why the object must not be copied or moved.
LogFileCreator::LogFileCreator()
    : _capture(Console::MessageReceived().Subscribe(std::bind_front(&LogFileCreator::OnLogReceived, this)))
{}

LogFileCreator& LogFileCreator::Instance()
{
    return ProcessWide<LogFileCreator>();
}

QString LogFileCreator::LogFilePath()
{
    return DataFolder::PersistentPath(u"log/app.log"_s);
}

QString LogFileCreator::CreateDescriptionHeader(const ErrorReport& report)
{
    // The values passed below follow the order of the places %1 to %22. A field added in the
    // middle of the format needs its value at the same position, and the places after it need new
    // numbers. Panel names "Home" and "Shop" come out as [Home,Shop].
    const auto system = SystemInfo::Current();
    const auto graphics = GraphicInformation::Current();
    const auto application = ApplicationInfo::Current();
    // In one pass, or a "%3" in the user's message would be filled in too.
    return DescriptionFormat.arg(
        DateTime::UtcNow().ToString(u"yyyyMMdd HH:mm:ss"), report.UserMessage, system.OperatingSystem,
        system.DeviceName, NameOf(system.DeviceType), system.DeviceModel, system.CPUType,
        system.SystemMemory.ToString(), graphics.DeviceName, graphics.VendorName, graphics.Version,
        graphics.Memory.ToString(), QString::number(graphics.MaxTexSize), application.AppName,
        application.Version, NameOf(application.Platform), report.OpenPanelNames.join(u','),
        report.SystemSent ? u"System"_s : u"User"_s, report.KemuID, QString::number(report.PlayerId),
        report.ExceptionName, report.StackTrace);
}

Task<QString> LogFileCreator::WriteLogFileAsync(const ErrorReport& report)
{
    // The path and the header are made on the calling thread, and bind_front keeps them by value,
    // so the report may go away once this call returns. `this` is kept as a bare pointer and has
    // to outlive the task.
    return RunInBackground(
        std::bind_front(&LogFileCreator::Append, this, LogFilePath(), CreateDescriptionHeader(report)));
}

// Does the same work on the calling thread, which waits while another report holds the file.
QString LogFileCreator::WriteLogFile(const ErrorReport& report)
{
    return Append(LogFilePath(), CreateDescriptionHeader(report));
}

void LogFileCreator::Clear()
{
    {
        // Released before the file lock is taken. Append takes the file lock first and the queue
        // lock inside it, so nesting them the other way round here could deadlock.
        const std::scoped_lock lock(_queueLock);
        _logQueue.clear();
    }
    const QString path = LogFilePath();
    QString failure;
    {
        const std::scoped_lock lock(_fileLock);
        QFile file(path);
        // A missing file counts as emptied. If the file cannot be removed, cutting it to zero
        // length is tried, and only when both fail is there something to log. Either way the next
        // Append finds size 0 and writes the byte order mark again.
        if (file.exists() && !file.remove() && !file.resize(0))
            failure = u"Cannot empty %1: %2"_s.arg(path, file.errorString());
    }
    // Outside the locks: the line comes back through the capture.
    if (!failure.isEmpty())
        Console::Write(LogType::Error, failure);
}

void LogFileCreator::OnLogReceived(const QString& message, const QString& stackTrace, LogType type)
{
    // All four values are filled in by one call, so a "%1" inside a message stays as it is. A
    // warning "low memory" becomes "[time]W:low memory" with the stack trace on the next line; the
    // whole counts as one entry of the queue. Built before the lock is taken, to keep the lock
    // short.
    QString line = u"[%1]%2:%3\n%4"_s.arg(DateTime::UtcNow().ToString(u"yyyy/MM/dd HH:mm:ss"),
                                          LogTypeExtension::ToShortString(type), message, stackTrace);
    const std::scoped_lock lock(_queueLock);
    // With 1000 entries queued, the next message pushes out the oldest, so the queue never grows
    // past MaxLogLines.
    if (_logQueue.size() >= MaxLogLines)
        _logQueue.pop_front();
    _logQueue.push_back(std::move(line));
}

// Hands over the oldest entry, or nullopt for an empty queue, which ends the loop in Append.
std::optional<QString> LogFileCreator::TakeLine()
{
    const std::scoped_lock lock(_queueLock);
    if (_logQueue.empty())
        return std::nullopt;
    QString line = std::move(_logQueue.front());
    _logQueue.pop_front();
    return line;
}

QString LogFileCreator::Append(const QString& path, const QString& header)
{
    // Held to the end, so that two reports written at once do not interleave and Clear cannot
    // empty the file halfway through one.
    const std::scoped_lock lock(_fileLock);
    Files::CreateFolder(QFileInfo(path).path());
    QFile file(path);
    // Reads the error text when it is called, not here, so each throw reports the failure that has
    // just happened.
    const auto failure = [&] { return IoError(u"Cannot write %1: %2"_s.arg(path, file.errorString())); };

    if (!file.open(QIODevice::Append))
        throw failure();
    if (file.size() == 0)
        file.write(ByteOrderMark);
    file.write(header.toUtf8() + '\n');
    // Before any line leaves the queue, so that a full disk does not cost the lines as well.
    if (!file.flush())
        throw failure();
    // Lines that arrive during the loop are written as well; it stops the first time the queue is
    // empty.
    while (const std::optional<QString> line = TakeLine())
        file.write(line->toUtf8() + '\n');
    // Pushes out what QFile still buffers before the path is returned, since the caller may open
    // the file at once.
    if (!file.flush())
        throw failure();
    return path;
}

} // namespace kemu
