/*
 * Forwards each line to one logger shared by the whole process, which is made on first use and can
 * be replaced at run time.
 */
#include "foundation/logging/Log.h"

#include "foundation/logging/ConsoleLogger.h"
#include "platform/ProcessState.h"

#include <mutex>

namespace kemu::Log {
namespace {

struct CurrentLogger
{
    std::mutex Lock;
    std::shared_ptr<ILogger> Value;
};

} // namespace

void i(const QString& message, const QString& label, std::optional<QColor> color)
{
    Logger()->i(message, label, color);
}

void w(const QString& message, const QString& label, std::optional<QColor> color)
{
    Logger()->w(message, label, color);
}

void e(const QString& message, const QString& label, std::optional<QColor> color)
{
    Logger()->e(message, label, color);
}

std::shared_ptr<ILogger> Logger()
{
    auto& current = ProcessWide<CurrentLogger>();
    const std::scoped_lock lock(current.Lock);
    if (!current.Value)
        current.Value = CreateLogger();
    // The caller gets its own shared pointer, so a logger replaced meanwhile lives until the call
    // on it ends. The lock covers the pointer, not the writing.
    return current.Value;
}

std::shared_ptr<ILogger> CreateLogger()
{
    return std::make_shared<NativeLogger>();
}

void SetLogger(std::shared_ptr<ILogger> logger)
{
    auto& current = ProcessWide<CurrentLogger>();
    const std::scoped_lock lock(current.Lock);
    // A null logger acts as a reset: the next call of Logger() makes a default one.
    current.Value = std::move(logger);
}

} // namespace kemu::Log
