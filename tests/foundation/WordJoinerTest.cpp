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

/// The joined `text` as the line breaker sees it: its units between "|", and "~" for a no-break space.
QString Units(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    QString shown;
    for (qsizetype at = 0; at < text.size(); ++at) {
        finder.setPosition(at);
        if (at > 0 && finder.isAtBoundary()) {
            shown += u'|';
        }
        if (text[at] != QChar(0x2060)) {
            shown += text[at] == QChar(0x00A0) ? u'~' : text[at];
        }
    }
    return shown;
}

TEST(WordJoiner, BreaksJapaneseBetweenPhrasesOnly)
{
    // A word keeps its particles, auxiliaries and endings, a compound noun stays whole, and a line may break
    // before the next content word or after a particle.
    const struct
    {
        QString Text;
        QString Phrases;
    } cases[] = {
        {u"プレイするボードのサイズを選んでください。"_s, u"プレイする|ボードの|サイズを|選んでください。"_s},
        {u"サーバーに接続できません。通信環境を確認してもう一度お試しください。"_s,
         u"サーバーに|接続できません。|通信環境を|確認して|もう一度|お試しください。"_s},
        {u"まだメッセージはありません。あいさつしてみましょう！"_s,
         u"まだ|メッセージはありません。|あいさつしてみましょう！"_s},
        {u"この|プレイヤーは|すでに|フォローしています。"_s.remove(u'|'),
         u"この|プレイヤーは|すでに|フォローしています。"_s},
        {u"KemuPlayerの新しいバージョンがあります。"_s, u"KemuPlayerの|新しい|バージョンがあります。"_s},
        // Compound verbs, quoted marks, ranges, lists and placeholders.
        {u"この月を読み込めませんでした。"_s, u"この|月を|読み込めませんでした。"_s},
        {u"「-」の6～16文字で入力してください。"_s, u"「-」の|6～16文字で|入力してください。"_s},
        {u"国・地域を選択"_s, u"国・地域を|選択"_s},
        // A compound may break only where a loan word meets kanji or another loan word, as at a hyphen; a
        // one-kanji prefix stays.
        {u"クリケット対戦履歴"_s, u"クリケット|対戦履歴"_s},
        {u"アイテムショップ"_s, u"アイテム|ショップ"_s},
        {u"全プレイヤー"_s, u"全プレイヤー"_s},
        {u"ランク{0}の目安"_s, u"ランク{0}の|目安"_s},
        // The last two phrases stay together where the last is short.
        {u"3本すべてが同じダブルまたはトリプルに入った割合です。"_s,
         u"3本すべてが|同じ|ダブルまたは|トリプルに|入った割合です。"_s},
    };
    for (const auto& each : cases) {
        const QString joined = JoinWords(each.Text, u"ja-JP"_s);
        EXPECT_EQ(QString(joined).remove(QChar(0x2060)), each.Text);
        EXPECT_EQ(Units(joined), each.Phrases);
    }
}

TEST(WordJoiner, KeepsAShortLastWordWithTheWordBeforeIt)
{
    const struct
    {
        QString Locale;
        QString Text;
        QString Joined;
    } cases[] = {
        {u"de-DE"_s, u"Die Daten konnten nicht geladen werden."_s,
         u"Die Daten konnten nicht geladen~werden."_s},
        {u"de-DE"_s, u"Du spielst in diesem Spiel.\nZeige es KemuPlayer zu."_s,
         u"Du spielst in diesem~Spiel.\nZeige es KemuPlayer~zu."_s},
        {u"en-US"_s, u"Try again later"_s, u"Try again~later"_s},
        // Two words may still go one a line, and a long last word fills a line well enough alone.
        {u"de-DE"_s, u"Spiel starten"_s, u"Spiel starten"_s},
        {u"de-DE"_s, u"Bitte Passwort zurücksetzen"_s, u"Bitte Passwort zurücksetzen"_s},
        // A pair too wide for a button or a tab is left to break.
        {u"de-DE"_s, u"Die Benachrichtigungseinstellungen ändern"_s,
         u"Die Benachrichtigungseinstellungen ändern"_s},
        {u"ja-JP"_s, u"アイテムを追加"_s, u"アイテムを|追加"_s},
        {u"ja-JP"_s, u"リードされた状態から逆転勝ちした割合です。"_s,
         u"リードされた|状態から|逆転勝ちした割合です。"_s},
    };
    for (const auto& each : cases) {
        const QString joined = JoinWords(each.Text, each.Locale);
        EXPECT_EQ(Units(joined).remove(u'|'), QString(each.Joined).remove(u'|')) << each.Text.toStdString();
        if (each.Locale == u"ja-JP"_s) {
            EXPECT_EQ(Units(joined), each.Joined);
        }
    }
}

TEST(WordJoiner, LeavesShortTextsOfLanguagesWrittenWithSpacesAlone)
{
    for (const auto& [locale, text] :
         {std::pair(u"de-DE"_s, u"Überworfen Rate"_s), std::pair(u"ko-KR"_s, u"비밀번호 변경"_s),
          std::pair(u"fr-FR"_s, u"Mot de passe oublié ?"_s), std::pair(u"en-US"_s, u""_s)}) {
        EXPECT_EQ(JoinWords(text, locale), text);
    }
}

} // namespace
} // namespace kemu::test
