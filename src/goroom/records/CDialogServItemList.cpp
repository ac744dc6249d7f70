/*
 * Lists game records or collections held by the server, page by page, and requests a chosen one.
 * One dialog class does the work for both kinds, driven by a Kind that holds the transaction
 * codes, captions and columns. TKQServListPaging decides whether a request may go out; the dialog
 * sends it, and the answer comes back through add_UnListInfoToList to add_Page, which reports it
 * to the paging again. Scrolling to the bottom asks for the next page. A new listing locks the
 * controls for a short wait, a fetch until they are enabled again.
 */
#include "goroom/records/CDialogServItemList.h"

#include "controls/CKQListColumns.h"
#include "controls/CKQScreenFit.h"
#include "controls/CKQPlainText.h"

#include "resources/CKQGOLangDic.h"
#include "roomkit/host/CKQRoomHost.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

// ---- paging --------------------------------------------------------------------------------

std::optional<TKQServListPaging::Request> TKQServListPaging::start_Type(const QString& typekey)
{
    // The type already listed is not loaded again. A new type must also wait for an outstanding
    // page: an answer names just KeyType and not the type, so a late page would land in the new
    // type's list.
    if (typekey.isEmpty() || typekey == srch_type_data || m_type.outstanding)
        return std::nullopt;
    srch_type_data = typekey;
    m_type = Listing{true, false, 0};
    return Request{KeyType, typekey, 0};
}

std::optional<TKQServListPaging::Request> TKQServListPaging::start_Search(qint32 key, const QString& text)
{
    // Repeating the last search does nothing. Keys below 1000 are refused, which lets next_Page
    // take a stored key from 1000 up as the sign that a search was started. Empty text is accepted
    // with KeyAll alone.
    if ((key == srch_oth_tp && text == srch_oth_data) || key < 1000 || (text.isEmpty() && key != KeyAll))
        return std::nullopt;
    srch_oth_tp = key;
    srch_oth_data = text;
    m_search = Listing{true, false, 0};
    return Request{key, text, 0};
}

std::optional<TKQServListPaging::Request> TKQServListPaging::next_Page(bool typeListing)
{
    Listing& l = typeListing ? m_type : m_search;
    const bool started = typeListing ? !srch_type_data.isEmpty() : srch_oth_tp >= 1000;
    // The scroll bar can report the bottom several times before the answer arrives; the
    // outstanding flag holds it to one request per page.
    if (!started || l.complete || l.outstanding)
        return std::nullopt;
    l.outstanding = true;
    // Pages count from 0 and the start calls ask for page 0, so the first call here asks for page
    // 1.
    ++l.page;
    return typeListing ? Request{KeyType, srch_type_data, l.page} : Request{srch_oth_tp, srch_oth_data, l.page};
}

void TKQServListPaging::page_Received(bool typeListing, qsizetype entries)
{
    Listing& l = typeListing ? m_type : m_search;
    l.outstanding = false;
    // A page that is not full is the last one. A list whose length is an exact multiple of
    // PageEntries therefore costs one more request, answered by an empty page.
    if (entries < PageEntries)
        l.complete = true;
}

// ---- the dialog ----------------------------------------------------------------------------

QString TKQServItemListDlg::get_MinSecStr(const TKQGOLangDic& lang, qint32 seconds)
{
    // 125 seconds put 2 in place of %1% and 5 in place of %2%; the seconds get no leading zero.
    QString s = lang.KQREC_TMDSC;
    s.replace(QStringLiteral("%1%"), QString::number((seconds - seconds % 60) / 60), Qt::CaseInsensitive);
    s.replace(QStringLiteral("%2%"), QString::number(seconds % 60), Qt::CaseInsensitive);
    return s;
}

