/*
 * Builds and runs the window that lists one game's recorded lessons. A type, a search or a scroll
 * to the end goes to m_rules, which either refuses it or fills an Ask; send_Page then locks the
 * controls, starts the wait timer and calls askPage. The page comes back through
 * add_UnListInfoToList, which unlocks the controls and fills the list the rules name. A chosen
 * recording goes out through askRecording and ends in recording_Arrived, recording_Refused or the
 * time-out. Whatever ends a request has to call set_SrchCtrlEnable(true), because that call also
 * stops the timer.
 */
#include "roomkit/lesson/CKQChessVideoListDlg.h"

#include "resources/CKQGOLangDic.h"
#include "roomkit/records/CKQRecordListScroll.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace KQVideoList;

namespace {
// The value 2 selects the captions, type numbers and key prefix of TDlgIChsRcdList; any other
// value falls to the other game.
bool isChess(qint32 chesstype)
{
    return chesstype == 2;
}
} // namespace

TKQChessVideoListDlg::TKQChessVideoListDlg(qint32 chesstype, const TKQGOLangDic& lang, Requests req, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
    , m_chess(chesstype)
    , m_lang(lang)
    , m_req(std::move(req))
{
    const TKQGOLangDic& L = lang;
    const bool ic = isChess(chesstype);
    setObjectName(ic ? QStringLiteral("TDlgIChsRcdList") : QStringLiteral("TDlgCChsRcdList"));
    setWindowTitle(L.CAP_VIDLIST + QStringLiteral(" - ") + (ic ? L.CAP_CPICHS : L.CAP_CPCCHS));
    resize(1080, 560);
    auto* top = new QHBoxLayout(this);
    top->setContentsMargins(4, 4, 4, 4);

    auto* left = new QWidget(this);
    left->setObjectName(QStringLiteral("Panel_LeftBase"));
    left->setFixedWidth(220);
    auto* ll = new QVBoxLayout(left);
    ll->setContentsMargins(0, 0, 0, 0);
    Tvw_Tips = new QTreeWidget(left);
    Tvw_Tips->setObjectName(QStringLiteral("Tvw_Tips"));
    Tvw_Tips->setHeaderHidden(true);
    Tvw_Tips->setIndentation(26);
    Tvw_Tips->setExpandsOnDoubleClick(false);
    // Captions and numbers are parallel tables: entry 0 of a caption row names the group, entries
    // from 1 its types, and a type's number stands at the same [g][e].
    const QList<QStringList>& texts = ic ? L.ICRCUN_TPTEXTLIST : L.CCRCUN_TPTEXTLIST;
    const QString prefix = ic ? L.HDSTR_KQICREC : L.HDSTR_KQCCREC;
    // Groups show a folder, closed or open, and types a leaf.
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon leaf = style()->standardIcon(QStyle::SP_FileIcon);
    // Both limits count: the loops stop at the end of the caption list or at the fixed table
    // limit, whichever comes first. An empty caption row still gives a group, with an empty name.
    for (int g = 0; g < texts.size() && g < TKQGOLangDic::ChessLevels; ++g) {
        auto* group = new QTreeWidgetItem(Tvw_Tips, {texts[g].value(0)});
        group->setIcon(0, closed);
        for (int e = 1; e < texts[g].size() && e <= TKQGOLangDic::SubTypes; ++e) {
            const qint32 number = ic ? L.ICRCUN_TPKEYLIST[g][e] : L.CCRCUN_TPKEYLIST[g][e];
            auto* type = new QTreeWidgetItem(group, {texts[g][e]});
            type->setIcon(0, leaf);
            // The key sent for this type is the game's prefix with the number behind it, so number
            // 12 gives the prefix followed by "12". open_Type reads it back from this role.
            type->setData(0, Qt::UserRole, prefix + QString::number(number));
        }
    }
    // The icons are captured by value, since these handlers run long after the constructor's
    // locals are gone.
    connect(Tvw_Tips, &QTreeWidget::itemExpanded, this, [open](QTreeWidgetItem* node) { node->setIcon(0, open); });
    connect(Tvw_Tips, &QTreeWidget::itemCollapsed, this, [closed](QTreeWidgetItem* node) { node->setIcon(0, closed); });
    connect(Tvw_Tips, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* node) { open_Type(node); });
    ll->addWidget(Tvw_Tips, 1);
    auto* bottom = new QWidget(left);
    bottom->setObjectName(QStringLiteral("Panel_LeftBottom"));
    auto* bl = new QVBoxLayout(bottom);
    bl->setContentsMargins(0, 2, 0, 0);
    auto* keyLabel = new QLabel(L.CAP_SRCHKEYTYPE + QStringLiteral(" : "), bottom);
    keyLabel->setObjectName(QStringLiteral("Label_SrchKeyType"));
    ComboBox_SchKey = new QComboBox(bottom);
    ComboBox_SchKey->setObjectName(QStringLiteral("ComboBox_SchKey"));
    // The order must match the keys in searchKey, because do_BtnSearch hands over only the index:
    // 0 is all, 1 the uploader, 2 the recording number.
    ComboBox_SchKey->addItems({L.CAP_UNVDALL, L.CAP_BETOUSNK, L.CAP_SGFUTNUM});
    auto* keyRow = new QHBoxLayout;
    keyRow->addWidget(keyLabel);
    keyRow->addWidget(ComboBox_SchKey, 1);
    bl->addLayout(keyRow);
    auto* textRow = new QHBoxLayout;
    Edit_SchText = new QLineEdit(bottom);
    Edit_SchText->setObjectName(QStringLiteral("Edit_SchText"));
    SBtn_ToSearch = new QPushButton(L.CAP_SEARCH, bottom);
    SBtn_ToSearch->setObjectName(QStringLiteral("SBtn_ToSearch"));
    connect(SBtn_ToSearch, &QPushButton::clicked, this, [this] { do_BtnSearch(); });
    connect(Edit_SchText, &QLineEdit::returnPressed, this, [this] { do_BtnSearch(); });
    textRow->addWidget(Edit_SchText, 1);
    textRow->addWidget(SBtn_ToSearch);
    bl->addLayout(textRow);
    ll->addWidget(bottom);
    top->addWidget(left);

    auto* right = new QWidget(this);
    auto* rl = new QVBoxLayout(right);
    rl->setContentsMargins(0, 0, 0, 0);
    PgCtrl_All = new QTabWidget(right);
    PgCtrl_All->setObjectName(QStringLiteral("PgCtrl_All"));
    LstView_All = make_List();
    LstView_All->setObjectName(QStringLiteral("LstView_All"));
    LstView_ScrResult = make_List();
    LstView_ScrResult->setObjectName(QStringLiteral("LstView_ScrResult"));
    PgCtrl_All->addTab(LstView_All, L.CAP_SGFTYPE);
    PgCtrl_All->addTab(LstView_ScrResult, L.CAP_SEARCH);
    rl->addWidget(PgCtrl_All, 1);
    Pnl_WtInfoBase = new QWidget(right);
    Pnl_WtInfoBase->setObjectName(QStringLiteral("Pnl_WtInfoBase"));
    auto* wl = new QHBoxLayout(Pnl_WtInfoBase);
    auto* waitText = new QLabel(L.CAP_WAITMSG_DATAREQ, Pnl_WtInfoBase);
    waitText->setObjectName(QStringLiteral("Lbl_WtMsg"));
    waitText->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0);"));
    wl->addWidget(waitText);
    Pnl_WtInfoBase->hide();
    rl->addWidget(Pnl_WtInfoBase);
    Panel_ShowInfo = new QWidget(right);
    Panel_ShowInfo->setObjectName(QStringLiteral("Panel_ShowInfo"));
    auto* sl = new QVBoxLayout(Panel_ShowInfo);
    Label_ShowInfo = new QLabel(L.MSG_SDTDOWNING, Panel_ShowInfo);
    Label_ShowInfo->setObjectName(QStringLiteral("Label_ShowInfo"));
    Label_ShowInfo->setStyleSheet(QStringLiteral("color: red;"));
    ProgressBar1 = new QProgressBar(Panel_ShowInfo);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    sl->addWidget(Label_ShowInfo);
    sl->addWidget(ProgressBar1);
    Panel_ShowInfo->hide();
    rl->addWidget(Panel_ShowInfo);
    top->addWidget(right, 1);

    Timer_Wait = new QTimer(this);
    // One time-out per request. The timer runs again only when set_SrchCtrlEnable(false) or
    // arriving download bytes start it.
    Timer_Wait->setSingleShot(true);
    Timer_Wait->setInterval(kWaitMs);
    connect(Timer_Wait, &QTimer::timeout, this, [this] { end_Wait(); });
    // Each list reports its own end with its own List value, so the next page continues the key
    // and text of that list. Both views must exist by this point.
    for (List l : {Type, Search})
        KQRecordListScroll::onScrolledToEnd(list(l), [this, l] { check_Scrolled(l); });
}

