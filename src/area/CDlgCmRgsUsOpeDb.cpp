/*
 * Shows the registrants of the chosen side beside those picked to leave it, and turns the picks
 * into one move request. ini_AllData must run first: it takes both side lists from the record, and
 * do_CbxSelOneSetUs fills the three tree lists from them, again after each change of side. Rows
 * then travel between the source list and the move list through the free functions, which work on
 * the widgets alone. Both send buttons ask TKQZRCsmSideRules for a TMove, and finish turns its
 * kind into a message, a call of m_send and a result code.
 */
#include "area/CDlgCmRgsUsOpeDb.h"
#include "core/CKQTextLimits.h"

#include "area/CKQAreaWidgets.h"
#include "resources/CKQGOLangDic.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// The id is stored under this role in column 0, so moving and sending read it from the item's data
// and not from the text on show.
constexpr int kUserRole = Qt::UserRole + 1;

using KQAreaWidgets::named;

QTreeWidget* userList(QWidget* parent, const char* name, const TKQGOLangDic& lang, bool headers)
{
    auto* l = named(new QTreeWidget(parent), name);
    l->setRootIsDecorated(false);
    l->setHeaderLabels({lang.CAP_USNICK, lang.CAP_USERID});
    l->setColumnWidth(0, 150);
    l->setHeaderHidden(!headers);
    return l;
}

// Giving the list to the item's constructor appends the row and makes the list its owner. The nick
// passes through KQShownText for display, while the id is stored as it came.
void addUser(QTreeWidget* l, const TKQZRCsmCntUserInfo* u)
{
    auto* item = new QTreeWidgetItem(l, {KQShownText(u->csmctuser_nick, KQNameShownMax), u->csmctuser_id});
    item->setData(0, kUserRole, u->csmctuser_id);
    item->setTextAlignment(0, Qt::AlignCenter);
    item->setTextAlignment(1, Qt::AlignCenter);
}
} // namespace

