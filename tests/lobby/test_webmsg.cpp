// Chat lines and notice lines of the panes: face codes, escaping of outside texts,
// preset phrases, the choices the notice builders make (registration lines, rewards,
// contest wins), and one pane in the real web engine (a room link entering its room,
// a face picture showing).
#include "support/KQTestLang.h"
#include "support/KQShippedLang.h"
#include "support/KQWebJs.h"
#include "support/KQWait.h"
#include "CKQLobbyTestKit.h"

#include "contest/CKQZRContestTexts.h"
#include "controls/CKQWebPane.h"
#include "core/CKQGoUserInfo.h"
#include "lobby/CKQChatTexts.h"
#include "roomkit/common/CKQWebBSUtil.h"
#include "lobby/CKQWebMsgUtil.h"
#include "protocol/CKQZRContestInfo.h"

#include <QDir>
#include <QEventLoop>
#include <QImage>
#include <QMenu>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <map>

namespace {

// Every template of the dictionary is "<key>[%1%|%2%|...]", so that a test sees which
// template was used and what went into it.
QString langIni()
{
    // The key stays in front of the bracket, so tests search for "KEY[" with the bracket included.
    // Without it, ZRGM_GRPSRCTWIN would also match ZRGM_GRPSRCTWIN_DMDCP.
    return kqTestLangIni([](const QString& key) { return key + QStringLiteral("[%1%|%2%|%3%|%4%|%5%|%6%|%7%]"); });
}

// Lobby services whose program folder is a temporary one holding a single face picture, number 12.
// Face codes with another number therefore have no file to show.
class TWebMsgServices : public TKQLobbyServices
{
public:
    TWebMsgServices() : TKQLobbyServices(langIni())
    {
        // The folder has to exist first, because QImage::save does not create directories.
        QDir(dir.path()).mkpath(QStringLiteral("other/faces"));
        QImage face(16, 16, QImage::Format_RGB32);
        face.fill(Qt::yellow);
        // The format is named explicitly because Qt cannot write GIF files. The file keeps the
        // .gif name that the face lookup expects but holds PNG data.
        face.save(dir.path() + QStringLiteral("/other/faces/12.gif"), "PNG");
    }
    // QTemporaryDir::path() ends without a slash, so it is added here for callers that append
    // relative paths.
    QString programDir() const override { return dir.path() + QLatin1Char('/'); }
    // Built after the base class and before the constructor's body, so the body can already write
    // into it. The folder is removed together with this object.
    QTemporaryDir dir;
};

// A stand-alone source of chat senders. The own user is kept outside the map, so findUser returns
// null for "me" and the chat texts have to look at ownUser() themselves.
class TChatUsers : public IKQChatUsers
{
public:
    const TKQGoUserInfo& ownUser() const override { return own; }
    const TKQGoUserInfo* findUser(const QString& userid) const override
    {
        // The pointer returned goes into a map node, so it stays valid when more users are added
        // later.
        const auto it = users.find(userid);
        return it == users.end() ? nullptr : &it->second;
    }
    // A second user with the same id is ignored, since emplace keeps the existing entry. Passing
    // user_id beside the moved user works because std::move is just a cast and the pair builds its
    // key before its value.
    void add(TKQGoUserInfo user) { users.emplace(user.user_id, std::move(user)); }
    TKQGoUserInfo own = kqUser(QStringLiteral("me"), QStringLiteral("Me"));
    std::map<QString, TKQGoUserInfo> users;
};

// Each test gets a fresh fixture, so users added in one do not reach the next. The order of the
// members matters: texts is built from users, and svc comes first so that it outlives both.
class WebMsgTest : public ::testing::Test
{
protected:
    // Just the start of the tag, up to the picture's address, so attributes that follow it do not
    // affect the comparisons.
    QString faceTag() const { return QStringLiteral("<img src=\"") + TKQChatTexts::facesFileUrl("12.gif"); }
    TWebMsgServices svc;
    TChatUsers users;
    TKQChatTexts texts{users};
};

TEST_F(WebMsgTest, FaceCodes)
{
    struct Case
    {
        const char* text;
        // For a case with a picture this is compared as a prefix, because the image tag follows
        // it; otherwise the whole result must equal it.
        const char* before; // the text before the first picture, or the whole result
        bool picture;
    };
    // The code is three slashes and four digits, and its number is used without leading zeros:
    // 0012 leads to 12.gif.
    const Case cases[] = {
        {"plain", "plain", false},
        {"hi ///0012!", "hi ", true},          // a face with its picture
        {"hi ///0013!", "hi !", false},        // no such picture: the code is dropped
        {"a ///12ab b", "a ///12ab b", false}, // not four digits: kept
        {"end ///001", "end ///001", false},   // too short at the end: kept
        {"", "", false},
    };
    for (const Case& c : cases) {
        const QString out = TKQChatTexts::parse_RecChatMsg(QString::fromUtf8(c.text));
        SCOPED_TRACE(c.text);
        EXPECT_EQ(out.contains(faceTag()), c.picture) << out.toStdString();
        if (c.picture)
            EXPECT_TRUE(out.startsWith(QString::fromUtf8(c.before)));
        else
            EXPECT_EQ(out, QString::fromUtf8(c.before));
    }
    // Two faces in a row and text around them.
    const QString two = TKQChatTexts::parse_RecChatMsg(QStringLiteral("///0012x///0012"));
    EXPECT_EQ(two.count(faceTag()), 2);
    // The x must stand directly between the two tags, which shows that parsing goes on right
    // behind the first code and loses no text.
    EXPECT_TRUE(two.contains(QStringLiteral(">x<img")));
}

// Contest records with outside texts in every name and note.
TKQZRGameInfo contestGame(const char* nick1, const char* nick2, qint32 winner, qint32 group1 = 0)
{
    // The scores are fixed per side, 1510 for the first player and 1490 for the second, so a table
    // row reveals whether the sides were swapped.
    TKQZRGameInfo g;
    g.zrgm_fstusnick = QString::fromUtf8(nick1);
    g.zrgm_sctusnick = QString::fromUtf8(nick2);
    g.zrgm_fstusscore = 1510;
    g.zrgm_sctusscore = 1490;
    g.zrgm_winner = winner;
    g.zrgm_fstusgroup = group1;
    return g;
}

TKQZRCntGroupPtInfo contestPair(const char* g1, const char* g2, qint32 winner, QList<TKQZRGameInfo> games = {})
{
    // Pairs with zrgm_fstusgroup of a game: a game whose value is 7 has its first player in the
    // first group of this pairing.
    TKQZRCntGroupPtInfo p;
    p.gpscrct_gpid_1 = 7;
    p.gpscrct_gpnm_1 = QString::fromUtf8(g1);
    p.gpscrct_gpbchnm_1 = QStringLiteral("North");
    p.gpscrct_gpnm_2 = QString::fromUtf8(g2);
    p.gpscrct_gpbchnm_2 = QStringLiteral("<i>South</i>");
    p.gpscrct_winner = winner;
    p.gpscrct_cntlist = std::move(games);
    return p;
}

TKQZRContestInfo customContest()
{
    TKQZRContestInfo c;
    // Without this flag get_CsmCntHtmlStr returns nothing, and the tests built on this record
    // would have no text to look at.
    c.zrcnt_IsCsmCnt = true;
    c.zrcnt_type = 13;
    c.zrcnt_chstype = 1;
    c.zrcnt_name = QStringLiteral("<s>Cup</s>");
    c.zrcnt_csm_ownusnick = QStringLiteral("<script>owner");
    c.zrcnt_allinfo = QStringLiteral("<iframe src=x> all");
    c.zrcnt_stginfo = QStringLiteral("stage <q>");
    return c;
}

TEST_F(WebMsgTest, OutsideTextsStayText)
{
    // The quote in the id matters as much as the tags in the nick, because an id may end up inside
    // an attribute, where a bare quote would close it.
    users.add(kqUser(QStringLiteral("u\"1"), QStringLiteral("<b onclick=x>Nick</b>")));
    const TKQGoUserInfo& bad = *users.findUser(QStringLiteral("u\"1"));
    TKQZRContestInfo cnt;
    cnt.zrcnt_bgdate = QStringLiteral("<script>");
    cnt.zrcnt_levelshow = QStringLiteral("<i>");
    const TKQZRContestInfo custom = customContest();
    // One line per builder. The checks after the loop use entries 0 and 2 by index, so new lines
    // belong at the end.
    const QString lines[] = {
        texts.get_ShowChatMsg_Hall(bad.user_id, QStringLiteral("<script>alert(1)</script> ///0012")),
        texts.get_ShowChatMsg_Group(bad.user_id, QStringLiteral("<img src=x onerror=alert(1)>")),
        TKQWebMsgUtil::get_CmInRmWebMsg(12, QStringLiteral("<script>alert(2)</script>")),
        TKQWebMsgUtil::get_NmMngSysWebMsg(QStringLiteral("<iframe src=x>")),
        TKQWebMsgUtil::getGrpHtmlStr_RkMnyMnger(QStringLiteral("<q>"), QStringLiteral("<i>n</i>")),
        TKQWebMsgUtil::get_CsmCntPlgInfo(QStringLiteral("c\")alert(3);(\""), QStringLiteral("<s>name</s>")),
        TKQChatTexts::get_GMApplyWebStr(&bad),
        TKQWebMsgUtil::getPsScrCntHtmlStr(cnt, {contestGame("<script>x", "<img src=x>", 1)}, {}, {}),
        TKQWebMsgUtil::getGrpScrCntHtml(cnt, {contestPair("<i>A", "<s>B", 2, {contestGame("<q>", "b", 2, 7)})}, {}),
        TKQWebMsgUtil::get_CsmCntHtmlStr(&custom),
    };
    for (const QString& line : lines) {
        SCOPED_TRACE(line.toStdString());
        // The forbidden pieces are chosen not to hit genuine markup: face pictures start with <img
        // src=" and a quote, so "<img src=x" does not match them. A harmless alert(1) may remain
        // as readable text, so just the form with the semicolon from the contest id is searched
        // for.
        for (const char* tag : {"<script", "<b onclick", "<img src=x", "<iframe", "<q>", "<i>", "<s>", "alert(3);"})
            EXPECT_FALSE(line.contains(QString::fromLatin1(tag)));
    }
    // The face of the chat text still shows, the room link still names its room.
    EXPECT_TRUE(lines[0].contains(faceTag()));
    // The room number is passed to the page as a quoted string; roomOfLink is the function that
    // turns such a text back into a number.
    EXPECT_TRUE(lines[2].contains(QStringLiteral("onclick=set_cmrm(\"12\")>")));
}

TEST_F(WebMsgTest, ChatLineSenderAndPresets)
{
    users.add(kqUser(QStringLiteral("p1"), QStringLiteral("Pro")));
    const QString line = texts.get_ShowChatMsg_Hall(QStringLiteral("p1"), QStringLiteral("hello"));
    EXPECT_TRUE(line.contains(QStringLiteral("Pro")));
    EXPECT_TRUE(line.contains(QStringLiteral("hello")));
    // The own user is found without the hall; an unknown sender gets a line without a nick.
    EXPECT_TRUE(texts.get_ShowChatMsg_Hall(QStringLiteral("me"), QStringLiteral("x")).contains(QStringLiteral("Me")));
    EXPECT_FALSE(texts.get_ShowChatMsg_Hall(QStringLiteral("ghost"), QStringLiteral("x")).isEmpty());
    // A request line without a known user is empty, unlike a chat line, which is still produced
    // for an unknown sender.
    EXPECT_TRUE(TKQChatTexts::get_GMApplyWebStr(nullptr).isEmpty());
    EXPECT_TRUE(texts.get_GMApplyWebStr(QStringLiteral("ghost")).isEmpty());

    struct Case
    {
        qint32 code;
        bool shown;
    };
    // The codes probe the edges: 20101 and 20806 have a phrase, while their neighbours 20100 and
    // 20807 have none, and neither has 20901 or a negative code.
    for (const Case c : {Case{20000, false}, Case{20100, false}, Case{20101, true}, Case{20806, true},
                         Case{20807, false}, Case{20901, false}, Case{-5, false}}) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(!TKQChatTexts::preMsg_TrsCmdToStr(c.code).isEmpty(), c.shown);
        // The integer argument selects the overload for preset phrases. A code without a phrase
        // must give no line at all, not a line with a sender and an empty text.
        EXPECT_EQ(!texts.get_ShowChatMsg_Hall(QStringLiteral("p1"), c.code).isEmpty(), c.shown);
        EXPECT_EQ(!TKQChatTexts::get_ShowChatMsg(c.code).isEmpty(), c.shown);
    }
    // A command is 20000 + group * 100 + phrase, so group 3 and phrase 4 give 20304, and the way
    // back reads CHAT_PRMSG[3][4].
    EXPECT_EQ(TKQChatTexts::preMsg_TrsToCmd(3, 4), 20304);
    EXPECT_EQ(TKQChatTexts::preMsg_TrsCmdToStr(20304), KQLang().CHAT_PRMSG[3][4]);
}

