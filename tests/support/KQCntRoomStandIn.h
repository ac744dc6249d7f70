#pragma once
// What the chess contest rooms' tests stand in for: the room's send port, which keeps what
// was sent, and the services every contest room asks of the main window (the hall's
// users, the contest's lines and outcomes, the flashes, full screen, chat, the study's
// visibility, bets and the rule notice's place), over the game's services interface I.
// The game's tests add the study window and the record; TKQCntRoomShots takes the
// pictures of a game's room in the tab and inside its full-screen window.
#include "protocol/CKQSendPort.h"
#include "roomkit/contest/CKQCntGmRoom.h"
#include "support/CKQStandInMainWindow.h"
#include "support/KQShot.h"

#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QStringList>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <tuple>

struct KQCntRoomPortStandIn : IKQSendPort
{
    QList<std::pair<qint32, QStringList>> sent;
    QStringList chatSent;
    void do_SendTrs(KQTrs id, const QStringList& p) override { sent.append({qint32(id), p}); }
    void dotrs_SendChatTxtMsg(qint32, const QString& t) override { chatSent << t; }
    QList<QStringList> of(KQTrs id) const
    {
        QList<QStringList> r;
        for (const auto& s : sent)
            if (s.first == qint32(id))
                r << s.second;
        return r;
    }
    QList<qint32> ids() const
    {
        QList<qint32> r;
        for (const auto& s : sent)
            r << s.first;
        return r;
    }
};

template <class I>
struct TKQCntRoomServicesStandIn : I
{
    explicit TKQCntRoomServicesStandIn(QString line) : gameLine(std::move(line)) {}

    std::map<QString, TKQGoUserInfo> hall;
    std::unique_ptr<TKQGoUserInfo> me;
    QString gameLine;
    QList<qint32> flashes;
    int saved = 0, betDialogs = 0;
    QStringList blocked, friends;
    QList<std::tuple<bool, bool>> overs;
    bool studying = false;
    bool fullScreen = false;
    bool inDialog = false;
    TDlgCtGmFullScrInterface* dlg = nullptr;

    const TKQGoUserInfo* hall_User(const QString& id) const override
    {
        auto it = hall.find(id);
        return it == hall.end() ? nullptr : &it->second;
    }
    bool hall_IsBlocked(const QString& id) const override { return blocked.contains(id); }
    bool hall_IsFriend(const QString& id) const override { return friends.contains(id); }
    const TKQGoUserInfo* own_User() const override { return me.get(); }
    void cancel_OwnReady() override {}
    QString contest_GameLine(const QString&, const QString&) const override { return gameLine; }
    QString contest_StdOffNote(const QString&, bool) const override { return {}; }
    void contest_GameOver(const QString&, const QString&, bool iswin, bool isdraw) override
    {
        overs.append({iswin, isdraw});
    }
    void contest_DropGame(const QString&, const QString&) override {}
    void set_GmResting(bool) override {}
    void update_FormCaption() override {}
    void show_Flash(qint32 id) override { flashes << id; }
    bool is_FullScreen() const override { return fullScreen; }
    void opt_FullScreen() override { fullScreen = !fullScreen; }
    TDlgCtGmFullScrInterface* fullScreen_Dlg(qint32) const override { return dlg; }
    bool can_ChatAll() const override { return true; }
    bool is_InForbitChatRm(qint32) const override { return false; }
    bool is_InWordShield(const QString&) const override { return false; }
    QString civility_Tip() const override { return {}; }
    QString chat_Line(const QString& id, const QString& msg) const override { return id + ": " + msg.toHtmlEscaped(); }
    bool study_Shows(qint32, qint32) const override { return studying; }
    void show_ToBetDlg(qint32, qint32, const QString&, const QString&) override { ++betDialogs; }
    void show_BetInfoDlg(qint32, qint32, const QString&, const QString&, const QString&, const QString&, const QString&,
                         const QString&) override
    {}
    QString user_MenuAction(KQZRCntUserItem, const QString&, qint32) override { return {}; }
    void show_DgmStudy(const TKQZerinSmcDgm&, qint32, bool) override {}
    bool ruleNotice_InDialog() const override { return inDialog; }
    void set_RuleNoticeInDialog(bool on) override { inDialog = on; }
    // The main window's notices (title|text|box|seconds), answered "ticked" by tickNote.
    QStringList notes;
    bool tickNote = false;
    bool show_NoteWithStopBox(const QString& title, const QString& text, const QString& boxlabel,
                              qint32 showtm) override
    {
        notes << QStringLiteral("%1|%2|%3|%4").arg(title, text, boxlabel).arg(showtm);
        return tickNote;
    }
    QString get_GmRstNtWebMsg(const QString& html) const override { return "<result>" + html + "</result>"; }
    QString get_GmRuNtWebMsg(const QString& html) const override { return "<rule>" + html + "</rule>"; }
    void addUser(const QString& id, const QString& nick, const QString& type = QString())
    {
        TKQGoUserInfo u;
        u.user_id = id;
        u.user_nickname = nick;
        u.user_typestr = type;
        hall.emplace(id, std::move(u));
    }
};

