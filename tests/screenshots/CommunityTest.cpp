/*
 * Takes pictures of the friend, block, chat, ranking and player search panels in their filled,
 * loading, empty and failed states. A test prepares the sandbox, reaches a panel by taps from the
 * dashboard and waits for a named element before it shoots. A fault or a prepared answer has to be
 * in place before the tap that sends the request. Loading states are shot inside WhileHeld, which
 * lets the answer through when its body returns.
 */
#include "Screenshots.h"

namespace kemu::test {
namespace {

class Community : public Screenshots
{
protected:
    // Called from the test bodies and not from a constructor, because some tests pick another
    // player or change the sandbox's data before the app signs in. Without an id the choice of
    // player is left to ArriveHome.
    void Arrive(std::optional<int> playerId = {})
    {
        ArriveHome(DemoAccount, playerId);
        SelectLanguage();
        app.Advance(1s);
    }

    // The text is sent with the Return key. The field is named without its panel, so the same
    // helper serves the followers list and the player search.
    void Search(const QString& text)
    {
        app.Fill("inputFieldSearch", text);
        app.PressKey(Qt::Key_Return);
    }
};

TEST_F(Community, FriendsAndBlocks)
{
    Arrive();
    app.Tap("buttonFriendList");
    app.WaitFor("PanelFriend/row");
    Shoot();
    app.Tap("tabFollowers");
    Shoot(u"followers"_s);
    Search(u"nobody at all"_s);
    Shoot(u"empty"_s);

    // The slide menu is opened from the dashboard, so the friend panel has to be left first.
    app.Tap("PanelFriend/buttonBack");
    app.WaitFor("PanelDashBoard");
    app.Tap("buttonSlideMenu");
    app.Tap("buttonBlockList");
    app.WaitFor("PanelBlockList/row");
    Shoot();
}

TEST_F(Community, AFailedFriendList)
{
    Arrive();
    // Set before the tap, since the panel asks for its list as it opens.
    sandbox.Fail(u"FriendList"_s, u"RDBError"_s);
    app.Tap("buttonFriendList");
    // The failure is announced in a message above the panel, which would cover the failed state in
    // the picture.
    app.DismissMessage();
    Shoot(u"failed"_s);
}

TEST_F(Community, FriendsOfANewcomer)
{
    Arrive(PlayerWhoNeverPlayed);
    app.Tap("buttonFriendList");
    app.WaitFor("PanelFriend/emptyState");
    Shoot(u"none"_s);
}

TEST_F(Community, FriendsBlocksAndPlayersWhileTheyLoad)
{
    // One panel to visit: the operation whose answer is held, the taps that lead there from the
    // dashboard, and the panel's name. The block list needs two taps because it lies behind the
    // slide menu.
    struct List
    {
        QString Operation;
        std::vector<const char*> Taps;
        QString Panel;
    };
    Arrive();
    for (const auto& [operation, taps, panel] : {
             List{u"FriendList"_s, {"buttonFriendList"}, u"PanelFriend"_s},
             List{u"SearchPlayers"_s, {"buttonSearchPlayers"}, u"PanelPlayerSearch"_s},
             List{u"BlockList"_s, {"buttonSlideMenu", "buttonBlockList"}, u"PanelBlockList"_s},
         }) {
        // The hold has to surround the taps as well. If it began after them, the list could be
        // loaded before the picture.
        WhileHeld(operation, [&] {
            for (const char* tap : taps) {
                app.Tap(tap);
            }
            app.WaitFor(panel + u"/loadingState"_s);
            Shoot(u"loading"_s);
        });
        // Each round ends on the dashboard, where the taps of the next one begin.
        app.Tap(panel + u"/buttonBack"_s);
        app.WaitFor("PanelDashBoard");
    }
}

TEST_F(Community, BlocksAndPlayersThatFailed)
{
    Arrive();
    sandbox.Fail(u"SearchPlayers"_s, u"RDBError"_s);
    app.Tap("buttonSearchPlayers");
    app.DismissMessage();
    app.WaitFor("PanelPlayerSearch/failedState");
    Shoot(u"failed"_s);
    // Back to the dashboard, as the second half starts from its slide menu.
    app.Tap("PanelPlayerSearch/buttonBack");
    app.WaitFor("PanelDashBoard");

    sandbox.Fail(u"BlockList"_s, u"RDBError"_s);
    app.Tap("buttonSlideMenu");
    app.Tap("buttonBlockList");
    app.DismissMessage();
    app.WaitFor("PanelBlockList/failedState");
    Shoot(u"failed"_s);
}

TEST_F(Community, ChatRoomsAndMessages)
{
    Arrive();
    app.Tap("buttonMessage");
    app.WaitFor("PanelChatRoomList/room");
    Shoot();
    app.Tap("buttonEdit");
    Shoot(u"edit"_s);
    // A second tap leaves the edit mode again, so that the next tap opens the room.
    app.Tap("buttonEdit");

    app.Tap("room=Jordan");
    app.WaitFor("PanelChatMessage/line");
    app.Settle();
    Shoot();
    app.Tap("reportMenuOpenButton");
    Shoot(u"menu"_s);
}

TEST_F(Community, ChatMessagesWithLineBreaksAndALongOne)
{
    Arrive();
    // A message with its own line breaks, one of 14 times 30 characters that has to wrap, and a
    // short one. The short one goes last, so once its line is shown the two before it have arrived
    // too.
    for (const QString& content :
         {u"three\nshort\nlines"_s, QString(u"Triple twenty, then the bull. "_s).repeated(14), u"gg"_s}) {
        // Player 32 is the one whose room is listed as Jordan.
        sandbox.Control(u"chat"_s, {{"from", 32}, {"to", DemoAccount.MainPlayer155}, {"content", content}});
    }
    app.Tap("buttonMessage");
    app.WaitFor("PanelChatRoomList/room");
    app.Tap("room=Jordan");
    app.WaitFor("PanelChatMessage/line=gg");
    app.Settle();
    Shoot(u"long"_s);
}

TEST_F(Community, ChatMessagesWithAClusterWiderThanTheirBubble)
{
    Arrive();
    // One letter with sixty vowel signs, which no break divides: it breaks inside the bubble, alone and in
    // a message of more lines than one piece of the list holds.
    const QString jamo = QChar(0x1100) + QString(QChar(0x1161)).repeated(60);
    // The cluster comes first as a message by itself, then as the twelfth of thirteen lines, after
    // eleven lines of English and before a closing one.
    for (const QString& content :
         {jamo, QString(u"Triple twenty, then the bull.\n"_s).repeated(11) + jamo + u"\nGame on."_s}) {
        sandbox.Control(u"chat"_s, {{"from", 32}, {"to", DemoAccount.MainPlayer155}, {"content", content}});
    }
    app.Tap("buttonMessage");
    app.WaitFor("PanelChatRoomList/room");
    app.Tap("room=Jordan");
    app.WaitFor("PanelChatMessage/line");
    app.Settle();
    Shoot(u"cluster"_s);
}

TEST_F(Community, ChatRoomsOfPlayersWithVeryLongNames)
{
    // Every other player's name, and a latest message, run to thousands of characters: far longer than their
    // rows, they end in an ellipsis.
    const QString words = u" Triple twenty, then the bull. 吾輩は猫である"_s;
    // The names and the message are changed before Arrive, so the app meets them from its first
    // screen on, and the home screen is shot with them too.
    for (const Json& player : sandbox.Control(u"players"_s)) {
        // The player's own name stays as it is; the test is about the names of the others.
        if (const int id = player.at("id").get<int>(); id != DemoAccount.MainPlayer155) {
            const QString name = QString::fromStdString(player.at("player_name").get<std::string>());
            // The added text has 38 characters, so 300 repeats make each name about 11,400
            // characters long.
            sandbox.Control(u"changePlayer"_s,
                            {{"id", id}, {"player_name", (name + words.repeated(300)).toStdString()}});
        }
    }
    // 22 characters repeated 3,000 times give a message of 66,000 characters, of which the room
    // list has a single row to show.
    sandbox.Control(u"chat"_s,
                    {{"from", 32},
                     {"to", DemoAccount.MainPlayer155},
                     {"content", QString(u"Ready for a few legs? "_s).repeated(3'000).toStdString()}});
    Arrive();
    Shoot(u"longNames"_s);
    app.Tap("buttonMessage");
    app.WaitFor("PanelChatRoomList/room");
    Shoot(u"longNames"_s);
}

TEST_F(Community, ChatMessagesThatGoOnInAnotherDirection)
{
    Arrive();
    // More lines of English than one piece of the list holds, then Hebrew or Arabic: the whole message runs
    // left to right, as it begins.
    const QString english = QString(u"Triple twenty, then the bull.\n"_s).repeated(12);
    app.Tap("buttonMessage");
    app.WaitFor("PanelChatRoomList/room");
    // Both rounds use the same room, so the second picture is taken with the Hebrew message
    // already in the chat.
    for (const auto& [name, other] : {std::pair{u"hebrew"_s, u"שלום, נתראה ליד הלוח בשמונה."_s},
                                      std::pair{u"arabic"_s, u"مرحبا، نلتقي عند اللوحة في الثامنة."_s}}) {
        // Four lines in the other direction, the last without a line break so that no empty line
        // follows. With the twelve English ones the message has sixteen.
        const QString end = QString(other + u"\n"_s).repeated(3) + other;
        sandbox.Control(u"chat"_s,
                        {{"from", 32}, {"to", DemoAccount.MainPlayer155}, {"content", english + end}});
        app.Tap("room=Jordan");
        // The lines that run the other way carry marks of their direction, so no piece reads as they were
        // sent.
        app.WaitUntil([&] {
            return std::ranges::any_of(app.Texts("PanelChatMessage"),
                                       [&](const QString& text) { return text.contains(other); });
        });
        app.Settle();
        Shoot(name);
        app.Tap("PanelChatMessage/buttonBack");
        // The chat has to be gone before the next round taps the room in the list beneath it.
        app.WaitUntilGone("PanelChatMessage/line");
    }
}

TEST_F(Community, ChatMessagesWhoseLinesRunEachTheirOwnWay)
{
    Arrive();
    // Each line runs the way of its first letter, as it would alone, and one without a letter the message's.
    const QString hebrew = u"שלום, נתראה ליד הלוח בשמונה."_s;
    const QString arabic = u"مرحبا، نلتقي عند اللوحة في الثامنة."_s;
    // The first message begins in English and the second in Hebrew. The lines "501 - 180" and the
    // emoji have no letter, so they run left to right in the first and right to left in the
    // second. The short "180!" goes last and tells that the others have arrived.
    for (const QString& content :
         {u"Triple twenty, then the bull.\n"_s + hebrew + u"\n"_s + arabic +
              u"\n501 - 180\n😀 😎\nSee you at eight."_s,
          hebrew + u"\nTriple twenty, then the bull.\n501 - 180\n😀 😎\n"_s + arabic, u"180!"_s}) {
        sandbox.Control(u"chat"_s, {{"from", 32}, {"to", DemoAccount.MainPlayer155}, {"content", content}});
    }
    app.Tap("buttonMessage");
    app.WaitFor("PanelChatRoomList/room");
    app.Tap("room=Jordan");
    app.WaitFor("PanelChatMessage/line=180!");
    app.Settle();
    Shoot(u"mixed"_s);
}

TEST_F(Community, ChatsWithEmojiAndAThaiName)
{
    Arrive();
    const QString thai = u"สมชาย"_s;
    // Several of these signs consist of more than one code point, held together by joiners
    // (U+200D) or followed by variation selectors (U+FE0F). Splitting such a sequence would show
    // its parts as separate signs.
    const QString message = u"ยิงได้ 180! \U0001F3AF\U0001F3AF\U0001F3AF \U0001F44D\U0001F3FD \u2764\uFE0F "
                            u"\U0001F468\u200D\U0001F469\u200D\U0001F467 \U0001F3F3\uFE0F\u200D\U0001F308 "
                            u"\U0001F1F9\U0001F1ED"_s;
    // With the new name the room is no longer found as Jordan, so the steps below look it up by
    // the Thai name.
    sandbox.Control(u"changePlayer"_s, {{"id", 32}, {"player_name", thai}});
    sandbox.Control(u"chat"_s, {{"from", 32}, {"to", DemoAccount.MainPlayer155}, {"content", message}});
    app.Tap("buttonMessage");
    app.WaitFor(u"PanelChatRoomList/room="_s + thai);
    Shoot(u"thai"_s);

    app.Tap(u"room="_s + thai);
    app.WaitFor(u"PanelChatMessage/line="_s + message);
    // This text is typed but not sent: it shows emoji in the input field, beside those in the
    // bubble.
    app.Type("PanelChatMessage/inputMessage",
             u"\u0E40\u0E01\u0E48\u0E07 \U0001F600\u263A\uFE0F\u26A0\uFE0F"_s);
    Shoot(u"emoji"_s);
}

TEST_F(Community, ChatRoomsAndMessagesWhileTheyLoad)
{
    Arrive();
    WhileHeld(u"ChatRoomList"_s, [&] {
        app.Tap("buttonMessage");
        app.WaitFor("PanelChatRoomList/loadingState");
        Shoot(u"loading"_s);
    });
    // The rooms appear once the hold has ended. The second half needs them, as it taps one.
    app.WaitFor("PanelChatRoomList/room");

    WhileHeld(u"view_chat_messages"_s, [&] {
        app.Tap("room=Jordan");
        app.WaitFor("PanelChatMessage/loadingState");
        Shoot(u"loading"_s);
    });
    // Checks that the chat gets out of its loading state once the answer comes through.
    app.WaitFor("PanelChatMessage/line");
}

TEST_F(Community, ChatRoomsAndMessagesThatFailed)
{
    Arrive();
    sandbox.Fail(u"ChatRoomList"_s, u"RDBError"_s);
    app.Tap("buttonMessage");
    app.DismissMessage();
    app.WaitFor("PanelChatRoomList/failedState");
    Shoot(u"failed"_s);
    // The injected failure was spent on the first request, so the retry succeeds and brings the
    // rooms that the second half opens.
    app.Tap("PanelChatRoomList/buttonRetry");
    app.WaitFor("PanelChatRoomList/room");

    sandbox.Fail(u"view_chat_messages"_s, u"RDBError"_s);
    app.Tap("room=Jordan");
    app.DismissMessage();
    app.WaitFor("PanelChatMessage/failedState");
    Shoot(u"failed"_s);
}

TEST_F(Community, AChatRoomWithoutMessages)
{
    Arrive();
    app.Tap("buttonMessage");
    app.WaitFor("PanelChatRoomList/room");
    // An answer without entries and without a next page. It is set once the room list is there and
    // before the room is opened, which sends the request.
    sandbox.AnswerData(u"view_chat_messages"_s,
                       {{"view_chat_messages",
                         {{"totalCount", 0},
                          {"pageInfo", {{"endCursor", nullptr}, {"hasNextPage", false}}},
                          {"edges", Json::array()}}}});
    app.Tap("room=Jordan");
    app.WaitFor("PanelChatMessage/emptyState");
    Shoot(u"empty"_s);
}

TEST_F(Community, BlocksOfANewcomer)
{
    Arrive(PlayerWhoNeverPlayed);
    app.Tap("buttonSlideMenu");
    app.Tap("buttonBlockList");
    app.WaitFor("PanelBlockList/emptyState");
    Shoot(u"empty"_s);
}

TEST_F(Community, ChatsOfANewcomer)
{
    Arrive(PlayerWhoNeverPlayed);
    app.Tap("buttonMessage");
    app.WaitFor("PanelChatRoomList/emptyState");
    Shoot(u"empty"_s);
}

TEST_F(Community, TheRankingMenuWhichLoadsNothingAndABoardWithItsSheet)
{
    Arrive();
    app.Tap("buttonRanking");
    app.WaitFor("PanelRankingList/entry");
    Shoot();
    app.Tap("tglLastWeek");
    // Indexes in brackets count from zero, so this is the fifth entry.
    app.Tap("entry[4]");
    app.WaitFor("PanelRankingBoard/row");
    Shoot();
    app.Tap("boardSelectButton");
    Shoot();
}

// Each state on a board of its own: a board keeps the pages it loaded until the menu is left.
TEST_F(Community, ARankingBoardWhileItLoadsEmptyAndFailed)
{
    Arrive();
    app.Tap("buttonRanking");
    app.WaitFor("PanelRankingList/entry");
    // Opens a board, waits for the given state, shoots it and returns to the menu, ready for the
    // next entry. The failed board below does not use it, because a message has to be dismissed
    // between the tap and the wait.
    const auto open = [&](const char* entry, const char* state) {
        app.Tap(entry);
        app.WaitFor(u"PanelRankingBoard/"_s + QLatin1StringView(state));
        // The picture is named after the state without its last five letters: "loadingState" gives
        // "loading" and "emptyState" gives "empty".
        Shoot(QString::fromLatin1(state).chopped(5));
        app.Tap("PanelRankingBoard/buttonBack");
        app.WaitFor("PanelRankingList/entry");
    };

    WhileHeld(u"CurrentWeeklyBullCountRanking"_s, [&] { open("entry[4]", "loadingState"); });

    sandbox.AnswerData(
        u"CurrentWeeklyTriple20CountRanking"_s,
        {{"rankingData", {{"totalCount", 0}, {"edges", Json::array()}}}, {"playerRanking", nullptr}});
    // Another entry than before, since the fifth one has now loaded its page and would not ask
    // again.
    open("entry[5]", "emptyState");

    sandbox.Fail(u"CurrentWeeklyHatTrickCountRanking"_s, u"RDBError"_s);
    app.Tap("entry[6]");
    app.DismissMessage();
    app.WaitFor("PanelRankingBoard/failedState");
    Shoot(u"failed"_s);
}

// Names of sixteen wide letters and of eight Han characters beside six figures, on the first page with its
// medals, at place 100 and in the own row beyond 500.
TEST_F(Community, ARankingBoardWithTheLongestNamesAndLargestScores)
{
    const QString wide(16, u'W');
    sandbox.Control(u"changePlayer"_s,
                    {{"id", DemoAccount.MainPlayer155}, {"player_name", wide.toStdString()}});
    Json edges = Json::array();
    // One full page of 25 rows. Odd rows have the Han name, and even rows switch between the
    // sixteen wide letters (0, 4, 8 and so on) and an ordinary name of sixteen characters (2, 6,
    // 10). The scores fall from 999999 to 999999 - 24 * 11111 = 733335, so each keeps six figures.
    for (int index = 0; index < 25; ++index) {
        edges.push_back({{"node",
                          {{"id", 500 + index},
                           {"kemuId", u"player_%1"_s.arg(index).toStdString()},
                           {"name", index % 2   ? "鈴木一郎鈴木一郎"
                                    : index % 4 ? "Wolfgang Schmidt"
                                                : wide.toStdString()},
                           {"countryCode", index % 2 ? "JP" : "DE"},
                           {"iconUrl", nullptr},
                           {"rank80", index % 3 ? "KemuMaster" : "C"},
                           {"rank100", "SS"},
                           {"score", 999999 - index * 11111}}}});
    }
    // The same answer serves two requests, one for the first page and one for the page tapped
    // below. The position 501 puts the player's own row outside the 100 listed places.
    sandbox.AnswerData(u"CurrentWeeklyBullCountRanking"_s,
                       {{"rankingData", {{"totalCount", 100}, {"edges", edges}}},
                        {"playerRanking", {{"position", 501}, {"score", 100000}}}},
                       2);
    Arrive();
    app.Tap("buttonRanking");
    app.Tap("entry[4]");
    app.WaitFor("PanelRankingBoard/row");
    Shoot(u"longest"_s);
    // A total of 100 at 25 rows a page makes four pages. The last one shows places 76 to 100, so
    // its row[24] is place 100.
    app.Tap("PanelRankingBoard/buttonPage=4");
    app.ScrollTo("PanelRankingBoard/scroller", "PanelRankingBoard/row[24]");
    Shoot(u"longest-place-100"_s);
}

TEST_F(Community, PlayerSearch)
{
    Arrive();
    app.Tap("buttonSearchPlayers");
    app.WaitFor("PanelPlayerSearch/row");
    Shoot();
    app.Tap("rankFilterButton");
    Shoot();
    app.Tap("rankButton=SS");
    app.WaitFor("PanelPlayerSearch");
    // A text that no player matches, which brings up the empty list.
    Search(u"nobody at all"_s);
    Shoot(u"empty"_s);
}

} // namespace
} // namespace kemu::test
