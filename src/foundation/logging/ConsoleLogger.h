#pragma once

#include "foundation/logging/ILogger.h"
#include "foundation/logging/LogStringBuilder.h"

#include <memory>
#include <mutex>

namespace kemu {

/// Builds each line with its builder and writes it to the log console at the matching severity.
class ConsoleLogger : public ILogger
{
public:
    void d(const QString& message, const QString& label, std::optional<QColor> color) override;
    void i(const QString& message, const QString& label, std::optional<QColor> color) override;
    void w(const QString& message, const QString& label, std::optional<QColor> color) override;
    void e(const QString& message, const QString& label, std::optional<QColor> color) override;

protected:
    explicit ConsoleLogger(std::unique_ptr<ILogStringBuilder> builder);

private:
    QString Line(LogLevel level, const QString& message, const QString& label, std::optional<QColor> color);

    std::unique_ptr<ILogStringBuilder> _builder;
    std::mutex _lock;
};

/// The default logger.
class NativeLogger final : public ConsoleLogger
{
public:
    NativeLogger();
};

/// Richer lines, for a console that renders colour tags.
class BroltLogger final : public ConsoleLogger
{
public:
    BroltLogger();
};

} // namespace kemu
