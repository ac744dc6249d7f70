/*
 * Builds and drives a two-page creation dialog for contest types 14 (two to four teams), 15 and 16
 * (rewards per stage). The entries live in m_wiz.form: readForm copies the controls into it, the
 * m_wiz checks work on it, and the show and write methods put its values back into the controls.
 * Next reads the form and checks the current page; passing page 1 opens page 2, and passing page 2
 * builds the request, hands it to the host and closes. Controls of another type are not created,
 * so the shared methods test the type or the pointer before using them.
 */
#include "area/custom/CDlgCsmCtCrtWizard.h"

#include "area/custom/CKQToggleLabel.h"
#include "contest/CKQZRContestDftRuleObj.h"
#include "contest/CKQZRCsmCntDftTmSet.h"
#include "controls/CKQGoUtilsWidgets.h"
#include "core/CKQGoUtils.h"
#include "core/CKQStrUtils.h"
#include "resources/CKQGOLangDic.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Returns the widget with its own type, so it can be created, named and stored in a member in one
// expression.
template <class T>
T* named(T* w, const QString& name)
{
    w->setObjectName(name);
    return w;
}

// Limits typing to digits and grouping commas; an empty field is accepted too, so the checks must
// cope with empty text. The pattern is shared by the fields, while each validator is a child of
// its field and goes with it.
QLineEdit* digits(QLineEdit* e, int maxLength)
{
    static const QRegularExpression re(QStringLiteral("[0-9,]*"));
    e->setValidator(new QRegularExpressionValidator(re, e));
    e->setMaxLength(maxLength);
    return e;
}

// The 14 characters include the commas: 99,999,999,999 just fits, eleven digits and three
// separators. The handler hangs on textEdited, which Qt sends for the user's typing but not for
// setText, so amounts written by code do not pass through it.
QLineEdit* money(QLineEdit* e)
{
    digits(e, 14);
    QObject::connect(e, &QLineEdit::textEdited, e, [e] { TKQGoUtilsWidgets::LbEdt_ValChange(e); });
    return e;
}

} // namespace

// The pages are built before the button bar, and set_OpeStep comes last because it needs the stack
// as well as the Previous and Next buttons.
TKQCsmCrtWizard::TKQCsmCrtWizard(qint32 cttype, qint32 dlgid, IKQCsmWizardHost& host,
                                 const TKQZRContestDftRuleObj& rule, QWidget* parent)
    : TKQDlgRpSkinIntface(parent)
    , m_host(host)
    , m_lang(host.wiz_Lang())
    , m_wiz(cttype, rule)
    , m_dlgid(dlgid)
{
    const char* names[] = {"DlgCsmCtCrtGpg", "DlgCsmCtCrtPrT", "DlgCsmCtCrtPlg"};
    // The type picks the name by offset, 15 giving index 1 and so DlgCsmCtCrtPrT. A value outside
    // 14 to 16 is clamped to the nearest end instead of reading past the array.
    setObjectName(QLatin1String(names[qBound(14, cttype, 16) - 14]));
    set_S_WinIconMaxEnable(false);
    const char* typeKey = cttype == 16   ? "ZRCSMCT_TP_PSPLG_N"
                          : cttype == 15 ? "ZRCSMCT_TP_PSITRDT_N"
                                         : "ZRCSMCT_TP_GRPPCHG_N";
    set_S_Title(m_lang.get_TextByKey(QStringLiteral("ZRCNT_PSOPE_APPCRTCT")) + QStringLiteral(" 『  ") +
                m_lang.get_TextByKey(QLatin1String(typeKey)) + QStringLiteral(" 』"));
    setStayOnTop(true);
    resize(640, cttype == 14 ? 600 : 540);

    QWidget* c = Panel_SPF_ContBase;
    auto* outer = new QVBoxLayout(c);
    outer->setContentsMargins(14, 10, 14, 10);
    NtBk_All = named(new QStackedWidget(c), QStringLiteral("NtBk_All"));
    // The order of insertion matters: set_OpeStep shows step n as stack index n - 1.
    NtBk_All->addWidget(buildPage1());
    NtBk_All->addWidget(buildPage2());
    // The teams decide page 1's team fields and page 2's prize fields: both are built.
    if (cttype == 14)
        showTeams();
    outer->addWidget(NtBk_All, 1);

    auto* bottom = new QHBoxLayout;
    const auto button = [&](const char* name, const QString& caption) {
        auto* b = named(new QToolButton(c), QLatin1String(name));
        b->setText(caption);
        b->setMinimumSize(96, 28);
        return b;
    };
    Btn_Help = button("Btn_Help", m_lang.get_TextByKey(QStringLiteral("CAP_PTHELP")));
    Btn_Pres = button("Btn_Pres", QStringLiteral(" <  ") + m_lang.get_TextByKey(QStringLiteral("CAP_OPE_PRES")));
    // The caption stays empty here because set_OpeStep writes it for each step.
    Btn_Next = button("Btn_Next", QString());
    Btn_Cancel = button("Btn_Cancel", m_lang.get_TextByKey(QStringLiteral("CAP_CANCEL")));
    bottom->addWidget(Btn_Help);
    bottom->addStretch(1);
    bottom->addWidget(Btn_Pres);
    bottom->addWidget(Btn_Next);
    bottom->addWidget(Btn_Cancel);
    outer->addLayout(bottom);
    connect(Btn_Next, &QToolButton::clicked, this, [this] { Btn_NextClick(); });
    connect(Btn_Pres, &QToolButton::clicked, this, [this] { Btn_PresClick(); });
    // Cancel goes through close(), so closeEvent runs and the host learns that the wizard ended.
    connect(Btn_Cancel, &QToolButton::clicked, this, [this] { close(); });
    set_OpeStep(1);
}

