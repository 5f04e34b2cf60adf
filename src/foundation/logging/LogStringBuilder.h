#pragma once

#include "foundation/logging/ILogger.h"

#include <array>

namespace kemu {

/// Puts one log line together. Not thread-safe: its logger holds a lock from the first append to `Build`.
class ILogStringBuilder
{
public:
    virtual ~ILogStringBuilder() = default;

    /// Throws `ArgumentOutOfRange` for a value that is no `LogLevel`.
    virtual ILogStringBuilder& AppendLogLevel(LogLevel level) = 0;
    virtual ILogStringBuilder& AppendColoredMessage(QColor color, const QString& message) = 0;
    virtual ILogStringBuilder& AppendMessage(const QString& message) = 0;
    virtual ILogStringBuilder& AppendLabel(const QString& label) = 0;

    /// The finished line. The builder is empty afterwards.
    virtual QString Build() = 0;
};

class LogStringBuilder : public ILogStringBuilder
{
public:
    ILogStringBuilder& AppendLogLevel(LogLevel level) override;
    ILogStringBuilder& AppendColoredMessage(QColor color, const QString& message) override;
    ILogStringBuilder& AppendMessage(const QString& message) override;
    ILogStringBuilder& AppendLabel(const QString& label) override;
    QString Build() override;

protected:
    struct Style
    {
        /// In the order of `LogLevel`.
        std::array<QStringView, 4> Prefixes;
        QStringView LabelColor;
        bool ColorsMessages = false;
    };

    explicit LogStringBuilder(const Style& style);

private:
    Style _style;
    QString _buffer;
};

/// Plain prefixes and a green label; the colour of a message is ignored.
class NativeLogStringBuilder final : public LogStringBuilder
{
public:
    NativeLogStringBuilder();
};

/// Bold, coloured prefixes, an orange label and coloured messages.
class BroltLogStringBuilder final : public LogStringBuilder
{
public:
    BroltLogStringBuilder();
};

} // namespace kemu
