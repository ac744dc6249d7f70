/*
 * Draws and runs the editors in which registrants are moved from a pool list into the rows of a
 * pairing table. The seat model m_table owns the state: clicks are passed to it as group, row and
 * seat indexes, and the lists, markers and arrow buttons are then set again from its answers. A
 * move that the model accepts goes through rebuild(), while a mere selection goes through
 * updateMarks(). The constructor builds empty panes, ini_RgsUsListInfo() opens the table and fills
 * them, and setSkin_OnlyView() has to come after that. OK asks the model what to do and closes
 * with result 1, or 2 when nothing is taken over.
 */
#include "area/custom/CDlgCsmVtbMng.h"
#include "core/CKQTextLimits.h"

#include "area/CKQZRCsmExportAsk.h"
#include "resources/CKQGOLangDic.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString kMarker = QStringLiteral("▶");

// Hands back the same pointer with its own type, so a control can be created, named and assigned
// in one expression.
template <class T>
T* named(T* w, const QString& name)
{
    w->setObjectName(name);
    return w;
}

QTreeWidget* list(QWidget* parent, const QString& name, const QStringList& captions, const QList<int>& widths,
                  bool headers)
{
    auto* l = named(new QTreeWidget(parent), name);
    l->setRootIsDecorated(false);
    l->setUniformRowHeights(true);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->setHeaderLabels(captions);
    l->setHeaderHidden(!headers);
    l->header()->setSectionsMovable(false);
    l->header()->setDefaultAlignment(Qt::AlignCenter);
    // The style's own minimum may be wider than the 22 pixel marker column.
    l->header()->setMinimumSectionSize(16);
    // Every column but the last of widths keeps its width; the others share the rest.
    for (int i = 0; i < captions.size(); ++i) {
        // The last entry of widths is a placeholder and is not applied. With {22, 40, 0} and four
        // captions, columns 0 and 1 get 22 and 40 pixels, and columns 2 and 3 stretch.
        if (i < widths.size() - 1) {
            l->header()->setSectionResizeMode(i, QHeaderView::Fixed);
            l->setColumnWidth(i, widths.value(i, 22));
        } else {
            l->header()->setSectionResizeMode(i, QHeaderView::Stretch);
        }
    }
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return l;
}

// Starts disabled; updateMarks() enables it once the model allows the move.
QToolButton* arrow(QWidget* parent, const QString& name, bool right)
{
    auto* b = named(new QToolButton(parent), name);
    b->setArrowType(right ? Qt::RightArrow : Qt::LeftArrow);
    b->setFixedSize(32, 32);
    b->setEnabled(false);
    return b;
}

// Group or seat index to capital letter: 0 gives A, 3 gives D.
QString letter(int g)
{
    return QString(QChar(u'A' + g));
}

} // namespace

