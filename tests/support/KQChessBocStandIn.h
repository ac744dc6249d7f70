#pragma once
// A stand-in for the main window of the chess broadcast rooms (its room column's side,
// TKQChessColumnStandIn, serves the lesson rooms' stand-ins too): the own user, a hall of
// two users, the service's rule of repeating the commentator, and what the rooms asked
// (messages, closed rooms, studies, saved records) written down; a send port that writes
// each request as "id:value|value".
#include "beans/CKQTrsSendPort.h"
#include "core/CKQGoUserInfo.h"
#include "roomkit/broadcast/CKQChessBocRoom.h"
#include "support/CKQStandInMainWindow.h"
#include "support/KQShot.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QWidget>
#include <gtest/gtest.h>
#include <map>

namespace KQChessBocStandIn {
inline QString langText()
{
    QFile f(QStringLiteral(KQ_SOURCE_DIR "/assets/lang.ini"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// A room at 1000 x 720, its picture named name when pictures are asked for.
inline void shot(QWidget* room, const QString& name)
{
    room->resize(1000, 720);
    room->show();
    // The boards follow their panels at the first paint; the picture is taken after it.
    room->grab();
    QCoreApplication::processEvents();
    EXPECT_TRUE(kqShotIfAsked(*room, name));
}

// The game both rooms' tests broadcast: a final of an hour, the first player's nickname
// first, levels 3 and 5.
inline TKQChessBocGameInfo gameInfo(const QString& first)
{
    TKQChessBocGameInfo g;
    g.firstNick = first;
    g.secondNick = QStringLiteral("Black Two");
    g.firstLevel = QStringLiteral("3");
    g.secondLevel = QStringLiteral("5");
    g.gameName = QStringLiteral("Final");
    g.limitTime = 3600;
    return g;
}

// A control of a room by name: enabled (false when there is none), its button clicked.
inline bool enabled(QWidget* room, const char* name)
{
    auto* w = room->findChild<QWidget*>(QLatin1String(name));
    return w && w->isEnabled();
}
inline void click(QWidget* room, const char* name)
{
    if (auto* b = room->findChild<QAbstractButton*>(QLatin1String(name)))
        b->click();
}

} // namespace KQChessBocStandIn

struct TKQChessBocPort : TKQTrsSendPort
{
    QStringList sent;
    void do_SendTrs(KQTrs id, const QStringList& p) override
    {
        sent << QString::number(int(id)) + QLatin1Char(':') + p.join(QLatin1Char('|'));
    }
};

// The room column's side of a stand-in main window: the language, the own user, the
// hall's users and a column that asks for nothing. Host is the rooms' host interface (a
// column host or one built on it).
template <class Host>
struct TKQChessColumnStandIn : Host
{
    TKQStandInMainWindow main{KQChessBocStandIn::langText()};
    TKQGoUserInfo own;
    std::map<QString, TKQGoUserInfo> hall;

    // A user of the hall.
    TKQGoUserInfo& addHallUser(const QString& usid, const QString& nick)
    {
        TKQGoUserInfo u;
        u.user_id = usid;
        u.user_nickname = nick;
        return hall.emplace(usid, u).first->second;
    }
    const TKQGOLangDic& columnLang() const override { return main.LANG_DIC(); }
    const TKQGoUserInfo& columnOwnUser() const override { return own; }
    const TKQGoUserInfo* columnHallUser(const QString& usid) const override
    {
        auto it = hall.find(usid);
        return it == hall.end() ? nullptr : &it->second;
    }
    bool columnIsBanned(const QString&) const override { return false; }
    QString columnCivilityTip() const override { return {}; }
    void do_SendTrs(KQTrs, const QStringList&) override {}
    void dotrs_SendChatTxtMsg(qint32, const QString&) override {}
    bool pick_ChatFace(QWidget*, QString&) override { return false; }
    void columnPrePhrases(qint32, const QPoint&) override {}
    void columnUserMenu(qint32, const QString&, const QPoint&) override {}
    void columnEnterRoom(qint32) override {}
    void columnShowDiagram(qint32, const QString&) override {}
    bool columnCanChatAll() const override { return true; }
    QStringList columnRoomTips() const override { return {}; }
};

struct TKQChessBocStandIn : TKQChessColumnStandIn<IKQChessBocHost>
{
    bool repeats = true;
    QStringList messages, closed, studies, saved, revoked, bets;

    explicit TKQChessBocStandIn(TKQGoResourceMIX* res)
    {
        main.resources = res;
        own.user_id = QStringLiteral("alice");
        own.user_nickname = QStringLiteral("Alice");
        for (const char* id : {"bob", "carol"})
            addHallUser(QLatin1String(id), QStringLiteral("<i>") + QLatin1String(id) + QStringLiteral("</i>"))
                .us_cchs_level = 4;
    }
    TKQGoResourceMIX* bocResources() const override { return main.resources; }
    bool bocRepeatsCommentator() const override { return repeats; }
    void bocMessage(const QString& text) override { messages << text; }
    void bocCloseRoom(qint32 rmid) override { closed << QString::number(rmid); }
    void bocUpdateCaption() override {}
    void bocStudyRecord(qint32, const QString& record, qint32, int jumpto, bool) override
    {
        studies << QStringLiteral("%1 %2").arg(record.isEmpty() ? "empty" : "record").arg(jumpto);
    }
    void bocStudyDiagram(const TKQZerinSmcDgm& dgm, qint32, bool) override { studies << dgm.sdgm_id; }
    void bocToBet(qint32 rmid, qint32 chesstype, qint32 whatmy, const QString& fstname, const QString& sctname) override
    {
        bets << QStringLiteral("bet %1 %2 %3 %4 %5").arg(rmid).arg(chesstype).arg(whatmy).arg(fstname, sctname);
    }
    void bocBetInfo(qint32 rmid, qint32, qint32, const QString& fstname, const QString&, const QString& allbet,
                    const QString& fstbet, const QString& selffst, const QString& selfsct) override
    {
        bets << QStringLiteral("info %1 %2 %3 %4 %5 %6").arg(rmid).arg(fstname, allbet, fstbet, selffst, selfsct);
    }
    void bocAskBetInfo(qint32 rmid) override { bets << QStringLiteral("ask %1").arg(rmid); }
    void bocCallManager(qint32 rmid, qint32 reason) override
    {
        messages << QStringLiteral("manager %1 %2").arg(rmid).arg(reason);
    }
    void bocFullScreen() override { messages << QStringLiteral("full screen"); }
    void bocRevoke(qint32 vrrmid, qint32 rmid) override { revoked << QStringLiteral("%1 %2").arg(vrrmid).arg(rmid); }
    void bocSaveRecord(qint32, const QString& record, const QString& pgn) override
    {
        saved << QStringLiteral("%1 %2").arg(record.isEmpty() ? "empty" : "record", pgn);
    }
};