// Creates page 1 for the contest type and fills its chess-dependent parts at the end through
// showChessType. Handlers for limits, times, draw and full screen write straight into the form;
// names, count and note wait for readForm.
QWidget* TKQCsmCrtWizard::buildPage1()
{
    const qint32 type = m_wiz.type();
    const TKQZRCsmWizardForm& f = m_wiz.form;
    const auto tx = [this](const char* key) { return m_lang.get_TextByKey(QLatin1String(key)); };
    auto* page = new QWidget;
    auto* g = new QGridLayout(page);
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(6);
    int row = 0;
    const auto label = [&](const QString& text) {
        auto* l = new QLabel(text, page);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };

    Edt_FQ_CtNm = named(new QLineEdit(page), QStringLiteral("Edt_FQ_CtNm"));
    Edt_FQ_CtNm->setMaxLength(40);
    g->addWidget(label(tx("ZRCNT_LVCLM_CNTNAME")), row, 0);
    g->addWidget(Edt_FQ_CtNm, row, 1, 1, 3);
    ++row;
    Lbl_CtNameSgs = named(new QLabel(page), QStringLiteral("Lbl_CtNameSgs"));
    // The suggestion comes from the name check as text; plain format keeps markup characters in it
    // from being interpreted.
    Lbl_CtNameSgs->setTextFormat(Qt::PlainText);
    Lbl_CtNameSgs->setStyleSheet(QStringLiteral("color: red;"));
    g->addWidget(Lbl_CtNameSgs, row++, 1, 1, 3);

    Cbx_FQ_ChsTP = named(new QComboBox(page), QStringLiteral("Cbx_FQ_ChsTP"));
    // The order of these items is the meaning of chsIdx: 0 is Go, and 1 and 2 are the two chess
    // kinds, which the code elsewhere tests as "chess".
    Cbx_FQ_ChsTP->addItems({tx("CAP_CPGO"), tx("CAP_CPCCHS"), tx("CAP_CPICHS")});
    g->addWidget(label(tx("ZRCNT_LVCLM_CHSTP")), row, 0);
    g->addWidget(Cbx_FQ_ChsTP, row, 1);
    if (type == 14) {
        Cbx_FQ_RndTp = named(new QComboBox(page), QStringLiteral("Cbx_FQ_RndTp"));
        // Index 0 stands for two teams, so the handler below adds 2 to get the team count.
        Cbx_FQ_RndTp->addItems({tx("ZRCSMCT_GPCHGRCT_2"), tx("ZRCSMCT_GPCHGRCT_3"), tx("ZRCSMCT_GPCHGRCT_4")});
        g->addWidget(Cbx_FQ_RndTp, row, 2);
    }
    ++row;

    if (type == 15 || type == 16) {
        Edt_PrT_CtRdCut = named(digits(new QLineEdit(f.count, page), 3), QStringLiteral("Edt_PrT_CtRdCut"));
        Edt_PrT_CtRdCut->setMaximumWidth(80);
        const TKQZRContestDftRuleObj& r = m_wiz.rule();
        // For type 16 the range shown comes from the rule object; for type 15 it is the fixed text
        // 5 to 24. This is only the hint beside the field, whose own limit is three characters.
        const QString note =
            type == 16 ? QStringLiteral(" ( ") +
                             KQFillTemplate(tx("ZRCSMCT_CAP_MXSNT"),
                                            {QString::number(r.cmt_plgstg_min), QString::number(r.cmt_plgstg_max)}) +
                             QStringLiteral(" )")
                       : KQFillTemplate(tx("ZRCSMCT_MSG_PRTRDNT"), {QStringLiteral("5"), QStringLiteral("24")});
        Lbl_CtRdCutNote = named(new QLabel(note, page), QStringLiteral("Lbl_CtRdCutNote"));
        g->addWidget(label(tx(type == 16 ? "ZRCSMCT_CAP_MXSTG" : "ZRCSMCT_PITRNDCUT")), row, 0);
        g->addWidget(Edt_PrT_CtRdCut, row, 1);
        g->addWidget(Lbl_CtRdCutNote, row++, 2, 1, 2);
    }

    // Makes the limit box and edit button of slot i, named by letter: i = 2 gives Cbx_FQ_UsLmtC.
    // Type 14 uses slots 0 to 3, the other types slot 0 alone. The caller places both widgets in
    // the grid.
    const auto limitRow = [&](int i, QWidget* at) {
        Cbx_FQ_UsLmt[i] = named(new QComboBox(at), QStringLiteral("Cbx_FQ_UsLmt") + QChar(u'A' + i));
        Cbx_FQ_UsLmt[i]->addItems(
            {tx("ZRCSMCT_APUSLMT_0"), tx("ZRCSMCT_APUSLMT_1"), tx("ZRCSMCT_APUSLMT_2"), tx("ZRCSMCT_APUSLMT_3")});
        Btn_FQ_UsLmt[i] = named(new QToolButton(at), QStringLiteral("Btn_FQ_UsLmt") + QChar(u'A' + i));
        Btn_FQ_UsLmt[i]->setText(tx("ZRCSMCT_SETAPUSLMT_N"));
        Btn_FQ_UsLmt[i]->setEnabled(false);
        // activated comes from the user's choice and not from setCurrentIndex, so showTeams can
        // restore the box without resetting the limit's mark. Entry 0 has nothing to edit and
        // disables the button.
        connect(Cbx_FQ_UsLmt[i], &QComboBox::activated, this, [this, i](int idx) {
            m_wiz.form.limits[i].reSet_rgsMark(idx);
            Btn_FQ_UsLmt[i]->setEnabled(idx >= 1 && idx <= 3);
        });
        connect(Btn_FQ_UsLmt[i], &QToolButton::clicked, this, [this, i] {
            // The host edits a copy, which replaces the stored limit only when wiz_EditLimit
            // returns true; a cancelled edit leaves the form as it was.
            TKQZRCsmCntRgsRstnInfo edited = m_wiz.form.limits[i];
            if (edited.csmctrgs_mark != 0 && m_host.wiz_EditLimit(m_wiz.type(), edited))
                m_wiz.form.limits[i] = edited;
        });
    };

    if (type == 14) {
        for (int i = 0; i < 4; ++i) {
            Edt_FQ_Set[i] = named(new QLineEdit(page), QStringLiteral("Edt_FQ_Set") + QChar(u'A' + i));
            // The first two teams may have names of 40 characters, the third and fourth 16.
            Edt_FQ_Set[i]->setMaxLength(i < 2 ? 40 : 16);
            limitRow(i, page);
            g->addWidget(label(m_lang.get_TextByKey(QStringLiteral("ZRCSMCT_GPCHGRNM_%1").arg(i + 1))), row, 0);
            g->addWidget(Edt_FQ_Set[i], row, 1);
            g->addWidget(Cbx_FQ_UsLmt[i], row, 2);
            g->addWidget(Btn_FQ_UsLmt[i], row++, 3);
        }
        auto* order = new QHBoxLayout;
        Rbtn_GpOdRmd = named(new QRadioButton(page), QStringLiteral("Rbtn_GpOdRmd"));
        Rbtn_GpOdForm = named(new QRadioButton(page), QStringLiteral("Rbtn_GpOdForm"));
        // Both radio buttons have the page as parent, so Qt keeps them exclusive, and readForm
        // needs to ask just this one: unchecked means the formed order.
        Rbtn_GpOdRmd->setChecked(true);
        Lbl_GpOdRmd = named(new QLabel(tx("ZRCSMCT_GPODRMD"), page), QStringLiteral("Lbl_GpOdRmd"));
        Lbl_GpOdForm = named(new QLabel(page), QStringLiteral("Lbl_GpOdForm"));
        new TKQToggleLabel(Lbl_GpOdRmd, Rbtn_GpOdRmd);
        new TKQToggleLabel(Lbl_GpOdForm, Rbtn_GpOdForm);
        order->addWidget(Rbtn_GpOdRmd);
        order->addWidget(Lbl_GpOdRmd);
        order->addSpacing(20);
        order->addWidget(Rbtn_GpOdForm);
        order->addWidget(Lbl_GpOdForm);
        order->addStretch(1);
        g->addLayout(order, row++, 1, 1, 3);
        connect(Cbx_FQ_RndTp, &QComboBox::activated, this, [this](int idx) {
            // The controls must be read first: showTeams rewrites the prize fields from the form,
            // and prizes typed since the last read would be lost. Then index 1, for example,
            // becomes three teams.
            readForm();
            m_wiz.teamsChanged(idx + 2);
            showTeams();
        });
    } else {
        limitRow(0, page);
        g->addWidget(label(tx("ZRCSMCT_USRGSLMT_CAP")), row, 0);
        g->addWidget(Cbx_FQ_UsLmt[0], row, 1);
        g->addWidget(Btn_FQ_UsLmt[0], row++, 2);
    }

    auto* tmCap = new QLabel(QStringLiteral("  ") + tx("ZRCSMCT_CAP_TMRU") + QStringLiteral("  "), page);
    QFont bold = tmCap->font();
    bold.setBold(true);
    tmCap->setFont(bold);
    g->addWidget(tmCap, row++, 0, 1, 4);
    Cbx_FQ_TmAll = named(new QComboBox(page), QStringLiteral("Cbx_FQ_TmAll"));
    Cbx_FQ_TmStep = named(new QComboBox(page), QStringLiteral("Cbx_FQ_TmStep"));
    Cbx_FQ_TmSnd = named(new QComboBox(page), QStringLiteral("Cbx_FQ_TmSnd"));
    Cbx_FQ_TmAll->setMaxVisibleItems(12);
    Lbl_TmStep = label(QString());
    Lbl_TmSnd = label(QString());
    g->addWidget(label(tx("GAME_TIMEBASE")), row, 0);
    g->addWidget(Cbx_FQ_TmAll, row, 1);
    g->addWidget(Lbl_TmStep, row, 2);
    g->addWidget(Cbx_FQ_TmStep, row++, 3);
    g->addWidget(Lbl_TmSnd, row, 2);
    g->addWidget(Cbx_FQ_TmSnd, row++, 3);
    // The three indexes are stored together before the check, because timeChanged judges the
    // combination and not the single box that moved.
    for (QComboBox* cb : {Cbx_FQ_TmAll, Cbx_FQ_TmStep, Cbx_FQ_TmSnd})
        connect(cb, &QComboBox::activated, this, [this] {
            if (m_filling)
                return;
            m_wiz.form.tmAll = Cbx_FQ_TmAll->currentIndex();
            m_wiz.form.tmStep = Cbx_FQ_TmStep->currentIndex();
            m_wiz.form.tmSnd = Cbx_FQ_TmSnd->currentIndex();
            QString notice;
            if (!m_wiz.timeChanged(notice)) {
                // The boxes are set back to the form's indexes before the message appears, so that
                // the user sees the times that now apply behind it.
                writeTimes();
                Show_NPMsgDlg(notice);
            }
        });

    Cbx_FQ_SOffOpe = named(new QComboBox(page), QStringLiteral("Cbx_FQ_SOffOpe"));
    Cbx_FQ_SOffOpe->addItems({tx("ZRCSMCT_STDRSTOPE_1"), tx("ZRCSMCT_STDRSTOPE_2")});
    if (type == 15)
        Cbx_FQ_SOffOpe->addItem(tx("ZRCSMCT_STDRSTOPE_3"));
    Lbl_SOffOpe = label(tx("ZRCSMCT_STDRSTOPE"));
    g->addWidget(Lbl_SOffOpe, row, 0);
    g->addWidget(Cbx_FQ_SOffOpe, row, 1);
    // For type 15 the box is hidden but still created, because readForm reads its index without
    // testing the type.
    Cbx_FQ_SOffOpe->setVisible(type != 15);
    Lbl_SOffOpe->setVisible(type != 15);
    connect(Cbx_FQ_SOffOpe, &QComboBox::activated, this, [this](int idx) { m_wiz.form.drawIdx = idx; });

    auto* fs = new QHBoxLayout;
    ChkBx_ChsFullScreen = named(new QCheckBox(page), QStringLiteral("ChkBx_ChsFullScreen"));
    Lbl_FullScrCap = named(new QLabel(tx("ZRCSMCT_CHSFULLSCR"), page), QStringLiteral("Lbl_FullScrCap"));
    Lbl_FullScrCap->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    new TKQToggleLabel(Lbl_FullScrCap, ChkBx_ChsFullScreen);
    fs->addWidget(ChkBx_ChsFullScreen);
    fs->addWidget(Lbl_FullScrCap);
    fs->addStretch(1);
    // The row was not advanced after the draw box, so this line shares its row and takes columns 2
    // and 3.
    g->addLayout(fs, row++, 2, 1, 2);
    connect(ChkBx_ChsFullScreen, &QCheckBox::toggled, this, [this](bool on) { m_wiz.form.fullScreen = on; });

    Lbl_FQ_Note = named(new QLabel(tx("ZRCNT_OPE_JSALLINFO"), page), QStringLiteral("Lbl_FQ_Note"));
    g->addWidget(Lbl_FQ_Note, row++, 0, 1, 4);
    REdit_CtNote = named(new QPlainTextEdit(page), QLatin1String(type == 16 ? "REdit_CtNote" : "Mo_FQ_Note"));
    // The lines are joined by line feeds here and split at them again in readForm, so the note
    // keeps its line structure both ways.
    REdit_CtNote->setPlainText(f.noteLines.join(QLatin1Char('\n')));
    REdit_CtNote->setPlaceholderText(TKQZRCsmWizard::notePlaceholder());
    // Setting the text sends textChanged again, and the size test ends that: 405 characters are
    // cut to 400, and the second pass finds 400, not more than 400, and does nothing. Line breaks
    // count as characters.
    connect(REdit_CtNote, &QPlainTextEdit::textChanged, this, [this] {
        if (REdit_CtNote->toPlainText().size() > 400) {
            QString t = REdit_CtNote->toPlainText();
            t.truncate(400);
            REdit_CtNote->setPlainText(t);
        }
    });
    g->addWidget(REdit_CtNote, row++, 0, 1, 4);
    g->setRowStretch(row - 1, 1);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);

    connect(Cbx_FQ_ChsTP, &QComboBox::activated, this, [this](int idx) {
        // The model must change first, since showChessType reads the new chess type and the times
        // from the form.
        m_wiz.chessChanged(idx);
        showChessType();
    });
    // Runs last because it touches the time boxes, their labels, the draw box and the full-screen
    // box, which must all exist by now.
    showChessType();
    return page;
}

