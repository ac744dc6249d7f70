#pragma once
// The server's lists of recorded lessons (TDialogServVied) and of record collections
// (TDialogServSGFUN): a tree of item types, a search by key, lists that fetch their next
// page of 28 when scrolled to the bottom, a password for private items and the progress
// of the item being fetched. The paging rules live in TKQServListPaging, without widgets.
#include "beans/CKQGoTrsBeanSend.h"
#include "protocol/CKQGoListRecords.h"

#include <QDialog>
#include <QList>
#include <QSize>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class TKQGOLangDic;
class TKQRoomHost;

// The two listings of a dialog (by type, by search) and their pages.
class TKQServListPaging
{
public:
    static constexpr qint32 PageEntries = 28;
    static constexpr qint32 KeyType = 1000;
    static constexpr qint32 KeyItemId = 1002;
    static constexpr qint32 KeyAll = 1003;
    static constexpr qint32 KeyOwner = 1004;

    struct Request
    {
        qint32 key;
        QString text;
        qint32 page;
        bool operator==(const Request&) const = default;
    };
    struct Listing
    {
        bool outstanding = false;
        bool complete = false;
        qint32 page = 0;
    };

    // A new type listing; none when it is the current one, empty, or one is outstanding.
    std::optional<Request> start_Type(const QString& typekey);
    // A new search; none when key and text are the current ones, the key is below 1000,
    // or the text is empty for a key other than "all".
    std::optional<Request> start_Search(qint32 key, const QString& text);
    // The next page of a listing; none while it is complete or a page is outstanding.
    std::optional<Request> next_Page(bool typeListing);
    // A page arrived: the outstanding mark is cleared; a short page completes the listing.
    void page_Received(bool typeListing, qsizetype entries);

    const Listing& listing(bool typeListing) const { return typeListing ? m_type : m_search; }

    QString srch_type_data;
    qint32 srch_oth_tp = -1;
    QString srch_oth_data;

private:
    Listing m_type, m_search;
};

class TKQServItemListDlg : public QDialog
{
    Q_OBJECT
public:
    // One row of either list.
    struct Item
    {
        QString id, usid, name, tpid, langug, updatime;
        qint32 tmlength = -1; // -1: the list has no duration column
        qint32 lktp = 0, lkprice = 0;
    };
    enum Tab { TabType = 0, TabSearch = 1, TabFree = 2, TabPaid = 3, TabPrivate = 4 };

    // The duration text of a number of seconds.
    static QString get_MinSecStr(const TKQGOLangDic& lang, qint32 seconds);

    // The item's fetch wanted a password: the text, or none when the user cancelled.
    std::function<std::optional<QString>(const QString& caption)> askPassword;
    // Told when the dialog closes (the main window then replaces it).
    std::function<void(qint32 which)> onClosed;

    void set_SrchCtrlEnableForAll(bool enable);
    void set_UpDateProgess(qint64 total, qint64 received);
    void Show_NPMsgDlg(const QString& text);

    // What the user does, callable by tests.
    void do_BtnSearch();
    void open_Type(QTreeWidgetItem* node);
    void fetch_Row(Tab list, QTreeWidgetItem* row);
    void check_Scrolled(Tab list);

    const TKQServListPaging& paging() const { return m_paging; }
    QTreeWidget* typeTree() const { return Tvw_Tips; }
    QTreeWidget* list(Tab t) const { return m_lists[t]; }
    QTabWidget* pages() const { return PgCtrl_All; }
    QComboBox* keyBox() const { return m_keyBox; }
    QLineEdit* searchText() const { return m_text; }
    QPushButton* searchButton() const { return SBtn_ToSearch; }
    QWidget* waitPanel() const { return m_waitPanel; }
    QWidget* downloadPanel() const { return m_downPanel; }
    QLabel* downloadText() const { return m_downText; }
    QProgressBar* progress() const { return m_progress; }
    bool is_Waiting() const;
    // Ends the wait state now (as the timer's first tick does).
    void end_Wait();

protected:
    struct Kind
    {
        KQTrs listTrs, fetchTrs;
        qint32 closeCode;
        QString typePrefix;
        int leafImage;
        QString title, passwordCaption;
        QList<std::pair<QString, int>> columns;
        bool hasKeyBox;
    };
    TKQServItemListDlg(TKQRoomHost* host, TKQGoTrsBeanSend::SendFn send, Kind kind, QWidget* parent);
    void add_Page(qint32 srchkey, const QList<Item>& items);
    void showEvent(QShowEvent* event) override;
    // The dialog's designed size, which a smaller screen's work area shrinks.
    QSize m_design;
    void closeEvent(QCloseEvent* event) override;

private:
    void ini_Controls();
    void ini_TypeTree();
    QTreeWidget* make_List();
    void add_Row(QTreeWidget* view, const Item& item);
    void send_List(const TKQServListPaging::Request& r);
    void start_Wait();

    TKQRoomHost* m_host;
    TKQGoTrsBeanSend::SendFn m_send;
    Kind m_kind;
    TKQServListPaging m_paging;
    bool is_ini_srch = false;
    QTreeWidget* Tvw_Tips = nullptr;
    QTabWidget* PgCtrl_All = nullptr;
    QTreeWidget* m_lists[5] = {};
    QComboBox* m_keyBox = nullptr;
    QLineEdit* m_text = nullptr;
    QPushButton* SBtn_ToSearch = nullptr;
    QWidget* m_waitPanel = nullptr;
    QWidget* m_downPanel = nullptr;
    QLabel* m_downText = nullptr;
    QProgressBar* m_progress = nullptr;
    QTimer* Timer_SCtrl = nullptr;
};

// The recorded lessons; the fetched record goes to the recorded-lesson player.
class TDialogServVied : public TKQServItemListDlg
{
    Q_OBJECT
public:
    TDialogServVied(TKQRoomHost* host, TKQGoTrsBeanSend::SendFn send, QWidget* parent = nullptr);
    void add_UnListInfoToList(qint32 srchkey, const QList<KQGoVid_Info>& list);
};

// The record collections; the fetched collection goes to the teacher's lesson room.
class TDialogServSGFUN : public TKQServItemListDlg
{
    Q_OBJECT
public:
    TDialogServSGFUN(TKQRoomHost* host, TKQGoTrsBeanSend::SendFn send, QWidget* parent = nullptr);
    void add_UnListInfoToList(qint32 srchkey, const QList<KQGoSGFUN_Info>& list);
};
