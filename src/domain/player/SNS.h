#pragma once

#include <QString>

#include <array>

namespace kemu::domain {

/// The social services that a profile can link to.
enum class SNSService
{
    Facebook,
    Twitter,
    Instagram,
    Discord,
    LINE,
    WeChat,
    Weibo,
    WhatsApp,
    Tumblr
};

inline constexpr std::array AllSNSServices{
    SNSService::Facebook, SNSService::Twitter, SNSService::Instagram, SNSService::Discord, SNSService::LINE,
    SNSService::WeChat,   SNSService::Weibo,   SNSService::WhatsApp,  SNSService::Tumblr,
};

QString NameOf(SNSService service);

enum class SNSConnectionType
{
    URL = 0,
    ID = 1
};

/// A player's presence on a social service.
class ISNS
{
public:
    virtual ~ISNS() = default;

    /// The service's name as it is shown.
    virtual QString ServiceName() const = 0;
    /// Empty when the service is not linked.
    virtual QString ProfileURL() const = 0;
    virtual SNSConnectionType ConnectionType() const = 0;
    virtual bool IsConnecting() const = 0;
    virtual bool ValidProfileURL(const QString& url) const = 0;
    /// Opens the player's page in the system browser; does nothing when not linked.
    virtual void JumpToService() const = 0;
};

/// A link by profile address, which must begin with the service's own prefix.
class URLTypeSNS final : public ISNS
{
public:
    /// Not linked.
    explicit URLTypeSNS(SNSService service);
    /// Throws `InvalidIndividualSNSInformation` unless `ValidProfileURL` holds.
    URLTypeSNS(SNSService service, QString profileUrl);

    SNSService Service() const { return _service; }
    QString BeginningOfURL() const;

    QString ServiceName() const override;
    QString ProfileURL() const override { return _profileUrl; }
    SNSConnectionType ConnectionType() const override { return SNSConnectionType::URL; }
    bool IsConnecting() const override { return !_profileUrl.isEmpty(); }
    bool ValidProfileURL(const QString& url) const override;
    void JumpToService() const override;

private:
    void RequireValidAddress() const;

    SNSService _service;
    QString _profileUrl;
};

} // namespace kemu::domain
