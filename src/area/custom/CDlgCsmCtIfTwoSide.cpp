/*
 * Builds the controls that contest dialogs with two sides share, and fills them from a contest
 * record. The build functions create the controls and store them in members, and fillTwoSide later
 * writes the record into those members, so the basic, funds and registrant parts must be built
 * before the first fill. Side A is number 1, red, and index 0 in the record's lists; side B is
 * number 2, blue, and index 1. User actions go to the request functions of the base class, which
 * in turn reaches these controls through set_RgsSelEnabled and reFresh_IjtInfo.
 */
#include "area/custom/CDlgCsmCtIfTwoSide.h"
#include "controls/CKQPlainText.h"

#include "area/CKQAreaWidgets.h"
#include "contest/CKQZRContestInfo.h"
#include "contest/CKQZRContestOBJ.h"
#include "contest/CKQZRCsmInfoRules.h"
#include "controls/CKQGoUtilsWidgets.h"
#include "core/CKQGoUserInfo.h"
#include "core/CKQGoUtils.h"
#include "resources/CKQGOLangDic.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

using KQAreaWidgets::named;

// Replaces the widget's whole style sheet, so a sheet set earlier is lost. The font is left to
// bigger, which works through QFont.
void colour(QWidget* w, const char* name)
{
    w->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(name)));
}

// Changes the size relative to the widget's present font, so repeated calls add up: 9 points with
// by = 2 gives 11, and a second call gives 13. With by = 0 only the weight changes. The font must
// be sized in points, because pointSize() returns -1 for one sized in pixels.
void bigger(QWidget* w, int by, bool bold)
{
    QFont f = w->font();
    f.setPointSize(f.pointSize() + by);
    f.setBold(bold);
    w->setFont(f);
}

} // namespace

// Creates no controls. The build functions set the control pointers, and fillTwoSide uses most of
// them without a null check.
TDlgCsmCtIfTwoSide::TDlgCsmCtIfTwoSide(IKQCsmInfoHost& host, qint32 dlgid, QWidget* parent)
    : TDlgCsmCtIfInterface(host, dlgid, parent)
{}

