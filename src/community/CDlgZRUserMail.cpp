/*
 * Shows a user's mail in one window of eight pages: writing at index 0, the six boxes at 1 to 6,
 * and reading at the end. Rows carry only a mail's id and box, and the records stay in the shared
 * model, so each use of a row looks its record up again. The dNtSnd_ methods check the input, lock
 * the window with set_OpeEnabled(false) and send through the host's bean. The dNtRec_ methods
 * bring the answer into the lists and unlock it. The nmail_ fields hold the reading position
 * (list, row, box and id), which the previous and next buttons, deletion, favourites and reports
 * work from, so they must be set before a mail is displayed.
 */
#include "community/CDlgZRUserMail.h"

#include "beans/CKQGnrlTrsBean.h"
#include "controls/CKQGoUtilsWidgets.h"
#include "core/CKQGoUserInfo.h"
#include "core/CKQStrUtils.h"
#include "core/CKQTextLimits.h"
#include "groups/CKQMailBoxRules.h"
#include "resources/CKQGOLangDic.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The most of a mail of the service that the reading page shows.
constexpr qsizetype kSystemMailShown = 4000;
// Both roles are stored on column 0 of a row and together form the key for recordOf. The id alone
// would not do, since the model is asked by box and id.
constexpr int IdRole = Qt::UserRole;
constexpr int BoxRole = Qt::UserRole + 1;
// Indexed by box number minus one, so the order must follow the box numbers. The tags go into the
// object names of the controls below each list.
const char* const kBoxTag[6] = {"Rc", "Sys", "Grp", "Fav", "SBx", "Rpt"};
// The lists' names are written out because they do not follow the tags: the sent box is "SBx" in
// the tags but "SndBox" here.
const char* const kListName[6] = {"LstVw_RcBox",  "LstVw_SysBox", "LstVw_GrpBox",
                                  "LstVw_FavBox", "LstVw_SndBox", "LstVw_RptBox"};

// Builds the object name of a control of one box from its 1-based number: name("Lbl_", 2, "_CtNt")
// gives "Lbl_Sys_CtNt". The number is not checked, so it must lie between 1 and 6.
QString name(const char* head, int box, const char* tail)
{
    return QLatin1String(head) + QLatin1String(kBoxTag[box - 1]) + QLatin1String(tail);
}

QLabel* noteLabel(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: maroon;"));
    return l;
}
} // namespace