// Creates page 2: own money for each type, team prizes and outside money for type 14, stage
// rewards for type 16. Initial texts of the money fields come from the form, except the stage
// reward inputs, which start with fixed values.
QWidget* TKQCsmCrtWizard::buildPage2()
{
    const qint32 type = m_wiz.type();
    const TKQZRCsmWizardForm& f = m_wiz.form;
    const auto tx = [this](const char* key) { return m_lang.get_TextByKey(QLatin1String(key)); };
    auto* page = new QWidget;
    auto* g = new QGridLayout(page);
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(8);
    int row = 0;
    const auto label = [&](const QString& text, QWidget* at) {
        auto* l = new QLabel(text, at);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    const auto bold = [](QLabel* l) {
        QFont b = l->font();
        b.setBold(true);
        l->setFont(b);
        return l;
    };

    if (type == 14) {
        g->addWidget(bold(new QLabel(tx("ZRCSMCT_CAP_FDRG"), page)), row++, 0, 1, 4);
        for (int i = 0; i < 4; ++i) {
            Edt_RwdMny[i] = named(money(new QLineEdit(f.prizes[i], page)), QStringLiteral("Edt_RwdMny_%1").arg(i + 1));
            // Two prizes per row, each a label and a field: i = 3 lands one row down, its label in
            // column 2 and its field in column 3. Hence the row moves on by 2 after the loop.
            g->addWidget(label(KQFillTemplate(tx("ZRCSMCT_CAP_RKGP"), {QStringLiteral(" %1 ").arg(i + 1)}), page),
                         row + i / 2, (i % 2) * 2);
            g->addWidget(Edt_RwdMny[i], row + i / 2, (i % 2) * 2 + 1);
        }
        row += 2;
    }
    Edt_FQ_SfMny = named(money(new QLineEdit(f.ownMoney, page)), QStringLiteral("Edt_FQ_SfMny"));
    g->addWidget(label(tx("ZRCSMCT_SEFMNYCUT"), page), row, 0);
    g->addWidget(Edt_FQ_SfMny, row++, 1);
    Edt_FQ_RgsMny = named(money(new QLineEdit(f.fee, page)), QStringLiteral("Edt_FQ_RgsMny"));
    auto* feeLabel = label(tx("ZRCSMCT_APPMNYCUT"), page);
    g->addWidget(feeLabel, row, 0);
    g->addWidget(Edt_FQ_RgsMny, row++, 1);
    // Type 15 shows no fee, yet the field is built, because readForm reads it whenever the
    // own-money field exists.
    Edt_FQ_RgsMny->setVisible(type != 15);
    feeLabel->setVisible(type != 15);

    if (type == 14) {
        auto* pm = new QHBoxLayout;
        CkBx_FQ_PJtMny = named(new QCheckBox(page), QStringLiteral("CkBx_FQ_PJtMny"));
        CkBx_FQ_PJtMny->setChecked(true);
        auto* pmLabel = named(new QLabel(tx("ZRCSMCT_PMTTHDIJT"), page), QStringLiteral("Lbl_FQ_PmtIjtMny"));
        new TKQToggleLabel(pmLabel, CkBx_FQ_PJtMny);
        pm->addWidget(CkBx_FQ_PJtMny);
        pm->addWidget(pmLabel);
        pm->addStretch(1);
        g->addLayout(pm, row++, 1, 1, 3);
        Pnl_IjtBase = named(new QWidget(page), QStringLiteral("Pnl_IjtBase"));
        auto* pg = new QGridLayout(Pnl_IjtBase);
        pg->setContentsMargins(0, 0, 0, 0);
        Edt_FQ_IJtMny = named(money(new QLineEdit(f.injection, Pnl_IjtBase)), QStringLiteral("Edt_FQ_IJtMny"));
        Cbx_GpG_AsgWin = named(new QComboBox(Pnl_IjtBase), QStringLiteral("Cbx_GpG_AsgWin"));
        pg->addWidget(label(tx("ZRCSMCT_THDIJTMIN"), Pnl_IjtBase), 0, 0);
        pg->addWidget(Edt_FQ_IJtMny, 0, 1);
        pg->addWidget(named(label(tx("ZRCSMCT_SEFMNYDRT"), Pnl_IjtBase), QStringLiteral("Lbl_FQ_SfDtWin")), 1, 0);
        pg->addWidget(Cbx_GpG_AsgWin, 1, 1);
        pg->setColumnStretch(1, 1);
        g->addWidget(Pnl_IjtBase, row++, 0, 1, 2);
        // Unticking hides the panel but keeps its content; readForm still stores the amount, and
        // othersMoney tells whether the box was ticked. The box is ticked before this connection
        // is made, in line with the panel starting visible.
        connect(CkBx_FQ_PJtMny, &QCheckBox::toggled, Pnl_IjtBase, &QWidget::setVisible);
        auto* fb = new QHBoxLayout;
        Chk_RwdFbd = named(new QCheckBox(page), QStringLiteral("Chk_RwdFbd"));
        Chk_RwdFbd->setChecked(true);
        Lab_RwdFbd = named(new QLabel(page), QStringLiteral("Lab_RwdFbd"));
        new TKQToggleLabel(Lab_RwdFbd, Chk_RwdFbd);
        fb->addWidget(Chk_RwdFbd);
        fb->addWidget(Lab_RwdFbd);
        fb->addStretch(1);
        g->addLayout(fb, row++, 0, 1, 4);
        // The first call, from buildPage1, came before Lab_RwdFbd existed, so its text is filled
        // in now. The time boxes are refilled from the form as well, which leaves their selection
        // unchanged.
        showChessType();
    }

    if (type == 16) {
        g->addWidget(named(bold(new QLabel(tx("ZRCSMCT_CAP_RWSET"), page)), QStringLiteral("Lab_OthRwdSet")), row++, 0,
                     1, 4);
        // Stage number and the last field use the plain digit filter, without the regrouping
        // handler that the money field between them gets.
        LbEdt_RwdOrd = named(digits(new QLineEdit(QStringLiteral("1"), page), 3), QStringLiteral("LbEdt_RwdOrd"));
        LbEdt_RwdCop = named(money(new QLineEdit(QStringLiteral("0"), page)), QStringLiteral("LbEdt_RwdCop"));
        LbEdt_RwdDmd = named(digits(new QLineEdit(QStringLiteral("0"), page), 9), QStringLiteral("LbEdt_RwdDmd"));
        g->addWidget(label(tx("ZRCSMCT_CAP_PGSTG"), page), row, 0);
        g->addWidget(LbEdt_RwdOrd, row, 1);
        g->addWidget(label(tx("MNY_COPPER"), page), row, 2);
        g->addWidget(LbEdt_RwdCop, row++, 3);
        g->addWidget(label(tx("USIF_CLRIF_ZRPTCAP"), page), row, 2);
        g->addWidget(LbEdt_RwdDmd, row++, 3);
        auto* all = new QHBoxLayout;
        ChkBox_RwSetAll = named(new QCheckBox(page), QStringLiteral("ChkBox_RwSetAll"));
        ChkBox_RwSetAll->setChecked(true);
        auto* allLabel = named(new QLabel(tx("ZRCSMCT_MSG_PLGRWAL"), page), QStringLiteral("Lbl_RwSetAll"));
        new TKQToggleLabel(allLabel, ChkBox_RwSetAll);
        SBtn_RwdSet = named(new QToolButton(page), QStringLiteral("SBtn_RwdSet"));
        SBtn_RwdSet->setText(tx("CAP_HKSET"));
        SBtn_RwdSet->setMinimumWidth(80);
        all->addWidget(ChkBox_RwSetAll);
        all->addWidget(allLabel);
        all->addStretch(1);
        all->addWidget(SBtn_RwdSet);
        g->addLayout(all, row++, 0, 1, 4);
        g->addWidget(named(new QLabel(tx("ZRCSMCT_CAP_PRVW"), page), QStringLiteral("Lab_RwdPrew")), row++, 0, 1, 4);
        LstVw_RwdPrew = named(new QTreeWidget(page), QStringLiteral("LstVw_RwdPrew"));
        LstVw_RwdPrew->setRootIsDecorated(false);
        LstVw_RwdPrew->setHeaderLabels({tx("ZRCSMCT_CAP_PGSTG"), tx("MNY_COPPER"), tx("USIF_CLRIF_ZRPTCAP")});
        LstVw_RwdPrew->header()->setDefaultAlignment(Qt::AlignCenter);
        LstVw_RwdPrew->setColumnWidth(0, 120);
        LstVw_RwdPrew->setColumnWidth(1, 200);
        g->addWidget(LstVw_RwdPrew, row++, 0, 1, 4);
        g->setRowStretch(row - 1, 1);
        auto* note = named(
            new QLabel(QStringLiteral("    ") + KQFillTemplate(tx("ZRCSMCT_CAP_PGRWN"), {tx("ZRCSMCT_CAP_PGSTG")}),
                       page),
            QStringLiteral("Lab_RwdNote"));
        note->setWordWrap(true);
        g->addWidget(note, row++, 0, 1, 4);
        connect(SBtn_RwdSet, &QToolButton::clicked, this, [this] {
            // The reward goes into m_wiz's own list at once, not through readForm. The preview is
            // redrawn from that list after a refusal too, so it shows what is stored and not what
            // was typed.
            const TKQZRCsmWizard::TCheck c = m_wiz.addStageReward(LbEdt_RwdOrd->text(), LbEdt_RwdCop->text(),
                                                                  LbEdt_RwdDmd->text(), ChkBox_RwSetAll->isChecked());
            if (!c.ok)
                Show_NPMsgDlg(c.text);
            showRewards();
        });
    } else {
        g->setRowStretch(row, 1);
    }
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    return page;
}

// Refills the three time boxes for the chess type. The second and third boxes change meaning:
// chess gets step times and then seconds, Go gets seconds and then the counts from csmtm_sct_str.
// An index is therefore valid only together with the chess type it was chosen for.
void TKQCsmCrtWizard::fillTimeCombos()
{
    const TKQZRCsmCntDftTmSet set(m_lang);
    const bool chess = m_wiz.form.chsIdx == 1 || m_wiz.form.chsIdx == 2;
    m_filling = true;
    Cbx_FQ_TmAll->clear();
    Cbx_FQ_TmStep->clear();
    Cbx_FQ_TmSnd->clear();
    for (const QString& s : set.csmtm_all_str)
        Cbx_FQ_TmAll->addItem(s);
    if (chess) {
        for (const QString& s : set.csmtm_step_str)
            Cbx_FQ_TmStep->addItem(s);
        for (const QString& s : set.csmtm_snd_str)
            Cbx_FQ_TmSnd->addItem(s);
    } else {
        for (const QString& s : set.csmtm_snd_str)
            Cbx_FQ_TmStep->addItem(s);
        for (const QString& s : set.csmtm_sct_str)
            Cbx_FQ_TmSnd->addItem(s);
    }
    Cbx_FQ_TmStep->setMaxVisibleItems(chess ? 12 : 7);
    Cbx_FQ_TmSnd->setMaxVisibleItems(chess ? 7 : 5);
    m_filling = false;
    // Clearing drops the selection and the first item added becomes current, so the form's indexes
    // have to be written back once the lists are complete.
    writeTimes();
}

// Shows the form's time indexes. The m_filling flag does not nest: it is false on return whatever
// it was before, so a caller that sets it must finish its own guarded work first, as
// fillTimeCombos does.
void TKQCsmCrtWizard::writeTimes()
{
    m_filling = true;
    Cbx_FQ_TmAll->setCurrentIndex(m_wiz.form.tmAll);
    Cbx_FQ_TmStep->setCurrentIndex(m_wiz.form.tmStep);
    Cbx_FQ_TmSnd->setCurrentIndex(m_wiz.form.tmSnd);
    m_filling = false;
}

// Brings the controls that depend on the chess type in line with the form. It serves both stages
// of construction and later changes, so each part that may not be built yet is tested first.
void TKQCsmCrtWizard::showChessType()
{
    const TKQZRCsmWizardForm& f = m_wiz.form;
    const bool chess = f.chsIdx == 1 || f.chsIdx == 2;
    if (Lab_RwdFbd) {
        const char* keys[] = {"ZRCSMCT_RWDFBD_GO", "ZRCSMCT_RWDFBD_CC", "ZRCSMCT_RWDFBD_IC"};
        // The index is clamped to the three keys; -1, a box without a selection, would give the Go
        // text.
        Lab_RwdFbd->setText(m_lang.get_TextByKey(QLatin1String(keys[qBound(0, f.chsIdx, 2)])));
    }
    if (!Cbx_FQ_TmAll)
        return;
    Lbl_TmStep->setText(m_lang.get_TextByKey(QLatin1String(chess ? "GAME_ONESTEPTIME" : "GAME_TIMESECST")));
    Lbl_TmSnd->setText(m_lang.get_TextByKey(QStringLiteral("GAME_TIMESECCTST")));
    fillTimeCombos();
    // Type 15 keeps its draw box hidden, so it is neither enabled nor set here. For the others the
    // box is open to chess and disabled for Go.
    if (m_wiz.type() != 15) {
        Cbx_FQ_SOffOpe->setEnabled(chess);
        Cbx_FQ_SOffOpe->setCurrentIndex(f.drawIdx);
    }
    ChkBx_ChsFullScreen->setVisible(chess);
    Lbl_FullScrCap->setVisible(chess);
    // A change here fires toggled, whose handler stores the same value in the form again.
    ChkBx_ChsFullScreen->setChecked(f.fullScreen);
}

// Shows the form's team count across both pages. Fields of teams beyond the count are disabled,
// not cleared: with three teams, slot 3 is greyed out. It expects type 14, as the team controls
// are used without a test.
void TKQCsmCrtWizard::showTeams()
{
    const TKQZRCsmWizardForm& f = m_wiz.form;
    for (int i = 0; i < 4; ++i) {
        const bool on = i < f.teams;
        Edt_FQ_Set[i]->setEnabled(on);
        Cbx_FQ_UsLmt[i]->setEnabled(on);
        Cbx_FQ_UsLmt[i]->setCurrentIndex(f.limits[i].csmctrgs_mark);
        Btn_FQ_UsLmt[i]->setEnabled(on && f.limits[i].csmctrgs_mark >= 1);
        if (Edt_RwdMny[i]) {
            Edt_RwdMny[i]->setEnabled(on);
            // The prize is parsed and written back with separators; text that does not parse as an
            // amount shows as 0.
            Edt_RwdMny[i]->setText(TKQGoUtils::to_splitMoneyStr(TKQZRCsmWizard::money64(f.prizes[i]).value_or(0)));
        }
    }
    // The order of pairing is a choice from three teams up; with two, the buttons and labels are
    // hidden.
    const bool order = f.teams > 2;
    for (QWidget* w : {static_cast<QWidget*>(Rbtn_GpOdRmd), static_cast<QWidget*>(Rbtn_GpOdForm),
                       static_cast<QWidget*>(Lbl_GpOdRmd), static_cast<QWidget*>(Lbl_GpOdForm)})
        w->setVisible(order);
    Lbl_GpOdForm->setText(
        order ? m_lang.get_TextByKey(QLatin1String(f.teams == 3 ? "ZRCSMCT_GPODRMD_3" : "ZRCSMCT_GPODRMD_4"))
              : QString());
    if (Cbx_GpG_AsgWin)
        Cbx_GpG_AsgWin->setCurrentIndex(0);
}

// Rebuilds the preview from the stored rewards. Types without the list return at once, so callers
// need not check. The tree owns its items, and clear() deletes the old ones.
void TKQCsmCrtWizard::showRewards()
{
    if (!LstVw_RwdPrew)
        return;
    LstVw_RwdPrew->clear();
    for (const TKQZRCsmCntRwdInfo& r : m_wiz.rwd_mng.rwd_list) {
        auto* item =
            new QTreeWidgetItem(LstVw_RwdPrew, {QString::number(r.rwd_seq), TKQGoUtils::to_splitMoneyStr(r.rwd_cop),
                                                QString::number(r.rwd_dmd)});
        for (int c = 0; c < 3; ++c)
            item->setTextAlignment(c, Qt::AlignCenter);
    }
}

// Copies the controls of both pages into the form, whichever page is showing. Call it before a
// check or a change of the model that uses typed text. Team limits and the team count are missing
// here because their handlers update the model directly.
void TKQCsmCrtWizard::readForm()
{
    TKQZRCsmWizardForm& f = m_wiz.form;
    f.name = Edt_FQ_CtNm->text();
    f.chsIdx = Cbx_FQ_ChsTP->currentIndex();
    if (Edt_PrT_CtRdCut)
        f.count = Edt_PrT_CtRdCut->text();
    f.tmAll = Cbx_FQ_TmAll->currentIndex();
    f.tmStep = Cbx_FQ_TmStep->currentIndex();
    f.tmSnd = Cbx_FQ_TmSnd->currentIndex();
    f.noteLines = REdit_CtNote->toPlainText().split(QLatin1Char('\n'));
    f.fullScreen = ChkBx_ChsFullScreen->isChecked();
    f.drawIdx = Cbx_FQ_SOffOpe->currentIndex();
    if (m_wiz.type() == 14) {
        for (int i = 0; i < 4; ++i) {
            f.teamNames[i] = Edt_FQ_Set[i]->text();
            if (Edt_RwdMny[i])
                f.prizes[i] = Edt_RwdMny[i]->text();
        }
        f.orderRandom = Rbtn_GpOdRmd->isChecked();
        if (CkBx_FQ_PJtMny) {
            f.othersMoney = CkBx_FQ_PJtMny->isChecked();
            f.injection = Edt_FQ_IJtMny->text();
            // Until page 2 has been opened the box is empty and -1 is stored; pressing Finish
            // reads it again after the items have been filled in.
            f.backedIdx = Cbx_GpG_AsgWin->currentIndex();
        }
    }
    if (Edt_FQ_SfMny) {
        f.ownMoney = Edt_FQ_SfMny->text();
        f.fee = Edt_FQ_RgsMny->text();
    }
}

void TKQCsmCrtWizard::report(const TKQZRCsmWizard::TCheck& c)
{
    // Done before the early return, so a check that passes also replaces the suggestion left by an
    // earlier one.
    if (c.nameChecked)
        Lbl_CtNameSgs->setText(c.suggestion);
    if (c.ok)
        return;
    // A refusal for lack of money gets the dialog that suggests buying some; other refusals get
    // the plain message.
    if (c.buyMoney)
        Show_SugBuyMnyDlg(c.text);
    else
        Show_NPMsgDlg(c.text);
}

// Steps count from 1 and stack pages from 0. This changes the view alone: checking and reading the
// form is up to the callers.
void TKQCsmCrtWizard::set_OpeStep(int step)
{
    opestep_idx = step;
    Btn_Pres->setVisible(step == 2);
    Btn_Next->setText(step == 1 ? m_lang.get_TextByKey(QStringLiteral("CAP_OPE_NEXT")) + QStringLiteral("  > ")
                                : m_lang.get_TextByKey(QStringLiteral("CAP_OPE_FINISH")));
    NtBk_All->setCurrentIndex(step - 1);
}

void TKQCsmCrtWizard::Btn_NextClick()
{
    readForm();
    if (opestep_idx == 1) {
        // The name lookup is passed in as a function, so the model can ask about a name without
        // knowing the host.
        const TKQZRCsmWizard::TCheck c =
            m_wiz.checkPage1([this](const QString& name) { return m_host.wiz_NameTaken(name); });
        report(c);
        if (!c.ok)
            return;
        // The model prepares page 2 before its items and rewards are shown. The backed-side list
        // is rebuilt on each entry, as names or team count may have changed on page 1; a side
        // chosen earlier goes back to the first.
        m_wiz.page2Opened();
        if (Cbx_GpG_AsgWin) {
            Cbx_GpG_AsgWin->clear();
            Cbx_GpG_AsgWin->addItems(m_wiz.backedItems());
            Cbx_GpG_AsgWin->setCurrentIndex(0);
        }
        showRewards();
        set_OpeStep(2);
        return;
    }
    // The balance is asked for at each press of Finish, so the check uses the present amount and
    // not one from when the wizard opened.
    const TKQZRCsmWizard::TCheck c = m_wiz.checkPage2(m_host.wiz_Copper());
    report(c);
    if (c.ok)
        doCreate();
}

void TKQCsmCrtWizard::Btn_PresClick()
{
    if (opestep_idx == 2) {
        // Stores page 2's entries before leaving, without checking them: going back is allowed
        // with incomplete input.
        readForm();
        set_OpeStep(1);
    }
}

// Turns the checked form into a request. If creation() fails, its text is shown and the wizard
// stays open with the entries intact.
void TKQCsmCrtWizard::doCreate()
{
    TKQZRCsmCreation crt;
    QString err;
    if (!m_wiz.creation(crt, err)) {
        Show_NPMsgDlg(err);
        return;
    }
    // The request is handed over before close(), because closing makes the host hear that this
    // wizard has ended.
    m_host.wiz_Create(crt);
    close();
}

void TKQCsmCrtWizard::closeEvent(QCloseEvent* e)
{
    // The base class goes first since it may refuse the event. The host is told only after an
    // accepted close; otherwise it would take a wizard still on screen for gone.
    TKQDlgRpSkinIntface::closeEvent(e);
    if (e->isAccepted())
        m_host.wiz_Closed(m_dlgid);
}