// Makes one of the two result lists, which share their columns; add_Row fills its texts in this
// same column order. The dialog is the parent only until addTab takes the view over.
QTreeWidget* TKQChessVideoListDlg::make_List()
{
    const TKQGOLangDic& L = m_lang;
    auto* v = new QTreeWidget(this);
    v->setRootIsDecorated(false);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setAlternatingRowColors(true);
    // The access and price columns are wide enough for their captions and texts.
    const QList<std::pair<QString, int>> columns = {
        {L.CAP_SGFUTNUM, 80}, {L.CAP_BETOUSNK, 80},   {L.CAP_SGFUTNAME, 170},
        {L.CAP_SGFTYPE, 80},  {L.KQREC_TMLENGTH, 80}, {L.KQREC_FILELGSD, 60},
        {L.CAP_LKTYPE, 80},   {L.CAP_LKPRICE, 45},    {L.CAP_UPLDTIME, 130}};
    QStringList headers;
    for (const auto& c : columns)
        headers << c.first;
    v->setHeaderLabels(headers);
    for (int i = 0; i < columns.size(); ++i)
        v->setColumnWidth(i, columns[i].second);
    // The comparison with LstView_All is made at the double-click. While this function runs for
    // the first list, that member is not assigned yet.
    connect(v, &QTreeWidget::itemDoubleClicked, this,
            [this, v](QTreeWidgetItem* row) { choose_Row(v == LstView_All ? Type : Search, row); });
    return v;
}

