/*
 * Lets the user pick a new time rule next to the current one and hands the result back through the
 * public gm_oritm* fields. The constructor builds the widgets, and ini_GmTmRule must then run
 * before the dialog is shown, because it creates m_rules and fills the three rows. Every choice by
 * the user passes through checkChoice, and OK turns the three selected indexes into rule values.
 */
#include "area/custom/CDlgCsmCtGmTmOpe.h"

#include "resources/CKQGOLangDic.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

TDlgCsmCtGmTmOpe::TDlgCsmCtGmTmOpe(const TKQGOLangDic& lang, QWidget* parent)
    : TKQDlgRpSkinIntface(parent)
    , m_lang(lang)
    , m_texts(std::make_unique<TKQZRCsmCntDftTmSet>(lang))
{
    setObjectName(QStringLiteral("DlgCsmCtGmTmOpe"));
    set_S_BoardSizeable(false);
    set_S_WinIconMaxEnable(false);
    set_S_WinIconMinEnable(false);
    set_S_Title(lang.ZRCSMCT_MNG_GMTMEDT);
    resize(520, 250);
    QWidget* c = Panel_SPF_ContBase;
    auto* g = new QGridLayout(c);
    g->setContentsMargins(16, 12, 16, 12);
    QFont bold = font();
    bold.setBold(true);
    Lbl_NewTMCap = new QLabel(lang.ZRCSMCT_OPE_TMNEWRU, c);
    Lbl_OriTMCap = new QLabel(lang.ZRCSMCT_OPE_TMORIRU, c);
    for (QLabel* l : {Lbl_NewTMCap, Lbl_OriTMCap})
        l->setFont(bold);
    g->addWidget(Lbl_NewTMCap, 0, 0, 1, 2);
    g->addWidget(Lbl_OriTMCap, 0, 2, 1, 2);
    Cbx_TmAll = new QComboBox(c);
    Cbx_TmSnd = new QComboBox(c);
    Cbx_TmSct = new QComboBox(c);
    Lbl_OriTmAll = new QLabel(c);
    Lbl_OriTmSnd = new QLabel(c);
    Lbl_OriTmSct = new QLabel(c);
    QComboBox* boxes[3] = {Cbx_TmAll, Cbx_TmSnd, Cbx_TmSct};
    QLabel* cur[3] = {Lbl_OriTmAll, Lbl_OriTmSnd, Lbl_OriTmSct};
    const char* names[3][2] = {
        {"Cbx_TmAll", "Lbl_OriTmAll"}, {"Cbx_TmSnd", "Lbl_OriTmSnd"}, {"Cbx_TmSct", "Lbl_OriTmSct"}};
    // The index i ties together a box, its current-value label and a row of the rules: 0 is the
    // base time, 1 Cbx_TmSnd, 2 Cbx_TmSct. Grid row 0 holds the captions, so row i sits at i + 1
    // and the buttons go to row 4.
    for (int i = 0; i < 3; ++i) {
        boxes[i]->setObjectName(QLatin1String(names[i][0]));
        cur[i]->setObjectName(QLatin1String(names[i][1]));
        Lbl_Row[i] = new QLabel(c);
        Lbl_OriRow[i] = new QLabel(c);
        g->addWidget(Lbl_Row[i], i + 1, 0);
        g->addWidget(boxes[i], i + 1, 1);
        g->addWidget(Lbl_OriRow[i], i + 1, 2);
        g->addWidget(cur[i], i + 1, 3);
        cur[i]->setStyleSheet(QStringLiteral("color: blue;"));
        // QComboBox emits activated only when the user chooses, so setCurrentIndex in code, as in
        // checkChoice, does not call the handler again.
        connect(boxes[i], &QComboBox::activated, this, &TDlgCsmCtGmTmOpe::checkChoice);
    }
    auto* buttons = new QHBoxLayout;
    Btn_Ok = new QPushButton(lang.CAP_OK, c);
    Btn_Ok->setObjectName(QStringLiteral("Btn_Ok"));
    Btn_Cancel = new QPushButton(lang.CAP_CANCEL, c);
    Btn_Cancel->setObjectName(QStringLiteral("Btn_Cancel"));
    buttons->addStretch(1);
    buttons->addWidget(Btn_Ok);
    buttons->addWidget(Btn_Cancel);
    g->addLayout(buttons, 4, 0, 1, 4);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    connect(Btn_Ok, &QPushButton::clicked, this, &TDlgCsmCtGmTmOpe::accept_);
    // Cancel ends with 2 and leaves the gm_oritm* fields as they were, so the caller must test for
    // 1 before it treats them as a new choice.
    connect(Btn_Cancel, &QPushButton::clicked, this, [this] { done(2); });
}

