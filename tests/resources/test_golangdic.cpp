/*
 * Builds the client's text dictionary from small ini texts, from a temporary folder and from the
 * shipped assets/lang.ini, and compares what it yields with the words expected. A text can be
 * reached as a member, by its position or by its key, and the tests check that these ways agree.
 * The record-type tables are derived from several keys at once, so their sizes, codes and captions
 * are checked apart. The tests named Shipped judge the asset's own wording, so an edit to that
 * file can fail them with no change to code. They share no changing state and need no order.
 */
#include "resources/CKQGOLangDic.h"

#include "platform/CKQIniFile.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Two head strings for each of the three games, all six different. A head in front of a type code
// makes a lookup key: GR and 10203 give GR10203. The text ends inside [KQREC], so lines put after
// it belong to that section, and it opens with its own section line, so it can follow other
// sections.
const QString kHeads = "[KQREC]\nKQGO_RECSL_KEY=GR\nKQGO_QPUNSL_KEY=GQ\nKQCC_RECSL_KEY=CR\n"
                       "KQCC_QPUNSL_KEY=CQ\nKQIC_RECSL_KEY=IR\nKQIC_QPUNSL_KEY=IQ\n";

// Parses the text as ini content without a file.
std::unique_ptr<TKQGOLangDic> fromText(const QString& text)
{
    // The ini object is a temporary that ends with this statement, so the dictionary must have
    // taken what it needs from it by the time it is constructed.
    return std::make_unique<TKQGOLangDic>(TKQIniFile::fromText(text));
}

// Two keys differ from the members they fill: the key has no closing 2, the member has one.
TEST(LangDic, ReadsNamedMembersAndRenamedKeys)
{
    auto dic = fromText("[APP]\nAPP_TITLE=Title\nAPP_LV=3\n[CAPTION]\nCAP_OK=OK\n"
                        "[USGROUP]\nUSGP_ERR_USSCORENOTINGPLEV=low score\n"
                        "[ERRORMSG]\nERR_NETMSG=net\n[MSG]\nMSG_ERR_FNTET=File %1% bad, %1%\n");
    EXPECT_EQ(dic->APP_TITLE, "Title");
    EXPECT_EQ(dic->APP_LV, "3");
    EXPECT_EQ(dic->CAP_OK, "OK");
    EXPECT_EQ(dic->USGP_ERR_USSCORENOTINGPLEV2, "low score");
    EXPECT_EQ(dic->ERR_NETMSG2, "net");
    EXPECT_EQ(dic->MSG_ERR_FNTET, "File %1% bad, %1%"); // markers kept as they stand
    // A key the ini lacks leaves its member empty.
    EXPECT_TRUE(dic->APP_CAP.isEmpty());
    EXPECT_FALSE(dic->lang_res);
}

