/*
 * Logs through the static Log functions and reads the finished lines back from a console spy,
 * first with the plain logger and then with the one that adds colours. The spy has to exist before
 * the first line is logged.
 */
#include "foundation/logging/Log.h"

#include "foundation/logging/ConsoleLogger.h"
#include "support/platform/Testing.h"

#include <thread>

namespace kemu::test {
namespace {

using testing::ElementsAre;

TEST(Log, LinesCarryLevelAndLabelAndDebugLinesAreDropped)
{
    const ConsoleSpy console;

    Log::d(u"unseen"_s);
    Log::i(u"x"_s);
    // The label contains a placeholder-like %2, which must survive the formatting.
    Log::w(u"slow"_s, u"Net%2"_s);
    // The plain logger takes a colour but leaves it out of the line.
    Log::e(u"gone"_s, {}, Qt::red);

    EXPECT_THAT(console.Messages(LogType::Log), ElementsAre(u"[Info] x"_s));
    EXPECT_THAT(console.Messages(LogType::Warning),
                ElementsAre(u"[Warning] [<color=green>Net%2</color>]slow"_s));
    EXPECT_THAT(console.Messages(LogType::Error), ElementsAre(u"[Error] gone"_s));
}

TEST(Log, TheRichLoggerColoursItsLines)
{
    const ConsoleSpy console;
    Log::SetLogger(std::make_shared<BroltLogger>());

    // The alpha of 10 is dropped: the colour is written as its three RGB bytes, FFAB00.
    Log::i(u"x"_s, u"Net"_s, QColor(255, 171, 0, 10));
    // Called on the logger itself, a debug line does come out, so it is Log::d that drops them.
    Log::Logger()->d(u"y"_s, {}, {});

    EXPECT_THAT(
        console.Messages(LogType::Log),
        ElementsAre(
            u"<b><color=cyan>[Info]</color></b> [<color=orange>Net</color>]<color=#FFAB00>x</color>"_s,
            u"<b><color=teal>[Debug]</color></b> y"_s));
}

TEST(Log, AnUnknownLevelIsRefused)
{
    NativeLogStringBuilder builder;
    EXPECT_THROW(builder.AppendLogLevel(static_cast<LogLevel>(4)), ArgumentOutOfRange);
    // A refused level leaves nothing half written in the builder.
    EXPECT_EQ(builder.Build(), QString());
}

TEST(Log, LinesFromSeveralThreadsNeverMix)
{
    constexpr int LinesEach = 500;
    const QStringList names{u"a"_s, u"bb"_s, u"ccc"_s, u"dddd"_s};
    const ConsoleSpy console;

    std::vector<std::jthread> writers;
    for (const QString& name : names) {
        writers.emplace_back([name] {
            for (int line = 0; line < LinesEach; ++line)
                Log::i(name, name);
        });
    }
    // Destroying a jthread joins it, so all lines are written before they are counted.
    writers.clear();

    // Whole messages are counted, so a line mixed with another would be missing from its 500.
    for (const QString& name : names)
        EXPECT_EQ(console.Messages().count(u"[Info] [<color=green>%1</color>]%1"_s.arg(name)), LinesEach);
}

} // namespace
} // namespace kemu::test
