#pragma once
// The user-group page of the hall's right-hand panel: the own group's caption, the
// group menu, and the member tree in the order the own-group model keeps. Group chat
// lines and notices go on to the hall's group chat pane; the panel keeps them too.
#include "groups/CKQUserGroup.h"
#include "roomkit/host/CKQHallFrameInterface.h"

#include <QIcon>
#include <QImage>
#include <QWidget>
#include <functional>

class QLabel;
class QMenu;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TKQGOLangDic;

class TFrameUsGrp : public QWidget, public IKQUsGrpPanel
{
    Q_OBJECT
public:
    struct THost
    {
        std::function<QString(const QString& usid, const QString& msg)> chatLine; // a chat line as HTML
        std::function<QString(const QString& usid, qint32 msgid)> presetLine;     // a preset phrase as HTML
        std::function<void(const QString& html)> toHallPane;                      // the hall's group chat pane
        std::function<QString()> ownId;
        std::function<bool()> ownIsCreator;
        std::function<bool()> ownIsPlainMember;
        std::function<void()> leave;                                // asks and leaves the group
        std::function<void(const QString& usid)> userInfo;          // the member's information
        std::function<void(const QString& nick)> writeMail;         // the mail box to the member
        std::function<void(const TKQZerinSmcDgm& dgm)> showDiagram; // the study dialog on a diagram
        std::function<void()> settings;                             // the group settings window
        std::function<void()> money;                                // the group money window
        std::function<void()> contest;                              // the group contest window
        // What the hall knows of a user: listed (online), blocked, a friend, his nickname, and
        // whether he may be asked for a game of a kind (0 Go, 1 Chinese chess, 2 chess).
        std::function<bool(const QString&usid)> online, blocked, isFriend;
        std::function<QString(const QString& usid)> hallNick;
        std::function<bool(const QString& usid, int kind)> invitable;
        std::function<void(int kind, const QString& usid)> applyGame; // a game request
        std::function<void(const QString& usid)> position;            // where the user is
        std::function<void(int list, const QString& usid)> addToList; // 3 friends, 2 blocked
        std::function<void(const QString& usid)> sendMoney;
        // The logo of a group of the service's group list; a null image when the list does
        // not hold the group or its logo number names no logo.
        std::function<QImage(qint32 gid)> logo;
        // Icon idx of the main window's tree icons (0 closed branch, 1 open branch, 2 to 4
        // the game kinds, 5 to 20 the members); a null image outside the list.
        std::function<QImage(int idx)> treeIcon;
    };
    TFrameUsGrp(const TKQGOLangDic& lang, TKQUserGroup& model, THost host, QWidget* parent = nullptr);

    // The own group's information has arrived: the model is rebuilt and shown.
    void zrgrp_RecGpSfInfo(qint32 gid, const QString& gname, const QString& gpfndcnt, const QString& gpfndmnger,
                           const QList<KQUsGrp_GUnit>& gutlist, const QList<KQUsGrp_GUser>& guslist);
    void reUpdate_GrpTitleDscShow();
    // The own group's logo into the title bar, when the group list knows it; otherwise
    // the picture stays as it was.
    void showLogo();
    // Redraws the tree from the model.
    void do_RepaintTree();
    void reSet_GrpMenuShow();
    // Prepares the member menu for the member usid (empty: none), opened from the tree.
    void set_PopMenu_GpUsOpe(const QString& usid, bool fromTree);
    // A member's name clicked in a chat pane: the member menu at the mouse.
    void Show_UsWebOpeMenu(const QString& usid);
    // A member posted a board diagram (already in the model's list): its notice line.
    void show_ScmInfoToWeb(const TKQZerinSmcDgm& dgm);
    // A diagram notice clicked: the study dialog on that diagram, when it has a position.
    void Show_UsScmDgmDlg(const QString& dgmid);

    // ---- IKQUsGrpPanel ----
    void add_WebShowMsg(const QString& webmsg) override;
    void zrgrp_Web_RecChatInfo(const QString& userid, const QString& msg) override;
    void zrgrp_Web_RecChatInfo(const QString& userid, qint32 msgid) override;

    QStringList shownLines() const { return m_lines; }

    QWidget* Panel_UsGrp_Mng = nullptr;
    QLabel* Image_SfGrp = nullptr;
    QLabel* Label_GpShowCap = nullptr;
    QToolButton* SBtn_GpSet = nullptr;
    QTreeWidget* TrVw_UsGrpList = nullptr;
    QMenu* PMenu_Gp = nullptr;
    QMenu* PopMenu_User = nullptr;
    QAction *GpMenu_Set = nullptr, *GpMenu_Mny = nullptr, *GpMenu_Cnt = nullptr, *GpMenu_Ext = nullptr;
    QAction *MenuUs_Usinfo = nullptr, *MenuUs_SdMsg = nullptr, *MenuUs_AllExPandTree = nullptr,
            *MenuUs_AllCollpseTree = nullptr, *Menu_LeaveSelf = nullptr, *MenuUs_PlayApply = nullptr,
            *MenuUs_ShUsPos = nullptr, *MenuUs_UsAddFd = nullptr, *MenuUs_UsSetPris = nullptr,
            *MenuUs_TrsMoney = nullptr;
    QAction* MenuUs_Aply[3] = {}; // Go, Chinese chess, chess
    QString Sel_UsID, Sel_UsNick;

private:
    QIcon treeIcon(int idx) const;
    // A branch shows itself open while it is expanded and holds members, else closed.
    void showBranchOpen(QTreeWidgetItem* branch) const;

    const TKQGOLangDic& m_lang;
    TKQUserGroup& m_model;
    THost m_host;
    QStringList m_lines;
};