TEST_F(WebMsgTest, RegistrationNoticesHaveNoBlanksOfTheirValues)
{
    // The shipped wording puts a semicolon right after the contest's name.
    TKQShippedLangServices shipped;
    // Needs the real wording: the templates of langIni() have no text after a value, so a gap
    // behind the name could not show there.
    const QString s = TKQWebMsgUtil::getPtpDBScrCntHtmlStr("Go", "Double-score game", "1000", "copper");
    EXPECT_TRUE(s.contains(QStringLiteral("Double-score game</b>; the fee"))) << s.toStdString();
    EXPECT_FALSE(s.contains(QStringLiteral("&nbsp;"))) << s.toStdString();
}

TEST_F(WebMsgTest, ContestFeeNoticesGroupTheirAmounts)
{
    TKQShippedLangServices shipped;
    const QString notices[] = {
        TKQWebMsgUtil::getPtpScrCntHtmlStr("Go", "100000", "Copper", 0, 0),
        TKQWebMsgUtil::getPtpDBScrCntHtmlStr("Go", "Double-score game", "100000", "Copper"),
        TKQWebMsgUtil::getCancelScrCntHtmlStr("Go", "100000", "Copper"),
    };
    for (const QString& s : notices) {
        // The angle brackets demand that the amount fills its element alone; the next check makes
        // sure that the ungrouped form is not left anywhere else in the notice.
        EXPECT_TRUE(s.contains(QStringLiteral(">100,000<"))) << s.toStdString();
        EXPECT_FALSE(s.contains(QStringLiteral("100000"))) << s.toStdString();
    }
}

