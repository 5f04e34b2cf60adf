#pragma once

#include "platform/Exception.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <map>

namespace kemu {

/// The settings file cannot be used; the message names the setting.
class InvalidSetting : public Exception
{
public:
    using Exception::Exception;
};

/// A web page that exists in several languages.
struct LocalizedPage
{
    /// By language code. "en" is always there, and may hold the placeholder "{language}".
    std::map<QString, QString> Addresses;

    QString For(const QString& language) const;
};

/// What differs between one deployment of the app and another; see docs/settings.md.
struct BuildSettings
{
    QUrl ApiUrl;
    QUrl WebSocketUrl;
    /// A PEM file to trust beside the system's authorities; may be empty.
    QString TrustedCertificate;

    /// Eight bytes each.
    QByteArray CipherKey;
    QByteArray CipherVector;

    /// What a session holds while nobody is signed in.
    QString PlaceholderEmail;
    QString PlaceholderPassword;

    QString AndroidStorePage;
    QString IosStorePage;
    QString HelpSite;
    QString GuestEntryHelpPage;
    LocalizedPage TermsOfUsePage;
    LocalizedPage GameRulesPage;
    LocalizedPage FaqPage;
    LocalizedPage ContactPage;
    LocalizedPage PrivacyPolicyPage;
    LocalizedPage CommercialTransactionsPage;
    LocalizedPage PlayerReportPage;

    /// The video site with its "www" sub-domain, and without.
    QString VideoSitePrefix;
    QString BareVideoSitePrefix;

    /// What a profile address must begin with, by the social service's name in lower case.
    std::map<QString, QString> SocialPrefixes;

    /// The product ids on offer in the platform store.
    QStringList StoreCatalogue;
    bool UseLocalStore = false;

    /// A picture file that stands in for the camera; may be empty.
    QString CameraPicture;

    /// Throws `InvalidSetting`. Relative paths in the file are relative to its folder.
    static BuildSettings Load(const QString& path);
    static BuildSettings Parse(QByteArrayView json, const QString& folder);

    /// The settings in force; the start-up assigns them before anything else runs.
    static BuildSettings& Current();
};

} // namespace kemu
