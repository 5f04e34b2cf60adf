#include "platform/Permissions.h"

namespace kemu {

namespace {

/// A desktop asks nobody: what the user may open, the app may.
class DesktopPermissions final : public IPermissions
{
public:
    bool IsGranted(const QString& /*permission*/) const override { return true; }
    void Request(const QString& /*permission*/) override {}
};

} // namespace

std::shared_ptr<IPermissions> IPermissions::CreateDefault()
{
    return std::make_shared<DesktopPermissions>();
}

} // namespace kemu