TEST_F(WebMsgTest, ValuesSetApartByTheirMarkupReadWithSingleSpaces)
{
    // The shipped wording beside values the markup already sets apart with no-break
    // spaces, read as the page shows it.
    TKQShippedLangServices shipped;
    // Reduces a line to the text a reader sees. Runs of spaces are not collapsed, so a doubled
    // space fails the comparison. The &gt; is decoded last, because a > decoded earlier could end
    // a tag match too soon.
    const auto shown = [](QString html) {
        html.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
        html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        return html.replace(QStringLiteral("&gt;"), QStringLiteral(">")).trimmed().toStdString();
    };
    // In the reward lines the second argument chooses the wording, 1 for the winner and 2 for the
    // other case. Diamonds of 0 drop both their text and the comma before it.
    const std::pair<QString, const char*> cases[] = {
        {TKQWebMsgUtil::get_CsmCntPlgInfo_Rgs(QStringLiteral("c-7"), QStringLiteral("Spring cup")),
         "The staged contest Spring cup takes registrations. Register"},
        {TKQWebMsgUtil::get_CsmCntPlgInfo(QStringLiteral("c-8"), QStringLiteral("Autumn cup")),
         "You play in the staged contest Autumn cup and its stage is under way. Go to the contest"},
        {TKQWebMsgUtil::getPtpScrCntHtmlStr_SDMNY(1, 2, 3, 4, 0, 10),
         "The system has placed 1 of 2 players and sent 3 of 4 invitations."},
        {TKQWebMsgUtil::get_NmGmRwdWebMsg(12, 1, 100, 5), "> You won the game and receive 100 copper , 5 diamonds"},
        {TKQWebMsgUtil::get_NmGmRwdWebMsg(12, 2, 100, 0), "> The game is over; you receive 100 copper"},
    };
    for (const auto& [line, text] : cases) {
        SCOPED_TRACE(line.toStdString());
        EXPECT_EQ(shown(line), text);
    }
}

