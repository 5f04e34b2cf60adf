#include "foundation/localization/WordJoiner.h"

#include "foundation/localization/LocalizationSettings.h"
#include "foundation/localization/StringTables.h"
#include "support/platform/Testing.h"

#include <QFont>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QTextLayout>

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

TEST(WordJoiner, KeepsAChineseTextsLastPlaceholderWithTheWordBeforeIt)
{
    for (const auto& [locale, text] :
         {std::pair(u"zh-Hans"_s, u"KemuPlayer有新版本可用。当前版本为{0}。"_s),
          std::pair(u"zh-Hant"_s, u"KemuPlayer有新版本可用。目前版本為{0}。"_s)}) {
        const QString filled = JoinWords(text, locale).replace(u"{0}"_s, u"1.0.0"_s);
        const QString word = QString(text).replace(u"{0}"_s, u"1.0.0"_s).mid(text.indexOf(u"{0}"_s) - 1, 6);
        EXPECT_EQ(BreaksInside(filled, word), QStringList()) << text.toStdString();
    }
}

TEST(WordJoiner, LeavesShortTextsOfLanguagesWrittenWithSpacesAlone)
{
    for (const auto& [locale, text] :
         {std::pair(u"de-DE"_s, u"Überworfen Rate"_s), std::pair(u"ko-KR"_s, u"비밀번호 변경"_s),
          std::pair(u"en-US"_s, u""_s)}) {
        EXPECT_EQ(JoinWords(text, locale), text);
    }
}

/// Whether a mark belongs to the word before it, so that no line may start with it.
bool BelongsBefore(QChar mark)
{
    return QStringView(
               u"!?:;,.\u2026)]}\u00BB\u201D\u3001\u3002\u300D\u300F\uFF09\uFF01\uFF1F\uFF1A\uFF1B\uFF0C")
        .contains(mark);
}

