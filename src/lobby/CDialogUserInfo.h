#pragma once
// The user information dialog: one user's profile as the server reports it, the
// level and game counts of each game, and the rooms where the user is now, with the
// requests to enter such a room or to put the user on the friends or blocked list.
#include "core/CKQGoUserInfo.h"

#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;
class QTabWidget;
class QTreeWidget;

// One user's card, in the order the server sends it.
struct TKQUserCard
{
    QString usid, usnick;
    qint32 cuntyid = 0, grpid = 0;
    QString faceid, lastlgdt, virmoney;
    qint32 zrgv_points = 0;
    struct TGame
    {
        qint32 level = 0;
        QString ctsc, scrctscr, jsctscr, csmctscr, fdsc; // "total-wins-losses-draws"
    } games[3];
    QList<UserPos_Info> posinfo;
};

// Whether the friend and blocked buttons are offered for the shown user: not for oneself
// (or an empty id), nor for a user already on the friends or the blocked list.
inline bool KQUserInfoCanList(const QString& shownid, const QString& ownid, bool onBlocked, bool onFriends)
{
    return !shownid.isEmpty() && shownid != ownid && !onBlocked && !onFriends;
}

class TDialogUserInfo : public QDialog
{
    Q_OBJECT
public:
    explicit TDialogUserInfo(QWidget* parent = nullptr);
    // canlist: the friend and blocked buttons are offered (KQUserInfoCanList).
    void set_UsAllInfo(const TKQUserCard& card, bool canlist);
    QString ori_usid;
    QTabWidget* PgCtrl_UsCrInfo = nullptr;
    QTreeWidget* ListView_UsPos = nullptr;
    QTreeWidget* LstVw_Scr[3] = {};
    QPushButton* SBtn_ReqCmRm = nullptr;
    QPushButton* SBtn_ReqMkFriend = nullptr;
    QPushButton* SBtn_ReqPrison = nullptr;

Q_SIGNALS:
    void enterRoomRequested(qint32 roomnum);
    // list type 3 friends, 2 blocked users
    void addToListRequested(qint32 usertype, const QString& usid);

private:
    QLabel* m_head = nullptr;
    QLabel* m_levels[3] = {};
};