// Lays out the contest's facts, its notes and the registration row. Captions that depend on the
// contest, such as the name and limit labels, are created empty and their labels kept in members
// so that fillTwoSide can write them. With drawNote false, Lbl_StdOffNote is not created here.
void TDlgCsmCtIfTwoSide::buildBasicPage(QWidget* sheet, bool drawNote)
{
    const TKQGOLangDic& l = m_lang;
    auto* v = new QVBoxLayout(sheet);
    v->setContentsMargins(6, 4, 6, 4);
    auto* head = new QHBoxLayout;
    Img_ChsType = named(new QLabel(sheet), "Img_ChsType");
    Img_ChsType->setFixedSize(24, 24);
    head->addWidget(Img_ChsType);
    head->addWidget(label(sheet, "Lbl_CntCrtTime_Cap", l.ZRCNT_PSOPE_CRTTM));
    Lbl_CntCrtTime = label(sheet, "Lbl_CntCrtTime", QString());
    head->addWidget(Lbl_CntCrtTime, 1);
    v->addLayout(head);

    auto* g = new QGridLayout;
    g->setHorizontalSpacing(5);
    g->setVerticalSpacing(3);
    Edt_BsIf_CtNm = field(sheet, g, 0, 0, "Edt_BsIf_CtNm", QString(), &Lbl_CtName);
    // The name spans columns 1 to 3. The rows below hold two caption and field pairs, in columns
    // 0-1 and 2-3, which is why columns 1 and 3 get the stretch.
    g->addWidget(Edt_BsIf_CtNm, 0, 1, 1, 3);
    Edt_BsIf_OwUser = field(sheet, g, 1, 0, "Edt_BsIf_OwUser",
                            l.ZRCSMCT_OWNUSER + QStringLiteral(" ( ") + l.CAP_USNICK + QStringLiteral(" )"));
    Edt_BsIf_NowStage = field(sheet, g, 1, 2, "Edt_BsIf_NowStage", l.ZRCNT_NOWSTG_CAP);
    colour(Edt_BsIf_NowStage, "red");
    Edt_BsIf_SetA = field(sheet, g, 2, 0, "Edt_BsIf_SetA", l.ZRCSMCT_DBSTA_N);
    Edt_BsIf_SetB = field(sheet, g, 2, 2, "Edt_BsIf_SetB", l.ZRCSMCT_DBSTB_N);
    Edt_BsIf_UsLmtA = field(sheet, g, 3, 0, "Edt_BsIf_UsLmtA", QString(), &Lbl_UsLmtA);
    Edt_BsIf_UsLmtB = field(sheet, g, 3, 2, "Edt_BsIf_UsLmtB", QString(), &Lbl_UsLmtB);
    bigger(Lbl_UsLmtA, 0, true);
    bigger(Lbl_UsLmtB, 0, true);
    colour(Lbl_UsLmtA, "red");
    colour(Lbl_UsLmtB, "blue");
    SBtn_BsIf_UsLmtA = button(sheet, "SBtn_BsIf_UsLmtA", l.CAP_ClrInfo_N);
    SBtn_BsIf_UsLmtB = button(sheet, "SBtn_BsIf_UsLmtB", l.CAP_ClrInfo_N);
    g->addWidget(SBtn_BsIf_UsLmtA, 4, 1, Qt::AlignRight);
    g->addWidget(SBtn_BsIf_UsLmtB, 4, 3, Qt::AlignRight);
    // The popup takes an index from 0, while the registration calls further down take side numbers
    // from 1. fillTwoSide shows each button only if its side's limit has details.
    connect(SBtn_BsIf_UsLmtA, &QToolButton::clicked, this, [this] { doShowDlg_RgsLmt(0); });
    connect(SBtn_BsIf_UsLmtB, &QToolButton::clicked, this, [this] { doShowDlg_RgsLmt(1); });
    Edt_BsIf_TmAll = field(sheet, g, 5, 0, "Edt_BsIf_TmAll", l.GAME_TIMEBASE);
    Edt_BsIf_SOffOpe = field(sheet, g, 5, 2, "Edt_BsIf_SOffOpe", l.ZRCSMCT_STDRSTOPE);
    Edt_BsIf_TmStep = field(sheet, g, 6, 0, "Edt_BsIf_TmStep", l.GAME_ONESTEPTIME, &Lbl_TmStep);
    Edt_BsIf_TmSnd = field(sheet, g, 6, 2, "Edt_BsIf_TmSnd", l.GAME_TIMESECST, &Lbl_TmSnd);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    v->addLayout(g);
    if (drawNote) {
        Lbl_StdOffNote = label(sheet, "Lbl_StdOffNote", l.ZRCSMCT_MSG_STFNT_FQ);
        Lbl_StdOffNote->setWordWrap(true);
        colour(Lbl_StdOffNote, "green");
        v->addWidget(Lbl_StdOffNote);
    }
    Lbl_FullScrNote = label(sheet, "Lbl_FullScrNote", l.ZRCSMCT_CHSFULL_NOTE);
    Lbl_FullScrNote->setWordWrap(true);
    bigger(Lbl_FullScrNote, 0, true);
    colour(Lbl_FullScrNote, "red");
    // Hidden until fillTwoSide finds that the contest's time rule calls for the note.
    Lbl_FullScrNote->hide();
    v->addWidget(Lbl_FullScrNote);

    auto* memos = new QGridLayout;
    memos->addWidget(label(sheet, "Lbl_BsIf_Note", l.ZRCNT_OPE_JSALLINFO), 0, 0);
    memos->addWidget(label(sheet, "Lbl_BsIf_StgNote", l.ZRCNT_STGIF_CAP), 0, 1);
    Memo_BsIf_Note = named(new QPlainTextEdit(sheet), "Memo_BsIf_Note");
    Memo_BsIf_StgNote = named(new QPlainTextEdit(sheet), "Memo_BsIf_StgNote");
    // The height is capped, so a long note scrolls inside its box and does not push the
    // registration row down.
    for (QPlainTextEdit* m : {Memo_BsIf_Note, Memo_BsIf_StgNote}) {
        m->setReadOnly(true);
        m->setMaximumHeight(80);
    }
    memos->addWidget(Memo_BsIf_Note, 1, 0);
    memos->addWidget(Memo_BsIf_StgNote, 1, 1);
    v->addLayout(memos);

    auto* reg = named(new QFrame(sheet), "Panel1");
    reg->setFrameShape(QFrame::StyledPanel);
    auto* rh = new QHBoxLayout(reg);
    // Both radio buttons have the frame as parent, so Qt makes them exclusive without a button
    // group.
    RBtn_Rgs_1 = named(new QRadioButton(reg), "RBtn_Rgs_1");
    RBtn_Rgs_2 = named(new QRadioButton(reg), "RBtn_Rgs_2");
    bigger(RBtn_Rgs_1, 2, true);
    bigger(RBtn_Rgs_2, 2, true);
    colour(RBtn_Rgs_1, "red");
    colour(RBtn_Rgs_2, "blue");
    // The texts will contain the side names, whose length varies. The Minimum policy stops the
    // layout from squeezing a button below the width its text needs.
    RBtn_Rgs_1->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    RBtn_Rgs_2->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    rh->addWidget(RBtn_Rgs_1);
    rh->addWidget(RBtn_Rgs_2);
    rh->addStretch(1);
    SBtn_BsIf_Rgs = button(reg, "SBtn_BsIf_Rgs", l.USGP_CNT_JNCNTSEL);
    SBtn_BsIf_Rgs->setMinimumWidth(110);
    rh->addWidget(SBtn_BsIf_Rgs);
    v->addWidget(reg);
    v->addStretch(1);
    // clicked is emitted for user actions but not for setChecked, so the preselection made in
    // fillTwoSide does not run rgsSideClicked.
    connect(RBtn_Rgs_1, &QRadioButton::clicked, this, [this] { rgsSideClicked(1); });
    connect(RBtn_Rgs_2, &QRadioButton::clicked, this, [this] { rgsSideClicked(2); });
    // The side is read at the moment of the click. Side 2 stands for "the first is not checked",
    // which holds because fillTwoSide checks one of the two.
    connect(SBtn_BsIf_Rgs, &QToolButton::clicked, this, [this] { doSnd_AppRgsCt(RBtn_Rgs_1->isChecked() ? 1 : 2); });
}