// Adds one recording at the end of a list. Column 0 must stay the recording's id, since choose_Row
// sends that text as the request.
void TKQChessVideoListDlg::add_Row(QTreeWidget* view, const KQCCVid_Info& v)
{
    const TKQGOLangDic& L = m_lang;
    const QString type = isChess(m_chess) ? L.get_ICRecUNTypeCaption(v.vid_tpid) : L.get_CCRecUNTypeCaption(v.vid_tpid);
    QString length = L.KQREC_TMDSC;
    // A length of 125 puts 2 in place of "%1%" and 5 in place of "%2%", without a leading zero.
    length.replace(QStringLiteral("%1%"), QString::number(v.vid_tmlength / 60), Qt::CaseInsensitive);
    length.replace(QStringLiteral("%2%"), QString::number(v.vid_tmlength % 60), Qt::CaseInsensitive);
    // Access 1 is free, 2 is VIP and any other value counts as private. Only kind 2 shows its
    // price; the others show "0".
    const QString access = v.vid_lktp == 1 ? L.CAP_LKFREE : v.vid_lktp == 2 ? L.CAP_LKVIP : L.CAP_LKPRVIT;
    auto* row = new QTreeWidgetItem(view, {v.vid_id, v.vid_usid, v.vid_name, type, length, v.vid_langug, access,
                                           v.vid_lktp == 2 ? QString::number(v.vid_lkprice) : QStringLiteral("0"),
                                           v.vid_updatime});
    // The access kind, for the choice of a password.
    row->setData(0, Qt::UserRole, v.vid_lktp);
}