// Builds the pages in the order of the column's buttons, because box numbers serve directly as
// page and button indexes. The model is kept by reference and must outlive the window. The lists
// stay empty here; the first showEvent fills them.
TDlgZRUserMail::TDlgZRUserMail(const TKQGOLangDic& lang, TKQUsMailMng& model, THost host, QWidget* parent)
    : TKQPagedDlg(parent)
    , m_lang(lang)
    , m_model(model)
    , m_host(std::move(host))
{
    setObjectName(QStringLiteral("DlgZRUserMail"));
    set_S_BoardSizeable(false);
    set_S_WinIconMaxEnable(false);
    set_S_Title(lang.UMIL_CAP);
    resize(800, 540);
    QWidget* c = Panel_SPF_ContBase;
    QFont bold = font();
    bold.setBold(true);

    // Left: the seven page buttons (the boxes' captions in the plain font) and the
    // new-mail option.
    QWidget* left = pageColumn({lang.UMIL_WRTM, lang.UMIL_BXRC, lang.SMIL_CAP, lang.UMIL_BXGP, lang.UMIL_BXFV,
                                lang.UMIL_BXSD, lang.UMIL_BXRP});
    for (int i = 1; i < tsbtn_list.size(); ++i)
        tsbtn_list[i]->setFont(font());
    // The option row goes below the buttons into the layout that pageColumn made. The cast is
    // unchecked and relies on that layout being a QVBoxLayout.
    auto* lv = static_cast<QVBoxLayout*>(left->layout());
    auto* autoRow = new QHBoxLayout;
    Chk_AutoDlg = new QCheckBox(left);
    Chk_AutoDlg->setObjectName(QStringLiteral("Chk_AutoDlg"));
    Lbl_AutoDlg = new QLabel(lang.UMIL_NT_ATDLG, left);
    Lbl_AutoDlg->setObjectName(QStringLiteral("Lbl_AutoDlg"));
    Lbl_AutoDlg->setFont(bold);
    Lbl_AutoDlg->setWordWrap(true);
    Lbl_AutoDlg->setFixedWidth(120);
    autoRow->addWidget(Chk_AutoDlg, 0, Qt::AlignTop);
    autoRow->addWidget(Lbl_AutoDlg, 1);
    lv->addLayout(autoRow);
    // A click on the label toggles the option.
    Lbl_AutoDlg->installEventFilter(this);

    pageStack(QStringLiteral("PgCtrl_All"));

    // Page 1: write.
    auto* p1 = new QWidget(PgCtrl_Pages);
    p1->setObjectName(QStringLiteral("TbSht_1"));
    auto* f1 = new QFormLayout(p1);
    Edt_Sd_Us = new QLineEdit(p1);
    Edt_Sd_Us->setObjectName(QStringLiteral("Edt_Sd_Us"));
    Edt_Sd_Title = new QLineEdit(lang.UMIL_NOTI, p1);
    Edt_Sd_Title->setObjectName(QStringLiteral("Edt_Sd_Title"));
    Edt_Sd_Title->setMaxLength(KQMailBoxRules::TitleMax);
    RhEdt_WrtMail = new QTextEdit(p1);
    RhEdt_WrtMail->setObjectName(QStringLiteral("RhEdt_WrtMail"));
    RhEdt_WrtMail->setAcceptRichText(false);
    // QTextEdit has no length limit of its own, so the text is cut after each change, pasted text
    // included. setPlainText raises textChanged again; the second pass finds exactly ContentMax
    // characters and stops, so there is no endless loop. Replacing the text puts the cursor at the
    // start, hence the move to the end.
    connect(RhEdt_WrtMail, &QTextEdit::textChanged, this, [this] {
        const QString t = RhEdt_WrtMail->toPlainText();
        if (t.size() > KQMailBoxRules::ContentMax) {
            RhEdt_WrtMail->setPlainText(t.left(KQMailBoxRules::ContentMax));
            RhEdt_WrtMail->moveCursor(QTextCursor::End);
        }
    });
    auto* usRow = new QHBoxLayout;
    usRow->addWidget(Edt_Sd_Us, 1);
    usRow->addWidget(noteLabel(QStringLiteral(" ( ") + lang.CAP_USNICK + QStringLiteral(" ) "), p1));
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(Edt_Sd_Title, 1);
    titleRow->addWidget(noteLabel(QStringLiteral(" ( ") +
                                      KQFillTemplate(lang.UMIL_INWD, {QString::number(KQMailBoxRules::TitleMax)}) +
                                      QStringLiteral(" ) "),
                                  p1));
    f1->addRow(lang.UMIL_SDTO + QStringLiteral(" : "), usRow);
    f1->addRow(lang.UMIL_TITE + QStringLiteral(" : "), titleRow);
    f1->addRow(RhEdt_WrtMail);
    SBtn_Sd_Clr = new QPushButton(lang.UMIL_CLRC, p1);
    SBtn_Sd_Clr->setObjectName(QStringLiteral("SBtn_Sd_Clr"));
    SBtn_Sd_Send = new QPushButton(lang.UMIL_SNED, p1);
    SBtn_Sd_Send->setObjectName(QStringLiteral("SBtn_Sd_Send"));
    auto* sendRow = new QHBoxLayout;
    sendRow->addStretch();
    sendRow->addWidget(SBtn_Sd_Clr);
    sendRow->addWidget(SBtn_Sd_Send);
    f1->addRow(sendRow);
    connect(SBtn_Sd_Clr, &QPushButton::clicked, RhEdt_WrtMail, &QTextEdit::clear);
    connect(SBtn_Sd_Send, &QPushButton::clicked, this, &TDlgZRUserMail::dNtSnd_WritMail);
    PgCtrl_Pages->addWidget(p1);

    // Pages 2-7: the boxes.
    const QStringList dt = {lang.USGP_MNY_DATETIME};
    // One entry per box, in box order. The empty first heading is the column of the check boxes,
    // and the rest must match the texts that addItem puts into a row for that box.
    const QList<QStringList> columns = {
        QStringList{QString(), lang.UMIL_SDUS, lang.UMIL_TITE} + dt,
        QStringList{QString(), lang.UMIL_TITE} + dt,
        QStringList{QString(), lang.CAP_PTGROUP, lang.UMIL_TITE} + dt,
        QStringList{QString(), lang.UMIL_SDUS, lang.UMIL_TITE} + dt,
        QStringList{QString(), lang.UMIL_RCUS, lang.UMIL_TITE} + dt,
        QStringList{QString(), lang.UMIL_SDUS, lang.UMIL_RCUS, lang.UMIL_TITE} + dt,
    };
    // box is the number used by the model, the page stack and the buttons, while i indexes the
    // member arrays. Box 1 therefore has index 0, stack page 1 and the object name "TbSht_2".
    for (int box = 1; box <= 6; ++box) {
        const int i = box - 1;
        auto* p = new QWidget(PgCtrl_Pages);
        p->setObjectName(QStringLiteral("TbSht_%1").arg(box + 1));
        auto* v = new QVBoxLayout(p);
        auto* list = new QTreeWidget(p);
        list->setObjectName(QLatin1String(kListName[i]));
        list->setRootIsDecorated(false);
        list->setColumnCount(int(columns[i].size()));
        list->setHeaderLabels(columns[i]);
        list->header()->setDefaultAlignment(Qt::AlignCenter);
        list->header()->setStretchLastSection(false);
        list->setColumnWidth(0, 28);
        // The title is the last column but one in every box and takes the free width. With the 3
        // columns of the system box that is column 1, with the 5 of the report box column 3.
        for (int col = 1; col < list->columnCount(); ++col)
            list->header()->setSectionResizeMode(col, col == list->columnCount() - 2 ? QHeaderView::Stretch
                                                                                     : QHeaderView::Interactive);
        list->setColumnWidth(list->columnCount() - 1, 150);
        // In lists of more than 3 columns, column 1 holds a name or group and gets a fixed
        // starting width. In the 3-column list it is the title, which stretches already.
        if (list->columnCount() > 3)
            list->setColumnWidth(1, 100);
        // The list is captured, so that openSelected knows which box the double click came from
        // and can make it the list for the previous and next buttons.
        connect(list, &QTreeWidget::itemDoubleClicked, this, [this, list] { openSelected(list); });
        LstVw[i] = list;
        v->addWidget(list, 1);
        auto* row = new QHBoxLayout;
        ChkBx_SelAll[i] = new QCheckBox(p);
        ChkBx_SelAll[i]->setObjectName(name("ChkBx_", box, "_SelAll"));
        Lbl_SelAll[i] = new QLabel(lang.CAP_SELALL, p);
        Lbl_SelAll[i]->setObjectName(name("Lbl_", box, "_SelAll"));
        Lbl_SelAll[i]->installEventFilter(this);
        // Every box's check box ticks its list, the sent box's too.
        connect(ChkBx_SelAll[i], &QCheckBox::clicked, this, [this, i](bool on) { doLstVw_SelAll(LstVw[i], on); });
        Lbl_CtNt[i] = noteLabel(QString(), p);
        Lbl_CtNt[i]->setObjectName(name("Lbl_", box, "_CtNt"));
        SBtn_DelSel[i] = new QPushButton(lang.SMIL_DELMT, p);
        SBtn_DelSel[i]->setObjectName(name("SBtn_", box, "_DelSel"));
        SBtn_DelAll[i] = new QPushButton(lang.MENU_DELALLSYSMAIL, p);
        SBtn_DelAll[i]->setObjectName(name("SBtn_", box, "_DelAll"));
        SBtn_ReqMore[i] = new QPushButton(lang.USGP_MNY_REQMORE, p);
        SBtn_ReqMore[i]->setObjectName(name("SBtn_", box, "_ReqMore"));
        connect(SBtn_DelSel[i], &QPushButton::clicked, this, [this, box] { dNtSnd_DelMailSel(box); });
        connect(SBtn_DelAll[i], &QPushButton::clicked, this, [this, box] { dNtSnd_DelMailAll(box); });
        connect(SBtn_ReqMore[i], &QPushButton::clicked, this, [this, box] { dNtSnd_MoreMailLst(box); });
        v->addWidget(Lbl_CtNt[i]);
        row->addWidget(ChkBx_SelAll[i]);
        row->addWidget(Lbl_SelAll[i]);
        row->addStretch(1);
        row->addWidget(SBtn_DelSel[i]);
        row->addWidget(SBtn_DelAll[i]);
        row->addWidget(SBtn_ReqMore[i]);
        v->addLayout(row);
        PgCtrl_Pages->addWidget(p);
    }

    // Page 8: reading.
    auto* p8 = new QWidget(PgCtrl_Pages);
    p8->setObjectName(QStringLiteral("TbSht_8"));
    auto* f8 = new QFormLayout(p8);
    // Takes the member pointer by reference, so that one call creates the read-only field, names
    // it and stores it in the member.
    const auto ro = [p8](QLineEdit*& e, const char* n) {
        e = new QLineEdit(p8);
        e->setObjectName(QLatin1String(n));
        e->setReadOnly(true);
    };
    ro(Edt_Mct_Us, "Edt_Mct_Us");
    ro(Edt_Mct_DT, "Edt_Mct_DT");
    ro(Edt_Mct_Title, "Edt_Mct_Title");
    ro(Edt_Mct_UsRpt, "Edt_Mct_UsRpt");
    Lbl_Mct_Us = new QLabel(lang.UMIL_SDUS + QStringLiteral(" : "), p8);
    Lbl_Mct_Us->setObjectName(QStringLiteral("Lbl_Mct_Us"));
    Lbl_Mct_UsRpt = new QLabel(lang.UMIL_RCUS + QStringLiteral(" : "), p8);
    Lbl_Mct_UsRpt->setObjectName(QStringLiteral("Lbl_Mct_UsRpt"));
    Lbl_Mct_UsRptNt = noteLabel(QStringLiteral("  ") + lang.UMIL_PTNT, p8);
    Lbl_Mct_UsRptNt->setObjectName(QStringLiteral("Lbl_Mct_UsRptNt"));
    RhEdt_Mct = new QTextEdit(p8);
    RhEdt_Mct->setObjectName(QStringLiteral("RhEdt_Mct"));
    RhEdt_Mct->setReadOnly(true);
    const auto button = [p8](QPushButton*& b, const char* n, const QString& cap) {
        b = new QPushButton(cap, p8);
        b->setObjectName(QLatin1String(n));
    };
    button(SBtn_Mct_Pres, "SBtn_Mct_Pres", QStringLiteral("<<"));
    button(SBtn_Mct_Next, "SBtn_Mct_Next", QStringLiteral(">>"));
    button(SBtn_Mct_Del, "SBtn_Mct_Del", lang.ZRCSMCT_RLM_UIDDEL);
    button(SBtn_Mct_Fav, "SBtn_Mct_Fav", lang.UMIL_TOFV);
    button(SBtn_Mct_Rpt, "SBtn_Mct_Rpt", lang.UMIL_TORP);
    button(SBtn_Mct_Reply, "SBtn_Mct_Reply", lang.UMIL_RWML);
    SBtn_Mct_Pres->setToolTip(lang.UMIL_PRES);
    SBtn_Mct_Next->setToolTip(lang.UMIL_NEXT);
    auto* usRow8 = new QHBoxLayout;
    usRow8->addWidget(Edt_Mct_Us, 1);
    usRow8->addWidget(Lbl_Mct_UsRpt);
    usRow8->addWidget(Edt_Mct_UsRpt, 1);
    f8->addRow(Lbl_Mct_Us, usRow8);
    f8->addRow(lang.USGP_MNY_DATETIME + QStringLiteral(" : "), Edt_Mct_DT);
    auto* titleRow8 = new QHBoxLayout;
    titleRow8->addWidget(Edt_Mct_Title, 1);
    titleRow8->addWidget(SBtn_Mct_Fav);
    f8->addRow(lang.UMIL_TITE + QStringLiteral(" : "), titleRow8);
    f8->addRow(RhEdt_Mct);
    f8->addRow(Lbl_Mct_UsRptNt);
    auto* btnRow8 = new QHBoxLayout;
    btnRow8->addWidget(SBtn_Mct_Pres);
    btnRow8->addWidget(SBtn_Mct_Next);
    btnRow8->addStretch();
    btnRow8->addWidget(SBtn_Mct_Rpt);
    btnRow8->addWidget(SBtn_Mct_Reply);
    btnRow8->addWidget(SBtn_Mct_Del);
    f8->addRow(btnRow8);
    connect(SBtn_Mct_Pres, &QPushButton::clicked, this, &TDlgZRUserMail::doShow_NowIdxMail_Pres);
    connect(SBtn_Mct_Next, &QPushButton::clicked, this, &TDlgZRUserMail::doShow_NowIdxMail_Next);
    connect(SBtn_Mct_Del, &QPushButton::clicked, this, &TDlgZRUserMail::dNtSnd_DelMailNVw);
    connect(SBtn_Mct_Fav, &QPushButton::clicked, this, &TDlgZRUserMail::dNtSnd_FavMail);
    connect(SBtn_Mct_Rpt, &QPushButton::clicked, this, &TDlgZRUserMail::dNtSnd_RptMail);
    // A reply takes the name and title from the reading fields as they are shown. The prefix makes
    // the title longer, and doShow_WriteToUser cuts the result to TitleMax.
    connect(SBtn_Mct_Reply, &QPushButton::clicked, this, [this] {
        doShow_WriteToUser(Edt_Mct_Us->text(), m_lang.UMIL_RWML + QStringLiteral(" : ") + Edt_Mct_Title->text());
    });
    PgCtrl_Pages->addWidget(p8);

    // The waiting panel over the pages.
    Pnl_WtInfoBase = new QWidget(c);
    Pnl_WtInfoBase->setObjectName(QStringLiteral("Pnl_WtInfoBase"));
    auto* wl = new QVBoxLayout(Pnl_WtInfoBase);
    Lbl_WtMsg = new QLabel(lang.CAP_WAITMSG_DATAREQ, Pnl_WtInfoBase);
    Lbl_WtMsg->setObjectName(QStringLiteral("Lbl_WtMsg"));
    QFont big = bold;
    big.setPointSizeF(big.pointSizeF() * 1.3);
    Lbl_WtMsg->setFont(big);
    Lbl_WtMsg->setStyleSheet(QStringLiteral("color: maroon;"));
    Lbl_WtMsg->setAlignment(Qt::AlignCenter);
    wl->addWidget(Lbl_WtMsg);
    Pnl_WtInfoBase->hide();

    // set_OpeEnabled needs the left column later, to lock the page buttons together with the
    // pages.
    m_left = left;
    auto* all = new QHBoxLayout(c);
    all->setContentsMargins(10, 8, 10, 10);
    all->addWidget(left);
    auto* right = new QVBoxLayout;
    right->addWidget(PgCtrl_Pages, 1);
    right->addWidget(Pnl_WtInfoBase);
    all->addLayout(right, 1);
    // Starts with an empty reading page whose report fields are hidden. The first showEvent then
    // chooses the page the user really sees.
    set_ToolsBtnAllUp(false);
}