TEST_F(WebMsgTest, TheHallTheGroupAndAGoRoomShowOneChatLine)
{
    TKQGoUserInfo alice = kqUser(QStringLiteral("alice"), QStringLiteral("Alice"));
    // Has to be set before add(), which stores a copy; a later change to alice would not reach the
    // chat texts.
    alice.user_level = 9;
    users.add(alice);
    const QString hall = texts.get_ShowChatMsg_Hall(QStringLiteral("alice"), QStringLiteral("hi"));
    // The hall line is the reference and the others are compared with it as whole strings, so any
    // difference in markup between the three places fails here.
    EXPECT_EQ(texts.get_ShowChatMsg_Group(QStringLiteral("alice"), QStringLiteral("hi")), hall);
    EXPECT_EQ(texts.get_ShowChatMsg_New(QStringLiteral("alice"), QStringLiteral("hi"), 0), hall);
    EXPECT_EQ(texts.get_ShowChatMsg_Group(QStringLiteral("alice"), 20101),
              texts.get_ShowChatMsg_Hall(QStringLiteral("alice"), 20101));
    // The sender's level in brackets stands in each.
    EXPECT_TRUE(hall.contains(TKQChatTexts::userLevelTag(alice, 0))) << hall.toStdString();
}

TEST_F(WebMsgTest, RegistrationLines)
{
    struct Case
    {
        qint32 rgscount, fullusct;
        const char* expect; // the template of the line, or "" for none
    };
    // No line for a count of zero or less, a partial line below the limit, the full line from the
    // limit on. The 11 of 10 checks that an overrun still reads as full and does not produce a
    // negative number of places.
    const Case cases[] = {{0, 10, ""},
                          {-1, 10, ""},
                          {3, 10, "ZRCNT_MSG_PSSCRREGCUNT"},
                          {10, 10, "ZRCNT_MSG_SCRREGUSFULL"},
                          {11, 10, "ZRCNT_MSG_SCRREGUSFULL"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rgscount);
        const QString s = TKQWebMsgUtil::getPtpScrCntHtmlStr(QStringLiteral("Go"), QStringLiteral("12345"),
                                                             QStringLiteral("gold"), c.rgscount, c.fullusct);
        EXPECT_TRUE(s.contains(QStringLiteral("CNTWSG_APPSCRCNTOK[")));
        EXPECT_TRUE(s.contains(QStringLiteral("12,345")));
        // Compares two truth values, so a key must be present exactly when it is the expected one;
        // with "" neither may appear.
        for (const char* key : {"ZRCNT_MSG_PSSCRREGCUNT", "ZRCNT_MSG_SCRREGUSFULL"})
            EXPECT_EQ(s.contains(QString::fromLatin1(key)), QString::fromLatin1(c.expect) == QLatin1String(key));
    }
    const QString partial = TKQWebMsgUtil::getPtpScrCntHtmlStr("Go", "1", "gold", 3, 10);
    EXPECT_TRUE(partial.contains(QStringLiteral(">3</font>")));
    // The places left: 10 - 3 = 7.
    EXPECT_TRUE(partial.contains(QStringLiteral(">7</font>")));

    // The count before the limit works differently here: 0 gives the full line, whereas
    // getPtpScrCntHtmlStr adds no line for 0. With 2 the partial line for groups appears.
    const QString full = TKQWebMsgUtil::getGrpScrCntAppOkHtml("Branch", "Go", "100", "gold",
                                                              {QStringLiteral("a"), QStringLiteral("b")}, 0, 8);
    EXPECT_TRUE(full.contains(QStringLiteral("ZRCNT_MSG_SCRREGUSFULL")));
    // One coloured element for each of the two names in the list.
    EXPECT_EQ(full.count(QStringLiteral("color:#000080")), 2);
    EXPECT_TRUE(TKQWebMsgUtil::getGrpScrCntAppOkHtml("B", "Go", "100", "gold", {}, 2, 8)
                    .contains(QStringLiteral("ZRCNT_MSG_GPSCRREGCUNT")));
}