// The first showing starts a search with whatever the search controls hold; with the first combo
// entry and an empty text that is page 0 of all recordings. Later showings keep the rows that are
// there.
void TKQChessVideoListDlg::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!is_ini_srch) {
        // Set before the search, so that a show event raised from one of its callbacks does not
        // start a second one.
        is_ini_srch = true;
        do_BtnSearch();
        return;
    }
    // Shown again: the controls back and the download panel gone, unless a request waits.
    if (!m_rules.inRequest())
        set_SrchCtrlEnable(true);
    Panel_ShowInfo->hide();
}

// The lock comes before the callback because askPage may deliver its answer at once. In the
// reverse order that answer would unlock first and the lock would then stay: end_Wait would find
// no request and return early. Without an askPage callback the time-out unlocks the controls.
void TKQChessVideoListDlg::send_Page(const Ask& ask)
{
    set_SrchCtrlEnable(false);
    if (m_req.askPage)
        m_req.askPage(ask);
}

// Runs for the button and for Return in the text field. The field stays enabled during a request,
// so Return can still come in then; the rules answer it with Nothing.
void TKQChessVideoListDlg::do_BtnSearch()
{
    Ask ask;
    switch (m_rules.search(ComboBox_SchKey->currentIndex(), Edit_SchText->text(), ask)) {
    case TKQChessVideoListRules::Search::InputError:
        if (m_req.tell)
            m_req.tell(m_lang.MSG_SRCHDATA_NOTEMPTY);
        return;
    case TKQChessVideoListRules::Search::Nothing:
        return;
    case TKQChessVideoListRules::Search::Asked:
        // Cleared only once the rules have accepted the search, so a refused one leaves the rows
        // alone. From here on the list's key and text are the new ones, and the old rows would no
        // longer belong to them.
        LstView_ScrResult->clear();
        send_Page(ask);
        return;
    }
}

// Only a type that is the tree's current item opens a list. Groups have no parent and are turned
// away, as is a null node.
void TKQChessVideoListDlg::open_Type(QTreeWidgetItem* node)
{
    if (!node || !node->parent() || node != Tvw_Tips->currentItem())
        return;
    Ask ask;
    if (!m_rules.openType(node->data(0, Qt::UserRole).toString(), ask))
        return;
    LstView_All->clear();
    send_Page(ask);
}

// Asks for the following page without clearing, so that its rows are added below those shown.
void TKQChessVideoListDlg::check_Scrolled(List l)
{
    Ask ask;
    if (m_rules.scrolledToEnd(l, ask))
        send_Page(ask);
}

// Takes a page answer. The rules are told first: they close the request, choose the list from
// srchkey and say whether the page replaces the rows or continues them.
void TKQChessVideoListDlg::add_UnListInfoToList(qint32 srchkey, const QList<KQCCVid_Info>& items)
{
    const TKQChessVideoListRules::Page p = m_rules.arrived(srchkey, items.size());
    set_SrchCtrlEnable(true);
    // An empty page leaves the rows and the current tab as they are. The message is held back when
    // the window is hidden.
    if (p.noMore) {
        if (m_req.tell && isVisible())
            m_req.tell(m_lang.MSG_NOMOREDATA);
        return;
    }
    QTreeWidget* view = list(p.list);
    if (p.replace)
        view->clear();
    for (const KQCCVid_Info& v : items)
        add_Row(view, v);
    // Brings the filled list to the front, so a search started from the type tab shows its result.
    PgCtrl_All->setCurrentWidget(view);
}