// A position comes from the dictionary's own order, not from the ini's. ERR_CSCT_17024 stands
// before ERR_SERVERLIST in this text and still has the higher position, 2630 against 2548.
TEST(LangDic, PositionsFollowMemberOrder)
{
    // [CAPTION] and [ERRORMSG] each open twice here, so keys below a repeated section line must be
    // read as well as those below the first.
    auto dic = fromText("[APP]\nAPP_TITLE=t\nAPP_LV=lv\n[CAPTION]\nCAP_SGFID=first caption\n"
                        "[CHAT]\nCHAT_1_0=g1\nCHAT_8_6=last\n[ERRORMSG]\nERR_CSCT_17024=last text\n"
                        "[USGROUP]\nUSGP_ERR_USSCORENOTINGPLEV=p1492\n[ERRORMSG]\nERR_SERVERLIST=servers\n"
                        "[MSG]\nMSG_ERR_FNTET=p2509\n[CAPTION]\nCAP_SYSWORDCIVILITYPLS=civil\n" +
                        kHeads);
    // The chat texts fill 8 rows of 7 from position 2: CHAT_r_c stands at 2 + 7 * (r - 1) + c, so
    // CHAT_1_0 is 2 and CHAT_8_6 is 2 + 49 + 6 = 57.
    EXPECT_EQ(dic->get_TextByPos(2), "g1");
    EXPECT_EQ(dic->get_TextByPos(57), "last");
    EXPECT_EQ(dic->get_TextByPos(200), "t");
    EXPECT_EQ(dic->get_TextByPos(202), "lv");
    // The six heads lie together from 203 in the order of kHeads, so the sixth is at 203 + 5 =
    // 208.
    EXPECT_EQ(dic->get_TextByPos(203), "GR");
    EXPECT_EQ(dic->get_TextByPos(208), "IQ");
    EXPECT_EQ(dic->get_TextByPos(209), "first caption");
    EXPECT_EQ(dic->get_TextByPos(430), "civil");
    EXPECT_EQ(dic->get_TextByPos(1492), "p1492");
    EXPECT_EQ(dic->get_TextByPos(2509), "p2509");
    EXPECT_EQ(dic->get_TextByPos(2548), "servers");
    EXPECT_EQ(dic->get_TextByPos(2630), "last text");
    // The texts added later follow the older ones, in English without their keys.
    EXPECT_EQ(dic->get_TextByPos(2647), "The record is too short.");
    EXPECT_EQ(dic->get_TextByPos(2667), "(cannot be read: %1%)");
    EXPECT_TRUE(dic->get_TextByPos(2668).startsWith("The settings file %1% is larger"));
    EXPECT_TRUE(dic->get_TextByPos(2670).startsWith("Start stage lets the players of the current stage"));
    EXPECT_EQ(dic->get_TextByPos(KQ_LANG_TEXT_COUNT + 198), "The contest %1% is over.");
    EXPECT_EQ(dic->get_TextByPos(KQ_LANG_TEXT_COUNT + 199), "The contest %1% is over: %2%.");
    EXPECT_EQ(dic->get_TextByPos(KQ_LANG_TEXT_COUNT + 200),
              "The file is larger than %1% MiB; no game record is that large.");
    // A text added at the end moves this limit: this check and the + 206 in the loop below, the
    // first position past the end, have to move with it.
    EXPECT_EQ(dic->get_TextByPos(KQ_LANG_TEXT_COUNT + 205),
              "The record holds a property name that is not made of letters: %1%")
        << "the last text";
    // Positions just outside the filled ranges, in the gaps between them, past the end and below
    // zero give an empty text.
    for (int pos : {0, 1, 58, 199, 2631, KQ_LANG_TEXT_COUNT + 206, -5})
        EXPECT_TRUE(dic->get_TextByPos(pos).isEmpty()) << pos;
    // Key lookup ignores case. A renamed text is found under its ini key and under its member
    // name.
    EXPECT_EQ(dic->get_TextByKey("err_serverlist"), "servers");
    EXPECT_EQ(dic->get_TextByKey("USGP_ERR_USSCORENOTINGPLEV"), "p1492");
    EXPECT_EQ(dic->get_TextByKey("USGP_ERR_USSCORENOTINGPLEV2"), "p1492");
    EXPECT_TRUE(dic->get_TextByKey("NO_SUCH_KEY").isEmpty());
}

// With heads but no level or sub-type names the tables still get their full shape, so code that
// indexes them needs no test for missing rows.
TEST(LangDic, RecordTypesWithoutCaptions)
{
    auto dic = fromText(kHeads);
    ASSERT_EQ(dic->GORCUN_TPTEXTLIST.size(), 7);
    ASSERT_EQ(dic->CCRCUN_TPTEXTLIST.size(), 5);
    ASSERT_EQ(dic->ICRCUN_TPTEXTLIST.size(), 5);
    for (const auto* lists : {&dic->GORCUN_TPTEXTLIST, &dic->CCRCUN_TPTEXTLIST, &dic->ICRCUN_TPTEXTLIST})
        for (const QStringList& l : *lists) {
            // Entry 0 of a row is the level's name and entries 1 to 8 are the sub-types, hence 9.
            EXPECT_EQ(l.size(), 9);
            for (const QString& s : l)
                EXPECT_TRUE(s.isEmpty());
        }
    // One caption for each head, sub-type and level: 2 * 8 * 7 = 112 for Go and 2 * 8 * 5 = 80 for
    // Chinese chess. A caption is level, hyphen, sub-type, so two empty names leave the bare "-".
    EXPECT_EQ(dic->GORCUN_TPCAP.size(), 2 * 8 * 7);
    EXPECT_EQ(dic->CCRCUN_TPCAP.size(), 2 * 8 * 5);
    for (const QString& c : dic->GORCUN_TPCAP)
        EXPECT_EQ(c, "-");
}