// Makes the captions beside the check boxes act like the boxes themselves. Returning true ends the
// handling of the release there; other events go on to the base class.
bool TDlgZRUserMail::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == Lbl_AutoDlg) {
            Chk_AutoDlg->toggle();
            return true;
        }
        for (int i = 0; i < 6; ++i)
            if (watched == Lbl_SelAll[i]) {
                // toggle() does not emit clicked, the signal the list is connected to, so the rows
                // have to be ticked here by hand. Without the second call the box would change and
                // the list would not.
                ChkBx_SelAll[i]->toggle();
                doLstVw_SelAll(LstVw[i], ChkBx_SelAll[i]->isChecked());
                return true;
            }
    }
    return TKQPagedDlg::eventFilter(watched, event);
}

// Asks the host anew on each call instead of keeping the pointer. The result is null when the host
// gives no function or has no bean, so callers test it before sending.
TKQGnrlTrsBean* TDlgZRUserMail::bean() const
{
    return m_host.bean ? m_host.bean() : nullptr;
}

// Without a known own user the answer is false. It decides whether the report box is requested at
// the first showing and what the reading page offers.
bool TDlgZRUserMail::isManager() const
{
    const TKQGoUserInfo* self = m_host.self ? m_host.self() : nullptr;
    return self && self->ustype_CanMnyZRCntRm();
}

