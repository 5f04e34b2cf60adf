#include "foundation/localization/WordJoiner.h"

#include "support/platform/Testing.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>

namespace kemu::test {
namespace {

/// Where the line breaker may end a line inside `word` in the joined `text`, as "パス|ワード".
QStringList BreaksInside(const QString& text, const QString& word)
{
    QString pattern;
    for (const QChar each : word) {
        pattern += QRegularExpression::escape(QString(each)) + u"\u2060?"_s;
    }
    QStringList breaks;
    const auto found = QRegularExpression(pattern).match(text);
    if (!found.hasMatch()) {
        return {u"missing"_s};
    }
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    for (qsizetype at = found.capturedStart() + 1; at < found.capturedEnd() - 1; ++at) {
        finder.setPosition(at);
        if (finder.isAtBoundary()) {
            breaks.append(QString(text.mid(found.capturedStart(), at - found.capturedStart()) + u'|' +
                                  text.mid(at, found.capturedEnd() - at))
                              .remove(QChar(0x2060)));
        }
    }
    return breaks;
}

TEST(WordJoiner, LeavesTheLineBreakerNoBreakInsideAWord)
{
    const struct
    {
        QString Locale;
        QString Text;
        QStringList Words;
    } cases[] = {
        {u"ja-JP"_s, u"パスワードを入力してください。"_s, {u"パスワード"_s, u"入力"_s, u"ください"_s}},
        {u"ja-JP"_s,
         u"サーバーに接続できません。通信環境を確認してください。"_s,
         {u"サーバー"_s, u"接続"_s, u"通信"_s, u"環境"_s, u"確認"_s}},
        {u"ja-JP"_s, u"100スケールのプレイヤー"_s, {u"スケール"_s, u"プレイヤー"_s}},
        // The last two words stay on one line, so that no lone word ends a paragraph.
        {u"ja-JP"_s, u"ダーツを投げます\n次のラウンドです"_s, {u"ダーツ"_s, u"ラウンドです"_s}},
        {u"zh-Hans"_s, u"请输入密码"_s, {u"密码"_s}},
    };
    for (const auto& each : cases) {
        const QString joined = JoinWords(each.Text, each.Locale);
        EXPECT_EQ(QString(joined).remove(QChar(0x2060)), each.Text);
        for (const QString& word : each.Words) {
            EXPECT_EQ(BreaksInside(joined, word), QStringList()) << word.toStdString();
        }
    }
}

TEST(WordJoiner, LeavesLanguagesWrittenWithSpacesAlone)
{
    for (const auto& [locale, text] :
         {std::pair(u"de-DE"_s, u"Überworfen Rate"_s), std::pair(u"ko-KR"_s, u"비밀번호 변경"_s),
          std::pair(u"en-US"_s, u""_s)}) {
        EXPECT_EQ(JoinWords(text, locale), text);
    }
}

} // namespace
} // namespace kemu::test