// A code is 10000, 20000 or 30000 for the game, plus 100 times the level's row, plus the sub-type.
// Rows count from 0 but the ini keys from 1, so KQGO_RECLV_3 is row 2, and with sub-type 3 the
// code is 10000 + 200 + 3 = 10203.
TEST(LangDic, RecordTypeCodesAndCaptions)
{
    auto dic = fromText(kHeads + "KQGO_RECLV_3=Pro\nKQGO_RECSD_3=Title match\nKQCC_RECLV_1=Club\n"
                                 "KQCC_RECSD_8=Other\nKQIC_RECLV_5=Top\nKQIC_RECSD_1=Blitz\n");
    EXPECT_EQ(dic->GORCUN_TPKEYLIST[2][3], 10203);
    EXPECT_EQ(dic->GORCUN_TPKEYLIST[6][8], 10608);
    EXPECT_EQ(dic->CCRCUN_TPKEYLIST[0][1], 20001);
    EXPECT_EQ(dic->ICRCUN_TPKEYLIST[4][8], 30408);
    EXPECT_EQ(dic->get_RecUNTypeCaption("GR10203"), "Pro-Title match");
    EXPECT_EQ(dic->get_RecUNTypeCaption("GQ10203"), "Pro-Title match");
    EXPECT_EQ(dic->get_CCRecUNTypeCaption("CR20008"), "Club-Other");
    EXPECT_EQ(dic->get_ICRecUNTypeCaption("IQ30401"), "Top-Blitz");
    EXPECT_EQ(dic->GORCUN_TPTEXTLIST[2][0], "Pro");
    EXPECT_EQ(dic->GORCUN_TPTEXTLIST[0][3], "Title match"); // same sub-types for every level
    // Codes of no level, or of another game, have no caption.
    for (const char* key : {"GR10209", "GR10703", "GR20001", "GR", "10203", "CR20008"})
        EXPECT_TRUE(dic->get_RecUNTypeCaption(key).isEmpty()) << key;
    // Head and code must both fit the game. In the list above, 10209 has a sub-type past 8, 10703
    // a row past 6, and a bare 10203 has no head although this ini sets one.
    EXPECT_TRUE(dic->get_CCRecUNTypeCaption("CR10203").isEmpty());
}

// Without head keys both heads are empty, so the two passes over the codes make the same lookup
// keys. The second pass must add nothing: 8 * 7 = 56 captions, not 112, and the bare code is the
// key.
TEST(LangDic, EqualHeadStringsKeepTheFirstCaption)
{
    auto dic = fromText("[KQREC]\nKQGO_RECLV_1=A\nKQGO_RECSD_1=x\n");
    EXPECT_EQ(dic->GORCUN_TPCAP.size(), 8 * 7); // each code once
    EXPECT_EQ(dic->get_RecUNTypeCaption("10001"), "A-x");
}

TEST(LangDic, ReadsFileFromFolderAndDeletesIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("lang.ini");
    {
        // The inner block ends the QFile, which flushes and closes it, before the dictionary opens
        // the same path.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A UTF-8 byte-order mark and CR LF line ends, neither of which may reach a section name
        // or a text. A hex escape runs on while hex digits follow; the "[" and the blank after the
        // escapes end them here.
        f.write("\xEF\xBB\xBF[APP]\r\nAPP_TITLE=\xE5\x9B\xB4\xE6\xA3\x8B Go\r\n");
    }
    // Reading consumes the file, so a second dictionary made over this folder would find no texts
    // in it.
    TKQGOLangDic dic(dir.path() + "/");
    EXPECT_EQ(dic.APP_TITLE, QString::fromUtf8("围棋 Go"));
    EXPECT_FALSE(QFile::exists(path));
}

TEST(LangDic, MissingFileGivesEmptyTexts)
{
    QTemporaryDir dir;
    TKQGOLangDic dic(dir.path());
    EXPECT_TRUE(dic.APP_TITLE.isEmpty());
    EXPECT_TRUE(dic.ERR_CSCT_17024.isEmpty());
    // The highest chat cell, to show that the whole table exists without a file.
    EXPECT_TRUE(dic.CHAT_PRMSG[8][6].isEmpty());
    EXPECT_EQ(dic.GORCUN_TPTEXTLIST.size(), 7);
}