void TDlgZRUserMail::message(const QString& text)
{
    Show_NPMsgDlg(text);
}

// The one switch between working and waiting: buttons and pages are locked exactly while the
// waiting panel is visible. Each dNtRec_ handler that answers a request, with success or an error
// code, has to switch it back on.
void TDlgZRUserMail::set_OpeEnabled(bool enabled)
{
    m_left->setEnabled(enabled);
    PgCtrl_Pages->setEnabled(enabled);
    Pnl_WtInfoBase->setVisible(!enabled);
}

// There is no separate flag; the state is read from the pages. Qt also reports a widget as
// disabled while a parent is, so a disabled window counts as waiting too.
bool TDlgZRUserMail::waiting() const
{
    return !PgCtrl_Pages->isEnabled();
}

// Only the first showing fills the window. Later ones, for example after it was hidden or
// minimised, leave the lists, the page and the reading position as they are.
void TDlgZRUserMail::showEvent(QShowEvent* event)
{
    TKQPagedDlg::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    set_OpeEnabled(true);
    to_PaintInnerBkImg(true);
    ini_AllMailLst();
    // A manager's report box is fetched at once if no page of it was loaded yet and more may
    // exist. This has to follow ini_AllMailLst, as the request locks the window while the lists
    // are being completed.
    if (isManager() && m_model.pgidx(KQ_MAILDIR_REPORT) < 1 && !m_model.isovrq(KQ_MAILDIR_REPORT))
        dNtSnd_MoreMailLst(KQ_MAILDIR_REPORT);
    Chk_AutoDlg->setChecked(m_host.autoOpen && m_host.autoOpen());
}

// The option is written back only if it differs from the host's setting, and a host without
// autoOpen counts as off. The host hears of the closing last, when the option is already stored.
void TDlgZRUserMail::closeEvent(QCloseEvent* event)
{
    TKQPagedDlg::closeEvent(event);
    const bool setting = m_host.autoOpen && m_host.autoOpen();
    if (Chk_AutoDlg->isChecked() != setting && m_host.setAutoOpen)
        m_host.setAutoOpen(Chk_AutoDlg->isChecked());
    if (m_host.closed)
        m_host.closed();
}

// Turns a box number into its list, and gives null for numbers outside the boxes. Callers rely on
// this as their range check.
QTreeWidget* TDlgZRUserMail::get_MailDirListVw(qint32 box) const
{
    return TKQUsMailMng::validBox(box) ? LstVw[box - 1] : nullptr;
}

// Looks the record up by the box and id of the row, since a row keeps no pointer to it. A row
// whose mail has left the model thus gives null instead of a dangling pointer.
TKQUsMailInfo* TDlgZRUserMail::recordOf(const QTreeWidgetItem* item) const
{
    if (!item)
        return nullptr;
    return m_model.mail(item->data(0, BoxRole).toInt(), item->data(0, IdRole).toString());
}

// Unread mails are bold in every column. The font is taken from column 1, which exists in each
// box, and only its weight changes, so calling this again after reading turns the row plain.
void TDlgZRUserMail::paintItem(QTreeWidgetItem* item, const TKQUsMailInfo& mail)
{
    QFont f = item->font(1);
    f.setBold(!mail.is_readed);
    for (int col = 0; col < item->columnCount(); ++col)
        item->setFont(col, f);
}

