#pragma once

#include "requests/GraphQLRequestBase.h"

namespace kemu::requests {

/// Joins the board that shows the code, as a guest.
class RegisterGuestByQRCode final : public GraphQLRequestBase<bool>
{
public:
    RegisterGuestByQRCode(QString qrCode, int playerId) : _qrCode(std::move(qrCode)), _playerId(playerId) {}

private:
    Json args() const override;
    Task<bool> CallAPIAction(std::stop_token token) override;

    QString _qrCode;
    int _playerId;
};

/// Takes a seat at the shop's machine that shows the code.
class EntryToKemuPro final : public GraphQLRequestBase<bool>
{
public:
    EntryToKemuPro(QString qrCode, int playerId) : _qrCode(std::move(qrCode)), _playerId(playerId) {}

private:
    Json args() const override;
    Task<bool> CallAPIAction(std::stop_token token) override;

    QString _qrCode;
    int _playerId;
};

} // namespace kemu::requests
