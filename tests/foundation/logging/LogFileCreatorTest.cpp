/*
 * Builds error reports and compares them with the expected text, from the header alone to the file
 * on disk, and also checks how a byte count is written for people. The fixture pins the device,
 * the zone and the time, so that whole reports can be compared byte for byte. Lines reach the
 * shared LogFileCreator through Log, through the console event or through Qt's own messages;
 * writing a report then puts a header and the collected lines into the file, which the tests read
 * back from the returned path.
 */
#include "foundation/logging/LogFileCreator.h"

#include "foundation/localization/LocalizationSettings.h"
#include "foundation/logging/Log.h"
#include "foundation/logging/ReportRecords.h"
#include "platform/Files.h"
#include "platform/ProcessState.h"
#include "platform/WallClock.h"
#include "support/platform/Testing.h"

#include <QDir>
#include <QTextLayout>

namespace kemu::test {
namespace {

struct Phone final : IDevice
{
    const DeviceFacts& Facts() override { return Known; }
    GraphicsFacts Graphics() override { return {u"Gpu"_s, u"Maker"_s, u"ES 3"_s, 512, 4096}; }

    // The memory size is 5.5 × 1024 = 5632 megabytes, which the header must print as 5.5 GB.
    DeviceFacts Known{.ProductName = u"App"_s,
                      .AppVersion = u"1.2"_s,
                      .Platform = RuntimePlatform::Android,
                      .OperatingSystem = u"OS 14"_s,
                      .Name = u"Mine"_s,
                      .Model = u"P8"_s,
                      .Type = DeviceType::Handheld,
                      .ProcessorType = u"ARM"_s,
                      .SystemMemoryMegabytes = 5632};
};

class ErrorReports : public testing::Test
{
protected:
    ErrorReports()
    {
        Service<IDevice>::Provide(std::make_shared<Phone>());
        // Tokyo is nine hours ahead of UTC, so a report in local time would say 16:08:09 where the
        // tests expect 07:08:09.
        WallClock::SetZone(QTimeZone("Asia/Tokyo"));
        WallClock::SetNow(DateTime(2024, 3, 5, 7, 8, 9, 0, DateTimeKind::Utc));
    }

