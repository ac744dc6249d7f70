/*
 * Shows the server record lists in four tabs and turns showing, searching, scrolling and double
 * clicks into requests. m_lists decides what is asked for; ask() and openRow() send it, then lock
 * the controls and start the time-out with set_OpeCtrlEnable(false). Pages come back through
 * add_StoredPage and add_RelayedPage, which add the rows whose ids the list does not hold yet.
 * set_OpeCtrlEnable(true) ends the wait, and the time-out calls it too.
 */
#include "roomkit/records/CKQServerRecordsDlg.h"

#include "controls/CKQListColumns.h"
#include "controls/CKQScreenFit.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/records/CKQRecordListScroll.h"
#include "roomkit/records/CKQUserRecordsDlg.h"
#include "roomkit/host/CKQRoomHost.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace KQServerRecords;

namespace {
constexpr qint32 kDefaultTimeoutMs = 30000;
} // namespace

TKQServerRecordsDlg::TKQServerRecordsDlg(TKQRoomHost* host, IKQServerRecordRequests* requests, const Texts& texts,
                                         QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_host(host)
    , m_requests(requests)
{
    m_overdue = new QTimer(this);
    m_overdue->setSingleShot(true);
    m_overdue->setInterval(kDefaultTimeoutMs);
    connect(m_overdue, &QTimer::timeout, this, [this] {
        // This must come before set_OpeCtrlEnable(true), whose answered() clears the flag that
        // timedOut() tests. False means that the answer was already taken, and nothing is told.
        if (!m_lists.timedOut())
            return;
        set_OpeCtrlEnable(true);
        tell(KQRecordListNoAnswerText());
    });
    ini_Controls(texts);
}

TKQServerRecordsDlg::~TKQServerRecordsDlg() = default;

void TKQServerRecordsDlg::ini_Controls(const Texts& texts)
{
    const TKQGOLangDic& L = m_host->LANG_DIC();
    m_caption = texts.caption;
    setWindowTitle(m_caption);
    setFont(m_host->SFT_BIG());
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(8, 8, 8, 8);

    PgCtrl_SgfList = new QTabWidget(this);
    PgCtrl_SgfList->setObjectName(QStringLiteral("PgCtrl_SgfList"));
    root->addWidget(PgCtrl_SgfList, 1);
    // The names, like m_tabCaps, m_tabs and m_views, are indexed by List, and the tabs are added
    // in that order, so a List value is also a tab index.
    static const char* const tabNames[] = {"Tbsht_SelfSgf", "Tbsht_SrchSgf", "Tbsht_VrGmQP", "Tbsht_BocQP"};
    static const char* const viewNames[] = {"LstVw_SelfSGF", "LstVw_OtherSGF", "LstVw_VrGMQP", "LstVw_BocQP"};
    m_tabCaps[Own] = L.CAP_SELSGF;
    m_tabCaps[Search] = L.QP_ZRGMQP;
    m_tabCaps[Relayed] = L.QP_VRGMQP;
    m_tabCaps[Broadcast] = L.QP_BOCQP;
    for (int l = 0; l < ListCount; ++l) {
        const bool stored = l == Own || l == Search;
        auto* tab = new QWidget(PgCtrl_SgfList);
        tab->setObjectName(QLatin1String(tabNames[l]));
        auto* lay = new QVBoxLayout(tab);
        lay->setContentsMargins(0, 0, 0, 0);
        auto* view = new QTreeWidget(tab);
        view->setObjectName(QLatin1String(viewNames[l]));
        view->setRootIsDecorated(false);
        view->setUniformRowHeights(true);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // Column 0 has an empty title and stays blank in the rows; the record's texts start at
        // column 1, where openRow reads the id.
        view->setHeaderLabels(QStringList{QString()} + (stored ? texts.storedHeads : texts.relayedHeads));
        view->header()->setDefaultAlignment(Qt::AlignCenter);
        view->header()->setStretchLastSection(false);
        lay->addWidget(view);
        m_tabs[l] = tab;
        m_views[l] = view;
        PgCtrl_SgfList->addTab(tab, m_tabCaps[l]);
        // Every column as wide as its title and its texts, all within the list.
        KQListColumns::fitToTexts(view);
        // A copy for the lambdas, so that each view's handlers keep their own list after the loop
        // moves on.
        const List list = List(l);
        KQRecordListScroll::onScrolledToEnd(view, [this, list] { scrolledToEnd(list); });
        connect(view, &QTreeWidget::itemDoubleClicked, this,
                [this, list](QTreeWidgetItem* row) { openRow(list, row); });
    }

    auto* bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("Panel_Bottom"));
    // Without this the panel would not paint the palette's window colour set below.
    bottom->setAutoFillBackground(true);
    QPalette pal = bottom->palette();
    pal.setColor(QPalette::Window, QColor(0x5a, 0x6e, 0x8c));
    bottom->setPalette(pal);
    auto* bar = new QHBoxLayout(bottom);
    bar->setContentsMargins(10, 6, 10, 6);
    auto label = [&](const char* name, const QString& text) {
        auto* lb = new QLabel(text, bottom);
        lb->setObjectName(QLatin1String(name));
        QFont f = lb->font();
        f.setBold(true);
        lb->setFont(f);
        lb->setStyleSheet(QStringLiteral("color: rgb(255, 255, 144);"));
        bar->addWidget(lb);
        return lb;
    };
    label("Label_QPType", L.QP_QPTYPE + QStringLiteral(": "));
    CmBox_QPType = new QComboBox(bottom);
    CmBox_QPType->setObjectName(QStringLiteral("CmBox_QPType"));
    bar->addWidget(CmBox_QPType);
    bar->addSpacing(8);
    label("Label_SrchSelCap", L.CAP_SRCHKEYTYPE + QStringLiteral(": "));
    ComboBox_SchKey = new QComboBox(bottom);
    ComboBox_SchKey->setObjectName(QStringLiteral("ComboBox_SchKey"));
    bar->addWidget(ComboBox_SchKey);
    bar->addSpacing(8);
    label("Label_SrchDataCap", L.CAP_SRCHKEYWORD + QStringLiteral(": "));
    Edit_Search = new QLineEdit(bottom);
    Edit_Search->setObjectName(texts.searchEditName);
    Edit_Search->setMinimumWidth(160);
    bar->addWidget(Edit_Search, 1);
    SBtn_SrhUserId = new QPushButton(L.CAP_SEARCH, bottom);
    SBtn_SrhUserId->setObjectName(QStringLiteral("SBtn_SrhUserId"));
    bar->addWidget(SBtn_SrhUserId);
    root->addWidget(bottom);

    set_ServQPAll(false);
    // Called by hand because activated is emitted for a user's choice, not for setCurrentIndex; it
    // fills the key combo and disables the text field.
    CmBox_QPTypeChange(0);
    connect(CmBox_QPType, &QComboBox::activated, this, [this](int type) { CmBox_QPTypeChange(type); });
    connect(ComboBox_SchKey, &QComboBox::activated, this, [this](int entry) { ComboBox_SchKeyChange(entry); });
    connect(SBtn_SrhUserId, &QPushButton::clicked, this, [this] { SBtn_SrhUserIdClick(); });
    connect(Edit_Search, &QLineEdit::returnPressed, this, [this] { SBtn_SrhUserIdClick(); });
    // At first only the own tab is seen; the others appear through showTab, after a search or when
    // rows arrive.
    for (int l = Search; l < ListCount; ++l)
        PgCtrl_SgfList->setTabVisible(l, false);
    // As wide as the user's record list: a stored list's columns read whole (a date with
    // its time, a result in words); on a smaller screen within it.
    KQScreenFit::fit(this, kDesign);
}