// lang is kept as a reference and read again when the dialog is filled, so it must outlive the
// dialog. The type decides the number of panes and notes here and does not change afterwards;
// m_type is set before the body because buildPane() reads it.
TDlgCsmVtbMng::TDlgCsmVtbMng(qint32 type, const TKQGOLangDic& lang, TSend send, int columns, QSize client,
                             QWidget* parent)
    : TKQDlgRpSkinIntface(parent)
    , m_type(type)
    , m_lang(lang)
    , m_send(std::move(send))
{
    set_S_BoardSizeable(false);
    set_S_WinIconMaxEnable(false);
    set_S_Title(lang.ZRGM_VT_MGCAP);
    resize(client.width(), client.height() + 30);
    QWidget* c = Panel_SPF_ContBase;
    auto* v = new QVBoxLayout(c);
    v->setContentsMargins(10, 8, 10, 8);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    const int groups = type == 14 ? 4 : type == 15 ? 1 : 2;
    for (int g = 0; g < groups; ++g) {
        buildPane(g, c);
        grid->addWidget(panes[g].box, g / columns, g % columns);
    }
    v->addLayout(grid, 1);

    QFont bold = font();
    bold.setBold(true);
    Lbl_OrdRmd_Note = named(new QLabel(c), QStringLiteral("Lbl_OrdRmd_Note"));
    Lbl_OrdRmd_Note->setFont(bold);
    Lbl_OrdRmd_Note->setTextFormat(Qt::PlainText);
    Lbl_OrdRmd_Note->hide();
    v->addWidget(Lbl_OrdRmd_Note);
    const int notes = type == 13 || type == 14 ? 2 : 1;
    for (int i = 0; i < notes; ++i) {
        auto* l = named(new QLabel(c),
                        notes == 1 ? QStringLiteral("Lbl_SetNote") : QStringLiteral("Lbl_SetNote_%1").arg(i + 1));
        l->setFont(bold);
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        if (i == 0)
            l->setStyleSheet(QStringLiteral("color: red;"));
        Lbl_SetNote << l;
        v->addWidget(l);
    }

    auto* bar = new QHBoxLayout;
    Btn_Help = named(new QPushButton(lang.CAP_PTHELP, c), QStringLiteral("Btn_Help"));
    Btn_DataOut = named(new QPushButton(lang.DTT_OUT, c), QStringLiteral("Btn_DataOut"));
    Btn_Ok = named(new QPushButton(lang.CAP_OK, c), QStringLiteral("Btn_Ok"));
    Btn_Cancel = named(new QPushButton(lang.CAP_CANCEL, c), QStringLiteral("Btn_Cancel"));
    for (QPushButton* b : {Btn_Help, Btn_DataOut, Btn_Ok, Btn_Cancel}) {
        b->setMinimumSize(116, 34);
        // An auto-default button would be pressed by Enter while the focus is in a list, which
        // could close the dialog.
        b->setAutoDefault(false);
    }
    bar->addWidget(Btn_Help);
    bar->addWidget(Btn_DataOut);
    bar->addStretch();
    bar->addWidget(Btn_Ok);
    bar->addWidget(Btn_Cancel);
    v->addLayout(bar);
    // Stays hidden until a table that may be edited is opened.
    Btn_Ok->hide();

    PMnu_DtOut = named(new QMenu(this), QStringLiteral("PMnu_DtOut"));
    PMnu_DtOut->addAction(lang.DTT_XLSF, this, [this] { doDataOut(true); })
        ->setObjectName(QStringLiteral("MnuDt_ToXls"));
    PMnu_DtOut->addSeparator();
    PMnu_DtOut->addAction(lang.DTT_TXTF, this, [this] { doDataOut(false); })
        ->setObjectName(QStringLiteral("MnuDt_ToTxt"));
    // The menu opens just over the lower edge of the button: 2 pixels in from the left and, for a
    // height of 34, at y 32.
    connect(Btn_DataOut, &QPushButton::clicked, this,
            [this] { PMnu_DtOut->popup(Btn_DataOut->mapToGlobal(QPoint(2, Btn_DataOut->height() - 2))); });
    connect(Btn_Ok, &QPushButton::clicked, this, [this] { doSnd_CstmVtb(); });
    connect(Btn_Cancel, &QPushButton::clicked, this, [this] { done(2); });
}

