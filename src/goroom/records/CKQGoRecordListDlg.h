#pragma once
// The server's Go record lists for a room that loads records (`TDialogServSGF`): the
// user's own games, another user's games found by a search, the relayed-game records
// and the broadcast records, fetched page by page as the user scrolls; a double click
// asks for one record on behalf of the room. Every request disables the controls until
// its answer arrives, or until the answer is overdue: then they come back with a message.
#include "core/CKQGoLogicInfo.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QSize>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class QFrame;
class TKQGoTrsBeanSend;
class TKQRoomHost;
class TKQGOLangDic;

class TDialogServSGF : public QDialog
{
    Q_OBJECT
public:
    // The server sends pages of at most this many entries; a shorter one is the last.
    static constexpr qint32 PageEntries = 28;
    // Search keys.
    static constexpr qint32 KeyOwnUser = 1001;
    static constexpr qint32 KeyRecordId = 1002;
    static constexpr qint32 KeyAll = 1003;
    static constexpr qint32 KeyName = 1004;
    // The lists, in tab order.
    enum List { Own = 0, Other = 1, Relayed = 2, Broadcast = 3 };
    // Result colours of a row.
    static const QColor WinColor;
    static const QColor DrawColor;
    static const QColor LossColor;
    // A row of a game-record list in its result colour.
    static QTreeWidgetItem* make_GameRow(const KQGoSGF_Info& info, const QColor& color);
    // The result colour of a record (none: a loss), seen from white's side or black's.
    static QColor result_Color(const KQGoSGF_Info* info, bool fromWhite);
    // The columns of a game-record or a relayed-record list, as wide as their texts.
    static void ini_Columns(QTreeWidget* view, const TKQGOLangDic& lang, bool gameRecords);

    TDialogServSGF(TKQRoomHost* host, TKQGoTrsBeanSend* bean, QWidget* parent = nullptr);
    ~TDialogServSGF() override;

    void set_RoomID(qint32 rmid) { ROOM_ID = rmid; }
    // The own nickname (a search for it shows the own list instead).
    void set_OwnUserNick(const QString& nick) { m_ownNick = nick; }
    qint32 get_RoomID() const { return ROOM_ID; }
    // With isallqp the broadcast records are offered too.
    void set_ServQPAll(bool isallqp);
    // Received pages.
    void add_SgfListInfo(const QString& usid, const QList<KQGoSGF_Info>& sgflist);
    void add_VRGmQPListInfo(const QList<KQGoVRGmQPList_Info>& sgflist);
    void add_BocQPListInfo(const QList<KQGoVRGmQPList_Info>& sgflist);
    // The search button and the lists enabled or disabled together.
    void set_OpeCtrlEnable(bool isenb);
    // A message while the dialog is visible; an empty text shows nothing.
    void Show_NPMsgDlg(const QString& showstr);
    // How long an answer may take before the controls come back (milliseconds).
    void set_RequestTimeout(qint32 ms);
    bool is_InRequest() const { return is_inreq; }

    // For the room that drives it and for tests.
    QTreeWidget* listView(List which) const { return m_lists[which]; }
    QTabWidget* tabs() const { return m_tabs; }
    QComboBox* typeBox() const { return m_typeBox; }
    QComboBox* keyBox() const { return m_keyBox; }
    QLineEdit* textField() const { return m_text; }
    QPushButton* searchButton() const { return m_search; }
    bool is_ListComplete(List which) const { return m_state[which].enough; }
    // The search, the next page of a list (as scrolling past the bottom asks for it) and
    // a double click on a row.
    void doSearch();
    void dotrs_ReqMore(List which);
    void openRow(List which, QTreeWidgetItem* row);
    // The colour of a row of a game-record list, as seen from the list's user.
    QColor get_ItemColor(List which, const QString& sgfid) const;

protected:
    void showEvent(QShowEvent* event) override;
    // The dialog's designed size (wider when its columns' captions need it), which a
    // smaller screen's work area shrinks.
    QSize m_design{784, 590};
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct ListState
    {
        bool enough = false; // the last page has arrived
        qint32 page = 0;     // the own list: the next page; the others: the last page asked for
        qint32 key = KeyAll;
        QString text;
    };
    void ini_DlgCtrls();
    void ini_SearchKeys();
    void ini_Columns(QTreeWidget* view, bool gameRecords);
    void clr_List(List which);
    void startRequest();
    void requestOverdue();
    void checkScrolledToEnd(List which);
    void add_RelayedPage(List which, const QList<KQGoVRGmQPList_Info>& sgflist);
    void add_OneSgfInfo(List which, const KQGoSGF_Info& info);
    void add_OneVrBocQPInfo(List which, const KQGoVRGmQPList_Info& info);
    void showTab(List which, bool select);
    qint32 selectedKey() const;

    TKQRoomHost* m_host;
    TKQGoTrsBeanSend* m_bean;
    qint32 ROOM_ID = -1;
    bool is_inreq = false;
    bool m_allTypes = false;
    ListState m_state[4];
    QString m_ownNick;
    QString m_otherRef; // the searched text of the other list
    qint32 m_otherKey = KeyAll;
    QHash<QString, KQGoSGF_Info> m_sgfMap[2];
    QHash<QString, KQGoVRGmQPList_Info> m_vrMap[2];
    QFrame* m_bar = nullptr;
    QComboBox* m_typeBox = nullptr;
    QComboBox* m_keyBox = nullptr;
    QLineEdit* m_text = nullptr;
    QPushButton* m_search = nullptr;
    QTabWidget* m_tabs = nullptr;
    QTreeWidget* m_lists[4] = {};
    QWidget* m_pages[4] = {};
    QTimer* m_overdue = nullptr;
};