TKQServItemListDlg::TKQServItemListDlg(TKQRoomHost* host, TKQGoTrsBeanSend::SendFn send, Kind kind, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
    , m_host(host)
    , m_send(std::move(send))
    , m_kind(std::move(kind))
{
    // An empty optional means that no password was given and stops the fetch, unlike an empty
    // text, which is sent. As a member, the question can be replaced.
    askPassword = [this](const QString& caption) -> std::optional<QString> {
        return KQPlainAskText(this, m_host->LANG_DIC().APP_TITLE, caption, QLineEdit::Password);
    };
    // Must come after m_host and m_kind are set, since the texts, columns and widths are read from
    // them.
    ini_Controls();
}

void TKQServItemListDlg::ini_Controls()
{
    const TKQGOLangDic& lang = m_host->LANG_DIC();
    setWindowTitle(m_kind.title);
    setFont(m_host->SFT_BIG());
    setStyleSheet(QStringLiteral(
        "QDialog { background: #e2ecf6; }"
        "QTreeWidget { background: #fbfdff; border: 1px solid #98b3cf; } QTreeView::item { height: 22px; }"
        "QHeaderView::section { background: #d5e4f3; border: 0; border-right: 1px solid #aac1d8; padding: 2px; }"
        "QPushButton { color: #0f2d4a; border: 1px solid #86a9cc; border-radius: 3px; padding: 3px 12px; "
        "background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #d2e3f4); }"
        "QPushButton:disabled { color: #9ba7b3; background: #e4e9ee; }"));

    Tvw_Tips = new QTreeWidget(this);
    Tvw_Tips->setObjectName(QStringLiteral("Tvw_Tips"));
    Tvw_Tips->setHeaderHidden(true);
    Tvw_Tips->setIndentation(26);
    Tvw_Tips->setExpandsOnDoubleClick(false);
    Tvw_Tips->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tvw_Tips->setFixedWidth(210);
    ini_TypeTree();
    connect(Tvw_Tips, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* node) {
        if (node && node == Tvw_Tips->currentItem())
            open_Type(node);
    });

    m_keyBox = new QComboBox(this);
    m_keyBox->setObjectName(QStringLiteral("CmbBox_SrchKey"));
    m_keyBox->addItem(lang.CAP_UNVDALL, TKQServListPaging::KeyAll);
    m_keyBox->addItem(lang.CAP_BETOUSNK, TKQServListPaging::KeyOwner);
    m_keyBox->addItem(lang.CAP_SGFUTNUM, TKQServListPaging::KeyItemId);
    // The first entry is KeyAll, so the search that showEvent starts on the first showing passes
    // with an empty text field.
    m_keyBox->setCurrentIndex(0);
    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("Edit_SrchData"));
    SBtn_ToSearch = new QPushButton(lang.CAP_SEARCH, this);
    SBtn_ToSearch->setObjectName(QStringLiteral("SBtn_ToSearch"));
    connect(SBtn_ToSearch, &QPushButton::clicked, this, &TKQServItemListDlg::do_BtnSearch);
    connect(m_text, &QLineEdit::returnPressed, this, &TKQServItemListDlg::do_BtnSearch);
    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(lang.CAP_SRCHKEYTYPE + QStringLiteral(" : "), this));
    bar->addWidget(m_keyBox);
    bar->addWidget(m_text, 1);
    bar->addWidget(SBtn_ToSearch);

    PgCtrl_All = new QTabWidget(this);
    PgCtrl_All->setObjectName(QStringLiteral("PgCtrl_All"));
    // The captions must stand in the order of the Tab values, because the same index picks the
    // list, the caption and the page.
    const QString captions[5] = {lang.CAP_SGFTYPE, lang.CAP_SEARCH, lang.CAP_LKFREE, lang.CAP_LKVIP, lang.CAP_LKPRVIT};
    for (int t = 0; t < 5; ++t) {
        m_lists[t] = make_List();
        PgCtrl_All->addTab(m_lists[t], captions[t]);
        // The lists split by access start hidden, though add_Page fills them along with the type
        // list.
        if (t >= TabFree)
            PgCtrl_All->setTabVisible(t, false);
    }
    // These two lists have pages of their own to load; the other three get their rows from the
    // type pages.
    for (Tab t : {TabType, TabSearch})
        connect(m_lists[t]->verticalScrollBar(), &QScrollBar::valueChanged, this, [this, t] { check_Scrolled(t); });

    auto* wait = new QLabel(QStringLiteral("\u231b  ") + lang.CAP_WAITMSG_DATAREQ, this);
    wait->setObjectName(QStringLiteral("Panel_Wait"));
    wait->setAlignment(Qt::AlignCenter);
    wait->setStyleSheet(QStringLiteral("background: #fff8d8; border: 1px solid #d8c67a; padding: 4px;"));
    wait->hide();
    m_waitPanel = wait;

    m_downPanel = new QWidget(this);
    m_downPanel->setObjectName(QStringLiteral("Panel_Download"));
    m_downText = new QLabel(lang.MSG_SDTDOWNING, m_downPanel);
    m_downText->setStyleSheet(QStringLiteral("color: red;"));
    m_progress = new QProgressBar(m_downPanel);
    m_progress->setRange(0, 100);
    auto* dl = new QHBoxLayout(m_downPanel);
    dl->setContentsMargins(0, 0, 0, 0);
    dl->addWidget(new QLabel(QStringLiteral("\u21e9"), m_downPanel));
    dl->addWidget(m_downText);
    dl->addWidget(m_progress, 1);
    m_downPanel->hide();

    Timer_SCtrl = new QTimer(this);
    // The wait ends by itself after 2.6 seconds, so a server that does not answer cannot keep the
    // controls locked.
    Timer_SCtrl->setInterval(2600);
    Timer_SCtrl->setSingleShot(true);
    connect(Timer_SCtrl, &QTimer::timeout, this, &TKQServItemListDlg::end_Wait);

    auto* right = new QVBoxLayout;
    right->addLayout(bar);
    right->addWidget(PgCtrl_All, 1);
    right->addWidget(m_waitPanel);
    right->addWidget(m_downPanel);
    auto* top = new QHBoxLayout(this);
    top->addWidget(Tvw_Tips);
    top->addLayout(right, 1);
    // Both kinds have columns of 745 pixels in sum; with the 210 of the type tree and 60 more, the
    // design is 1015 wide.
    int width = 0;
    for (const auto& c : m_kind.columns)
        width += c.second;
    m_design = QSize(width + 210 + 60, 560);
    KQScreenFit::fit(this, m_design);
}