    // A default member initializer runs before the constructor body, so the creator is fetched
    // before the device and the clock are set.
    LogFileCreator& Capture = LogFileCreator::Instance();
};

TEST_F(ErrorReports, TheHeaderDescribesDeviceUserAndError)
{
    // The user's message looks like a QString::arg placeholder. It must come out as 100%3, because
    // text filled into the header is data and not part of the template.
    const QString header = LogFileCreator::CreateDescriptionHeader({.KemuID = u"ann_01"_s,
                                                                    .PlayerId = 42,
                                                                    .ExceptionName = u"Oops"_s,
                                                                    .StackTrace = u"here"_s,
                                                                    .SystemSent = true,
                                                                    .OpenPanelNames = {u"A"_s, u"B"_s},
                                                                    .UserMessage = u"100%3"_s});

    EXPECT_EQ(
        header,
        u"\n***Error Report***\n- ReportTime: 20240305 07:08:09\n- Message from User: 100%3\n---------\n"
        "System Information\n- OS: OS 14\n- Device Name: Mine\n- Device Type: Handheld\n"
        "- Device Model: P8\n- CPU Type: ARM\n- System Memory: 5.5 GB\n---------\n"
        "Graphics Information\n- Device Name: Gpu\n- Device Vendor: Maker\n- Device Version: ES 3\n"
        "- Graphics Memory: 512 MB\n- Max Tex size: 4096\n---------\n"
        "Application Information\n- ApplicationName: App\n- Version: 1.2\n- Platform: Android\n"
        "- OpenPanels: \n    [A,B]\n---------\nSender: System\n----------\n"
        "User information\n- KemuID: ann_01\n- PlayerID: 42\n----------\n"
        "Error Information\n- Error: Oops\n- StackTrace : \n    here\n----------;\n"_s);
}

TEST_F(ErrorReports, EachReportAppendsTheLinesSinceTheLastOne)
{
    // Time and device stand still, so both reports below carry this same header.
    const QByteArray header = LogFileCreator::CreateDescriptionHeader({}).toUtf8() + '\n';
    EXPECT_TRUE(header.contains("    []\n---------\nSender: User\n"));

    Log::w(u"früh"_s);
    const QString path = Await(Capture.WriteLogFileAsync({}));
    // Raised straight on the console event, so the line has a stack trace and lacks the level
    // label that Log puts in front.
    Console::MessageReceived().Raise(u"late"_s, u"trace"_s, LogType::Exception);
    Capture.WriteLogFile({});

    EXPECT_TRUE(path.endsWith(u"/log/app.log"));
    // The byte order mark stands once, at the start of the file, although two reports are written.
    // A line is its message, a line break, its trace and another line break, so the empty trace of
    // the first one leaves a blank line. The second report holds "late" but not "früh" again.
    EXPECT_EQ(Files::Read(path),
              QByteArray("\xEF\xBB\xBF" + header + "[2024/03/05 07:08:09]W:[Warning] früh\n\n" + header +
                         "[2024/03/05 07:08:09]Ex:late\ntrace\n"));
}

TEST_F(ErrorReports, OnlyTheLatestThousandLinesAreKept)
{
    for (int line = 0; line <= 1000; ++line)
        Log::i(u"<%1>"_s.arg(line));

    const QByteArray report = Files::Read(Capture.WriteLogFile({}));

    EXPECT_FALSE(report.contains("<0>"));
    EXPECT_EQ(report.count("I:[Info] <"), 1000);
    EXPECT_TRUE(report.endsWith("<1000>\n\n"));
}

TEST_F(ErrorReports, AFileThatCannotBeOpenedFailsTheReportAndKeepsTheLines)
{
    Log::e(u"precious"_s);
    // A directory at the path of the log file makes opening that file fail.
    QDir().mkpath(LogFileCreator::LogFilePath());
    EXPECT_THROW(Await(Capture.WriteLogFileAsync({})), IoError);

    // Clears the way for the second report, which must still hold the line because the failed one
    // did not use it up.
    QDir().rmdir(LogFileCreator::LogFilePath());
    EXPECT_TRUE(Files::Read(Capture.WriteLogFile({})).contains("E:[Error] precious"));
}

TEST_F(ErrorReports, QtsWarningOfFacesWithoutAScriptsShapesIsKeptOnce)
{
    Console::CaptureQtMessages();
    QFont font;
    font.setFamilies(LocalizationSettings::SelectedLocale().FontFamilies());
    // Three sizes times four scripts give twelve layouts, and so many chances for the same
    // warning, of which the report may hold one.
    for (const int size : {13, 15, 17}) {
        for (const QString& text : {u"আমার সোনার বাংলা"_s, u"வணக்கம்"_s, u"ආයුබෝවන්"_s, u"សួស្តី"_s}) {
            font.setPixelSize(size);
            QTextLayout layout(text, font);
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
        }
    }
    // A different Qt warning has to get through, which shows that the repeated one is held back by
    // its text and not by its source.
    qWarning("Something else");

    const QByteArray report = Files::Read(Capture.WriteLogFile({}));
    EXPECT_EQ(report.count("OpenType support missing"), 1);
    EXPECT_TRUE(report.endsWith("W:Something else\n\n"));
}

TEST(Memory, ReadsInTheLargestUnitThatFits)
{
    // Fractions are cut after three digits and not rounded up: the largest qint64 is one byte
    // short of 8 EB and reads 7.999. A unit starts exactly at its power of 1024, so 1023 stays in
    // bytes and 1024 becomes 1 KB.
    const std::pair<qint64, QString> cases[] = {
        {0, u"0 B"_s},
        {1023, u"1023 B"_s},
        {1024, u"1 KB"_s},
        {(1 << 20) - 1, u"1023.999 KB"_s},
        {1 << 20, u"1 MB"_s},
        {1536LL << 20, u"1.5 GB"_s},
        {std::numeric_limits<qint64>::max(), u"7.999 EB"_s},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(Memory{bytes}.ToString(), text);
}

} // namespace
} // namespace kemu::test