// Adds one row in the column layout of its box, at the top for mails that just arrived and at the
// end for older pages. It does not look for duplicates; a caller that may bring a known mail calls
// removeItems first. The count below the list is not updated either, which is the job of
// reLoad_MailLstNote.
void TDlgZRUserMail::addItem(qint32 box, TKQUsMailInfo* mail, bool atTop)
{
    QTreeWidget* list = get_MailDirListVw(box);
    if (!list || !mail)
        return;
    // The empty first text keeps column 0 free for the check box, so the visible texts start at
    // column 1.
    QStringList texts{QString()};
    switch (box) {
    case KQ_MAILDIR_SYSTEM:
        texts << mail->mail_title << mail->mail_datetm;
        break;
    case KQ_MAILDIR_SENT:
        texts << mail->rcus_nk << mail->mail_title << mail->mail_datetm;
        break;
    case KQ_MAILDIR_REPORT:
        texts << mail->sdus_nk << mail->rcus_nk << mail->mail_title << mail->mail_datetm;
        break;
    // The received, group and favourite boxes share this layout: sender, title, date.
    default:
        texts << mail->sdus_nk << mail->mail_title << mail->mail_datetm;
        break;
    }
    auto* item = new QTreeWidgetItem(texts);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, Qt::Unchecked);
    item->setData(0, IdRole, mail->mail_id);
    item->setData(0, BoxRole, box);
    for (int col = 1; col < texts.size(); ++col)
        item->setTextAlignment(col, Qt::AlignCenter);
    paintItem(item, *mail);
    if (atTop)
        list->insertTopLevelItem(0, item);
    else
        list->addTopLevelItem(item);
}

// Brings the note and the buttons into line with the list. It reads the row count, so it must run
// after rows were added or removed. The button for more mails goes off once the model says the box
// is fully requested, the one for deleting all when the list is empty.
void TDlgZRUserMail::reLoad_MailLstNote(qint32 box)
{
    if (!TKQUsMailMng::validBox(box))
        return;
    const int i = box - 1;
    Lbl_CtNt[i]->setText(m_model.get_MailCtReqNote(box, LstVw[i]->topLevelItemCount()));
    SBtn_ReqMore[i]->setEnabled(!m_model.isovrq(box));
    SBtn_DelAll[i]->setEnabled(LstVw[i]->topLevelItemCount() > 0);
}

// Fills the six lists from the model and then opens the page that the rules choose.
void TDlgZRUserMail::ini_AllMailLst()
{
    const TKQGoUserInfo* self = m_host.self ? m_host.self() : nullptr;
    // Button 6 belongs to the report box. Without a known own user it stays hidden.
    tsbtn_list[6]->setVisible(self && (self->ustype_IsNormMng() || self->ustype_IsZRCntMng()));
    for (int box = 1; box <= 6; ++box) {
        LstVw[box - 1]->clear();
        for (TKQUsMailInfo* m : m_model.doCrt_MailList(box))
            addItem(box, m, false);
        reLoad_MailLstNote(box);
    }
    // Must come after the lists are filled, because doShow_MailClr searches them for the row of
    // the new mail.
    const qint32 at = KQMailBoxRules::openAt(m_model);
    if (at == TKQUsMailMng::OpenNewMail)
        doShow_MailClr(m_model.newMail_Obj);
    else
        doShow_MailDir(at);
    // The mail to open is used up here. Left in place, it would be opened again the next time the
    // lists are built.
    m_model.newMail_Obj = nullptr;
    m_model.newMail_Drt = TKQUsMailMng::OpenWrite;
}

// Shows the reading page. With keep false its fields are blanked and the report fields hidden;
// with keep true the mail just written into them stays.
void TDlgZRUserMail::set_ToolsBtnAllUp(bool keep)
{
    showPage(ReadPage);
    if (!keep) {
        Lbl_Mct_UsRpt->hide();
        Edt_Mct_UsRpt->hide();
        Lbl_Mct_UsRptNt->hide();
        Edt_Mct_Us->clear();
        Edt_Mct_DT->clear();
        Edt_Mct_Title->clear();
        RhEdt_Mct->clear();
    }
}

// A valid number opens that box, OpenNewMail returns to the reading page with its contents, and
// any other value opens the write page.
void TDlgZRUserMail::doShow_MailDir(qint32 box)
{
    if (TKQUsMailMng::validBox(box))
        showPage(box);
    else if (box == TKQUsMailMng::OpenNewMail)
        set_ToolsBtnAllUp(true);
    else
        showPage(0);
}

void TDlgZRUserMail::doShow_WriteToUser(const QString& nickname)
{
    doShow_WriteToUser(nickname, m_lang.UMIL_NOTI);
}

// Prepares the write page for a receiver. A text already begun there is discarded, so a reply
// starts empty.
void TDlgZRUserMail::doShow_WriteToUser(const QString& nickname, const QString& title)
{
    Edt_Sd_Us->setText(nickname);
    Edt_Sd_Title->setText(title.left(KQMailBoxRules::TitleMax));
    RhEdt_WrtMail->clear();
    showPage(0);
}

void TDlgZRUserMail::doLstVw_SelAll(QTreeWidget* list, bool ticked)
{
    if (!list)
        return;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        list->topLevelItem(i)->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
}

// Sets the reading position from a double click. List, row and box are stored before opening,
// because a mail without loaded content is shown only when the server's answer arrives.
void TDlgZRUserMail::openSelected(QTreeWidget* list)
{
    QTreeWidgetItem* item = list ? list->currentItem() : nullptr;
    TKQUsMailInfo* m = recordOf(item);
    if (!m)
        return;
    nmail_lstvwctrl = list;
    nmail_idx = list->indexOfTopLevelItem(item);
    nmail_dir = m->mail_drt;
    doOpen_LstItemMail(item);
}