// The order of the types must match listOfType: 0 stored, 1 relayed, 2 broadcast. Without isallqp
// there is no entry 2, so a broadcast search cannot be chosen.
void TKQServerRecordsDlg::set_ServQPAll(bool isallqp)
{
    const TKQGOLangDic& L = m_host->LANG_DIC();
    m_all = isallqp;
    CmBox_QPType->clear();
    CmBox_QPType->addItems({L.QP_ZRGMQP, L.QP_VRGMQP});
    if (isallqp)
        CmBox_QPType->addItem(L.QP_BOCQP);
    else
        PgCtrl_SgfList->setTabVisible(Broadcast, false);
    CmBox_QPType->setCurrentIndex(0);
}

void TKQServerRecordsDlg::set_CaptionPrefix(const QString& prefix)
{
    // Built from m_caption and not from the present title, so a second prefix replaces the first.
    setWindowTitle(prefix + QStringLiteral("  ") + m_caption);
}

// Keeps three things in step: the enabled state of the button and lists, the in-request flag of
// m_lists, and the time-out. Each call with false starts the full interval anew.
void TKQServerRecordsDlg::set_OpeCtrlEnable(bool isenb)
{
    SBtn_SrhUserId->setEnabled(isenb);
    for (QTreeWidget* v : m_views)
        v->setEnabled(isenb);
    if (isenb) {
        m_lists.answered();
        m_overdue->stop();
    } else {
        m_lists.requestSent();
        m_overdue->start();
    }
}