TEST_F(WebMsgTest, ADonationsNoticeKeepsTheNoteAndTheFeeApart)
{
    struct Case
    {
        qint64 fee;
        bool feeShown;
    } cases[] = {{0, false}, {5000, true}};
    for (const Case& c : cases) {
        const QString s =
            TKQWebMsgUtil::getGrpHtmlStr_SdMnyToGrp("u1", "Ann", "copper", 10000000, "for the club", 10100000, c.fee);
        EXPECT_TRUE(s.contains(QStringLiteral("10,000,000"))) << c.fee;
        EXPECT_TRUE(s.contains(QStringLiteral("for the club</b></font>"))) << c.fee;
        // Holds for both cases: the fee text may not follow the closing tag of the note directly.
        EXPECT_EQ(s.contains(QStringLiteral("</font>MNY_COMMSIN")), false) << "the fee runs into the note";
        // With a fee of 5000 the text stands in its own round bracket, grouped as 5,000. With 0
        // the bracket is left out, and the next check makes sure that the key is gone as well.
        EXPECT_EQ(s.contains(QStringLiteral(" ( MNY_COMMSIN[5,000")), c.feeShown) << c.fee;
        EXPECT_EQ(s.contains(QStringLiteral("MNY_COMMSIN")), c.feeShown) << c.fee;
    }
}

TEST_F(WebMsgTest, RewardsAndWins)
{
    EXPECT_TRUE(TKQWebMsgUtil::get_NmGmRwdWebMsg(1, 1, 0, 0).isEmpty());
    // Negative amounts count as nothing received, the same as zero.
    EXPECT_TRUE(TKQWebMsgUtil::get_NmGmRwdWebMsg(1, 1, -3, -1).isEmpty());
    const QString both = TKQWebMsgUtil::get_NmGmRwdWebMsg(1, 1, 1500, 2);
    EXPECT_TRUE(both.contains(QStringLiteral("ZRGMMSG_GMWINRWD[")));
    EXPECT_TRUE(both.contains(QStringLiteral("SMAIL_RWD_COP[1,500|")));
    // The "]" closes the copper template, so this pins the comma between the two rewards and 2 as
    // the first value of the diamond template.
    EXPECT_TRUE(both.contains(QStringLiteral("] , SMAIL_RWD_DMD[2|")));
    const QString copper = TKQWebMsgUtil::get_NmGmRwdWebMsg(1, 2, 5, 0);
    EXPECT_TRUE(copper.contains(QStringLiteral("ZRGMMSG_GMOTHRWD[")));
    EXPECT_FALSE(copper.contains(QStringLiteral(" , ")));

    TKQZRContestInfo cnt;
    cnt.zrcnt_bgdate = QStringLiteral("2026-12-01");
    cnt.zrcnt_Period = 7;
    struct Case
    {
        const char* money;
        qint32 diamonds;
        const char* key;
    };
    // The money arrives as text and decides first: above zero it picks the wording with or without
    // diamonds, and zero with diamonds picks the one for diamonds alone. A text that is no number,
    // or a negative one, falls to the _2 template.
    const Case cases[] = {{"1200", 3, "ZRGM_GRPSRCTWIN_DMDCP["},
                          {"1200", 0, "ZRGM_GRPSRCTWIN["},
                          {"0", 3, "ZRGM_GRPSRCTWIN_ODMD["},
                          {"abc", 0, "ZRGM_GRPSRCTWIN_DMDCP_2["},
                          {"-5", 0, "ZRGM_GRPSRCTWIN_DMDCP_2["}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.money);
        const QString s =
            TKQWebMsgUtil::getGrpScrCntWinHtml(cnt, "Branch", "1", QString::fromLatin1(c.money), "gold", c.diamonds);
        EXPECT_TRUE(s.contains(QString::fromLatin1(c.key))) << s.toStdString();
        // The date and the period must lead the contest heading whichever reward wording was
        // chosen.
        EXPECT_TRUE(s.contains(QStringLiteral("CNTWSG_GRPCTST[2026-12-01|7|")));
    }
}

