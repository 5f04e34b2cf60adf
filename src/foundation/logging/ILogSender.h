#pragma once

#include "platform/Task.h"

#include <QStringList>

namespace kemu {

enum class LogSender
{
    System = 0,
    User = 1,
};

/// A way to deliver the error-report file. The app's own reports travel through its upload request instead.
class ILogSender
{
public:
    struct Report
    {
        LogSender Sender = LogSender::System;
        QString KemuId;
        int UserId = 0;
        int PlayerId = 0;
        QString ExceptionName;
        QString StackTrace;
        QStringList OpenPanelNames;
        QString LogFile;
        QString UserMessage;
    };

    virtual ~ILogSender() = default;

    virtual void Send(const Report& report) = 0;
    virtual Task<> SendAsync(Report report) = 0;
};

} // namespace kemu