// Puts everything about injections into the panel Pnl_TshBs_22, so that fillTwoSide can show or
// hide it with one call. The fund fields, the buttons and the message label stay outside and
// remain visible without it.
void TDlgCsmCtIfTwoSide::buildFundsPage(QWidget* sheet)
{
    const TKQGOLangDic& l = m_lang;
    auto* v = new QVBoxLayout(sheet);
    v->setContentsMargins(6, 4, 6, 4);
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(5);
    Edt_FdIf_OwMny = field(sheet, g, 0, 0, "Edt_FdIf_OwMny", l.ZRCSMCT_OWRGMNY_CAP);
    Edt_BsIf_RgsMny = field(sheet, g, 0, 2, "Edt_BsIf_RgsMny", l.ZRCSMCT_USRGSMNY_CAP);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    v->addLayout(g);
    auto* buttons = new QHBoxLayout;
    SBtn_FdIf_RwdClrIf = button(sheet, "SBtn_FdIf_RwdClrIf", l.ZRCSMCT_CAP_FDRG);
    SBtn_FdIf_Bet = button(sheet, "SBtn_FdIf_Bet", l.ZRCSMCT_BETCNT_CAP);
    SBtn_FdIf_Bet->setEnabled(false);
    buttons->addWidget(SBtn_FdIf_RwdClrIf);
    buttons->addWidget(SBtn_FdIf_Bet);
    buttons->addStretch(1);
    v->addLayout(buttons);
    connect(SBtn_FdIf_RwdClrIf, &QToolButton::clicked, this, [this] { doShowDlg_RwdInfo(); });
    // Belongs to the sheet and not to the panel, because it carries the notAllowed text, which
    // must be readable while the panel is hidden.
    Lbl_FdIf_PmtIjt = label(sheet, "Lbl_FdIf_PmtIjt", QString());
    Lbl_FdIf_PmtIjt->setWordWrap(true);
    bigger(Lbl_FdIf_PmtIjt, 0, true);
    colour(Lbl_FdIf_PmtIjt, "maroon");
    v->addWidget(Lbl_FdIf_PmtIjt);

    Pnl_TshBs_22 = named(new QWidget(sheet), "Pnl_TshBs_22");
    auto* pv = new QVBoxLayout(Pnl_TshBs_22);
    pv->setContentsMargins(0, 0, 0, 0);
    auto* pg = new QGridLayout;
    pg->setHorizontalSpacing(5);
    // The dictionary text has a placeholder that is not wanted in this caption. It is copied into
    // a QString first because remove() changes the string in place: a text like "Backed %1%"
    // becomes "Backed : ".
    Edt_FdIf_OwDtWin =
        field(Pnl_TshBs_22, pg, 0, 0, "Edt_FdIf_OwDtWin",
              QString(l.ZRCSMCT_OWRGMNYDT_CAP).remove(QStringLiteral("%1%")).trimmed() + QStringLiteral(" : "),
              &Lbl_FdIf_OwDtWin);
    Edt_FdIf_IJtMnyMin = field(Pnl_TshBs_22, pg, 0, 2, "Edt_FdIf_IJtMnyMin", l.ZRCSMCT_THDIJTMIN);
    CBx_FdIf_IjtSet = named(new QComboBox(Pnl_TshBs_22), "CBx_FdIf_IjtSet");
    pg->addWidget(CBx_FdIf_IjtSet, 1, 1);
    Edt_FdIf_IJtCut = field(Pnl_TshBs_22, pg, 1, 2, "Edt_FdIf_IJtCut", l.USGP_MNY_COUNT, &Lbl_FdIf_IJtCut);
    // field() makes its edits read-only; this one takes the amount to inject.
    Edt_FdIf_IJtCut->setReadOnly(false);
    // Accepts digits and commas, so neither a sign nor a decimal point can be typed. The pattern
    // also matches an empty text, so an empty amount passes this check.
    Edt_FdIf_IJtCut->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), Edt_FdIf_IJtCut));
    bigger(Edt_FdIf_IJtCut, 2, true);
    // textEdited is emitted for typing but not for setText, so the handler can rewrite the text
    // without being called again, and the "0" set by fillTwoSide does not trigger it.
    connect(Edt_FdIf_IJtCut, &QLineEdit::textEdited, this,
            [this] { TKQGoUtilsWidgets::LbEdt_ValChange(Edt_FdIf_IJtCut); });
    SBtn_FdIf_IJtMny = button(Pnl_TshBs_22, "SBtn_FdIf_IJtMny", l.ZRCSMCT_JTADDMNY_CAP);
    pg->addWidget(SBtn_FdIf_IJtMny, 1, 4);
    pg->setColumnStretch(1, 1);
    pg->setColumnStretch(3, 1);
    pv->addLayout(pg);
    connect(SBtn_FdIf_IJtMny, &QToolButton::clicked, this, [this] { doSnd_IjtCt(); });
    auto* lists = new QGridLayout;
    Lbl_FdIf_IjtIfSetA = label(Pnl_TshBs_22, "Lbl_FdIf_IjtIfSetA", QString());
    Lbl_FdIf_IjtIfSetB = label(Pnl_TshBs_22, "Lbl_FdIf_IjtIfSetB", QString());
    colour(Lbl_FdIf_IjtIfSetA, "red");
    colour(Lbl_FdIf_IjtIfSetB, "blue");
    LstVw_FdIf_IjtIfSetA = listView(Pnl_TshBs_22, "LstVw_FdIf_IjtIfSetA", TKQZRCsmListViews::lvJitMny, 300);
    LstVw_FdIf_IjtIfSetB = listView(Pnl_TshBs_22, "LstVw_FdIf_IjtIfSetB", TKQZRCsmListViews::lvJitMny, 300);
    Lbl_JtMnySum_A = label(Pnl_TshBs_22, "Lbl_JtMnySum_A", QString());
    Lbl_JtMnySum_B = label(Pnl_TshBs_22, "Lbl_JtMnySum_B", QString());
    colour(Lbl_JtMnySum_A, "red");
    colour(Lbl_JtMnySum_B, "blue");
    lists->addWidget(Lbl_FdIf_IjtIfSetA, 0, 0);
    lists->addWidget(Lbl_FdIf_IjtIfSetB, 0, 1);
    lists->addWidget(LstVw_FdIf_IjtIfSetA, 1, 0);
    lists->addWidget(LstVw_FdIf_IjtIfSetB, 1, 1);
    lists->addWidget(Lbl_JtMnySum_A, 2, 0);
    lists->addWidget(Lbl_JtMnySum_B, 2, 1);
    pv->addLayout(lists, 1);
    SBtn_DtOut_IjtIf = exportButton(Pnl_TshBs_22, "SBtn_DtOut_IjtIf", DtIjtIf);
    pv->addWidget(SBtn_DtOut_IjtIf, 0, Qt::AlignRight);
    v->addWidget(Pnl_TshBs_22, 1);
}

