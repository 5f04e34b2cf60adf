#pragma once

#include "requests/GraphQLRequestBase.h"

namespace kemu::requests {

enum class AppVersionStatus
{
    Current = 0,
    Latest = 1,
    OutDated = 2,
};

/// Asks whether this version of the app may still be used.
class AppVersionCheck final : public SignedOutRequestBase<AppVersionStatus>
{
public:
    using AppVersionStatus = requests::AppVersionStatus;

    AppVersionCheck(QString version, QString platform)
        : _version(std::move(version))
        , _platform(std::move(platform))
    {}

private:
    Json args() const override;
    Task<AppVersionStatus> CallAPIAction(std::stop_token token) override;

    QString _version;
    QString _platform;
};

} // namespace kemu::requests