// Lays out one group in three columns: the pool on the left, the arrows in the middle, and
// caption, played rows and open rows on the right. The pane is filled as a local and copied into
// panes at the end, so the click handlers capture the group number and not the pane.
void TDlgCsmVtbMng::buildPane(int g, QWidget* parent)
{
    TPane p;
    const bool multi = m_type == 15;
    // Type 15 has a single group, so its names carry no group letter; there the letters tell the
    // two seats apart.
    const QString x = multi ? QString() : QStringLiteral("_") + letter(g);
    p.box = named(new QWidget(parent), QStringLiteral("Pnl_Group") + x);
    auto* grid = new QGridLayout(p.box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    static const char* const colours[] = {"maroon", "blue", "green", "purple"};
    p.caption = named(new QLabel(p.box), QStringLiteral("Lbl_SetOpeCap") + x);
    p.caption->setTextFormat(Qt::PlainText);
    QFont bold = font();
    bold.setBold(true);
    p.caption->setFont(bold);
    // Four colours for groups 0 to 3, the highest number the constructor builds; a fifth group
    // would need another entry.
    p.caption->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(colours[g])));
    grid->addWidget(p.caption, 0, 2);

    const int poolWidth = m_type == 12 ? 138 : m_type == 15 ? 206 : 145;
    p.pool = list(p.box, QStringLiteral("LstVw_OriSet") + x, {QString(), m_lang.CAP_USNICK}, {22, 0}, false);
    p.pool->setFixedWidth(poolWidth);
    grid->addWidget(p.pool, 1, 0, 2, 1);

    auto* arrows = new QVBoxLayout;
    arrows->addStretch();
    const int pairs = multi ? 2 : 1;
    for (int s = 0; s < pairs; ++s) {
        // Examples of the right arrow's name: SBtn_TnRgt_B_1 for group B of type 12, SBtn_TnRgt_C
        // for group C of type 14, and SBtn_TnRgt_B for the second seat of type 15.
        const QString suffix = multi ? QStringLiteral("_") + letter(s) : m_type == 12 ? x + QStringLiteral("_1") : x;
        if (multi) {
            p.seatLabel[s] = named(new QLabel(s == 0 ? m_lang.ZRGM_VT_USA : m_lang.ZRGM_VT_USB, p.box),
                                   QStringLiteral("Lbl_VtUs_") + letter(s));
            p.seatLabel[s]->setFont(bold);
            p.seatLabel[s]->setStyleSheet(s == 0 ? QStringLiteral("color: red;") : QStringLiteral("color: blue;"));
            p.seatLabel[s]->setAlignment(Qt::AlignCenter);
            arrows->addWidget(p.seatLabel[s], 0, Qt::AlignHCenter);
        }
        p.right[s] = arrow(p.box, QStringLiteral("SBtn_TnRgt") + suffix, true);
        p.left[s] = arrow(p.box, QStringLiteral("SBtn_TnLft") + suffix, false);
        arrows->addWidget(p.right[s], 0, Qt::AlignHCenter);
        arrows->addWidget(p.left[s], 0, Qt::AlignHCenter);
        arrows->addStretch();
        // Seat -1 names no particular seat and leaves the choice to the model; with two arrow
        // pairs, the pair's own index is passed. A double click also passes -1.
        connect(p.right[s], &QToolButton::clicked, this, [this, g, s, multi] { doPlace(g, multi ? s : -1); });
        connect(p.left[s], &QToolButton::clicked, this, [this, g, s, multi] { doTakeBack(g, multi ? s : -1, false); });
    }
    grid->addLayout(arrows, 1, 1, 2, 1);

    const QString number = m_type == 14 ? m_lang.ZRGM_VT_ORDER : m_lang.ZRCNT_LVCLM_SETNM;
    QStringList caps = {QString(), number};
    // Marker and number fixed, the names stretched.
    const QList<int> widths = {22, 40, 0};
    if (twoSeatType())
        caps << m_lang.ZRGM_VT_USCPA << m_lang.ZRGM_VT_USCPB;
    else
        caps << m_lang.CAP_USNICK;
    // The rows already played sit in a list of their own above the open ones. It takes no
    // selection and has no handlers, so these rows cannot be moved from here.
    if (m_type == 14) {
        p.played = list(p.box, QStringLiteral("LstVw_NewSetBed") + x, caps, widths, true);
        p.played->setSelectionMode(QAbstractItemView::NoSelection);
        p.played->setStyleSheet(QStringLiteral("color: grey;"));
        p.played->hide();
        grid->addWidget(p.played, 1, 2);
    }
    p.rows = list(p.box, QStringLiteral("LstVw_NewSet") + x, caps, widths, true);
    grid->addWidget(p.rows, 2, 2);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(2, 1);

    connect(p.pool, &QTreeWidget::itemSelectionChanged, this, [this, g] { onPoolSelected(g); });
    connect(p.rows, &QTreeWidget::itemSelectionChanged, this, [this, g] { onRowSelected(g); });
    // Moves rebuild the lists: they run after the list's own handling of the click.
    connect(
        p.pool, &QTreeWidget::itemDoubleClicked, this, [this, g] { doPlace(g, -1); }, Qt::QueuedConnection);
    connect(
        p.rows, &QTreeWidget::itemDoubleClicked, this, [this, g] { doTakeBack(g, -1, true); }, Qt::QueuedConnection);
    panes << p;
}

