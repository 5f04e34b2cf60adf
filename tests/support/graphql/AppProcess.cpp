/*
 * Writes the settings in force in this test process to a config.json in its data folder and points
 * a QProcess at the built player with that file, leaving the start to the caller.
 */
#include "support/graphql/AppProcess.h"

#include "platform/BuildSettings.h"
#include "platform/DataFolder.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "support/platform/Environment.h"
#include "support/platform/Folders.h"

namespace kemu::test {

void PrepareAppProcess(QProcess& process)
{
    const BuildSettings& current = BuildSettings::Current();
    Json settings = ValidSettings();
    settings["apiUrl"] = current.ApiUrl.toString();
    settings["webSocketUrl"] = current.WebSocketUrl.toString();
    settings["trustedCertificate"] = current.TrustedCertificate;
    // The vector goes in as hex because raw bytes need not be valid UTF-8, which JSON text has to
    // be.
    settings["cipher"] = {{"key", current.CipherKey.toStdString()},
                          {"vector", current.CipherVector.toHex().toStdString()}};
    const QString file = DataFolder::Root() + "/config.json"_L1;
    Files::Write(file, ToJsonText(settings));

    process.setProgram(BuildPath(u"bin/kemuplayer"_s));
    process.setArguments({u"--config"_s, file, u"--data-dir"_s, DataFolder::Root()});
    process.setProcessChannelMode(QProcess::MergedChannels);
}

} // namespace kemu::test