// The pictures of one game's contest room (Room) and its full-screen window (Dlg) beside
// the stand-in main window with the shipped texts: Ann and Bob play (levels 5 and 7 in the
// game's level field), Zed watches; each picture goes under dir/.
template <class Room, class Dlg, class Services>
struct TKQCntRoomShots
{
    TKQCntRoomShots(TKQGoResourceMIX* resources, qint32 TKQGoUserInfo::*level, QString dir) : dir(std::move(dir))
    {
        QFile f(QStringLiteral(KQ_SOURCE_DIR "/assets/lang.ini"));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        host = std::make_unique<TKQStandInMainWindow>(QString::fromUtf8(f.readAll()));
        host->resources = resources;
        svc.addUser("ann", "Ann");
        svc.addUser("bob", "Bob");
        svc.addUser("zed", "Zed");
        svc.hall["ann"].*level = 5;
        svc.hall["bob"].*level = 7;
        svc.me = std::make_unique<TKQGoUserInfo>();
    }

    // The room in its tab as `me` sees it after fill.
    template <class Fill>
    void shoot(qint32 rmid, const QString& me, Fill&& fill, const QString& name)
    {
        host->ownUserId = me;
        svc.me->user_id = me;
        svc.me->user_nickname = me == "zed" ? "Zed" : me;
        Room room(rmid, &port, &svc);
        room.Mng_CntGm->playWave = [](const QByteArray&) {};
        room.set_StoneSoundAffect(false);
        room.resize(1100, 720);
        room.show();
        fill(room);
        QCoreApplication::processEvents();
        room.set_BdSmBtnPos(true);
        EXPECT_TRUE(kqShotIfAsked(room, dir + name));
    }
    // Ann's full-screen window counting down to the game that enter starts.
    template <class Enter>
    void shootFullScreen(qint32 rmid, const QString& nick, Enter&& enter)
    {
        host->ownUserId = "ann";
        svc.me->user_id = "ann";
        svc.me->user_nickname = nick;
        Dlg dlg(rmid, &port, &svc);
        svc.dlg = &dlg;
        dlg.room()->Mng_CntGm->playWave = [](const QByteArray&) {};
        dlg.room()->set_StoneSoundAffect(false);
        enter(*dlg.room());
        dlg.upd_AllDlgTitle("KQGo");
        dlg.show();
        dlg.room()->set_BdSmBtnPos(true);
        QCoreApplication::processEvents();
        dlg.room()->dts_RecGmRdyDwCnt(5, false);
        EXPECT_TRUE(kqShotIfAsked(dlg, dir + QStringLiteral("fullscreen.png")));
        svc.dlg = nullptr;
    }

    std::unique_ptr<TKQStandInMainWindow> host;
    KQCntRoomPortStandIn port;
    Services svc;
    QString dir;
};