void TKQServItemListDlg::ini_TypeTree()
{
    const TKQGOLangDic& lang = m_host->LANG_DIC();
    for (int g = 0; g < TKQGOLangDic::GoLevels; ++g) {
        const QStringList texts = lang.GORCUN_TPTEXTLIST.value(g);
        // The first text of a group is its own name, so the types start at 1. The group gets no
        // key, and open_Type ignores it.
        auto* group = new QTreeWidgetItem(Tvw_Tips, {texts.value(0)});
        group->setData(0, Qt::UserRole + 1, 12); // collapsed image; 13 expanded
        for (int e = 1; e <= TKQGOLangDic::SubTypes; ++e) {
            auto* type = new QTreeWidgetItem(group, {texts.value(e)});
            // Group 2, type 3 gets the kind's prefix followed by 10203. The step of 100 keeps the
            // keys apart as long as a group has fewer than 100 types.
            type->setData(0, Qt::UserRole, m_kind.typePrefix + QString::number(10000 + 100 * g + e));
            type->setData(0, Qt::UserRole + 1, m_kind.leafImage);
        }
    }
}

QTreeWidget* TKQServItemListDlg::make_List()
{
    auto* v = new QTreeWidget(this);
    v->setRootIsDecorated(false);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setAlternatingRowColors(true);
    QStringList headers;
    for (const auto& c : m_kind.columns)
        headers << c.first;
    v->setHeaderLabels(headers);
    v->header()->ensurePolished(); // measured in the font it shows
    // Each column as wide as its design, its title ("Access" whole) and its texts, within
    // the list's width.
    QList<int> designed;
    for (const auto& c : m_kind.columns)
        designed << c.second;
    KQListColumns::fitToTexts(v, designed);
    // While this runs the list is not yet stored in m_lists, so its tab is looked up at the double
    // click.
    connect(v, &QTreeWidget::itemDoubleClicked, this, [this, v](QTreeWidgetItem* row) {
        for (int t = 0; t < 5; ++t)
            if (m_lists[t] == v)
                fetch_Row(Tab(t), row);
    });
    return v;
}