// Returns a widget that is in no layout yet; the caller places it. The labels and lists go into
// members, so after a second call fillTwoSide would fill the newer pair only.
QWidget* TDlgCsmCtIfTwoSide::buildRegistrants(QWidget* parent, int listWidth)
{
    auto* w = new QWidget(parent);
    auto* g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    Lbl_UsIf_RgsLstA = label(w, "Lbl_UsIf_RgsLstA", QString());
    Lbl_UsIf_RgsLstB = label(w, "Lbl_UsIf_RgsLstB", QString());
    colour(Lbl_UsIf_RgsLstA, "red");
    colour(Lbl_UsIf_RgsLstB, "blue");
    LstVw_UsIf_RgsLstA = listView(w, "LstVw_UsIf_RgsLstA", TKQZRCsmListViews::lvRgsUs, listWidth);
    LstVw_UsIf_RgsLstB = listView(w, "LstVw_UsIf_RgsLstB", TKQZRCsmListViews::lvRgsUs, listWidth);
    g->addWidget(Lbl_UsIf_RgsLstA, 0, 0);
    g->addWidget(Lbl_UsIf_RgsLstB, 0, 1);
    g->addWidget(LstVw_UsIf_RgsLstA, 1, 0);
    g->addWidget(LstVw_UsIf_RgsLstB, 1, 1);
    return w;
}