// Texts added after language files were shipped read in English where a file lacks
// their key or leaves it empty, and as the file says where it holds them; every other
// text stays empty without its key.
TEST(LangDic, LaterTextsFallBackToEnglish)
{
    struct Case
    {
        const char* what;
        QString ini;
        // A pointer to member lets one loop read a different text for each case.
        QString TKQGOLangDic::*member;
        QString expected;
    };
    const Case cases[] = {
        {"missing key", "[ERRORMSG]\nERR_NETMSG=net\n", &TKQGOLangDic::ERR_SGF_TOOSHORT, "The record is too short."},
        {"empty key", "[ERRORMSG]\nERR_SGF_TOOSHORT=\n", &TKQGOLangDic::ERR_SGF_TOOSHORT, "The record is too short."},
        {"markers kept", "", &TKQGOLangDic::ERR_SGF_CANTREAD, "Cannot read %1%: %2%"},
        {"caption section", "", &TKQGOLangDic::CAP_SDVOLUME, "Vol"},
        {"own text", "[ERRORMSG]\nERR_SGF_TOOSHORT=Zu kurz.\n", &TKQGOLangDic::ERR_SGF_TOOSHORT, "Zu kurz."},
        {"own text of the later section", "[CAPTION]\nMSG_NOTAVAILABLE=Nicht da.\n", &TKQGOLangDic::MSG_NOTAVAILABLE,
         "Nicht da."},
        {"older text stays empty", "", &TKQGOLangDic::ERR_CSCT_17024, QString()},
    };
    for (const Case& c : cases) {
        auto dic = fromText(c.ini);
        // An empty value counts as no value, so ERR_SGF_TOOSHORT= yields the English text just as
        // a missing line does.
        EXPECT_EQ((*dic).*c.member, c.expected) << c.what;
    }
    QTemporaryDir dir;
    // The folder constructor without a file must give the same fallbacks, by member and by key.
    TKQGOLangDic noFile(dir.path());
    EXPECT_EQ(noFile.ERR_KEYRING_NOBUS, "this desktop session has no keyring (no session bus)");
    EXPECT_EQ(noFile.get_TextByKey("CAP_SGF_UNREADABLE"), "(cannot be read: %1%)");
}

// The shipped "lang.ini" holds every key the dictionary reads, none of them empty,
// and no template holds a broken marker (a "%1" without its closing "%").
TEST(LangDic, ShippedLangIniIsComplete)
{
    const TKQIniFile ini(QStringLiteral(KQ_SOURCE_DIR "/assets/lang.ini"));
    // A file that is not there reads as an ini without sections; stopping here gives that reason
    // instead of a long list of missing keys.
    ASSERT_FALSE(ini.ReadSections().isEmpty()) << "assets/lang.ini is missing";
    QStringList missing;
    // Blanks alone count as empty, since the value is trimmed first.
    for (const auto& [section, key] : TKQGOLangDic::all_Keys())
        if (ini.ReadString(section, key, QString()).trimmed().isEmpty())
            missing << section + "/" + key;
    EXPECT_TRUE(missing.isEmpty()) << missing.size() << " missing, e.g. "
                                   << missing.mid(0, 20).join(", ").toStdString();
    // Finds %1 or %S1 with no % right after the digit. "%1 of %2%" is caught at its first marker,
    // while "%1%%2%" passes.
    const QRegularExpression badMarker(QStringLiteral("%S?[1-9](?!%)"));
    TKQGOLangDic dic(ini);
    QStringList bad;
    // The scan covers the block of older texts, from the first one after the chat texts to
    // ERR_CSCT_17024 at 2630.
    for (int pos = 200; pos <= 2630; ++pos)
        if (badMarker.match(dic.get_TextByPos(pos)).hasMatch())
            bad << dic.get_TextByPos(pos);
    EXPECT_TRUE(bad.isEmpty()) << bad.join(" | ").toStdString();
    EXPECT_NE(dic.APP_LV, "1");
    EXPECT_NE(dic.APP_LV, "2");
    // Equal heads within a game would let its two kinds of record share their captions, as the
    // test with equal heads shows.
    EXPECT_NE(dic.HDSTR_KQGOREC, dic.HDSTR_KQGOQPUN);
    EXPECT_NE(dic.HDSTR_KQCCREC, dic.HDSTR_KQCCQPUN);
    EXPECT_NE(dic.HDSTR_KQICREC, dic.HDSTR_KQICQPUN);
}