void TKQServItemListDlg::add_Row(QTreeWidget* view, const Item& item)
{
    const TKQGOLangDic& lang = m_host->LANG_DIC();
    QStringList cells{item.id, item.usid, item.name, lang.get_RecUNTypeCaption(item.tpid)};
    // The cells must match the columns of the kind. Records have a length of 0 or more and fill
    // nine cells; collections pass -1, leave out length and language, and fill seven.
    if (item.tmlength >= 0)
        cells << get_MinSecStr(lang, item.tmlength) << item.langug;
    // An access type of 1 is free and 2 is paid; whatever else arrives is shown as private. The
    // price appears for paid entries, the others show 0.
    cells << (item.lktp == 1 ? lang.CAP_LKFREE : item.lktp == 2 ? lang.CAP_LKVIP : lang.CAP_LKPRVIT);
    cells << (item.lktp == 2 ? QString::number(item.lkprice) : QStringLiteral("0")) << item.updatime;
    new QTreeWidgetItem(view, cells);
}

void TKQServItemListDlg::send_List(const TKQServListPaging::Request& r)
{
    if (m_send)
        m_send(m_kind.listTrs, {QString::number(r.key), r.text, QString::number(r.page)});
}

void TKQServItemListDlg::start_Wait()
{
    m_waitPanel->show();
    Tvw_Tips->setEnabled(false);
    SBtn_ToSearch->setEnabled(false);
    PgCtrl_All->setEnabled(false);
    // Starting a running timer begins its 2.6 seconds again.
    Timer_SCtrl->start();
}

bool TKQServItemListDlg::is_Waiting() const
{
    return Timer_SCtrl->isActive();
}

void TKQServItemListDlg::end_Wait()
{
    // Needed when showEvent ends the wait early; otherwise the timer would still fire later and
    // enable controls that a fetch may have locked by then.
    Timer_SCtrl->stop();
    m_waitPanel->hide();
    Tvw_Tips->setEnabled(true);
    SBtn_ToSearch->setEnabled(true);
    PgCtrl_All->setEnabled(true);
}

void TKQServItemListDlg::do_BtnSearch()
{
    const qint32 key = m_keyBox->currentData().toInt();
    const QString text = m_text->text().trimmed();
    // The paging would refuse this search as well, but without telling the user why.
    if (text.isEmpty() && key != TKQServListPaging::KeyAll) {
        Show_NPMsgDlg(m_host->LANG_DIC().MSG_SRCHDATA_NOTEMPTY);
        return;
    }
    if (const auto r = m_paging.start_Search(key, text)) {
        // Cleared after start_Search has marked its page as outstanding, so a scroll signal caused
        // by the clearing asks for no further page. A refused search leaves the old rows in place.
        m_lists[TabSearch]->clear();
        send_List(*r);
        start_Wait();
    }
}

void TKQServItemListDlg::open_Type(QTreeWidgetItem* node)
{
    // Group nodes have no parent and merely hold the types.
    if (!node || !node->parent())
        return;
    if (const auto r = m_paging.start_Type(node->data(0, Qt::UserRole).toString())) {
        // Each type page feeds all four lists, so they are emptied together; the search results
        // stay.
        for (Tab t : {TabType, TabFree, TabPaid, TabPrivate})
            m_lists[t]->clear();
        send_List(*r);
        start_Wait();
    }
}

void TKQServItemListDlg::check_Scrolled(Tab list)
{
    if (list != TabType && list != TabSearch)
        return;
    const QScrollBar* sb = m_lists[list]->verticalScrollBar();
    // The bottom is in view.
    if (sb->value() < sb->maximum())
        return;
    // Further pages load without start_Wait, so the lists stay usable meanwhile.
    if (const auto r = m_paging.next_Page(list == TabType))
        send_List(*r);
}