// Opens the mail of a row either at once or after asking the server. If the model has the content
// already, the row's position is taken and the mail shown; otherwise the window waits and
// dNtRec_MailContInfo shows it later.
void TDlgZRUserMail::doOpen_LstItemMail(QTreeWidgetItem* item)
{
    TKQUsMailInfo* m = recordOf(item);
    if (!m)
        return;
    if (m->is_rccont) {
        QTreeWidget* list = item->treeWidget();
        nmail_idx = list->indexOfTopLevelItem(item);
        // True on the last row: in a list of 5 rows that is index 4. doShow_MailCont switches the
        // next button off then.
        nmail_idx_full = nmail_idx == list->topLevelItemCount() - 1;
        doShow_MailCont(m);
        return;
    }
    set_OpeEnabled(false);
    if (TKQGnrlTrsBean* b = bean())
        b->dSnd_MailClrCont(m->mail_drt, m->mail_id, m->is_readed);
}

void TDlgZRUserMail::set_NowMailLstVw()
{
    nmail_lstvwctrl = get_MailDirListVw(nmail_dir);
}

// Shows a mail that is known by its record and not by a row, such as one that just arrived from
// the server. The position is searched first, as doShow_MailCont sets its buttons from it.
void TDlgZRUserMail::doShow_MailClr(TKQUsMailInfo* mail)
{
    if (!mail)
        return;
    nmail_dir = mail->mail_drt;
    set_NowMailLstVw();
    doSet_NowMailIdx(mail->mail_drt, mail->mail_id);
    doShow_MailCont(mail);
}

void TDlgZRUserMail::doSet_NowMailIdx(qint32 box, const QString& id)
{
    // These values stand when the mail has no row in the list: -1 switches the previous button off
    // and true the next one.
    nmail_idx = -1;
    nmail_idx_full = true;
    QTreeWidget* list = get_MailDirListVw(box);
    if (!list)
        return;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->data(0, IdRole).toString() == id) {
            nmail_idx = i;
            nmail_idx_full = i == list->topLevelItemCount() - 1;
            return;
        }
}

// Puts a mail on the reading page; nmail_idx and nmail_idx_full must already describe it. The
// rules decide from the mail and the user's role which buttons and fields appear. A first reading
// is also reported to the server and marked in the list.
void TDlgZRUserMail::doShow_MailCont(TKQUsMailInfo* mail)
{
    // Deleting, reporting and adding to the favourites later send this id and box, so they act on
    // the mail shown and not on a row selected in a list.
    nmail_id = mail->mail_id;
    nmail_dir = mail->mail_drt;
    const KQMailBoxRules::TReading r = KQMailBoxRules::reading(*mail, isManager());
    SBtn_Mct_Rpt->setVisible(r.report);
    SBtn_Mct_Fav->setVisible(r.favourite);
    SBtn_Mct_Reply->setVisible(r.reply);
    Edt_Mct_Title->setMaximumWidth(r.titleWidth);
    Lbl_Mct_UsRpt->setVisible(r.reportFields);
    Edt_Mct_UsRpt->setVisible(r.reportFields);
    Lbl_Mct_UsRptNt->setVisible(r.reportFields);
    Edt_Mct_UsRpt->setText(r.reportFields ? mail->rcus_nk : QString());
    QFont f = Edt_Mct_DT->font();
    if (r.senderIsReceiver) {
        Lbl_Mct_Us->setText(m_lang.UMIL_RCUS + QStringLiteral(" : "));
        Edt_Mct_Us->setText(mail->rcus_nk);
    } else {
        Lbl_Mct_Us->setText(m_lang.UMIL_SDUS + QStringLiteral(" : "));
        Edt_Mct_Us->setText(mail->get_MailSdUser());
    }
    f.setBold(r.senderBold);
    Edt_Mct_Us->setFont(f);
    Edt_Mct_Us->setStyleSheet(r.senderBold ? QStringLiteral("color: maroon;") : QString());
    Edt_Mct_DT->setText(mail->mail_datetm);
    // A user's mail holds at most what the write page sends, the service's own mails a few
    // sentences; a longer one is cut with a mark. Long words get places to wrap, so that
    // any mail shows at once.
    Edt_Mct_Title->setText(r.senderBold ? mail->mail_title : KQCutText(mail->mail_title, KQMailBoxRules::TitleMax));
    const QString body = KQCutText(mail->mail_cont, r.senderBold ? kSystemMailShown : KQMailBoxRules::ContentMax);
    TKQGoUtilsWidgets::put_StringsToRchEdit(KQBreakLongRuns(body), RhEdt_Mct);
    SBtn_Mct_Pres->setEnabled(nmail_idx > 0);
    SBtn_Mct_Next->setEnabled(!nmail_idx_full);
    set_ToolsBtnAllUp(true);
    // The reading page has no button of its own in the column, so the button of the mail's box is
    // marked instead.
    if (TKQUsMailMng::validBox(mail->mail_drt))
        tsbtn_list[mail->mail_drt]->setChecked(true);
    // Reported once per mail, as the flag is set right after. It must be set before paintItem
    // below, which would otherwise leave the row bold.
    if (!mail->is_readed) {
        if (TKQGnrlTrsBean* b = bean())
            b->dSnd_UMailBeRd(mail->mail_drt, mail->mail_id);
        mail->is_readed = true;
    }
    // The list shows the mail as read now.
    QTreeWidget* list = get_MailDirListVw(mail->mail_drt);
    if (list && nmail_idx >= 0 && nmail_idx < list->topLevelItemCount())
        paintItem(list->topLevelItem(nmail_idx), *mail);
}

// Moves one row down: in a list of 3 rows, index 1 becomes 2 and that mail opens. At index 2
// nothing follows, so the button goes off and the next page of the box is requested if there may
// be one.
void TDlgZRUserMail::doShow_NowIdxMail_Next()
{
    if (!nmail_lstvwctrl) {
        showPage(KQ_MAILDIR_RECEIVED);
        return;
    }
    if (nmail_idx < nmail_lstvwctrl->topLevelItemCount() - 1) {
        ++nmail_idx;
        doOpen_LstItemMail(nmail_lstvwctrl->topLevelItem(nmail_idx));
        return;
    }
    nmail_idx_full = true;
    SBtn_Mct_Next->setEnabled(false);
    doReq_MoreMailWithNowDir();
}