// Builds the choice of side for registering on someone's behalf, whose result onBehalfSide
// returns. Like buildRegistrants, it leaves placing the widget to the caller.
QWidget* TDlgCsmCtIfTwoSide::buildMngSides(QWidget* parent)
{
    auto* w = new QWidget(parent);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    // Holds the addresses of the member pointers, so one loop can create both marks and store them
    // in the members.
    const std::pair<QFrame**, QRadioButton**> marks[] = {{&Shape1, &RBtn_MURgs_1}, {&Shape2, &RBtn_MURgs_2}};
    int i = 0;
    for (const auto& [shape, radio] : marks) {
        *shape = new QFrame(w);
        (*shape)->setObjectName(i == 0 ? QStringLiteral("Shape1") : QStringLiteral("Shape2"));
        auto* sh = new QHBoxLayout(*shape);
        sh->setContentsMargins(6, 2, 6, 2);
        *radio = new QRadioButton(i == 0 ? m_lang.ZRCSMCT_DBSTA_N : m_lang.ZRCSMCT_DBSTB_N, *shape);
        (*radio)->setObjectName(i == 0 ? QStringLiteral("RBtn_MURgs_1") : QStringLiteral("RBtn_MURgs_2"));
        sh->addWidget(*radio);
        // toggled also reports changes made by code or by the group, so the look follows a change
        // however it came about.
        connect(*radio, &QRadioButton::toggled, this, [this] { set_MURgsSideLook(); });
        h->addWidget(*shape);
        ++i;
    }
    h->addStretch(1);
    // Each mark has its frame: the group keeps one of the two checked.
    auto* sides = new QButtonGroup(w);
    sides->addButton(RBtn_MURgs_1);
    sides->addButton(RBtn_MURgs_2);
    // Must come after the loop: checking a button emits toggled, and set_MURgsSideLook then uses
    // both frames and both radio buttons.
    RBtn_MURgs_1->setChecked(true);
    set_MURgsSideLook();
    return w;
}

// Gives the chosen mark a border in its side's colour and a bold coloured text, and the other a
// gray border and plain text. It reads the first button only and takes the second as its opposite.
// With side 2 chosen, Shape1 turns gray and Shape2 blue.
void TDlgCsmCtIfTwoSide::set_MURgsSideLook()
{
    // The marks are optional; without buildMngSides there is nothing to draw.
    if (!RBtn_MURgs_1)
        return;
    const bool first = RBtn_MURgs_1->isChecked();
    const auto look = [](QFrame* shape, QRadioButton* r, bool chosen, const char* col) {
        // The selector names the frame, since a bare border rule would also apply to the radio
        // button inside it. It depends on the object names given in buildMngSides.
        shape->setStyleSheet(
            QStringLiteral("QFrame#%1 { border: 2px solid %2; }").arg(shape->objectName(), QLatin1String(col)));
        QFont f = r->font();
        f.setBold(chosen);
        r->setFont(f);
        // An empty sheet takes the side colour off again when the mark is no longer chosen.
        r->setStyleSheet(chosen ? QStringLiteral("color: %1;").arg(QLatin1String(col)) : QString());
    };
    look(Shape1, RBtn_MURgs_1, first, first ? "red" : "gray");
    look(Shape2, RBtn_MURgs_2, !first, first ? "gray" : "blue");
}

