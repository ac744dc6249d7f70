/*
 * Puts a play room through its game with no server behind it. The fixture builds its main window,
 * then the host, and SetUp registers the two users before it creates the room. start seats both
 * players, sets the rule, begins the game and then empties the sent and message lists, so a test
 * reads what its own steps cause. Moves take two paths, a board click for the local player and
 * net_GoStone for the opponent, and both end in game_goStone. What the room asks of its host lands
 * in the lists sent, calls and waves.
 */
#pragma once
// What the Go play room tests share: a room on a stand-in main window and a play-room
// host that knows two users and records what the room sends and asks for.
#include "core/CKQGoUserInfo.h"
#include "go/CKQGoRecordHost.h"
#include "goroom/play/CKQFramePlayGoRoom.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/test_goshow_support.h"
#include "support/CKQStandInMainWindow.h"
#include "support/KQTestLang.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <map>

// A dictionary whose every text is its key; some keys get chosen texts.
inline QString keyLangIni(const QMap<QString, QString>& chosen = {})
{
    // The key doubles as the fallback value: with {"GAME_LMTMCAP", "main %S1%"} chosen, that key
    // reads "main %S1%" and a key not in the map reads as its own name.
    return kqTestLangIni([&](const QString& key) { return chosen.value(key, key); });
}