TEST_F(WebMsgTest, ContestTables)
{
    TKQZRContestInfo cnt;
    cnt.zrcnt_bgdate = QStringLiteral("2026-12-01");
    cnt.zrcnt_Period = 7;
    cnt.zrcnt_chstypeshow = QStringLiteral("Go");
    cnt.zrcnt_levelshow = QStringLiteral("Dan");
    const QString rule = QStringLiteral("<td colspan=5><hr width=\"86%\"></td>");
    // a stage shows only when it and every stage before it have games
    struct Stages
    {
        int n1, n2, n3;
        bool shown[3];
    };
    // In {1, 0, 2} the empty second stage hides the third although it has two games, and in {0, 3,
    // 3} nothing shows.
    const Stages stages[] = {{0, 0, 0, {false, false, false}},
                             {1, 0, 2, {true, false, false}},
                             {2, 1, 0, {true, true, false}},
                             {1, 1, 1, {true, true, true}},
                             {0, 3, 3, {false, false, false}}};
    const auto games = [](int n) { return QList<TKQZRGameInfo>(n, contestGame("Ann", "Bob", 1)); };
    for (const Stages& c : stages) {
        const QString t = TKQWebMsgUtil::getPsScrCntHtmlStr(cnt, games(c.n1), games(c.n2), games(c.n3));
        SCOPED_TRACE(::testing::Message() << c.n1 << c.n2 << c.n3);
        int rows = 0;
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(t.contains(QStringLiteral("ZRGM_CNTSTAGE_%1[").arg(k + 1)), c.shown[k]);
            // Counts the rows of shown stages alone: {1, 0, 2} expects 1 row and not 3, so games
            // of a hidden stage may not leak into the table.
            rows += c.shown[k] ? (k == 0 ? c.n1 : k == 1 ? c.n2 : c.n3) : 0;
        }
        EXPECT_EQ(t.count(QStringLiteral("<td>Ann</td><td>1510</td><td>Bob</td><td>1490</td>")), rows);
        EXPECT_TRUE(t.startsWith(QStringLiteral("<br><div")));
        // The font opened before the template is closed inside its third value, so the heading is
        // well formed only while that value comes after the date and the period.
        EXPECT_TRUE(t.contains(QStringLiteral("<td colspan=5><b>【&nbsp;<font style=\"font-size:1.1em;color:#005AB5\">"
                                              "CNTWSG_PSCTST[2026-12-01|&nbsp;7&nbsp;|</font>】&nbsp;&nbsp;【&nbsp;"
                                              "<font style=\"font-size:1.1em;color:#AA0000\">Go</font>&nbsp;】|")));
        EXPECT_TRUE(t.endsWith(rule + QStringLiteral("</tr></table></span></div>")));
    }
    // the result cell of each kind of game end
    struct Result
    {
        qint32 winner;
        const char* cell;
    };
    // 1 and 2 print the winner's nick, 3 and 4 a fixed text, and anything else leaves the cell
    // empty.
    const Result results[] = {{1, "Ann"}, {2, "Bob"}, {3, "VRGM_RESTSTDOFF["}, {4, "VRGM_RESTNOUSE["},
                              {-1, ""},   {9, ""}};
    for (const Result& r : results) {
        const QString t = TKQWebMsgUtil::getPsScrCntHtmlStr(cnt, {contestGame("Ann", "Bob", r.winner)}, {}, {});
        EXPECT_TRUE(t.contains(QStringLiteral("<td><font style=\"font-size:1.1em;color:#CE0005\"><b>") +
                               QString::fromLatin1(r.cell)))
            << r.winner;
        // An empty expected text makes the check above pass for every cell content, so the empty
        // cell has to be matched with its closing tags.
        if (!*r.cell) {
            EXPECT_TRUE(t.contains(QStringLiteral("<b></b></font></td></tr>"))) << r.winner;
        }
    }

    // Group contests: the player of the pairing's first group comes first; rules
    // stand between pairings, not after the last.
    const QList<TKQZRCntGroupPtInfo> pairs = {
        contestPair("Reds", "Blues", 2, {contestGame("Ann", "Bob", 2, 9), contestGame("Cid", "Dan", 1, 7)}),
        contestPair("Greens", "Whites", 1)};
    const QString g = TKQWebMsgUtil::getGrpScrCntHtml(cnt, pairs, {});
    // This game carries group 9 while the pairing's first group is 7, so the players change
    // places, and each score must move with its nick. The next game carries 7 and keeps its order.
    EXPECT_TRUE(g.contains(QStringLiteral("<td>Bob</td><td>1490</td><td>Ann</td><td>1510</td>")));
    EXPECT_TRUE(g.contains(QStringLiteral("<td>Cid</td><td>1510</td><td>Dan</td><td>1490</td>")));
    // The winner's number picks the group name: 2 gives Blues in the first pairing, 1 gives Greens
    // in the second.
    EXPECT_TRUE(g.contains(QStringLiteral("ZRGM_WINNAME_CNT[Blues|")));
    EXPECT_TRUE(g.contains(QStringLiteral("ZRGM_WINNAME_CNT[Greens|")));
    EXPECT_TRUE(g.contains(QStringLiteral("Reds【&nbsp;North&nbsp】")));
    EXPECT_EQ(g.count(QStringLiteral("CAP_USNICK[")), 2); // the column heads of the one pairing with games
    EXPECT_EQ(g.count(rule), 4);                          // stage rules, one between the pairings, the close
    EXPECT_FALSE(g.contains(QStringLiteral("ZRGM_CNTSTAGE_2[")));
    EXPECT_TRUE(g.contains(QStringLiteral("<font style=\"font-size:1.1em;color:#AA0000\">CNTWSG_GRPCTST[")));
    // stage 2 only after stage 1
    EXPECT_FALSE(TKQWebMsgUtil::getGrpScrCntHtml(cnt, {}, pairs).contains(QStringLiteral("ZRGM_CNTSTAGE_")));
    EXPECT_TRUE(TKQWebMsgUtil::getGrpScrCntHtml(cnt, pairs, pairs).contains(QStringLiteral("ZRGM_CNTSTAGE_2[")));
}