void TKQServItemListDlg::add_Page(qint32 srchkey, const QList<Item>& items)
{
    const bool typePage = srchkey == TKQServListPaging::KeyType;
    // An empty page has to be reported too, because it is what marks the listing as complete and
    // frees the paging for another request.
    m_paging.page_Received(typePage, items.size());
    if (typePage) {
        for (const Item& it : items) {
            add_Row(m_lists[TabType], it);
            // Each entry gets a second row in the list of its access type, split by the same
            // values as in add_Row.
            add_Row(m_lists[it.lktp == 1 ? TabFree : it.lktp == 2 ? TabPaid : TabPrivate], it);
        }
        PgCtrl_All->setCurrentIndex(TabType);
        return;
    }
    // A search answer frees the button at once, while the tree and the tabs stay locked until
    // end_Wait.
    SBtn_ToSearch->setEnabled(true);
    for (const Item& it : items)
        add_Row(m_lists[TabSearch], it);
    PgCtrl_All->setCurrentIndex(TabSearch);
}

void TKQServItemListDlg::fetch_Row(Tab list, QTreeWidgetItem* row)
{
    QTreeWidget* v = m_lists[list];
    // Refuses a row that is not a top-level row of this list.
    if (!row || v->topLevelItemCount() == 0 || v->indexOfTopLevelItem(row) < 0)
        return;
    // Access is third from the end in both layouts: column 6 of nine for records, column 4 of
    // seven for collections. A column added behind it would break this.
    const int lookColumn = int(m_kind.columns.size()) - 3;
    QString pwd;
    // The shown caption is compared, so this has to be the same text that add_Row writes for
    // private entries.
    if (row->text(lookColumn) == m_host->LANG_DIC().CAP_LKPRVIT) {
        // Without a password callback a private entry is treated like a cancelled question, and
        // nothing is sent.
        const std::optional<QString> asked = askPassword ? askPassword(m_kind.passwordCaption) : std::nullopt;
        if (!asked)
            return;
        pwd = *asked;
    }
    // Free and paid entries go out with an empty password.
    if (m_send)
        m_send(m_kind.fetchTrs, {row->text(0), pwd});
    set_SrchCtrlEnableForAll(false);
}

void TKQServItemListDlg::set_SrchCtrlEnableForAll(bool enable)
{
    Tvw_Tips->setEnabled(enable);
    SBtn_ToSearch->setEnabled(enable);
    PgCtrl_All->setEnabled(enable);
    // For a kind without hasKeyBox the key box is left in the state it has.
    if (m_kind.hasKeyBox)
        m_keyBox->setEnabled(enable);
    // The download panel shows exactly while the controls are locked.
    m_downPanel->setVisible(!enable);
}

void TKQServItemListDlg::set_UpDateProgess(qint64 total, qint64 received)
{
    if (received < total && total > 0) {
        // Half of total is added to round to the nearest: 2000 of 3000 bytes is 66.7 percent and
        // shows 67. The 64-bit product keeps large files from overflowing.
        m_progress->setValue(int((qint64(m_progress->maximum()) * received + total / 2) / total));
        m_downText->setText(m_host->LANG_DIC().MSG_SDTDOWNING + QStringLiteral(" ( ") +
                            QString::number(received / 1024) + QStringLiteral("K / ") + QString::number(total / 1024) +
                            QStringLiteral("K )"));
    } else {
        // Reached when all has arrived and also for a total of 0, which avoids the division; the
        // text keeps its last state.
        m_progress->setValue(m_progress->maximum());
    }
}

void TKQServItemListDlg::Show_NPMsgDlg(const QString& text)
{
    // Messages that arrive while the dialog is hidden are dropped.
    if (!text.isEmpty() && isVisible())
        m_host->Show_KQFMsgDlg(text, 20);
}

void TKQServItemListDlg::showEvent(QShowEvent* event)
{
    KQScreenFit::fit(this, m_design);
    QDialog::showEvent(event);
    // The first showing loads the full list and returns, because end_Wait below would lift the
    // lock that do_BtnSearch has just set.
    if (!is_ini_srch) {
        is_ini_srch = true;
        do_BtnSearch();
        return;
    }
    // A dialog closed during a wait or a download comes back with its tree, search button and
    // lists usable.
    end_Wait();
    m_downPanel->hide();
}

