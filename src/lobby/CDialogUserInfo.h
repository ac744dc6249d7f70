#pragma once
// The user information dialog: one user's profile as the server reports it, the
// level and game counts of each game, and the rooms where the user is now, with the
// requests to enter such a room or to put the user on the friends or blocked list.
#include "core/CKQGoUserInfo.h"

#include <QDialog>
#include <QList>
#include <QPair>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QGridLayout;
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
        qint32 zrscr = 0;                                // contest score
        qint32 maxct = 0;                                // number of last games
        QString nowsc;                                   // last results, one character each
        qint32 chp[5] = {};                              // championships, by table row
    } games[3];
    QList<UserPos_Info> posinfo;
    bool scrini = false; // the contest scores are set up
    QString posname;     // name of the server where the user is (KQUserCardText::positionName)
    // The user's group (name, logo index) when the main window knows it.
    std::optional<QPair<QString, qint32>> group;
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
    // Its type id in the main window's dialog registry.
    static constexpr qint32 DlgTypeId = 31;
    explicit TDialogUserInfo(QWidget* parent = nullptr);
    // canlist: the friend and blocked buttons are offered (KQUserInfoCanList); own: the
    // current user (which id is shown, whether the Go page is brought forward).
    void set_UsAllInfo(const TKQUserCard& card, bool canlist, const TKQGoUserInfo* own = nullptr);
    // Shows the records-and-positions page.
    void to_ShowUsPosDrt();
    QString ori_usid;
    QLineEdit* Edit_UsId = nullptr;
    QLineEdit* Edit_UsNick = nullptr;
    QLineEdit* Edit_VrMoney = nullptr;
    QLineEdit* Edit_ZRPoints = nullptr;
    QLineEdit* Edit_GpName = nullptr;
    QLineEdit* Edit_UsPos = nullptr;
    QLabel* Image_UsFace = nullptr;
    QLabel* Img_Cty = nullptr;
    QLabel* Img_GpIcon = nullptr;
    QLabel* Label_UsGroup = nullptr;
    QLabel* Label_LstLoginDtTm = nullptr;
    // By game: Go, Chinese chess, international chess.
    QLineEdit* Edit_Level[3] = {};
    QLineEdit* Edit_Scr[3] = {};
    QLabel* Label_LastGmHead[3] = {};
    QLabel* Lbl_CtChp[3] = {};
    QTreeWidget* LstVw_CtChp[3] = {};
    // The result pictures of the last games; the property "resultId" holds what each
    // shows (2 win, 1 loss, 0 draw, -1 empty frame).
    QList<QLabel*> Img_Scr[3];
    QPushButton* SBtn_ReqSGF[3] = {};
    QTabWidget* PgCtrl_UsCrInfo = nullptr;
    QTreeWidget* ListView_UsPos = nullptr;
    QTreeWidget* LstVw_Scr[3] = {};
    QPushButton* SBtn_ReqCmRm = nullptr;
    QPushButton* SBtn_ReqMkFriend = nullptr;
    QPushButton* SBtn_ReqPrison = nullptr;

Q_SIGNALS:
    void enterRoomRequested(qint32 roomnum);
    // The user's game records of chesstype (0 Go, 1 Chinese chess, 2 international chess).
    void recordsRequested(qint32 chesstype, const QString& usid, const QString& usnick);
    // list type 3 friends, 2 blocked users
    void addToListRequested(qint32 usertype, const QString& usid);

private:
    void set_UsScrImg(qint32 game, qint32 index, qint32 resultId);
    QLabel* m_idCap = nullptr;
    QLabel* m_nickCap = nullptr;
    QGridLayout* m_idBox = nullptr;
};