// Both the header captions and the cells filled in rebuild() depend on this, so the two stay in
// step; the second seat of a row is read just for these types.
bool TDlgCsmVtbMng::twoSeatType() const
{
    return m_type == 12 || m_type == 15;
}

// Opens the model for the record and shows it. OK is hidden first, so a null base or record, or a
// record of another type, returns with Cancel as the way out and the panes not filled. A null rule
// is passed on to the model as it is.
void TDlgCsmVtbMng::ini_RgsUsListInfo(const TKQZRContestInfo* base, const TKQZRCsmCntClrInfo* rec,
                                      const TKQZRContestDftRuleObj* rule)
{
    Btn_Ok->hide();
    if (!base || !rec || rec->zrcsmct_cttype != m_type)
        return;
    m_table = TKQZRCsmSeatTable::open(rec, rule, base->zrcnt_csm_gpodrmd);
    // Set on opening already, and once more when OK ends with Done.
    csmct_seqid = m_table.cntid();
    set_S_Title(m_table.title());
    const QStringList& notes = m_table.notes();
    for (int i = 0; i < Lbl_SetNote.size(); ++i)
        Lbl_SetNote[i]->setText(notes.value(i));
    Lbl_OrdRmd_Note->setText(m_table.orderNote());
    Lbl_OrdRmd_Note->setVisible(!m_table.orderNote().isEmpty());
    const bool edit = m_table.editable();
    Btn_Ok->setVisible(edit);
    if (!edit) {
        // The table can only be looked at.
        Btn_Cancel->setText(m_lang.CAP_CLOSE);
        for (QLabel* l : Lbl_SetNote)
            l->hide();
        for (TPane& p : panes) {
            p.pool->hide();
            // The second arrow pair and the seat labels exist just for type 15; elsewhere these
            // pointers are null.
            for (int s = 0; s < 2; ++s)
                for (QWidget* w : std::initializer_list<QWidget*>{p.right[s], p.left[s], p.seatLabel[s]})
                    if (w)
                        w->hide();
        }
    }
    for (int g = 0; g < panes.size(); ++g) {
        panes[g].caption->setText(m_table.group(g).caption);
        // The panes were built for the type's largest number of groups; those the model does not
        // show disappear here.
        panes[g].box->setVisible(m_table.group(g).shown);
    }
    rebuild();
}

// Call it after ini_RgsUsListInfo(), which replaces the model and shows OK again for an editable
// table. The pool and the rows stay visible but are disabled, so they take no clicks.
void TDlgCsmVtbMng::setSkin_OnlyView()
{
    m_table.setOnlyView();
    Btn_Ok->hide();
    Btn_Cancel->setText(m_lang.CAP_CLOSE);
    rebuild();
    for (TPane& p : panes)
        for (QTreeWidget* l : {p.pool, p.rows})
            l->setEnabled(false);
}