// The language table is kept by reference and must outlive the dialog. The child widgets belong to
// their Qt parents, so nothing is deleted by hand.
TDlgCmRgsUsOpeDb::TDlgCmRgsUsOpeDb(const TKQGOLangDic& lang, TSend send, QWidget* parent)
    : TKQDlgRpSkinIntface(parent)
    , m_lang(lang)
    , m_send(std::move(send))
{
    setObjectName(QStringLiteral("DlgCmRgsUsOpeDb"));
    set_S_BoardSizeable(false);
    set_S_WinIconMaxEnable(false);
    set_S_Title(lang.ZRCSMCT_CAP_USRST);
    resize(675, 560);
    QWidget* c = Panel_SPF_ContBase;
    auto* v = new QVBoxLayout(c);
    v->setContentsMargins(11, 10, 11, 10);
    QFont bold = font();
    bold.setBold(true);

    auto* top = new QHBoxLayout;
    Cbx_RgsMng_RmUsLst = named(new QComboBox(c), "Cbx_RgsMng_RmUsLst");
    Cbx_RgsMng_RmUsLst->setMinimumWidth(286);
    Lbl_MvCap = named(new QLabel(lang.ZRCSMCT_CAP_MVETO + QStringLiteral(" -> "), c), "Lbl_MvCap");
    Lbl_MvCap->setFont(bold);
    Lbl_MvCap->setStyleSheet(QStringLiteral("color: green;"));
    Lbl_DstName = named(new QLabel(c), "Lbl_DstName");
    // The side name comes from the contest record; as plain text, any markup in it is shown as
    // typed and not rendered.
    Lbl_DstName->setTextFormat(Qt::PlainText);
    QFont xbig = bold;
    xbig.setPointSizeF(xbig.pointSizeF() * 1.3);
    Lbl_DstName->setFont(xbig);
    top->addWidget(Cbx_RgsMng_RmUsLst);
    top->addSpacing(16);
    top->addWidget(Lbl_MvCap);
    top->addWidget(Lbl_DstName, 1);
    v->addLayout(top);

    auto* mid = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    LstVw_RgsMng_OriUsLst = userList(c, "LstVw_RgsMng_OriUsLst", lang, true);
    Lbl_SumNt_A = named(new QLabel(c), "Lbl_SumNt_A");
    Lbl_SumNt_A->setFont(bold);
    Lbl_SumNt_A->setStyleSheet(QStringLiteral("color: maroon;"));
    left->addWidget(LstVw_RgsMng_OriUsLst, 1);
    left->addWidget(Lbl_SumNt_A, 0, Qt::AlignRight);
    mid->addLayout(left, 1);
    auto* arrows = new QVBoxLayout;
    SBtn_RgsMng_TnRgt = named(new QToolButton(c), "SBtn_RgsMng_TnRgt");
    SBtn_RgsMng_TnRgt->setArrowType(Qt::RightArrow);
    SBtn_RgsMng_TnLft = named(new QToolButton(c), "SBtn_RgsMng_TnLft");
    SBtn_RgsMng_TnLft->setArrowType(Qt::LeftArrow);
    for (QToolButton* b : {SBtn_RgsMng_TnRgt, SBtn_RgsMng_TnLft}) {
        b->setFixedSize(42, 42);
        arrows->addWidget(b);
    }
    arrows->addStretch();
    mid->addLayout(arrows);
    auto* right = new QVBoxLayout;
    // The upper list collects the rows to move, and the lower one, without headers, shows who is
    // already on the destination side.
    auto* split = named(new QSplitter(Qt::Vertical, c), "Panel1");
    LstVw_RgsMng_RmvUsLst = userList(split, "LstVw_RgsMng_RmvUsLst", lang, true);
    LstVw_RgsMng_RmvOri = userList(split, "LstVw_RgsMng_RmvOri", lang, false);
    split->addWidget(LstVw_RgsMng_RmvUsLst);
    split->addWidget(LstVw_RgsMng_RmvOri);
    Lbl_SumNt_B = named(new QLabel(c), "Lbl_SumNt_B");
    Lbl_SumNt_B->setFont(bold);
    Lbl_SumNt_B->setStyleSheet(QStringLiteral("color: blue;"));
    right->addWidget(split, 1);
    right->addWidget(Lbl_SumNt_B, 0, Qt::AlignRight);
    mid->addLayout(right, 1);
    v->addLayout(mid, 1);

    auto* bar = new QHBoxLayout;
    SBtn_SysMove = named(new QPushButton(lang.ZRCSMCT_CAP_SUSRT, c), "SBtn_SysMove");
    SBtn_Close = named(new QPushButton(lang.CAP_CANCEL, c), "SBtn_Close");
    SBtn_Move = named(new QPushButton(lang.ZRCSMCT_CAP_USRTM, c), "SBtn_Move");
    for (QPushButton* b : {SBtn_SysMove, SBtn_Close, SBtn_Move})
        b->setMinimumSize(138, 39);
    bar->addWidget(SBtn_SysMove);
    bar->addStretch();
    bar->addWidget(SBtn_Close);
    bar->addStretch();
    bar->addWidget(SBtn_Move);
    v->addLayout(bar);

    // Any change of the index rebuilds the lists, so code that fills the combo box has to block
    // its signals first.
    connect(Cbx_RgsMng_RmUsLst, &QComboBox::currentIndexChanged, this, [this] { do_CbxSelOneSetUs(); });
    KQConnectRegistrantMoves(this, LstVw_RgsMng_OriUsLst, LstVw_RgsMng_RmvUsLst, SBtn_RgsMng_TnRgt, SBtn_RgsMng_TnLft,
                             SBtn_Move, Qt::AutoConnection);
    connect(SBtn_Move, &QPushButton::clicked, this, [this] { doSnd_DoMoveUs(); });
    connect(SBtn_SysMove, &QPushButton::clicked, this, [this] { doSnd_SysMoveUs(); });
    connect(SBtn_Close, &QPushButton::clicked, this, [this] { done(2); });
}