// Texts whose words must match where they stand: the record dialogs' file filter (of Go,
// Chinese chess and chess alike) names records of no one game, and the texts of failures
// name what happened.
TEST(LangDic, ShippedTextsSayWhatTheyAreFor)
{
    const TKQGOLangDic dic(TKQIniFile(QStringLiteral(KQ_SOURCE_DIR "/assets/lang.ini")));
    EXPECT_TRUE(dic.MSG_SGFFILE.contains(QStringLiteral("records"))) << dic.MSG_SGFFILE.toStdString();
    // "Go" is matched with its capital, so the letters "go" inside another word do not count;
    // "chess" is refused in either case.
    EXPECT_FALSE(dic.MSG_SGFFILE.contains(QStringLiteral("Go"))) << dic.MSG_SGFFILE.toStdString();
    EXPECT_FALSE(dic.MSG_SGFFILE.contains(QStringLiteral("chess"), Qt::CaseInsensitive))
        << dic.MSG_SGFFILE.toStdString();
    EXPECT_TRUE(dic.ERR_CONNECTFAIL.contains(QStringLiteral("%1%")) &&
                dic.ERR_CONNECTFAIL.contains(QStringLiteral("%2%")));
    EXPECT_TRUE(dic.ERR_NETMSG2.contains(QStringLiteral("%1%")));
    EXPECT_TRUE(dic.ERR_GMCUTOFF.startsWith(QStringLiteral("Unfinished")));
}

// Texts as they reach the players: the box shown to both sides when counting begins asks
// nobody to wait; the re-game questions come from the server, so they say what is offered,
// not that the opponent asks; the stored game records hold friendly games too; the chat
// right told on entering a room; texts shown on their own begin a sentence.
TEST(LangDic, ShippedTextsSayWhatHappened)
{
    const TKQGOLangDic dic(TKQIniFile(QStringLiteral(KQ_SOURCE_DIR "/assets/lang.ini")));
    EXPECT_FALSE(dic.MSG_APPLYCALC.contains(QStringLiteral("wait"), Qt::CaseInsensitive))
        << dic.MSG_APPLYCALC.toStdString();
    EXPECT_FALSE(dic.MSG_APPLYCALC.contains(QStringLiteral("requested"), Qt::CaseInsensitive))
        << dic.MSG_APPLYCALC.toStdString();
    for (const QString* t : {&dic.MSG_REGM_BWTRS, &dic.MSG_REGM_BWSAME, &dic.MSG_REGM_OTHERYD, &dic.MSG_REGM_SELFYD,
                             &dic.MSG_REGM_COLGMTPCG}) {
        EXPECT_FALSE(t->contains(QStringLiteral("asks"))) << t->toStdString();
        EXPECT_TRUE(t->endsWith(QLatin1Char('?'))) << t->toStdString();
    }
    EXPECT_FALSE(dic.QP_ZRGMQP.contains(QStringLiteral("Contest"), Qt::CaseInsensitive)) << dic.QP_ZRGMQP.toStdString();
    // The contest's guess is for the first move, not for the winner.
    for (const QString* t : {&dic.ZRGM_GSMSG_GOF, &dic.ZRGM_GSMSG_GOS, &dic.ZRGM_GSMSG_CCF, &dic.ZRGM_GSMSG_CCS,
                             &dic.ZRGM_GSMSG_ICF, &dic.ZRGM_GSMSG_ICS}) {
        EXPECT_FALSE(t->contains(QStringLiteral("wins"))) << t->toStdString();
        EXPECT_TRUE(t->contains(QStringLiteral("first"))) << t->toStdString();
    }
    // Every room tells its chat right on entering: nothing was taken away before.
    EXPECT_FALSE(dic.MSG_PERMITMSG_SHOW.contains(QStringLiteral("again"))) << dic.MSG_PERMITMSG_SHOW.toStdString();
    // The test for an empty text comes first because at(0) needs a first character.
    for (const QString* t : {&dic.MSG_GMAPPCALCOK, &dic.MSG_APPLYCALC, &dic.MSG_GMAPPCALCNO, &dic.ZRGM_GMBEDEL,
                             &dic.ZRGM_GMNOTBEGIN, &dic.MSG_ACQSURE})
        EXPECT_TRUE(!t->isEmpty() && t->at(0).isUpper()) << t->toStdString();
}