// Empties the lists and fills them from the model, then restores the selection the model
// remembers. Pool entries are pointers that are read on each rebuild, so the user records must
// live as long as the table is shown. A null entry still gets a blank line, which keeps the list
// index equal to the pool index.
void TDlgCsmVtbMng::rebuild()
{
    m_rebuilding = true;
    for (int g = 0; g < panes.size() && g < m_table.groupCount(); ++g) {
        TPane& p = panes[g];
        const TKQZRCsmSeatTable::TGroup& grp = m_table.group(g);
        // Clearing a list would report an empty selection, and the handlers would then write -1
        // over the selection that is to be restored below. The blockers and m_rebuilding both
        // prevent this.
        const QSignalBlocker b1(p.pool), b2(p.rows);
        p.pool->clear();
        for (const TKQZRCsmCntUserInfo* u : grp.pool)
            new QTreeWidgetItem(p.pool, {QString(), u ? KQShownText(u->csmctuser_nick, KQNameShownMax) : QString()});
        // Numbers count on from first: with first 4, three rows show 4, 5 and 6. Column 0 is left
        // blank for the marker.
        const auto fill = [this](QTreeWidget* l, const QList<TKQZRCsmSeatTable::TRow>& rows, int first) {
            l->clear();
            for (int k = 0; k < rows.size(); ++k) {
                QStringList cells = {QString(), QString::number(first + k), rows[k].seat[0].nick};
                if (twoSeatType())
                    cells << rows[k].seat[1].nick;
                auto* it = new QTreeWidgetItem(l, cells);
                for (int col = 1; col < cells.size(); ++col)
                    it->setTextAlignment(col, Qt::AlignCenter);
                if (rows[k].locked)
                    it->setForeground(2, QColor(Qt::gray));
            }
        };
        if (p.played) {
            fill(p.played, grp.played, 1);
            p.played->setVisible(!grp.played.isEmpty());
            // Must follow the filling, because the row height is taken from the first row. With a
            // header of 24, three rows of 18 and the margin of 12, the height is 90. An empty list
            // has no row to measure and gets 0.
            p.played->setFixedHeight(grp.played.isEmpty()
                                         ? 0
                                         : p.played->header()->sizeHint().height() +
                                               int(grp.played.size()) * p.played->sizeHintForRow(0) + 12);
            // The played list right above shows the same captions, so one header serves both.
            p.rows->setHeaderHidden(!grp.played.isEmpty());
        }
        fill(p.rows, grp.rows, grp.firstNumber());
        // An index of -1 means that nothing is selected.
        if (grp.poolSel >= 0)
            p.pool->setCurrentItem(p.pool->topLevelItem(grp.poolSel));
        if (grp.rowSel >= 0)
            p.rows->setCurrentItem(p.rows->topLevelItem(grp.rowSel));
    }
    m_rebuilding = false;
    updateMarks();
}

// Changes just column 0 and the buttons and leaves the items in place, so it can run inside a
// selection handler, where deleting items would disturb the list. The marker follows poolMark and
// rowMark, which the model keeps apart from the selection; a mark of -1 matches no line.
void TDlgCsmVtbMng::updateMarks()
{
    for (int g = 0; g < panes.size() && g < m_table.groupCount(); ++g) {
        TPane& p = panes[g];
        const TKQZRCsmSeatTable::TGroup& grp = m_table.group(g);
        for (int i = 0; i < p.pool->topLevelItemCount(); ++i)
            p.pool->topLevelItem(i)->setText(0, i == grp.poolMark ? kMarker : QString());
        for (int i = 0; i < p.rows->topLevelItemCount(); ++i)
            p.rows->topLevelItem(i)->setText(0, i == grp.rowMark ? kMarker : QString());
        for (int s = 0; s < 2; ++s) {
            if (p.right[s])
                p.right[s]->setEnabled(m_table.canPlace(g, s));
            if (p.left[s])
                p.left[s]->setEnabled(m_table.canTakeBack(g, s));
        }
    }
}

void TDlgCsmVtbMng::onPoolSelected(int g)
{
    if (m_rebuilding)
        return;
    QTreeWidget* l = panes[g].pool;
    const QList<QTreeWidgetItem*> sel = l->selectedItems();
    m_table.selectPool(g, sel.isEmpty() ? -1 : l->indexOfTopLevelItem(sel.first()));
    updateMarks();
}

// Selecting a row can make the model choose a registrant as well, so poolSel is read back after
// selectRow(). The pool's signals are blocked meanwhile; otherwise onPoolSelected() would report
// that choice to the model as a new click.
void TDlgCsmVtbMng::onRowSelected(int g)
{
    if (m_rebuilding)
        return;
    QTreeWidget* l = panes[g].rows;
    const QList<QTreeWidgetItem*> sel = l->selectedItems();
    m_table.selectRow(g, sel.isEmpty() ? -1 : l->indexOfTopLevelItem(sel.first()));
    {
        // The registrant side follows the row.
        const QSignalBlocker block(panes[g].pool);
        const int ps = m_table.group(g).poolSel;
        if (ps >= 0)
            panes[g].pool->setCurrentItem(panes[g].pool->topLevelItem(ps));
    }
    updateMarks();
}

