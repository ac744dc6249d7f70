#pragma once
// The server record list of the chess rooms, shared by the two chess games: the user's
// own stored records, stored records found by a search, relayed-game and broadcast
// records, each on its tab and filled page by page as the user scrolls; a double click
// asks for one record, which the room that the dialog serves loads. The rules are
// TKQServerRecordLists'; the game's dialog says how the rows read and which game's
// requests go out. A request that is not answered in time gives the controls back with
// a message.
#include "roomkit/records/CKQServerRecordLists.h"

#include <QDialog>
#include <QList>
#include <QSize>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class TKQRoomHost;

// What the dialog asks of the main window: the game's list and record requests.
class IKQServerRecordRequests
{
public:
    virtual ~IKQServerRecordRequests() = default;
    // A page of a list: the search key and text, the room, the page index.
    virtual void askRecordList(KQServerRecords::List list, qint32 key, const QString& text, qint32 rmid,
                               qint32 page) = 0;
    // One record of a list for the room (the request that recordAsk names).
    virtual void askRecord(KQServerRecords::RecordAsk ask, qint32 rmid, const QString& id) = 0;
    // The own user's nickname (a search by name for it shows the own tab).
    virtual QString ownNick() const = 0;
};

class TKQServerRecordsDlg : public QDialog
{
    Q_OBJECT
public:
    using List = KQServerRecords::List;
    // One row: the record id and the column texts after the empty first one (the id
    // first); the colour of the result (0x00BBGGRR; -1 for the system's grey text,
    // PlainText for the list's own text colour).
    static constexpr qint64 PlainText = -2;
    struct Row
    {
        QString id;
        QStringList texts;
        qint64 bgr = -1;
    };
    struct Texts
    {
        QString caption;          // the dialog's own caption
        QStringList storedHeads;  // the stored lists' column captions after the empty one
        QStringList relayedHeads; // the relayed-game and broadcast lists'
        QString searchEditName;   // the object name of the search text
    };

    TKQServerRecordsDlg(TKQRoomHost* host, IKQServerRecordRequests* requests, const Texts& texts,
                        QWidget* parent = nullptr);
    ~TKQServerRecordsDlg() override;

    void set_RoomID(qint32 rmid) { ROOM_ID = rmid; }
    qint32 get_RoomID() const { return ROOM_ID; }
    // Broadcast records offered too (only the review rooms).
    void set_ServQPAll(bool isallqp);
    // The review room's caption: prefix and two blanks before the dialog's own.
    void set_CaptionPrefix(const QString& prefix);
    void set_OpeCtrlEnable(bool isenb);
    void set_RequestTimeout(qint32 ms);

    // ---- actions of the controls, callable by tests ----
    void SBtn_SrhUserIdClick();
    void CmBox_QPTypeChange(int type);
    void ComboBox_SchKeyChange(int entry);
    void scrolledToEnd(List list);
    void openRow(List list, QTreeWidgetItem* row);

    QTreeWidget* listView(List list) const { return m_views[list]; }
    QTabWidget* pages() const { return PgCtrl_SgfList; }
    QComboBox* typeBox() const { return CmBox_QPType; }
    QComboBox* keyBox() const { return ComboBox_SchKey; }
    QLineEdit* searchEdit() const { return Edit_Search; }
    QPushButton* searchButton() const { return SBtn_SrhUserId; }
    const TKQServerRecordLists& lists() const { return m_lists; }
    bool isTabShown(List list) const;

protected:
    void showEvent(QShowEvent* event) override;
    // The dialog's designed size, which a smaller screen's work area shrinks.
    static constexpr QSize kDesign{980, 500};
    // A page of stored records of usid (the own list when usid is the own user).
    void add_StoredPage(const QString& usid, const QList<Row>& rows);
    // A page of relayed-game or broadcast records.
    void add_RelayedPage(List list, const QList<Row>& rows);
    // The user whose games a stored list shows (its rows' colours): empty for "all".
    QString ownerOf(List list) const;
    QString ownId() const;

private:
    void ini_Controls(const Texts& texts);
    void ask(const KQServerRecords::Ask& ask);
    void add_Page(List list, const QList<Row>& rows);
    void tell(const QString& text);
    void showTab(List list, bool select);

    TKQRoomHost* m_host;
    IKQServerRecordRequests* m_requests;
    qint32 ROOM_ID = -1;
    QString m_caption;
    TKQServerRecordLists m_lists;
    QTabWidget* PgCtrl_SgfList = nullptr;
    QWidget* m_tabs[KQServerRecords::ListCount] = {};
    QString m_tabCaps[KQServerRecords::ListCount];
    QTreeWidget* m_views[KQServerRecords::ListCount] = {};
    QComboBox* CmBox_QPType = nullptr;
    QComboBox* ComboBox_SchKey = nullptr;
    QLineEdit* Edit_Search = nullptr;
    QPushButton* SBtn_SrhUserId = nullptr;
    QTimer* m_overdue = nullptr;
    bool m_all = false;
};