// Moves one row up. Index 0 and the -1 of a mail without a row both end here with the button
// switched off.
void TDlgZRUserMail::doShow_NowIdxMail_Pres()
{
    if (!nmail_lstvwctrl) {
        showPage(KQ_MAILDIR_RECEIVED);
        return;
    }
    if (nmail_idx <= 0) {
        SBtn_Mct_Pres->setEnabled(false);
        return;
    }
    --nmail_idx;
    doOpen_LstItemMail(nmail_lstvwctrl->topLevelItem(nmail_idx));
}

// Opens whatever now stands at the reading position, after the mail there was removed. With 5 rows
// and index 1 deleted, index 1 is the row that followed it; with index 4 deleted, 4 rows remain
// and the index falls to 3.
void TDlgZRUserMail::doShow_NowIdxMail()
{
    if (!nmail_lstvwctrl) {
        showPage(KQ_MAILDIR_RECEIVED);
        return;
    }
    const int n = nmail_lstvwctrl->topLevelItemCount();
    // An empty list must leave here, since the upper bound below would be -1. The now empty box is
    // shown instead.
    if (n == 0) {
        doShow_MailDir(nmail_dir);
        return;
    }
    nmail_idx = qBound(0, nmail_idx, n - 1);
    doOpen_LstItemMail(nmail_lstvwctrl->topLevelItem(nmail_idx));
}

void TDlgZRUserMail::doReq_MoreMailWithNowDir()
{
    if (TKQUsMailMng::validBox(nmail_dir) && !m_model.isovrq(nmail_dir))
        dNtSnd_MoreMailLst(nmail_dir);
}

// ---------------------------------------------------------------- requests

void TDlgZRUserMail::dNtSnd_MoreMailLst(qint32 box)
{
    set_OpeEnabled(false);
    if (!TKQUsMailMng::validBox(box)) {
        set_OpeEnabled(true);
        return;
    }
    if (TKQGnrlTrsBean* b = bean())
        b->dSnd_MailReqMore(box, m_model.pgidx(box));
}

// Checks the mail before sending and leaves the page usable with a message if the rules object. An
// unknown own user is passed on as an empty nickname.
void TDlgZRUserMail::dNtSnd_WritMail()
{
    const TKQGoUserInfo* self = m_host.self ? m_host.self() : nullptr;
    bool hasText = false; // set when a line holds more than blanks
    const QString content = TKQGoUtilsWidgets::get_RchEditLinesString(RhEdt_WrtMail, hasText);
    const QString error = KQMailBoxRules::writeError(m_lang, Edt_Sd_Us->text(), self ? self->user_nickname : QString(),
                                                     Edt_Sd_Title->text(), hasText);
    if (!error.isEmpty()) {
        message(error);
        return;
    }
    set_OpeEnabled(false);
    // Name and title are sent without surrounding blanks, while the content goes as the editor's
    // lines gave it.
    if (TKQGnrlTrsBean* b = bean())
        b->dSnd_MailSend(true, Edt_Sd_Us->text().trimmed(), Edt_Sd_Title->text().trimmed(), content);
}

void TDlgZRUserMail::dNtSnd_FavMail()
{
    set_OpeEnabled(false);
    if (TKQGnrlTrsBean* b = bean())
        b->dSnd_MailToFav(nmail_dir, nmail_id);
}

void TDlgZRUserMail::dNtSnd_RptMail()
{
    set_OpeEnabled(false);
    if (TKQGnrlTrsBean* b = bean())
        b->dSnd_MailToRpt(nmail_dir, nmail_id);
}

// Only the result 1 of the dialog counts as consent; anything else, closing it included, keeps the
// mails.
bool TDlgZRUserMail::askDeletion(const QString& question, KQMailBoxRules::TDeletion what)
{
    const KQMailBoxRules::TButtons b = KQMailBoxRules::deleteButtons(m_lang, what);
    return Show_NPSelDlg(m_lang.UMIL_CAP, question, b.ok, b.cancel) == 1;
}

// Deletes the mail on the reading page after asking. If the model no longer finds the record, the
// question is put with an empty title, but the id is still sent.
void TDlgZRUserMail::dNtSnd_DelMailNVw()
{
    if (nmail_id.isEmpty())
        return;
    // A mail goes only when the user says so.
    const TKQUsMailInfo* open = m_model.mail(nmail_dir, nmail_id);
    if (!askDeletion(KQMailBoxRules::deleteOpenQuestion(m_lang, open ? open->mail_title : QString()),
                     KQMailBoxRules::TDeletion::OpenMail))
        return;
    set_OpeEnabled(false);
    if (TKQGnrlTrsBean* b = bean())
        b->dSnd_MailBoxSelDel(nmail_dir, nmail_id);
}

// Collects the ids of the ticked rows and sends them in one request. Ticked rows without a record
// in the model are passed over, so the number in the question is the number of ids sent.
void TDlgZRUserMail::dNtSnd_DelMailSel(qint32 box)
{
    QTreeWidget* list = get_MailDirListVw(box);
    if (!list)
        return;
    QStringList ids;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* it = list->topLevelItem(i);
        if (it->checkState(0) == Qt::Checked && recordOf(it))
            ids.append(it->data(0, IdRole).toString());
    }
    if (ids.isEmpty()) {
        message(m_lang.UMIL_NOSE);
        return;
    }
    if (!askDeletion(KQMailBoxRules::deleteSelectedQuestion(m_lang, box, int(ids.size())),
                     KQMailBoxRules::TDeletion::Ticked))
        return;
    set_OpeEnabled(false);
    if (TKQGnrlTrsBean* b = bean())
        b->dSnd_MailBoxSelDel(box, ids);
}

void TDlgZRUserMail::dNtSnd_DelMailAll(qint32 box)
{
    QTreeWidget* list = get_MailDirListVw(box);
    if (!list || list->topLevelItemCount() == 0)
        return;
    // A whole box goes only when the user says so.
    if (!askDeletion(KQMailBoxRules::deleteAllQuestion(m_lang, box), KQMailBoxRules::TDeletion::WholeBox))
        return;
    set_OpeEnabled(false);
    if (TKQGnrlTrsBean* b = bean())
        b->dSnd_MailBoxAllDel(box);
}