// Keeps the record's pointer and raw pointers to its users, none of which the dialog deletes. The
// contest id is copied into cnt_id for the later send.
void TDlgCmRgsUsOpeDb::ini_AllData(const TKQZRCsmCntClrInfo* rec)
{
    if (!rec) {
        done(2);
        return;
    }
    csmct_obj = rec;
    cnt_id = rec->zrcsmct_seqid;
    set_S_Title(m_lang.ZRCSMCT_CAP_USRST + QStringLiteral("『 ") + rec->zrcsmct_name + QStringLiteral("』"));
    {
        // Clearing and filling the box would otherwise fire currentIndexChanged and rebuild the
        // lists from us1lst and us2lst before they are loaded. The block ends with this scope, so
        // later choices by the user are heard.
        const QSignalBlocker block(Cbx_RgsMng_RmUsLst);
        Cbx_RgsMng_RmUsLst->clear();
        Cbx_RgsMng_RmUsLst->addItems(rec->zrcsmct_gpnmlist);
        Cbx_RgsMng_RmUsLst->setCurrentIndex(0);
    }
    rec->get_RgsUsLst(us1lst, us2lst);
    // Depends on the sizes of the two sides alone, so it is settled here and not at each change of
    // side.
    SBtn_SysMove->setEnabled(TKQZRCsmSideRules::canEven(us1lst.size(), us2lst.size()));
    // Called by hand because the signal was blocked above.
    do_CbxSelOneSetUs();
}

// Starts over for the chosen side, so rows picked before the change are dropped from the move
// list. With index 0 the source is us1lst and the destination is item 1, in blue; with index 1 the
// source is us2lst and the destination is item 0, in red.
void TDlgCmRgsUsOpeDb::do_CbxSelOneSetUs()
{
    // An empty box has index -1, which counts as the first side here and in doSnd_DoMoveUs.
    const bool fromOne = Cbx_RgsMng_RmUsLst->currentIndex() <= 0;
    Lbl_DstName->setText(QStringLiteral("【 ") + Cbx_RgsMng_RmUsLst->itemText(fromOne ? 1 : 0) + QStringLiteral(" 】"));
    Lbl_DstName->setStyleSheet(fromOne ? QStringLiteral("color: blue;") : QStringLiteral("color: red;"));
    for (QTreeWidget* l : {LstVw_RgsMng_OriUsLst, LstVw_RgsMng_RmvUsLst, LstVw_RgsMng_RmvOri})
        l->clear();
    // Nothing is selected or picked yet. The arrows come on with a selection, and the move button
    // with the first row in the move list.
    for (QWidget* w : std::initializer_list<QWidget*>{SBtn_Move, SBtn_RgsMng_TnRgt, SBtn_RgsMng_TnLft})
        w->setEnabled(false);
    for (const TKQZRCsmCntUserInfo* u : fromOne ? us1lst : us2lst)
        addUser(LstVw_RgsMng_OriUsLst, u);
    for (const TKQZRCsmCntUserInfo* u : fromOne ? us2lst : us1lst)
        addUser(LstVw_RgsMng_RmvOri, u);
    // Both totals are those of the sides as registered; moving rows between the lists does not
    // change them.
    Lbl_SumNt_A->setText(m_lang.CAP_BETTOTAL + QStringLiteral(" : ") +
                         QString::number(LstVw_RgsMng_OriUsLst->topLevelItemCount()));
    Lbl_SumNt_B->setText(m_lang.CAP_BETTOTAL + QStringLiteral(" : ") +
                         QString::number(LstVw_RgsMng_RmvOri->topLevelItemCount()));
}

// Handles one row per call, the first of the selection, and serves both directions: moveList is to
// when a row is picked and from when it is put back.
void KQMoveRegistrantRow(QTreeWidget* from, QTreeWidget* to, QToolButton* button, QWidget* confirm,
                         const QTreeWidget* moveList)
{
    // Off before anything else, so it also stays off when nothing is selected; a new selection
    // turns it on again through the handlers of KQConnectRegistrantMoves.
    button->setEnabled(false);
    const QList<QTreeWidgetItem*> sel = from->selectedItems();
    if (sel.isEmpty())
        return;
    // Taking the row out ends the list's ownership, so each path below must either hand it to the
    // other list or delete it.
    QTreeWidgetItem* item = from->takeTopLevelItem(from->indexOfTopLevelItem(sel.first()));
    // Removing the current row can make the view select a neighbour; without this, a second press
    // would move a row that nobody chose.
    from->clearSelection();
    if (!item->data(0, kUserRole).toString().isEmpty()) {
        item->setSelected(false);
        to->addTopLevelItem(item);
    } else {
        delete item;
    }
    // Counted after the move, in either direction: putting back the only picked row leaves 0 and
    // turns confirm off.
    confirm->setEnabled(moveList->topLevelItemCount() > 0);
}