TEST_F(WebMsgTest, CustomContestSummary)
{
    const TKQGOLangDic& l = KQLang();
    // Types 11 to 16 have a name; 10 and 17 test the values just outside.
    for (qint32 type = 10; type <= 17; ++type) {
        const QString name = TKQZRContestTexts::csmContestType(type, l);
        EXPECT_EQ(name.isEmpty(), type < 11 || type > 16) << type;
    }
    EXPECT_TRUE(TKQZRContestTexts::csmContestType(16, l).startsWith(QStringLiteral("ZRCSMCT_TP_PSPLG_N[")));

    EXPECT_TRUE(TKQWebMsgUtil::get_CsmCntHtmlStr(nullptr).isEmpty());
    TKQZRContestInfo c = customContest();
    // A null pointer and a contest that is not custom are both answered with an empty text, so
    // callers get no half-filled summary.
    c.zrcnt_IsCsmCnt = false;
    EXPECT_TRUE(TKQWebMsgUtil::get_CsmCntHtmlStr(&c).isEmpty());
    const QString thin = QStringLiteral("<hr width=\"76%\" noshade");
    struct Case
    {
        const char* stage;
        int thinRules;
    };
    // A stage text brings a second thin rule with it. A single character is treated like an empty
    // text, so "x" leaves one rule.
    for (const Case& k : {Case{"stage two", 2}, Case{"x", 1}, Case{"", 1}}) {
        TKQZRContestInfo s = customContest();
        s.zrcnt_stginfo = QString::fromLatin1(k.stage);
        const QString html = TKQWebMsgUtil::get_CsmCntHtmlStr(&s);
        EXPECT_EQ(html.count(thin), k.thinRules) << k.stage;
        EXPECT_TRUE(html.contains(QStringLiteral("ZRCSMCT_TP_GRPDSDT_N[")));
        EXPECT_TRUE(
            html.contains(QStringLiteral("【&nbsp;") + TKQWebMsgUtil::chessTypeName(1) + QStringLiteral("&nbsp;】")));
        EXPECT_TRUE(html.contains(QStringLiteral("ZRCSMCT_OWNUSER[")));
        // The nick must still be readable in escaped form; finding no tag would also be true if
        // the nick had been dropped.
        EXPECT_TRUE(html.contains(QStringLiteral("&lt;script&gt;owner")));
    }
}

