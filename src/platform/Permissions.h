#pragma once

#include <QString>

#include <memory>

namespace kemu {

/// The operating system's runtime permissions, by their Android names.
class IPermissions
{
public:
    virtual ~IPermissions() = default;

    virtual bool IsGranted(const QString& permission) const = 0;

    /// Puts the question to the player and returns at once.
    virtual void Request(const QString& permission) = 0;

    static std::shared_ptr<IPermissions> CreateDefault();
};

} // namespace kemu