TDlgCsmCtGmTmOpe::~TDlgCsmCtGmTmOpe() = default;

// Four values come in but only three rows are shown; stp has no box of its own and takes part
// through the rule passed to currentIndex and chosen. The captions of the second and third row
// depend on whether game is 0.
void TDlgCsmCtGmTmOpe::ini_GmTmRule(qint32 game, qint32 all, qint32 stp, qint32 snd, qint32 sct)
{
    gmchs_type = game;
    gm_oritmall = all;
    gm_oritmstp = stp;
    gm_oritmsnd = snd;
    gm_oritmsct = sct;
    m_rules = std::make_unique<TKQZRCsmTimeRules>(game, *m_texts);
    const QString sep = QStringLiteral(" : ");
    const QString caps[3] = {m_lang.GAME_TIMEBASE, game == 0 ? m_lang.GAME_TIMESECST : m_lang.GAME_ONESTEPTIME,
                             game == 0 ? m_lang.GAME_TIMESECCTST : m_lang.GAME_TIMESECST};
    QComboBox* boxes[3] = {Cbx_TmAll, Cbx_TmSnd, Cbx_TmSct};
    QLabel* cur[3] = {Lbl_OriTmAll, Lbl_OriTmSnd, Lbl_OriTmSct};
    const TKQZRCsmTimeRules::TRule rule{all, stp, snd, sct};
    for (int i = 0; i < 3; ++i) {
        const TKQZRCsmTimeRules::TRow& row = m_rules->row(i);
        Lbl_Row[i]->setText(caps[i] + sep);
        Lbl_OriRow[i]->setText(caps[i] + sep);
        // Keeps clear, addItems and setCurrentIndex from signalling half-filled states of the box.
        const QSignalBlocker block(boxes[i]);
        boxes[i]->clear();
        boxes[i]->addItems(row.texts);
        boxes[i]->setMaxVisibleItems(row.dropDown);
        boxes[i]->setCurrentIndex(row.initial);
        const int now = m_rules->currentIndex(i, rule);
        // QStringList::at needs a valid index, so a negative answer, meaning no entry to show,
        // must not reach it.
        if (now >= 0)
            cur[i]->setText(row.texts.at(now));
    }
}

void TDlgCsmCtGmTmOpe::checkChoice()
{
    if (!m_rules)
        return;
    const int sel[3] = {Cbx_TmAll->currentIndex(), Cbx_TmSnd->currentIndex(), Cbx_TmSct->currentIndex()};
    QString notice;
    if (m_rules->valid(sel, notice))
        return;
    // A refused combination resets the second and third box to their first entry and keeps the
    // base time the user picked. The notice is shown after the reset, so the boxes are already
    // changed while the message is open.
    Cbx_TmSnd->setCurrentIndex(0);
    Cbx_TmSct->setCurrentIndex(0);
    if (!notice.isEmpty())
        Show_NPMsgDlg(notice);
}

void TDlgCsmCtGmTmOpe::accept_()
{
    if (m_rules) {
        const int sel[3] = {Cbx_TmAll->currentIndex(), Cbx_TmSnd->currentIndex(), Cbx_TmSct->currentIndex()};
        // chosen receives the old rule as well as the indexes. The old values are overwritten only
        // afterwards, once the complete new rule is in r.
        const TKQZRCsmTimeRules::TRule r = m_rules->chosen({gm_oritmall, gm_oritmstp, gm_oritmsnd, gm_oritmsct}, sel);
        gm_oritmall = r.all;
        gm_oritmstp = r.stp;
        gm_oritmsnd = r.snd;
        gm_oritmsct = r.sct;
    }
    done(1);
}