void TKQServerRecordsDlg::set_RequestTimeout(qint32 ms)
{
    // A timer that is already running starts over with the new interval.
    m_overdue->setInterval(ms);
}

bool TKQServerRecordsDlg::isTabShown(List list) const
{
    return PgCtrl_SgfList->isTabVisible(list);
}

QString TKQServerRecordsDlg::ownId() const
{
    return m_host->get_OwnUserId();
}

// For a list other than the own one this is the text of the last search: a name, an id, or empty
// when everything was searched or nothing yet.
QString TKQServerRecordsDlg::ownerOf(List list) const
{
    return list == Own ? ownId() : m_lists.text(list);
}

void TKQServerRecordsDlg::showEvent(QShowEvent* event)
{
    KQScreenFit::fit(this, kDesign);
    QDialog::showEvent(event);
    Ask a;
    // Runs at every showing; onShow decides whether a page is needed, so reopening a complete own
    // list sends nothing.
    if (m_lists.onShow(ownId(), a))
        ask(a);
}

void TKQServerRecordsDlg::ask(const Ask& a)
{
    // The answer must come after this call returns. One handled inside it would be followed by
    // set_OpeCtrlEnable(false), which would lock the controls with nothing left to wait for but
    // the time-out.
    m_requests->askRecordList(a.list, a.key, a.text, ROOM_ID, a.page);
    set_OpeCtrlEnable(false);
}

void TKQServerRecordsDlg::CmBox_QPTypeChange(int type)
{
    const TKQGOLangDic& L = m_host->LANG_DIC();
    ComboBox_SchKey->clear();
    // The order must match searchKey: all, name, id. The name entry reads differently for stored
    // records than for relayed and broadcast ones.
    ComboBox_SchKey->addItems({L.CAP_UNVDALL, type == 0 ? L.CAP_USNICK : L.QP_GMUSNAME, L.CAP_SGFID});
    ComboBox_SchKey->setCurrentIndex(0);
    Edit_Search->clear();
    // The key is back at "all", which takes no text.
    Edit_Search->setEnabled(false);
}

void TKQServerRecordsDlg::ComboBox_SchKeyChange(int entry)
{
    Edit_Search->setEnabled(searchKey(entry) != KeyAll);
}