// The model decides whether the move is possible and returns true if the table changed. A refused
// move needs no new lists, just fresh markers and buttons.
void TDlgCsmVtbMng::doPlace(int g, int seat)
{
    if (m_table.place(g, seat))
        rebuild();
    else
        updateMarks();
}

void TDlgCsmVtbMng::doTakeBack(int g, int seat, bool dblClick)
{
    // The model refuses every move while the table may only be viewed.
    if (m_table.takeBack(g, seat, dblClick))
        rebuild();
    else
        updateMarks();
}

// Carries out the model's verdict on the table. Stay shows the message and leaves the dialog open
// for further changes; the other verdicts close it.
void TDlgCsmVtbMng::doSnd_CstmVtb()
{
    using K = TKQZRCsmSeatTable::TOk;
    const TKQZRCsmSeatTable::TOk r = m_table.ok();
    switch (r.kind) {
    case K::Cancel:
        done(2);
        return;
    case K::Stay:
        tell(r.message);
        return;
    case K::Send:
        // The sender may be empty, as for type 14, and calling an empty std::function would throw.
        if (m_send)
            m_send(m_table.cntid(), 1, r.columns);
        done(1);
        return;
    case K::Done:
        // Nothing is sent here. The id and the columns are stored before closing, so the caller
        // finds them once the dialog has returned 1.
        csmct_seqid = m_table.cntid();
        newvtb = r.columns;
        done(1);
        return;
    }
}

// Exports the model's present state, including moves not yet confirmed with OK: true comes from
// the spreadsheet entry, false from the text entry. Messages of the export are routed through
// tell(), so lastMessage() holds them too.
void TDlgCsmVtbMng::doDataOut(bool sheet)
{
    TKQZRCsmExport::TAsk ask = KQCsmExportAsk(this);
    ask.tell = [this](const QString& text) { tell(text); };
    m_table.runExport(sheet, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), ask);
}

void TDlgCsmVtbMng::tell(const QString& text)
{
    // Stored before the box is requested, so the text can be read whether or not a box appears.
    m_lastMessage = text;
    Show_NPMsgDlg(text);
}

// ---- the four editors ----

TDlgCsmVtbMngPdb::TDlgCsmVtbMngPdb(const TKQGOLangDic& lang, TSend send, QWidget* parent)
    : TDlgCsmVtbMng(12, lang, std::move(send), 2, QSize(972, 502), parent)
{
    // Two groups in two columns put the panes side by side.
    setObjectName(QStringLiteral("DlgCsmVtbMngPdb"));
}

TDlgCsmVtbMngGdb::TDlgCsmVtbMngGdb(const TKQGOLangDic& lang, TSend send, QWidget* parent)
    : TDlgCsmVtbMng(13, lang, std::move(send), 2, QSize(786, 489), parent)
{
    setObjectName(QStringLiteral("DlgCsmVtbMngGdb"));
}

TDlgCsmVtbMngGpg::TDlgCsmVtbMngGpg(const TKQGOLangDic& lang, QWidget* parent)
    : TDlgCsmVtbMng(14, lang, TSend(), 2, QSize(786, 560), parent)
{
    // The sender passed to the base is empty, so the result is read from csmct_seqid and newvtb.
    // Four groups in two columns give two lines of panes.
    setObjectName(QStringLiteral("DlgCsmVtbMngGpg"));
}

TDlgCsmVtbMngPrt::TDlgCsmVtbMngPrt(const TKQGOLangDic& lang, TSend send, QWidget* parent)
    : TDlgCsmVtbMng(15, lang, std::move(send), 1, QSize(567, 520), parent)
{
    // With one group and one column, the single pane fills the width.
    setObjectName(QStringLiteral("DlgCsmVtbMngPrt"));
}