// A score's unit begins with its space (" stones", set after the number wherever a score
// shows), so the texts of a won game put it right after the score: "wins by 3.5 stones".
TEST(LangDic, ShippedResultTextsSpaceTheScoreOnce)
{
    const TKQGOLangDic dic(TKQIniFile(QStringLiteral(KQ_SOURCE_DIR "/assets/lang.ini")));
    for (const QString* unit : {&dic.MSG_GAMEOVERCHN, &dic.MSG_GAMEOVERJPN}) {
        EXPECT_TRUE(unit->startsWith(QLatin1Char(' ')) && !unit->startsWith(QLatin1String("  ")))
            << unit->toStdString();
        for (const QString* won : {&dic.GAME_RES_BKW, &dic.GAME_RES_WTW}) {
            // replace() changes the string it is called on, so it works on a copy of the
            // dictionary's text. %S1% takes the score and %S2% the unit, in either case of the
            // letter S.
            const QString text = QString(*won)
                                     .replace(QStringLiteral("%S1%"), QStringLiteral("3.5"), Qt::CaseInsensitive)
                                     .replace(QStringLiteral("%S2%"), *unit, Qt::CaseInsensitive);
            // A template with its own blank before %S2% would show here: "by %S1% %S2%" becomes
            // "by 3.5  stones", since the unit brings a blank too.
            EXPECT_FALSE(text.contains(QLatin1String("  "))) << text.toStdString();
            EXPECT_TRUE(text.contains(QLatin1String("3.5") + *unit)) << text.toStdString();
        }
    }
}