// Returns 1 or 2, the same numbering as the user's own registration. The result is also 2 when the
// marks were not built.
qint32 TDlgCsmCtIfTwoSide::onBehalfSide() const
{
    return RBtn_MURgs_1 && RBtn_MURgs_1->isChecked() ? 1 : 2;
}

void TDlgCsmCtIfTwoSide::set_RgsSelEnabled(bool isenb)
{
    RBtn_Rgs_1->setEnabled(isenb);
    RBtn_Rgs_2->setEnabled(isenb);
}

// Takes no record: fillSideInjections works from the contest the dialog currently shows, so the
// kept id must already be set when fillTwoSide gets here.
void TDlgCsmCtIfTwoSide::reFresh_IjtInfo()
{
    fillSideInjections(LstVw_FdIf_IjtIfSetA, LstVw_FdIf_IjtIfSetB, Lbl_JtMnySum_A, Lbl_JtMnySum_B);
}

// Writes the record into the controls and can run again for a refresh, which also resets the
// chosen sides and the typed amount. Both the base record and the user may be missing. The lists
// are read with value(), so a missing side gives an empty name or a default limit and no
// out-of-range access.
void TDlgCsmCtIfTwoSide::fillTwoSide(const TKQZRCsmCntClrInfo& c)
{
    const TKQGOLangDic& l = m_lang;
    const TKQZRContestInfo* base = m_host.info_Base(c.zrcsmct_seqid);
    const QImage chess = m_host.info_ChessIcon(c.zrcsmct_chstype);
    // Without an icon the label keeps the picture it had. The aspect ratio is kept, so a 48 x 32
    // icon becomes 24 x 16.
    if (!chess.isNull())
        Img_ChsType->setPixmap(QPixmap::fromImage(chess).scaled(24, 24, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    if (base)
        Lbl_CntCrtTime->setText(TKQZRCsmInfoRules::createdAt(base));
    // The time rule supplies captions as well as values, so the step and second captions set in
    // buildBasicPage are replaced here.
    const TKQZRCsmInfoRules::TTime t = TKQZRCsmInfoRules::timeRule(c, base);
    Edt_BsIf_TmAll->setText(t.allValue);
    Lbl_TmStep->setText(t.stepLabel);
    Edt_BsIf_TmStep->setText(t.stepValue);
    Lbl_TmSnd->setText(t.secondLabel);
    Edt_BsIf_TmSnd->setText(t.secondValue);
    Lbl_FullScrNote->setVisible(t.fullScreenNote);
    // Cleared even if the entry controls stay hidden below; otherwise each refill would append the
    // side items again.
    CBx_FdIf_IjtSet->clear();

    const QString suffix = TKQZRCsmInfoRules::titleSuffix(typeName(c), c.zrcsmct_chstype);
    set_S_Title(c.zrcsmct_name + suffix);
    Lbl_CtName->setText(l.ZRCNT_LVCLM_CNTNAME + suffix);
    Edt_BsIf_CtNm->setText(c.zrcsmct_name);
    Edt_BsIf_OwUser->setText(c.zrcsmct_owusernick);

    const QString side1 = c.zrcsmct_gpnmlist.value(0), side2 = c.zrcsmct_gpnmlist.value(1);
    Edt_BsIf_SetA->setText(side1);
    Edt_BsIf_SetB->setText(side2);
    KQSetPlainText(Lbl_UsLmtA, side1);
    KQSetPlainText(Lbl_UsLmtB, side2);
    // limitText reports through its second argument whether there are details to show, so it must
    // run before the two setVisible calls.
    bool detailsA = false, detailsB = false;
    Edt_BsIf_UsLmtA->setText(TKQZRCsmInfoRules::limitText(c.zrcsmct_rrgslist.value(0).csmctrgs_mark, detailsA));
    Edt_BsIf_UsLmtB->setText(TKQZRCsmInfoRules::limitText(c.zrcsmct_rrgslist.value(1).csmctrgs_mark, detailsB));
    SBtn_BsIf_UsLmtA->setVisible(detailsA);
    SBtn_BsIf_UsLmtB->setVisible(detailsB);

    Edt_BsIf_SOffOpe->setText(get_StdOffOpeStr(c.zrcsmct_stdoffopk));
    Memo_BsIf_Note->setPlainText(TKQZRCsmInfoRules::memoLines(c.zrcsmct_allnote).join(QLatin1Char('\n')));
    Memo_BsIf_StgNote->setPlainText(TKQZRCsmInfoRules::memoLines(c.zrcsmct_stgnote).join(QLatin1Char('\n')));
    Edt_BsIf_NowStage->setText(c.get_CsmCnt_StgClrStr());

    RBtn_Rgs_1->setText(TKQZRCsmInfoRules::registerTo(side1, squareBrackets()));
    RBtn_Rgs_2->setText(TKQZRCsmInfoRules::registerTo(side2, squareBrackets()));
    const TKQGoUserInfo* me = m_host.info_User();
    // With no user the rules get an empty id.
    const TKQZRCsmInfoRules::TRegistration r = TKQZRCsmInfoRules::registration(c, me ? me->user_id : QString());
    // A checkedSide other than 1 selects side 2, so one side is always checked, even when the
    // choice is disabled.
    set_RgsSelEnabled(r.sidesEnabled);
    (r.checkedSide == 1 ? RBtn_Rgs_1 : RBtn_Rgs_2)->setChecked(true);
    SBtn_BsIf_Rgs->setEnabled(r.registerEnabled);

    Edt_FdIf_OwMny->setText(TKQGoUtils::to_splitMoneyStr(c.zrcsmct_owusfund));
    Edt_BsIf_RgsMny->setText(TKQGoUtils::to_splitMoneyStr(qint64(c.zrcsmct_rstfee)));
    const TKQZRCsmInfoRules::TInjection inj =
        TKQZRCsmInfoRules::injection(c, base, me ? me->user_id : QString(), me ? me->user_nickname : QString());
    Pnl_TshBs_22->setVisible(inj.panelShown);
    Lbl_FdIf_PmtIjt->setText(inj.notAllowed);
    // With the panel hidden, the controls inside keep their old contents, which the next fill that
    // shows the panel overwrites.
    if (inj.panelShown) {
        Lbl_FdIf_OwDtWin->setVisible(inj.backedShown);
        Edt_FdIf_OwDtWin->setVisible(inj.backedShown);
        Edt_FdIf_OwDtWin->setText(inj.backedText);
        Edt_FdIf_IJtMnyMin->setText(inj.minimum);
        CBx_FdIf_IjtSet->setVisible(inj.entryShown);
        Edt_FdIf_IJtCut->setVisible(inj.entryShown);
        SBtn_FdIf_IJtMny->setVisible(inj.entryShown);
        Lbl_FdIf_IJtCut->setVisible(inj.entryShown);
        // The choice starts at the first side and the amount at "0". Both can be edited whenever
        // they are shown; only the button depends on injectEnabled.
        if (inj.entryShown) {
            CBx_FdIf_IjtSet->addItems(inj.sideItems);
            CBx_FdIf_IjtSet->setCurrentIndex(0);
            Edt_FdIf_IJtCut->setText(QStringLiteral("0"));
            CBx_FdIf_IjtSet->setEnabled(true);
            Edt_FdIf_IJtCut->setEnabled(true);
            SBtn_FdIf_IJtMny->setEnabled(inj.injectEnabled);
        }
        Lbl_FdIf_IjtIfSetA->setText(inj.listCaptions.value(0));
        Lbl_FdIf_IjtIfSetB->setText(inj.listCaptions.value(1));
        reFresh_IjtInfo();
    }

    // get_RgsUsLst sorts the registrants into one list per side, which then fill the two views.
    QList<const TKQZRCsmCntUserInfo*> us1, us2;
    c.get_RgsUsLst(us1, us2);
    // Replaces the placeholder in a copy, as replace() works in place: "Registered for %1%" with
    // side "East" becomes "Registered for East".
    Lbl_UsIf_RgsLstA->setText(QString(l.ZRCSMCT_USRGSLT_CAP).replace(QStringLiteral("%1%"), side1));
    Lbl_UsIf_RgsLstB->setText(QString(l.ZRCSMCT_USRGSLT_CAP).replace(QStringLiteral("%1%"), side2));
    fillRgsUs(LstVw_UsIf_RgsLstA, us1);
    fillRgsUs(LstVw_UsIf_RgsLstB, us2);
}