// Asks for the recording of a row. The check for a running request also covers direct calls, which
// the disabled tab widget would not stop.
void TKQChessVideoListDlg::choose_Row(List l, QTreeWidgetItem* row)
{
    QTreeWidget* view = list(l);
    if (!row || view->topLevelItemCount() == 0 || m_rules.inRequest())
        return;
    QString password;
    // Access kinds 1 and 2 go out with an empty password. For the rest, a cancelled prompt or a
    // missing callback leaves before any state has changed, while an empty text that was confirmed
    // is still sent.
    if (row->data(0, Qt::UserRole).toInt() != 1 && row->data(0, Qt::UserRole).toInt() != 2) {
        const std::optional<QString> typed = m_req.askPassword ? m_req.askPassword() : std::nullopt;
        if (!typed)
            return;
        password = *typed;
    }
    // The request is opened after the prompt, so cancelling leaves nothing waiting, and before
    // askRecording, so an answer given at once finds a request to close.
    m_rules.recordingAsked();
    set_SrchCtrlEnable(false);
    ProgressBar1->setValue(0);
    Label_ShowInfo->setText(m_lang.MSG_SDTDOWNING);
    Panel_ShowInfo->show();
    if (m_req.askRecording)
        m_req.askRecording(row->text(0), password);
}

// Scales the received bytes to the bar's range. With 512000 of 2048000 bytes and a maximum of 100
// the bar stands at 25 and the text ends in "( 500K / 2000K )".
void TKQChessVideoListDlg::set_UpDateProgess(qint64 allsz, qint64 recsz)
{
    if (recsz < allsz && allsz > 0) {
        ProgressBar1->setValue(int(qRound64(double(ProgressBar1->maximum()) * recsz / allsz)));
        Label_ShowInfo->setText(m_lang.MSG_SDTDOWNING +
                                QStringLiteral(" ( %1K / %2K )").arg(recsz / 1024).arg(allsz / 1024));
        // Bytes still coming: the request is alive.
        if (Timer_Wait->isActive())
            Timer_Wait->start();
    } else {
        // Also taken when the total is zero or negative, which keeps such a total out of the
        // division above. A full bar does not end the request; that is left to recording_Arrived,
        // recording_Refused or the time-out.
        ProgressBar1->setValue(ProgressBar1->maximum());
    }
}

// Closes the request and stops the timer before hiding, so no time-out follows for a finished
// download. The download panel stays as it is until showEvent hides it at the next opening.
void TKQChessVideoListDlg::recording_Arrived()
{
    m_rules.answered();
    set_SrchCtrlEnable(true);
    hide();
}

// The controls are back before tell is called, so they are already released if tell waits for the
// user.
void TKQChessVideoListDlg::recording_Refused(const QString& text)
{
    m_rules.answered();
    set_SrchCtrlEnable(true);
    Panel_ShowInfo->hide();
    if (m_req.tell && isVisible())
        m_req.tell(text);
}

// Does nothing when the rules have no open request. Otherwise it serves pages and recordings
// alike, which is why the download panel is hidden even if it was not showing.
void TKQChessVideoListDlg::end_Wait()
{
    if (!m_rules.timedOut())
        return;
    set_SrchCtrlEnable(true);
    Panel_ShowInfo->hide();
    if (m_req.tell && isVisible())
        m_req.tell(KQRecordListNoAnswerText());
}

// Keeps the waiting panel, the controls and the timer in step: locked means panel shown and timer
// running. Locking again restarts the full kWaitMs.
void TKQChessVideoListDlg::set_SrchCtrlEnable(bool on)
{
    Pnl_WtInfoBase->setVisible(!on);
    for (QWidget* w : std::initializer_list<QWidget*>{Tvw_Tips, SBtn_ToSearch, PgCtrl_All, ComboBox_SchKey})
        w->setEnabled(on);
    if (on)
        Timer_Wait->stop();
    else
        Timer_Wait->start();
}