// Each connection has context as its receiver and so ends when that object is destroyed. The
// lambdas hold plain pointers, so the widgets must live as long as context does.
void KQConnectRegistrantMoves(QObject* context, QTreeWidget* from, QTreeWidget* moveList, QToolButton* out,
                              QToolButton* in, QWidget* confirm, Qt::ConnectionType doubleClick)
{
    QObject::connect(from, &QTreeWidget::itemSelectionChanged, context,
                     [from, out] { out->setEnabled(!from->selectedItems().isEmpty()); });
    QObject::connect(moveList, &QTreeWidget::itemSelectionChanged, context,
                     [moveList, in] { in->setEnabled(!moveList->selectedItems().isEmpty()); });
    // Captured by value, because these run long after the parameters of this function are gone.
    const auto toMove = [=] { KQMoveRegistrantRow(from, moveList, out, confirm, moveList); };
    const auto back = [=] { KQMoveRegistrantRow(moveList, from, in, confirm, moveList); };
    QObject::connect(out, &QToolButton::clicked, context, toMove);
    // A queued type lets the list finish its own handling of the double click before the row is
    // taken out of it; a direct one moves the row inside the signal.
    QObject::connect(from, &QTreeWidget::itemDoubleClicked, context, toMove, doubleClick);
    QObject::connect(in, &QToolButton::clicked, context, back);
    QObject::connect(moveList, &QTreeWidget::itemDoubleClicked, context, back, doubleClick);
}

// The ids come in the order of the rows, which is the order in which they were picked, since each
// move appends.
QStringList KQRegistrantIds(const QTreeWidget* moveList)
{
    QStringList ids;
    for (int i = 0; i < moveList->topLevelItemCount(); ++i)
        ids << moveList->topLevelItem(i)->data(0, kUserRole).toString();
    return ids;
}

void TDlgCmRgsUsOpeDb::doSnd_DoMoveUs()
{
    if (LstVw_RgsMng_RmvUsLst->topLevelItemCount() == 0)
        return;
    // Sides are numbered from 1 in the request: index 0 gives 1 and index 1 gives 2. The test
    // matches the one in do_CbxSelOneSetUs, so the side sent is the side listed.
    const qint32 from = Cbx_RgsMng_RmUsLst->currentIndex() <= 0 ? 1 : 2;
    finish(TKQZRCsmSideRules::chosenMove(csmct_obj, from, KQRegistrantIds(LstVw_RgsMng_RmvUsLst)));
}

void TDlgCmRgsUsOpeDb::doSnd_SysMoveUs()
{
    // Goes off before the rules are asked, so it stays off if the answer leaves the window open.
    SBtn_SysMove->setEnabled(false);
    finish(TKQZRCsmSideRules::evenMove(csmct_obj, us1lst, us2lst));
}

// Nothing and Refused leave the window open, the latter after its message. LostData closes it with
// 2, and Send closes it with 1.
void TDlgCmRgsUsOpeDb::finish(const TKQZRCsmSideRules::TMove& m)
{
    using M = TKQZRCsmSideRules::TMove;
    switch (m.kind) {
    case M::Nothing:
        return;
    case M::LostData:
        Show_NPMsgDlg(m.text);
        done(2);
        return;
    case M::Refused:
        Show_NPMsgDlg(m.text);
        return;
    case M::Send:
        // Calling an empty std::function throws, hence the test; the window closes with 1 either
        // way.
        if (m_send)
            m_send(cnt_id, m.from, m.to, m.ids);
        done(1);
        return;
    }
}