// Texts that the client fills: each must hold every marker its user replaces, or
// the number, name or text it is given is lost from what the user reads.
TEST(LangDic, ShippedTextsHoldTheMarkersTheClientFills)
{
    // Read straight from the ini, the text is the file's own, with no English fallback in its
    // place.
    const TKQIniFile ini(QStringLiteral(KQ_SOURCE_DIR "/assets/lang.ini"));
    // The table below names keys alone, so their sections are looked up in the dictionary's own
    // key list.
    QHash<QString, QString> sectionOf;
    for (const auto& [section, key] : TKQGOLangDic::all_Keys())
        sectionOf.insert(key, section);
    const struct
    {
        const char* key;
        // A count of 3 demands %1%, %2% and %3%; markers beyond the count are not looked at.
        int markers; // %1% ... %n%
    } filled[] = {
        {"MSG_ERR_FNTET", 1},
        {"USER_ICHSLV_K", 1},
        {"GAME_TMHORCAP", 1},
        {"GAME_TMMINCAP", 1},
        {"GAME_TMSNDCAP", 1},
        {"GAME_TMSCTCAP", 1},
        {"GAME_APPGOGM", 1},
        {"ERR_NETMSG", 1},
        {"LTRD_LTMSG_MXKDNT", 1},
        {"LTRD_LTMSG_LOTTNX", 1},
        {"USGP_MNY_DPMYOTMSGOFMSG", 3},
        {"CNTWSG_PSCTST", 4},
        {"ZRGM_WINNAME_CNT", 1},
        {"ZRCNT_GMUTTN_CAP", 1},
        {"ZRCNT_JSUNTSTG_3_3", 1},
        {"ZRCNT_USCNTMNY_NOTEGHMSG", 2},
        {"ZRCNT_MSG_PSRGSNOTE", 2},
        {"ZRGM_VT_DBMSGEGP", 4},
        {"ZRGM_VT_DBMSGEAQ", 3},
        {"ZRGM_VT_GDBMTGM", 2},
        {"ZRGM_VT_PTMSG", 3},
        {"ZRGM_VT_CMUSMIN", 2},
        {"ZRCSMCT_MSG_GRPRMGMT", 2},
        {"ZRCSMCT_MSG_CRTMNYSHT", 1},
        {"ZRCSMCT_MSG_PLGRDER", 2},
        {"ZRCSMCT_MNG_VDOK01", 1},
        {"ZRCSMCT_MNG_VDOK02", 2},
        {"ZRCSMCT_MNG_MUSJT", 2},
        {"ZRCSMCT_FD_MAXSIG", 1},
        {"ZRCSMCT_FD_RWDFQS", 2},
        {"ZRCSMCT_FD_RWDPSD", 3},
        {"ZRCSMCT_FD_RWDGPD", 2},
        {"ZRCSMCT_FD_RWDPRT", 2},
        {"ZRCSMCT_FD_RWDGPG", 1},
        {"ZRCSMCT_FD_RWDUNT", 1},
        {"ZRCSMCT_FD_ERRTHD", 3},
        {"ZRCSMCT_FD_ERRRGS", 2},
        {"ZRCSMCT_FD_ERRSPY", 1},
        {"ZRCSMCT_FD_ERRSLK", 1},
        {"ZRCSMCT_FD_ERRRWD", 1},
        {"ZRCSMCT_FD_APPMIN", 1},
        {"ZRCSMCT_FD_CHKSOK_NT", 1},
        {"ZRCSMCT_FD_RWDNCR", 2},
        {"ZRCSMCT_FD_RDLOS", 1},
        {"ZRCSMCT_FD_PDBNT", 3},
        {"ZRCSMCT_MSG_IJTNOTE", 3},
        {"ZRGM_SRCTWIN", 3},
        {"ZRGM_SRCTWIN_DMDCP", 5},
        {"ZRGM_SRCTWIN_CUT", 2},
        {"ZRGM_GRPSRCTWIN_DMDCP", 7},
        {"ZRGM_VT_VTCAP", 1},
        {"ZRGM_VT_NTAHP", 2},
        {"ZRCSMCT_CAP_MXSNT", 2},
        {"ZRCSMCT_CAP_PGRWN", 1},
        {"ZRCSMCT_MSG_PRTRDNT", 2},
        {"ZRCNT_PSCLRINFO", 3},
        {"ZRCNT_JSPSCLRINFO", 3},
        {"ZRCNT_JSUNTCLRINFO", 3},
        {"ZRCNT_LSTSHOW_PED", 1},
        {"ZRCNT_LSTSHOW_RND", 1},
        {"ZRCNT_LSTSHOW_TBS", 1},
        {"ZRCNT_MSG_PSLSMIN", 2},
        {"ZRCNT_USSCRCNT_BEINERR", 1},
        {"ZRCNT_USANYCNT_BEINERR", 2},
        {"ZRCNT_USSCOR_INIOK", 3},
        {"ZRCNT_MSG_PSJSCHPUS", 2},
        {"MNY_ERRTRSBYNTEGH", 1},
        {"MNY_ERRSNDBYNTEGH", 1},
        {"MNY_COMMSIN", 1},
        {"SMAIL_RWD_COP", 1},
        {"ZRGM_DBSRC_WIN", 1},
        {"ZRGM_DBSRCTLOST", 1},
        {"ZRGM_DBSRC_STD", 1},
        {"ZRGM_DBSRC_VID", 1},
        {"ZRGM_DBSRC_VIDUNQ", 1},
        {"ZRCSMCT_MSG_RGMEREMP", 1},
        {"ZRCNT_PSOPE_NOUSPTCTIF", 1},
        {"ZRCNT_PSOPE_USJSENTED_SELF", 1},
        {"ZRCNT_PSOPE_SUSREEQUAL", 1},
        {"ZRCNT_PSOPE_USJSENTED", 2},
        {"BET_RMBETWIN", 4},
    };
    for (const auto& f : filled) {
        const QString key = QLatin1String(f.key);
        // A key the dictionary does not know would read as an empty text and be blamed on its
        // markers, so it stops the test here.
        ASSERT_TRUE(sectionOf.contains(key)) << f.key;
        const QString text = ini.ReadString(sectionOf.value(key), key, QString());
        // arg() replaces the %1 inside "%%1%" and leaves the outer signs, so n = 2 searches for
        // "%2%".
        for (int n = 1; n <= f.markers; ++n)
            EXPECT_TRUE(text.contains(QStringLiteral("%%1%").arg(n)))
                << f.key << " lacks %" << n << "%: " << text.toStdString();
    }
}

} // namespace