/// Whether the text layout may end a line of `paragraph` right before `at`: a line just wide enough for what
/// comes before it ends there if it may, and runs on otherwise.
bool MayBreakBefore(const QString& paragraph, qsizetype at, const QFont& font)
{
    QTextLayout whole(paragraph, font);
    whole.beginLayout();
    QTextLine line = whole.createLine();
    line.setNumColumns(static_cast<int>(paragraph.size()));
    whole.endLayout();
    const qreal before = line.cursorToX(static_cast<int>(at));

    QTextLayout wrapped(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    wrapped.setTextOption(option);
    wrapped.beginLayout();
    QTextLine first = wrapped.createLine();
    first.setLineWidth(before + 0.5);
    wrapped.endLayout();
    return first.textLength() == at;
}

/// A paragraph as the text layout may break it: "|" where a line may end, "~" for a no-break space and "^"
/// for a narrow one.
QString LineBreaks(const QString& paragraph, const QFont& font)
{
    QString shown;
    for (qsizetype at = 0; at < paragraph.size(); ++at) {
        if (at > 0 && MayBreakBefore(paragraph, at, font)) {
            shown += u'|';
        }
        const QChar each = paragraph[at];
        if (each != u'\u2060') {
            shown += each == u'\u00A0' ? u'~' : each == u'\u202F' ? u'^' : each;
        }
    }
    return shown;
}

TEST(WordJoiner, KeepsAMarkOnTheLineOfItsWord)
{
    // French sets a thin no-break space before ! ? ; and a word space before : and inside « », whichever
    // space its text has there.
    const struct
    {
        QString Locale;
        QString Text;
        QString Breaks;
    } cases[] = {
        {u"fr-FR"_s, u"Aucun message pour l'instant. Dites bonjour !"_s,
         u"Aucun |message |pour |l'instant. |Dites~bonjour^!"_s},
        {u"fr-FR"_s, u"Que s’est-il passé ?"_s, u"Que |s’est-|il~passé^?"_s},
        {u"fr-FR"_s, u"Mot de passe oublié\u00A0?"_s, u"Mot |de |passe~oublié^?"_s},
        {u"fr-FR"_s, u"Jouez à ce jeu : l'analyse de vos 30 dernières parties s'affichera ici."_s,
         u"Jouez |à |ce |jeu~: |l'analyse |de |vos |30 |dernières |parties |s'affichera~ici."_s},
        {u"fr-FR"_s, u"Utilisez 6 à 16 lettres, chiffres, «\u00A0_\u00A0» ou «\u00A0-\u00A0»."_s,
         u"Utilisez |6 |à |16 |lettres, |chiffres, |«~_~» |ou |«~-~»."_s},
        // Elsewhere a space before a closing mark is a slip of the text, and holds the mark all the same.
        {u"de-DE"_s, u"Sag Hallo !"_s, u"Sag |Hallo~!"_s},
        // Chinese and Japanese closing marks stay after their words.
        {u"ja-JP"_s, u"半角英数字、「_」、「-」の6～16文字で入力してください。"_s,
         u"半角英数字、|「_」、|「-」の|6～16文字で|入力してください。"_s},
        {u"zh-Hans"_s, u"还没有消息。打个招呼吧！"_s, u"还|没有|消息。|打个招呼吧！"_s},
        {u"zh-Hant"_s, u"請使用6至16個英文字母、數字、「_」或「-」。"_s,
         u"請|使用|6|至|16|個|英文|字母、|數字、|「_」|或|「-」。"_s},
    };
    QFont font;
    font.setPixelSize(15);
    for (const auto& each : cases) {
        const QString joined = JoinWords(each.Text, each.Locale);
        EXPECT_EQ(WithoutJoins(joined), WithoutJoins(each.Text));
        EXPECT_EQ(LineBreaks(joined, font), each.Breaks) << each.Locale.toStdString();
    }
}

TEST(WordJoiner, MovesACompoundOfLoanWordsToTheNextLineWhole)
{
    // Written together or with middle dots, in a sentence; a label of the compound alone may break between
    // its words, for a tile narrower than the compound, and so may a compound too wide for a line.
    const struct
    {
        QString Text;
        QString Breaks;
    } cases[] = {
        {u"続ける前に、利用規約とプライバシーポリシーをお読みください。"_s,
         u"続ける|前に、|利用規約と|プライバシーポリシーを|お読みください。"_s},
        {u"プレイヤーを作成しましょう。ボードサイズごとに5人まで登録できます。"_s,
         u"プレイヤーを|作成しましょう。|ボードサイズごとに|5人まで|登録できます。"_s},
        {u"スリー・イン・ザ・ブラックの回数"_s, u"スリー・イン・ザ・ブラックの|回数"_s},
        {u"アイテムショップ\nアイテムショップを開く"_s, u"アイテム|ショップ\nアイテムショップを|開く"_s},
        {u"ハイオフチャンスインナーシングルアウターシングルの割合"_s,
         u"ハイオフチャンス|インナー|シングルアウターシングルの|割合"_s},
    };
    QFont font;
    font.setPixelSize(15);
    for (const auto& each : cases) {
        const QString joined = JoinWords(each.Text, u"ja-JP"_s);
        EXPECT_EQ(WithoutJoins(joined), each.Text);
        QStringList lines;
        for (const QString& paragraph : joined.split(u'\n')) {
            lines.append(LineBreaks(paragraph, font));
        }
        EXPECT_EQ(lines.join(u'\n'), each.Breaks);
    }
}

TEST(WordJoiner, NoTextOfTheTablesStartsALineWithAMarkOfTheWordBefore)
{
    QStringList found;
    for (const Locale& locale : LocalizationSettings::AvailableLocales().Locales) {
        QFont font;
        font.setFamilies(locale.FontFamilies());
        font.setPixelSize(15);
        const StringTables tables = StringTables::Load(locale);
        for (auto table = tables.ByName.begin(); table != tables.ByName.end(); ++table) {
            for (auto entry = table->begin(); entry != table->end(); ++entry) {
                for (const QString& paragraph : entry.value().split(u'\n')) {
                    for (qsizetype at = 1; at < paragraph.size(); ++at) {
                        // A no-break space before a mark holds it only if no line may start with the space.
                        qsizetype mark = at;
                        while (mark + 1 < paragraph.size() &&
                               (paragraph[mark] == u'\u00A0' || paragraph[mark] == u'\u202F')) {
                            ++mark;
                        }
                        const bool opens =
                            paragraph[at - 1] == u'\u00AB' ||
                            (at > 1 && paragraph[at - 2] == u'\u00AB' && paragraph[at - 1].isSpace());
                        if ((BelongsBefore(paragraph[mark]) || opens) &&
                            MayBreakBefore(paragraph, at, font)) {
                            found.append(u"%1 %2: %3|%4"_s.arg(locale.Code, entry.key(),
                                                               WithoutJoins(paragraph.left(at)).right(12),
                                                               WithoutJoins(paragraph.mid(at, 8))));
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(found, QStringList());
}

TEST(WordJoiner, TheTablesKeepWholeAChineseWordThatTheDictionarySplits)
{
    // The dictionary reads "三倍|区", which would leave a column's heading "三倍" over "区命中率".
    for (const auto& [locale, key, word] : {std::tuple(u"zh-Hans"_s, u"TripleHitRate"_s, u"三倍区"_s),
                                            std::tuple(u"zh-Hant"_s, u"TripleHitRate"_s, u"三倍區"_s)}) {
        const StringTables tables =
            StringTables::Load(LocalizationSettings::AvailableLocales().GetLocale(locale).value());
        EXPECT_EQ(BreaksInside(tables.ByName[u"Label"_s][key], word), QStringList()) << locale.toStdString();
    }
}

TEST(WordJoiner, NoChineseOrJapaneseTextOfTheTablesSetsALatinMarkAfterItsCharacters)
{
    const auto isWide = [](QChar each) {
        const auto script = each.script();
        return script == QChar::Script_Han || script == QChar::Script_Hiragana ||
               script == QChar::Script_Katakana;
    };
    QStringList found;
    for (const Locale& locale : LocalizationSettings::AvailableLocales().Locales) {
        if (!WritesWithoutSpaces(locale.Code)) {
            continue;
        }
        const StringTables tables = StringTables::Load(locale);
        for (auto table = tables.ByName.begin(); table != tables.ByName.end(); ++table) {
            for (auto entry = table->begin(); entry != table->end(); ++entry) {
                const QString text = WithoutJoins(entry.value());
                for (qsizetype at = 1; at < text.size(); ++at) {
                    if (QStringView(u",.!?:;").contains(text[at]) && isWide(text[at - 1])) {
                        found.append(u"%1 %2: %3"_s.arg(locale.Code, entry.key(), text.mid(at - 4, 8)));
                    }
                }
            }
        }
    }
    EXPECT_EQ(found, QStringList()) << "Chinese and Japanese set their full-width marks.";
}

} // namespace
} // namespace kemu::test