// A file of the source tree as text (the program's own language file for pictures).
inline QString assetText(const char* path)
{
    QFile f(QStringLiteral(KQ_SOURCE_DIR) + QLatin1String(path));
    // A file that cannot be opened gives an empty text and no failure, so a wrong path shows up
    // later, as missing texts.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The rule of the rooms in pictures: the local user black, Chinese rule, a friendly game.
inline TKQGOGameRuleInfo shotRule(qint32 base)
{
    TKQGOGameRuleInfo r;
    r.stone_col = 1;
    r.time_base = base;
    r.time_sec = 30;
    r.time_count = 3;
    r.game_rule = 1;
    r.game_type = 2;
    r.game_road = 19;
    r.regt_count = 1;
    r.orbit_judge = true;
    return r;
}

// The local user plays black, the opponent's white moves arrive; n moves in turn.
inline void playAsBlack(TFramePlayGoRoom& room, const int (*moves)[2], int n)
{
    for (int i = 0; i < n; ++i) {
        // The colour follows the index: moves[0] is black, moves[1] white, moves[2] black. The
        // list must therefore alternate from black's first move, and the local user must already
        // be seated as black, since the black moves go in as clicks.
        const int col = i % 2 == 0 ? 1 : 2;
        if (col == 1)
            goShowClick(room.manager(), moves[i][0], moves[i][1]);
        else
            room.net_GoStone(moves[i][0], moves[i][1], col);
        // Both colours need this second step. The click or the network message brings the move in,
        // and game_goStone then hands it to the room as the main window would.
        room.game_goStone(moves[i][0], moves[i][1], col);
    }
}

// One object answers for both host interfaces, so a test can set up and read everything in one
// place.
struct TKQFakePlayHost : IKQGoPlayRoomHost, TKQGoRecordHost
{
    // A std::map leaves its entries where they are when others are added, so references from user
    // and pointers from find stay valid while a test adds more users.
    std::map<QString, TKQGoUserInfo> users;
    // The transaction number with its texts, in the order sent. PlayRoomFixture::start empties
    // this list.
    QList<std::pair<qint32, QStringList>> sent;
    // One line per request, a word for the operation followed by its arguments; a bool is written
    // as 1 or 0, as in "gmrsting 1". start does not empty it, so requests made while the game
    // began are still in it.
    QStringList calls;
    QList<QByteArray> waves;
    QTemporaryDir root; // holds the records folder and nothing else
    QString records() const { return root.path() + QStringLiteral("/records"); }

    TKQFakePlayHost()
    {
        // Registers the object under both global host pointers. This has to come before a room is
        // built, which is why the fixture holds the host as a member and creates the room in
        // SetUp.
        KQSetGoPlayRoomHost(this);
        TKQGoRecordHost::set_Host(this);
    }
    ~TKQFakePlayHost() override
    {
        // Both pointers go back to null whoever set them last, so keep one such host alive at a
        // time: destroying a second one would also unregister the first.
        KQSetGoPlayRoomHost(nullptr);
        TKQGoRecordHost::set_Host(nullptr);
    }
    TKQGoUserInfo& user(const QString& id, const QString& nick, qint32 level = 10)
    {
        // Creates the entry when the id is new. Calling it again with the same id overwrites the
        // name and level of the same record, and the returned reference lets a test set further
        // fields.
        TKQGoUserInfo& u = users[id];
        u.user_id = id;
        u.user_nickname = nick;
        u.user_level = level;
        return u;
    }
    const TKQGoUserInfo* find(const QString& id) const
    {
        // An id that was not registered gives null, which is how a test plays a user who is
        // unknown to the hall.
        auto it = users.find(id);
        return it == users.end() ? nullptr : &it->second;
    }
    // The texts of every transaction trs sent, in order.
    QList<QStringList> sentOf(qint32 trs) const
    {
        QList<QStringList> r;
        for (const auto& [t, texts] : sent)
            if (t == trs)
                r << texts;
        // A transaction sent twice gives two entries, and one that was not sent gives an empty
        // list, so the size serves as a count.
        return r;
    }

    void do_SendTrs(KQTrs trs, const QStringList& texts) override { sent << std::pair(qint32(trs), texts); }
    const TKQGoUserInfo* get_UserInfo_InAll(const QString& usid) const override { return find(usid); }
    // The local user is found by this fixed id, so the result is null until user("test_mainid",
    // ...) has run.
    const TKQGoUserInfo* own_UserInfo() const override { return find(QStringLiteral("test_mainid")); }
    void set_GmRsting(bool on) override { calls << QStringLiteral("gmrsting %1").arg(on); }
    void play_Wave(const QByteArray& wave) override { waves << wave; }
    bool show_NoteWithStopBox(const QString&, const QString&, const QString&, qint32) override { return false; }
    void dotrs_SendChatTxtMsg(qint32 rmid, const QString& msg) override
    {
        calls << QStringLiteral("chat %1 %2").arg(rmid).arg(msg);
    }
    // The match is by part and by case: "how rude" is refused, "Rude" passes.
    bool is_InWordShield(const QString& msg) const override { return msg.contains(QStringLiteral("rude")); }
    QString get_SysTipsWordCivility() const override { return QStringLiteral("be civil"); }
    void showDlg_Flash(qint32 id) override { calls << QStringLiteral("flash %1").arg(id); }
    void toShowStudyDlg_Go(const QString& sgf, qint32 rmid, bool candgm, qint32 qpnum) override
    {
        calls << QStringLiteral("study %1 %2 %3 %4").arg(rmid).arg(candgm).arg(qpnum).arg(sgf);
    }
    void toShowDiagramDlg_Go(const TKQZerinSmcDgm& dgm, qint32 rmid, bool candgm) override
    {
        calls << QStringLiteral("diagram %1 %2 %3 %4").arg(rmid).arg(candgm).arg(dgm.sdgm_qpinfo, dgm.sdgm_note);
    }
    QString get_QiPuRtPath_Go() override
    {
        // The records folder comes into being at this call, not with the host. mkpath also
        // succeeds when the folder exists, so the path can be asked for repeatedly.
        QDir().mkpath(records());
        return records() + QLatin1Char('/');
    }
    QString ask_SaveFileName(const QString&, const QString&, const QString&, const QString&) override
    {
        // The same null name QFileDialog gives when the user cancels, so no file is chosen in
        // these tests.
        return QString();
    }
    // The study window the main window holds, and its room tips.
    QPointer<QDialog> studyDlg;
    QStringList roomTips;
    // The QPointer turns null when the dialog is deleted, so a closed and deleted study window is
    // not handed out again.
    QDialog* get_StudyDlg() const override { return studyDlg; }
    QStringList get_SysOpeTipInfo_RmOpe() const override { return roomTips; }
    // Chat forbidden everywhere (canChatAll false) or in the rooms listed.
    bool canChatAll = true;
    // Independent of canChatAll: with canChatAll true and 31 in this list, chat is forbidden in
    // the fixture's room alone.
    QList<qint32> chatForbiddenRooms;
    bool is_CanChatAll() const override { return canChatAll; }
    bool is_InForbitChatRm(qint32 rmid) const override { return chatForbiddenRooms.contains(rmid); }
    // The operations the tests do not look at, each noted in calls by its name.
    bool user_IsInPS(const QString&) const override { return false; }
    bool user_IsInFD(const QString&) const override { return false; }
    qint32 get_GoPassLimit() const override { return 3; }
    // This and the two functions below give the text back unwrapped, so a test can compare it with
    // no web markup around it.
    QString get_NmMngSysWebMsg(const QString& text) const override { return text; }
    QString get_GmRstNtWebMsg(const QString& html) const override { return html; }
    QString get_GmRuNtWebMsg(const QString& html) const override { return html; }
    void update_FormCaption() override {}
    bool is_FullScreen() const override { return false; }
    void opt_FullScreen() override { calls << QStringLiteral("full screen"); }
    void dotrs_GMApply(const QString& usid) override { calls << QStringLiteral("apply ") + usid; }
    void dotrs_ReqUserInfo(const QString& usid) override { calls << QStringLiteral("info ") + usid; }
    void dotrs_ShowReqSdMsgDlg(const QString& usid) override { calls << QStringLiteral("message ") + usid; }
    // The room number is dropped from this entry, as in the other entries that name just a user,
    // so calls shows who was meant but not from which room.
    void dotrs_UserReqTickOffRm(qint32, const QString& usid) override { calls << QStringLiteral("tick off ") + usid; }
    void dotrs_UserReqForbidMsg(qint32, const QString& usid) override { calls << QStringLiteral("forbid ") + usid; }
    void dotrs_UserReqPermitMsg(qint32, const QString& usid) override { calls << QStringLiteral("permit ") + usid; }
    void dotrs_USCallNTMNG(qint32, qint32 calltype) override { calls << QStringLiteral("call %1").arg(calltype); }
    void dotrs_NTMngJdgGMLoss(qint32, qint32 result) override { calls << QStringLiteral("judge %1").arg(result); }
    void do_ReceiveUsCmd(const QString& usid, const QString& cmd) override
    {
        calls << QStringLiteral("command %1 %2").arg(usid, cmd);
    }
    QString get_GMApplyWebStr_Go(const QString&) const override { return {}; }
    void dotrs_ReqAddUserToSAct(qint32 kind, const QString& usid) override
    {
        calls << QStringLiteral("list %1 %2").arg(kind).arg(usid);
    }
    void dts_AppSndVRMny(const QString& usid) override { calls << QStringLiteral("money ") + usid; }
    void dotrs_UserReqForbidMsgPtFormByMng(const QString& usid) override
    {
        calls << QStringLiteral("mng forbid ") + usid;
    }
    void dotrs_UserReqTickOffRmByMng(qint32, const QString& usid) override
    {
        calls << QStringLiteral("mng room ") + usid;
    }
    void dotrs_UserReqTickOffPtFormByMng(const QString& usid) override { calls << QStringLiteral("mng off ") + usid; }
    bool pick_ChatFace(QWidget*, QString&) override { return false; }
    void popup_PreChatMsg(qint32, const QPoint&) override {}
    void dts_ZRMny_AppRmidBtClrInfo(qint32 rmid) override { calls << QStringLiteral("bet info %1").arg(rmid); }
};

// The order of the members matters: the room is declared last and so is destroyed first, while its
// host is still registered and the main window still exists.
struct PlayRoomFixture : ::testing::Test
{
    static constexpr qint32 Room = 31;
    // These four get chosen texts because a bare key has no placeholder, and the numbers filled in
    // would have nowhere to appear.
    TKQStandInMainWindow main{keyLangIni({{"GAME_MSG_PSCTRM", "passes left %1%"},
                                          {"MSG_GMRMSTDOFF", "draws %1% left %2%"},
                                          {"GAME_LMTMCAP", "main %S1%"},
                                          {"GAME_LMSCSCTCAP", "byo %S1% x %S2%"}})};
    TKQFakePlayHost host;
    std::unique_ptr<TFramePlayGoRoom> room;

    void SetUp() override
    {
        main.resources = goShowRes();
        host.user("test_mainid", "Me", 12);
        host.user("opp", "Rival", 14);
        // Built last, when the resources, the registered host and both users are in place.
        room = std::make_unique<TFramePlayGoRoom>(nullptr, Room, KQRoomKind::Play);
        room->resize(1100, 720);
        room->set_StoneSoundAffect(false);
    }
    TKQGOGameRuleInfo rule(qint32 col, qint32 base = 20, qint32 sec = 30, qint32 count = 3) const
    {
        TKQGOGameRuleInfo r;
        r.stone_col = col;
        r.time_base = base;
        r.time_sec = sec;
        r.time_count = count;
        r.game_rule = 1;
        r.game_type = 2;
        r.game_road = 19;
        r.regt_count = 2;
        r.orbit_judge = true;
        return r;
    }
    // A game with the local user as owner (ownerLocal) or as challenger.
    void start(const TKQGOGameRuleInfo& r, bool ownerLocal = true)
    {
        const TKQGoUserInfo* me = host.find("test_mainid");
        const TKQGoUserInfo* opp = host.find("opp");
        // The owner goes first and the challenger second, so ownerLocal false puts "opp" in front.
        // Both pointers come from the users SetUp registered.
        room->add_Mainuser(ownerLocal ? me : opp, ownerLocal ? opp : me);
        room->set_Rule(r);
        room->set_GameStart();
        room->manager().Is_MouseCrt = false;
        // Clearing comes after set_GameStart, so the traffic of the start itself does not count in
        // a test.
        host.sent.clear();
        main.messages.clear();
    }
    QPushButton* button(const char* name) const { return room->findChild<QPushButton*>(QLatin1String(name)); }
    // The label must exist, since its text is read at once; button hands back null for an unknown
    // name instead.
    QString label(const char* name) const { return room->findChild<QLabel*>(QLatin1String(name))->text(); }
    // The local player clicks a point.
    void click(int x, int y) { goShowClick(room->manager(), x, y); }
    // The board's move comes back through the main window.
    void localMove(int x, int y)
    {
        click(x, y);
        // The colour is worked out from the seat: 1 when the local player is black, otherwise 2.
        // opponentMove uses the reverse, so both helpers work for either seat.
        room->game_goStone(x, y, room->is_LocalBlack() ? 1 : 2);
    }
    void opponentMove(int x, int y)
    {
        // No click here: the move comes in as a network message first and is then confirmed with
        // the same point and colour.
        room->net_GoStone(x, y, room->is_LocalBlack() ? 2 : 1);
        room->game_goStone(x, y, room->is_LocalBlack() ? 2 : 1);
    }
};