TEST_F(WebMsgTest, MemoTexts)
{
    // White space alone counts as no memo. In a real memo, single spaces stay and a line break
    // becomes <br>.
    EXPECT_TRUE(TKQWebMsgUtil::getMemoStrToHtmlStr(QStringLiteral("  \n ")).isEmpty());
    EXPECT_EQ(TKQWebMsgUtil::getMemoStrToHtmlStr(QStringLiteral("a b\nc")), QStringLiteral("a b<br>c"));
    TKQZRContestInfo league;
    league.zrcnt_info = QStringLiteral("League");
    TKQZRContestInfo sub1, sub2;
    sub1.zrcnt_levelshow = QStringLiteral("A");
    sub1.zrcnt_allinfo = QStringLiteral("note");
    sub2.zrcnt_levelshow = QStringLiteral("B");
    const QString s = TKQWebMsgUtil::getJSCntHtmlStr(league, {sub1, sub2});
    EXPECT_TRUE(s.contains(QStringLiteral("League")));
    EXPECT_TRUE(s.contains(QStringLiteral("A&nbsp;&nbsp;】")));
    // sub2 has no zrcnt_allinfo, so its heading is left out together with the missing note.
    EXPECT_FALSE(s.contains(QStringLiteral("B&nbsp;&nbsp;】")));
}

QVariant runJs(TKQWebPane& pane, const QString& js)
{
    return kqRunJs(pane, js);
}

TEST(WebBSUtilTest, RoomLinkValues)
{
    struct Case
    {
        const char* value;
        bool ok;
        qint32 rmid;
    };
    // The whole text must be a decimal number that fits 32 bits: trailing letters, inner spaces,
    // hex and 99999999999 are refused, while a negative number is accepted.
    for (const Case& c : {Case{"12", true, 12}, Case{"-3", true, -3}, Case{"", false, 0}, Case{"12a", false, 0},
                          Case{"1 2", false, 0}, Case{"0x1f", false, 0}, Case{"99999999999", false, 0}}) {
        qint32 rmid = 0;
        SCOPED_TRACE(c.value);
        EXPECT_EQ(TKQWebBSUtil::roomOfLink(QString::fromLatin1(c.value), rmid), c.ok);
        // After a refusal the output value is not checked, so callers should rely on the returned
        // flag.
        if (c.ok) {
            EXPECT_EQ(rmid, c.rmid);
        }
    }
}

TEST_F(WebMsgTest, PaneEntersLinkedRoomAndShowsFaces)
{
    QWidget owner;
    // The pane belongs to owner, which deletes it. The util is created later on the stack, so it
    // goes first, while its pane still exists.
    auto* pane = new TKQWebPane(&owner);
    pane->resize(400, 300);
    owner.show();
    pane->start();
    QSignalSpy loaded(pane, &TKQWebPane::loadFinished);
    TKQWebBSUtil util(&owner, pane);
    ASSERT_TRUE(loaded.wait(20000));
    // A loaded page and a ready bridge are two separate conditions, and both are awaited before
    // messages are added.
    KQ_WAIT_TRUE(pane->bridgeReady(), 20000);
    // Starts at a value other than 57, so the wait further down can end only after the click has
    // come back through the hook.
    qint32 entered = 0;
    util.add_CmimHook([&](qint32 rmid) { entered = rmid; });

    // The empty message must add no link, or the count of exactly 1 below would be wrong.
    util.add_WebShowMsg(QString()); // nothing at all
    util.add_WebShowMsg(TKQWebMsgUtil::get_CmInRmWebMsg(57, QStringLiteral("Room 57 ///0012")));
    KQ_WAIT_EQ(runJs(*pane, "document.querySelectorAll('a.cirmcol').length").toInt(), 1, 10000);
    // Clicks the real link in the page, so the route from its onclick handler to the C++ hook is
    // covered. The answer comes through the event loop, hence the polling.
    runJs(*pane, "document.querySelector('a.cirmcol').click()");
    KQ_WAIT_EQ(entered, 57, 10000);
    // The face picture of the program folder loads in the pane.
    KQ_WAIT_TRUE(runJs(*pane, "document.images.length ? document.images[0].naturalWidth : 0").toInt() == 16, 10000);

    // Clearing must also take effect in the page itself, so the links are counted there again
    // until none is left.
    util.clr_AllWBInfo();
    KQ_WAIT_EQ(runJs(*pane, "document.querySelectorAll('a.cirmcol').length").toInt(), 0, 20000);
    EXPECT_EQ(util.menu()->actions().size(), 7);
}

} // namespace
