/*
 * Lets a broadcast room run without a main window by answering its questions from plain fields and
 * writing down its requests. A test can set the fields, drive the room and then compare two logs:
 * numbered transactions with their parameters go to one, other requests to the second as short
 * lines of text. Both send routes, through the bean and directly, end in the same log, so their
 * relative order is kept. The unnamed namespace gives each source that includes this its own copy.
 */
#pragma once
// What the broadcast room tests share: the language texts, users, a stand-in for the
// main window's broadcast services that records what the rooms ask, and move lists.
#include "core/CKQGoUserInfo.h"
#include "go/CKQGoSGFInfo.h"
#include "goroom/broadcast/CKQGoBocRoomHost.h"
#include "beans/CKQGoTrsBeanSend.h"

#include <QFile>
#include <QStringList>
#include <map>

namespace {

QString langText()
{
    QFile f(QStringLiteral(KQ_SOURCE_DIR "/assets/lang.ini"));
    // A file that cannot be opened gives an empty text, not an error, so the caller has to check
    // for that itself.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TKQGoUserInfo user(const QString& id, const QString& nick, int level, int wins = 0)
{
    TKQGoUserInfo u;
    u.user_id = id;
    u.user_nickname = nick;
    u.user_level = level;
    u.user_wins = wins;
    u.user_typestr = QStringLiteral("000000000000");
    return u;
}

struct FakeBocHost : IKQGoBocRoomHost
{
    QStringList calls;
    QList<std::pair<qint32, QStringList>> sent;
    // The callback captures this and appends to sent, so the host must stay at its address while
    // the bean is in use; a copied host could not rely on its own log being filled.
    TKQGoTrsBeanSend bean{[this](KQTrs id, const QStringList& t) {
        sent << std::pair(qint32(id), t);
        return TKQSendResult::Sent;
    }};
    TKQGoUserInfo own = user(QStringLiteral("test_mainid"), QStringLiteral("Me"), 20);
    std::map<QString, TKQGoUserInfo> hall;
    bool follow = true, canChatAll = true, fullScreen = false;
    QString shield = QStringLiteral("badword");

    TKQGoTrsBeanSend* goSender() const override { return const_cast<TKQGoTrsBeanSend*>(&bean); }
    void do_SendTrs(KQTrs id, const QStringList& t) override { sent << std::pair(qint32(id), t); }
    const TKQGoUserInfo* own_User() const override { return &own; }
    const TKQGoUserInfo* hall_User(const QString& usid) const override
    {
        // An unknown id gives null. A found user is returned by address inside the map, which
        // stays valid when other users are added but not once this entry is erased.
        auto it = hall.find(usid);
        return it == hall.end() ? nullptr : &it->second;
    }
    bool hall_IsFriend(const QString&) const override { return false; }
    bool hall_IsBlocked(const QString&) const override { return false; }
    bool is_CanChatAll() const override { return canChatAll; }
    QList<qint32> chatForbiddenRooms;
    bool is_InForbitChatRm(qint32 rmid) const override { return chatForbiddenRooms.contains(rmid); }
    // A plain, case-sensitive substring test: "a badword here" is shielded, "Badword" is not.
    bool is_InWordShield(const QString& text) const override { return text.contains(shield); }
    QString get_SysTipsWordCivility() const override { return QStringLiteral("<div>be civil</div>"); }
    void dotrs_SendChatTxtMsg(qint32 rmid, const QString& text) override
    {
        calls << QStringLiteral("chat %1 %2").arg(rmid).arg(text);
    }
    bool boc_FollowCommentator() const override { return follow; }
    void dotrs_USCallNTMNG(qint32 rmid, qint32 reason) override
    {
        calls << QStringLiteral("callmng %1 %2").arg(rmid).arg(reason);
    }
    void dts_NtMngRevkBCRM(qint32 vr, qint32 rmid) override
    {
        calls << QStringLiteral("revoke %1 %2").arg(vr).arg(rmid);
    }
    void dts_ZRMny_AppRmidBtClrInfo(qint32 rmid) override { calls << QStringLiteral("betinfo %1").arg(rmid); }
    void dotrs_AppComInRoom(qint32 rmid) override { calls << QStringLiteral("enter %1").arg(rmid); }
    void show_BetDialog(qint32 rmid, qint32, const QString& wt, const QString& bk, qint32) override
    {
        // Both names go in with one arg call, so a percent sign with a digit in the first name is
        // not taken for the second name's place.
        calls << QStringLiteral("bet %1 %2 %3").arg(rmid).arg(wt, bk);
    }
    void show_BetInfoDialog(qint32 rmid, qint32, const QString&, const QString&, const QString& bk,
                            const QString& total, const QString&, const QString&, qint32) override
    {
        calls << QStringLiteral("betstats %1 %2 %3").arg(rmid).arg(bk, total);
    }
    void toShowStudyDlg_Go(const TKQGoSGFInfo& rec, qint32 rmid, bool cansend, int jumpto) override
    {
        // Only the record's length is logged, and the flag reads as 1 or 0: "study 5 1 moves 30 at
        // 12".
        calls
            << QStringLiteral("study %1 %2 moves %3 at %4").arg(rmid).arg(cansend).arg(rec.stone_id.size()).arg(jumpto);
    }
    void opt_FullScreen() override
    {
        fullScreen = !fullScreen;
        calls << QStringLiteral("fullscreen");
    }
    bool is_FullScreen() const override { return fullScreen; }
    void update_FormCaption() override {}
    void doSet_UsWebScrLvAndIcImgUrl(const QString&, qint32, QString& lv, QString& img) const override
    {
        lv = QStringLiteral("<i>lv</i>");
        img = QString();
    }
    void popup_UserMenu(const TKQBocUserMenu& menu, const QPoint&) override
    {
        calls << QStringLiteral("popup %1").arg(menu.userid);
    }
    void popup_PreChatMenu(qint32 rmid, const QPoint&) override { calls << QStringLiteral("prechat %1").arg(rmid); }
    bool pick_ChatFace(QWidget*, QString& facecode) override
    {
        facecode = QStringLiteral("12");
        return true;
    }
    QList<qint32> ids() const
    {
        QList<qint32> l;
        for (const auto& s : sent)
            l << s.first;
        return l;
    }
};

// Stones stand on even coordinates, nine to a row, so none touch and nothing is captured. Move
// index 10 gives black at (2, 2). Ninety moves fill rows 0 to 18; a larger n leaves a 19-line
// board.
inline QList<TKQGoStone> moves(int n)
{
    QList<TKQGoStone> l;
    for (int i = 0; i < n; ++i)
        l << TKQGoStone((i % 9) * 2, (i / 9) * 2, i % 2 == 0 ? 1 : 2);
    return l;
}

} // namespace
