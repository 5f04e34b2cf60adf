/*
 * Turns the JSON settings file into a `BuildSettings`, or throws `InvalidSetting` at the first
 * entry that will not do. `Load` reads the bytes and passes them to `Parse` with the file's own
 * folder; `Parse` gives the document to a `Reader`, which looks each entry up by dotted name and
 * checks its form before the value is stored. Code that takes settings from `Current` can
 * therefore rely on the forms checked here, provided that what was assigned came from `Load` or
 * `Parse`.
 */
#include "platform/BuildSettings.h"

#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/ProcessState.h"
#include "platform/Text.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace kemu {

namespace {

/// What a session takes for an address: a looser one would fail only once a password had been reset.
constexpr QStringView MailAddressForm = uR"([\w.+-]+@([[:alnum:]][[:alnum:]-]*\.)+[[:alpha:]]{2,})";

/// Reads settings by dotted name, and says which one is wrong without quoting its value.
class Reader
{
public:
    Reader(Json document, const QString& folder) : _document(std::move(document)), _folder(folder) {}

    // The pattern has to match the whole text, not a part of it. The default form refuses an empty
    // text, and one with a line break, since a dot does not match that.
    QString Text(const QString& name, const QString& pattern = u".+"_s,
                 const QString& expected = u"a text"_s) const
    {
        const Json& value = Required(name);
        const QRegularExpression form(QRegularExpression::anchoredPattern(pattern));
        // The type is tested first, so that only a string is ever converted to `QString`.
        if (!value.is_string() || !form.match(value.get<QString>()).hasMatch())
            Reject(name, expected);
        return value.get<QString>();
    }

    QString Address(const QString& name, const QString& scheme = u"https"_s) const
    {
        return Text(name, scheme + uR"(://[^\s/]+\S*)"_s, u"an address that starts with %1://"_s.arg(scheme));
    }

    // Takes two shapes: a plain address, which becomes the English variant and so serves every
    // language, or an object with one address per language code.
    LocalizedPage Page(const QString& name) const
    {
        const Json& value = Required(name);
        if (!value.is_object())
            return {{{u"en"_s, Address(name)}}};
        // English is read before the loop, so an object without it fails with the name ending in
        // ".en". The loop meets "en" again and stores the same address. A variant that is null
        // counts as missing and is refused.
        LocalizedPage page{{{u"en"_s, Address(name + ".en"_L1)}}};
        for (const auto& variant : value.items()) {
            const QString language = QString::fromStdString(variant.key());
            page.Addresses[language] = Address(name + u'.' + language);
        }
        return page;
    }

    // An empty list passes, and so do empty texts in it: only the types are checked.
    QStringList Texts(const QString& name) const
    {
        const Json& value = Required(name);
        if (!value.is_array() || !std::all_of(value.begin(), value.end(), std::mem_fn(&Json::is_string)))
            Reject(name, u"a list of texts"_s);
        const auto texts = value.get<std::vector<QString>>();
        return {texts.begin(), texts.end()};
    }

    // An absent or null entry means false. Anything else that is not a JSON boolean, such as the
    // text "true", is an error and not a guess.
    bool OptionalFlag(const QString& name) const
    {
        const Json* value = Find(name);
        if (value && !value->is_boolean())
            Reject(name, u"true or false"_s);
        return value && value->get<bool>();
    }

    QString OptionalFile(const QString& name) const
    {
        // Absence has to be settled here, because `Text` throws for a missing entry. An entry that
        // is present but empty is still refused.
        if (!Find(name))
            return {};
        // A relative path is resolved against the settings folder, an absolute one is kept. The
        // result is absolute, so a later change of the working directory does not affect it.
        const QFileInfo file(_folder, Text(name));
        if (!file.isFile() || !file.isReadable())
            Reject(name, u"the path of a readable file"_s);
        return file.absoluteFilePath();
    }

private:
    // Walks down one object per step: "cipher.key" looks up "cipher", then "key" inside it. Once a
    // step finds nothing, the null is carried through the remaining steps. A JSON null at the end
    // counts as absent. The pointer leads into `_document` and is valid only while the reader
    // lives.
    const Json* Find(const QString& name) const
    {
        const Json* value = &_document;
        for (const QString& step : name.split(u'.'))
            value = value ? FindMember(*value, step.toStdString()) : nullptr;
        return value && !value->is_null() ? value : nullptr;
    }

    const Json& Required(const QString& name) const
    {
        if (const Json* value = Find(name))
            return *value;
        throw InvalidSetting(uR"(The setting "%1" is missing.)"_s.arg(name));
    }

    [[noreturn]] static void Reject(const QString& name, const QString& expected)
    {
        // Both texts go in through a single `arg` call, so a "%1" inside the name, which may
        // contain a key from the file, is not itself replaced.
        throw InvalidSetting(uR"(The setting "%1" must be %2.)"_s.arg(name, expected));
    }