void TKQServerRecordsDlg::SBtn_SrhUserIdClick()
{
    // The return key in the text field also leads here, and that field is not disabled during a
    // request, so the button's state alone would not hold back a second search.
    if (m_lists.inRequest())
        return;
    // A disabled field may still hold text: type a name, switch the key back to "all", and the
    // name stays visible but must not be sent.
    const QString text = Edit_Search->isEnabled() ? Edit_Search->text() : QString();
    const int type = CmBox_QPType->currentIndex();
    const int entry = ComboBox_SchKey->currentIndex();
    Ask a;
    switch (m_lists.search(type, entry, text, m_requests->ownNick(), a)) {
    case TKQServerRecordLists::Search::InputError:
        tell(m_host->LANG_DIC().MSG_INPUT_ERROR + QStringLiteral(" : ") + ComboBox_SchKey->currentText());
        return;
    case TKQServerRecordLists::Search::OwnTab:
        // One's own records are in the own tab already, so no request goes out and the controls
        // stay enabled.
        PgCtrl_SgfList->setCurrentIndex(Own);
        Edit_Search->clear();
        return;
    case TKQServerRecordLists::Search::Asked:
        break;
    }
    // Goes with the ids that search() has just cleared; rows of the former search would otherwise
    // stay in view until the answer.
    m_views[a.list]->clear();
    // A relayed or broadcast tab comes up at once, while the stored search tab waits for rows in
    // add_Page, so a stored search without results leaves the user on the present tab.
    if (a.list != Search)
        showTab(a.list, true);
    ask(a);
}

void TKQServerRecordsDlg::scrolledToEnd(List list)
{
    Ask a;
    if (m_lists.scrolledToEnd(list, a))
        ask(a);
}

void TKQServerRecordsDlg::openRow(List list, QTreeWidgetItem* row)
{
    if (!row || m_lists.inRequest())
        return;
    // None comes back for a broadcast record outside the review room; returning here keeps the
    // controls from being locked for a request that is never sent.
    const RecordAsk what = recordAsk(list, ROOM_ID);
    if (what == RecordAsk::None)
        return;
    m_requests->askRecord(what, ROOM_ID, row->text(1));
    set_OpeCtrlEnable(false);
}

void TKQServerRecordsDlg::add_StoredPage(const QString& usid, const QList<Row>& rows)
{
    // The answer does not say which list asked, so the user id decides: one's own id fills the own
    // list, any other the search list.
    const bool own = usid == ownId();
    add_Page(own ? Own : Search, rows);
}

void TKQServerRecordsDlg::add_RelayedPage(List list, const QList<Row>& rows)
{
    add_Page(list, rows);
}

// Takes a page into a list. arrived() ends the request in m_lists, but the controls stay disabled
// and the timer runs on until set_OpeCtrlEnable(true), which is not called here.
void TKQServerRecordsDlg::add_Page(List list, const QList<Row>& rows)
{
    QStringList ids;
    for (const Row& r : rows)
        ids << r.id;
    // The ids are in the order of rows, so the indexes in page.added can be used on rows directly.
    const TKQServerRecordLists::Page page = m_lists.arrived(list, ids);
    QTreeWidget* view = m_views[list];
    if (page.replace)
        view->clear();
    if (page.noRecords)
        tell(m_host->LANG_DIC().MSG_NOQPLISTINFO);
    // Comes after the clearing and the message, so an empty first page still removes old rows, but
    // it does not bring up a tab.
    if (rows.isEmpty())
        return;
    // Search results are selected when they arrive; a relayed or broadcast tab is only made
    // visible, as the search click has selected it already and the user may have moved on.
    if (list != Own)
        showTab(list, list == Search);
    for (int i : page.added) {
        const Row& info = rows[i];
        // The blank first column puts info.texts[0] in column 1, so that text must be the record
        // id that openRow sends.
        auto* row = new QTreeWidgetItem(QStringList{QString()} + info.texts);
        const QColor c = KQUserRecordRows::textColour(info.bgr, palette().color(QPalette::Text));
        for (int col = 0; col < row->columnCount(); ++col) {
            row->setForeground(col, c);
            row->setTextAlignment(col, Qt::AlignCenter);
        }
        view->addTopLevelItem(row);
    }
}

void TKQServerRecordsDlg::tell(const QString& text)
{
    // A hidden dialog stays silent: a time-out after it was closed still frees the controls but
    // shows no message.
    if (!text.isEmpty() && isVisible())
        m_host->Show_KQFMsgDlg(text, 20);
}

void TKQServerRecordsDlg::showTab(List list, bool select)
{
    PgCtrl_SgfList->setTabVisible(list, true);
    // Without select the tab appears and the user stays on the one in view.
    if (select)
        PgCtrl_SgfList->setCurrentIndex(list);
}