void TKQServItemListDlg::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
    // The callback is optional and runs after the base class has handled the event; closeCode
    // comes from the kind and tells the receiver which dialog was closed.
    if (onClosed)
        onClosed(m_kind.closeCode);
}

// ---- the two dialogs -----------------------------------------------------------------------

namespace {

QList<std::pair<QString, int>> recordColumns(const TKQGOLangDic& l)
{
    // The order is that of the cells in add_Row, with length and language in fifth and sixth
    // place.
    return {{l.CAP_SGFUTNUM, 50}, {l.CAP_BETOUSNK, 90},   {l.CAP_SGFUTNAME, 135},
            {l.CAP_SGFTYPE, 90},  {l.KQREC_TMLENGTH, 80}, {l.KQREC_FILELGSD, 80},
            {l.CAP_LKTYPE, 40},   {l.CAP_LKPRICE, 40},    {l.CAP_UPLDTIME, 140}};
}

QList<std::pair<QString, int>> collectionColumns(const TKQGOLangDic& l)
{
    // No length and language here, so add_Row must get a negative length for these entries.
    return {{l.CAP_SGFUTNUM, 50}, {l.CAP_BETOUSNK, 90}, {l.CAP_SGFUTNAME, 175}, {l.CAP_SGFTYPE, 160},
            {l.CAP_LKTYPE, 65},   {l.CAP_LKPRICE, 65},  {l.CAP_UPLDTIME, 140}};
}

} // namespace

// The texts are read from the host while the Kind is put together, before the base constructor
// runs, so host must not be null.
TDialogServVied::TDialogServVied(TKQRoomHost* host, TKQGoTrsBeanSend::SendFn send, QWidget* parent)
    : TKQServItemListDlg(host, std::move(send),
                         Kind{KQTrs::TKQGONTAct_SrvVidListInfo, KQTrs::TKQGONTAct_SrvVidINFO, 2,
                              host->LANG_DIC().HDSTR_KQGOREC, 14,
                              host->LANG_DIC().CAP_VIDLIST + QStringLiteral(" - ") + host->LANG_DIC().CAP_CPGO,
                              host->LANG_DIC().MSG_VIDNDPWD, recordColumns(host->LANG_DIC()), true},
                         parent)
{}

void TDialogServVied::add_UnListInfoToList(qint32 srchkey, const QList<KQGoVid_Info>& list)
{
    // The length is raised to at least 0. A -1 from the server would make add_Row leave out two
    // cells, and access, price and time would slide under the wrong titles, where fetch_Row would
    // miss a private entry.
    QList<Item> items;
    for (const KQGoVid_Info& v : list)
        items.append(Item{v.govid_id, v.govid_usid, v.govid_name, v.govid_tpid, v.govid_langug, v.govid_updatime,
                          std::max(0, v.govid_tmlength), v.govid_lktp, v.govid_lkprice});
    add_Page(srchkey, items);
}

TDialogServSGFUN::TDialogServSGFUN(TKQRoomHost* host, TKQGoTrsBeanSend::SendFn send, QWidget* parent)
    : TKQServItemListDlg(host, std::move(send),
                         Kind{KQTrs::TKQGONTAct_SrvSGFUNListInfo, KQTrs::TKQGONTAct_SrvSGFUNINFO, 1,
                              host->LANG_DIC().HDSTR_KQGOQPUN, 15, host->LANG_DIC().CAP_SGFUNLIST,
                              host->LANG_DIC().MSG_SGFUNNDPWD, collectionColumns(host->LANG_DIC()), false},
                         parent)
{}

void TDialogServSGFUN::add_UnListInfoToList(qint32 srchkey, const QList<KQGoSGFUN_Info>& list)
{
    // The fixed -1 tells add_Row that collections have no length, so the language is not shown
    // either.
    QList<Item> items;
    for (const KQGoSGFUN_Info& c : list)
        items.append(Item{c.sgfun_id, c.sgfun_usid, c.sgfun_name, c.sgfun_tpid, c.sgfun_langug, c.sgfun_updatime, -1,
                          c.sgfun_lktp, c.sgfun_lkprice});
    add_Page(srchkey, items);
}