    Json _document;
    QDir _folder;
};

/// Only the host is free. The path's first slash ends it, so that no other host passes as a prefix.
std::map<QString, QString> ReadSocialPrefixes(const Reader& read)
{
    // Each form is used twice: with a host pattern as the expression to match, and with "HOST" as
    // the example in the error message. The forms enter the expression unescaped, so a new one may
    // hold only characters that a regular expression takes literally.
    const std::map<QString, QString> forms{
        {u"facebook"_s, u"https://%1/"_s},  {u"twitter"_s, u"https://%1/"_s},
        {u"instagram"_s, u"https://%1/"_s}, {u"discord"_s, u"https://%1/users/"_s},
        {u"line"_s, u"http://%1/ti/p/"_s},  {u"wechat"_s, u"https://%1/"_s},
        {u"weibo"_s, u"http://%1/u/"_s},    {u"whatsapp"_s, u"https://%1/"_s},
        {u"tumblr"_s, u"https://%1/"_s},
    };
    std::map<QString, QString> prefixes;
    for (const auto& [service, form] : forms)
        prefixes[service] = read.Text("social."_L1 + service, form.arg(uR"([^\s/]+)"_s), form.arg(u"HOST"_s));
    return prefixes;
}

} // namespace

QString LocalizedPage::For(const QString& language) const
{
    // The code must match exactly: "ja-JP" does not find an entry for "ja" and falls back to
    // English. `at` throws if "en" is missing, which `Reader::Page` rules out.
    const auto variant = Addresses.find(language);
    QString address = variant == Addresses.end() ? Addresses.at(u"en"_s) : variant->second;
    // The language asked for is filled in even when the English address was chosen, so a single
    // address ending in "/{language}/faq" gives "/fr/faq" for "fr".
    return address.replace("{language}"_L1, language);
}

BuildSettings BuildSettings::Load(const QString& path)
{
    try {
        return Parse(Files::Read(path), QFileInfo(path).absolutePath());
    } catch (const IoError& error) {
        // A file that cannot be read is reported as `InvalidSetting` too, so callers have one type
        // to catch.
        throw InvalidSetting(error.Message());
    }
}

BuildSettings BuildSettings::Parse(QByteArrayView json, const QString& folder)
{
    std::optional<Json> document = ParseJson(json);
    if (!document || !document->is_object())
        throw InvalidSetting(u"The settings file is not a JSON object."_s);

    const Reader read(std::move(*document), folder);
    // The members are initialised in the order written, so of several bad entries the first one
    // listed is reported. The checks on the cipher entries fix their lengths: eight ASCII
    // characters become eight Latin-1 bytes, and sixteen hexadecimal digits become eight bytes.
    // `fromHex` skips characters it does not know, so without the pattern a mistyped digit would
    // shorten the result unnoticed.
    return {
        .ApiUrl = read.Address(u"apiUrl"_s),
        .WebSocketUrl = read.Address(u"webSocketUrl"_s, u"wss"_s),
        .TrustedCertificate = read.OptionalFile(u"trustedCertificate"_s),
        .CipherKey = read.Text(u"cipher.key"_s, u"[ -~]{8}"_s, u"8 ASCII characters"_s).toLatin1(),
        .CipherVector = QByteArray::fromHex(
            read.Text(u"cipher.vector"_s, u"[[:xdigit:]]{16}"_s, u"16 hexadecimal digits"_s).toLatin1()),
        .PlaceholderEmail =
            read.Text(u"placeholderAccount.email"_s, MailAddressForm.toString(), u"an e-mail address"_s),
        .PlaceholderPassword = read.Text(u"placeholderAccount.password"_s, u"[0-9]{6}"_s, u"six digits"_s),
        .AndroidStorePage = read.Address(u"pages.androidStore"_s),
        .IosStorePage = read.Address(u"pages.iosStore"_s),
        .HelpSite = read.Address(u"pages.helpSite"_s),
        .GuestEntryHelpPage = read.Address(u"pages.guestEntryHelp"_s),
        .TermsOfUsePage = read.Page(u"pages.termsOfUse"_s),
        .GameRulesPage = read.Page(u"pages.gameRules"_s),
        .FaqPage = read.Page(u"pages.faq"_s),
        .ContactPage = read.Page(u"pages.contact"_s),
        .PrivacyPolicyPage = read.Page(u"pages.privacyPolicy"_s),
        .CommercialTransactionsPage = read.Page(u"pages.commercialTransactions"_s),
        .PlayerReportPage = read.Page(u"pages.playerReport"_s),
        .VideoSitePrefix = read.Address(u"videoSite.prefix"_s),
        .BareVideoSitePrefix = read.Address(u"videoSite.barePrefix"_s),
        .SocialPrefixes = ReadSocialPrefixes(read),
        .StoreCatalogue = read.Texts(u"store.catalogue"_s),
        .UseLocalStore = read.OptionalFlag(u"store.local"_s),
        .CameraPicture = read.OptionalFile(u"cameraPicture"_s),
    };
}

// Returns a mutable reference, through which the start-up assigns the loaded settings. No lock is
// taken here, so assigning while other threads read would be a data race.
BuildSettings& BuildSettings::Current()
{
    return ProcessWide<BuildSettings>();
}

} // namespace kemu