// ---------------------------------------------------------------- replies

void TDlgZRUserMail::dNtRec_NewMail(TKQUsMailInfo* mail)
{
    if (!mail)
        return;
    const qint32 box = mail->mail_drt;
    if (box == KQ_MAILDIR_FAVOURITE || box == KQ_MAILDIR_SENT || !TKQUsMailMng::validBox(box))
        return;
    // Removing a row with the same id first keeps a mail that arrives twice from being listed
    // twice; it moves to the top instead.
    removeItems(box, {mail->mail_id});
    addItem(box, mail, true);
    reLoad_MailLstNote(box);
    doShow_MailClr(mail);
}

// Appends a further page below the rows already there. Repainting is held back until the rows are
// in, then the note is renewed and the window unlocked.
void TDlgZRUserMail::dNtRec_MoreMailLst(qint32 box, const QList<TKQUsMailInfo*>& mails)
{
    if (QTreeWidget* list = get_MailDirListVw(box)) {
        list->setUpdatesEnabled(false);
        for (TKQUsMailInfo* m : mails)
            addItem(box, m, false);
        list->setUpdatesEnabled(true);
        reLoad_MailLstNote(box);
    }
    set_OpeEnabled(true);
    m_model.newMail_Drt = TKQUsMailMng::OpenWrite;
}

void TDlgZRUserMail::dNtRec_MailContInfo(TKQUsMailInfo* mail)
{
    set_OpeEnabled(true);
    doShow_MailClr(mail);
}

void TDlgZRUserMail::dNtRec_MailContInfo(qint32 code)
{
    set_OpeEnabled(true);
    message(m_model.get_NtErrMsg(code));
}

// The sent mail gets its row at the top of the sent box, which opens once the user has closed the
// message.
void TDlgZRUserMail::dNtRec_WritMail(TKQUsMailInfo* mail)
{
    addItem(KQ_MAILDIR_SENT, mail, true);
    set_OpeEnabled(true);
    reLoad_MailLstNote(KQ_MAILDIR_SENT);
    message(m_lang.MSG_OPE_OK);
    doShow_MailDir(KQ_MAILDIR_SENT);
}

void TDlgZRUserMail::dNtRec_WritMail(qint32 code)
{
    set_OpeEnabled(true);
    message(m_model.get_NtErrMsg(code));
}

// Moves a mail to the favourites, which is accepted only from the boxes received to group. Its old
// row goes, a new one tops the favourite list and reading goes on at the same position of the old
// list.
void TDlgZRUserMail::dNtRec_FavMail(qint32 box, TKQUsMailInfo* mail)
{
    // Unlocking comes first, because doShow_NowIdxMail below may open a mail whose content must be
    // requested and lock the window again.
    set_OpeEnabled(true);
    if (box < KQ_MAILDIR_RECEIVED || box > KQ_MAILDIR_GROUP || !mail)
        return;
    removeItems(box, {mail->mail_id});
    reLoad_MailLstNote(box);
    addItem(KQ_MAILDIR_FAVOURITE, mail, true);
    reLoad_MailLstNote(KQ_MAILDIR_FAVOURITE);
    message(m_lang.MSG_OPE_OK);
    doShow_NowIdxMail();
    // If the old list became empty, doShow_NowIdxMail left the reading page. The favourites are
    // shown then, where the mail now is.
    if (currentPage() != ReadPage)
        doShow_MailDir(KQ_MAILDIR_FAVOURITE);
}

void TDlgZRUserMail::dNtRec_FavMail(qint32 code)
{
    set_OpeEnabled(true);
    message(m_model.get_NtErrMsg(code));
}

// Shows the reported mail again from the record in the answer, which refreshes the buttons and the
// reading position.
void TDlgZRUserMail::dNtRec_RptMail(qint32, TKQUsMailInfo* mail)
{
    doShow_MailClr(mail);
    set_OpeEnabled(true);
    message(m_lang.UMIL_RPOK);
}

void TDlgZRUserMail::dNtRec_RptMail(qint32 code)
{
    set_OpeEnabled(true);
    message(m_model.get_NtErrMsg(code));
}

// Removes the rows with the given ids and also any row whose record the model no longer has. The
// loop runs from the end, so that taking a row out does not shift those still to be checked.
void TDlgZRUserMail::removeItems(qint32 box, const QStringList& ids)
{
    QTreeWidget* list = get_MailDirListVw(box);
    if (!list)
        return;
    list->setUpdatesEnabled(false);
    for (int i = list->topLevelItemCount() - 1; i >= 0; --i) {
        QTreeWidgetItem* it = list->topLevelItem(i);
        // takeTopLevelItem hands the row over to the caller, so it has to be deleted here.
        if (ids.contains(it->data(0, IdRole).toString()) || !recordOf(it))
            delete list->takeTopLevelItem(i);
    }
    list->setUpdatesEnabled(true);
}

// Answers both kinds of deletion, that of the open mail and that of ticked rows. Only a single id
// while the reading page is up means the open mail, and then the mail that moved into its place is
// shown.
void TDlgZRUserMail::dNtRec_DelMailSel(qint32 box, const QStringList& ids)
{
    removeItems(box, ids);
    reLoad_MailLstNote(box);
    message(m_lang.MSG_OPE_OK);
    if (currentPage() == ReadPage && ids.size() == 1)
        doShow_NowIdxMail();
    set_OpeEnabled(true);
}

void TDlgZRUserMail::dNtRec_DelMailSel(qint32 code)
{
    set_OpeEnabled(true);
    message(m_model.get_NtErrMsg(code));
}

// The whole list goes at once. The note is renewed afterwards, which also switches off the button
// for deleting all.
void TDlgZRUserMail::dNtRec_DelMailAll(qint32 box)
{
    if (QTreeWidget* list = get_MailDirListVw(box))
        list->clear();
    reLoad_MailLstNote(box);
    set_OpeEnabled(true);
    message(m_lang.MSG_OPE_OK);
}

void TDlgZRUserMail::dNtRec_DelMailAllErr(qint32 code)
{
    set_OpeEnabled(true);
    message(m_model.get_NtErrMsg(code));
}
