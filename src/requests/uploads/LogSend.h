#pragma once

#include "requests/GraphQLRequestBase.h"

namespace kemu::requests {

/// Uploads the error-report file and, if there is one, a screenshot; both are given by path. Every
/// failure is a `SystemError`.
class LogSend final : public SignedOutRequestBase<bool>
{
public:
    LogSend(QString appName, int userId, int playerId, QString errorCode, QString file,
            std::optional<QString> screenShot = {});

private:
    Json args() const override;
    Task<bool> CallAPIAction(std::stop_token token) override;

    QString _appName;
    int _userId;
    int _playerId;
    QString _errorCode;
    QString _file;
    std::optional<QString> _screenShot;
};

} // namespace kemu::requests
