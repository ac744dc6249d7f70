/*
 * Runs a study window in which a Go game is replayed, varied on the board and judged by an
 * estimate. Mng_LookOn holds the board state; the buttons call it, and set_CtrlsByMode() then
 * derives what is enabled from its Now_Mod and IsOrbit_Judge. A game is loaded through one of the
 * two ini_StonesInfo() overloads, after which doRfsh_GoStep() and doRfsh_RegRet() extend or
 * shorten the move record. A take-back that arrives outside mode 10 stays pending in Is_HsRgt and
 * Cut_RgtIdx until doRfsh_BdWithRet() runs in that mode.
 */
#include "goroom/CKQGoLookOnDlg.h"

#include "goroom/CKQGoLookOnStudyMng.h"
#include "roomkit/CKQRoomHost.h"

#include "resources/CKQGOLangDic.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char* const kButtonStyle =
    "QPushButton { color: #10304f; border: 1px solid #8fb4d8; border-radius: 4px; padding: 0 6px; background: "
    "qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #cfe3f6); } QPushButton:hover { background: "
    "#e8f3ff; } QPushButton:checked { background: #9cc3e8; } QPushButton:disabled { color: #9aa6b2; background: "
    "#e3e8ed; border-color: #c6d2de; }";

} // namespace

TKQGoLookOnDlg::TKQGoLookOnDlg(TKQRoomHost* host, TKQGoResourceMIX* resmix, QWidget* parent)
    : QDialog(parent, Qt::Window)
    , m_host(host)
{
    // The panel has to exist first because the manager is built on it, and the manager has to
    // exist before set_CtrlsByMode() reads its mode. ini_DlgCtrls() later places the panel in the
    // layout.
    Panel_TopBase = new QWidget(this);
    Panel_TopBase->setMinimumSize(460, 460);
    Mng_LookOn = std::make_unique<TKQGoLookOnStudyMng>(Panel_TopBase, resmix, 19);
    ini_DlgCtrls();
    setMinimumSize(690, 540);
    resize(906, 700);
    // set_CtrlsByMode() leaves these three alone in some modes, so they need a defined starting
    // state. The result of button() is used unchecked, which means the names must match those
    // given in ini_DlgCtrls().
    for (const char* n : {"Btn_CalcStart", "Btn_CalcOver", "Btn_ClearMark"})
        button(n)->setEnabled(false);
    set_CtrlsByMode();
}

TKQGoLookOnDlg::~TKQGoLookOnDlg()
{
    // Releases the manager while Panel_TopBase is still alive; the child widgets are deleted
    // later, by the QWidget base destructor.
    Mng_LookOn.reset();
}

// Finds a button by its object name and returns null for an unknown one. A renamed button has to
// be renamed in the string lists of the other methods too, since the compiler cannot notice a
// mismatch.
QPushButton* TKQGoLookOnDlg::button(const char* name) const
{
    for (QPushButton* b : m_buttons)
        if (b->objectName() == QLatin1String(name))
            return b;
    return nullptr;
}

void TKQGoLookOnDlg::ini_DlgCtrls()
{
    const TKQGOLangDic& lang = m_host->LANG_DIC();
    setWindowTitle(lang.CAP_STUDYGO);
    setFont(m_host->SFT_BIG());
    setStyleSheet(QString::fromLatin1(kButtonStyle));
    // Buttons must be made through this helper: it sets the object name and appends to m_buttons,
    // and button() depends on both.
    auto mk = [&](const char* name, const QString& text, const QString& hint, auto slot) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(hint);
        connect(b, &QPushButton::clicked, this, slot);
        m_buttons.append(b);
        return b;
    };
    // op is a pointer to a manager method, so one lambda serves all six step buttons. Each step is
    // followed by set_CtrlsByMode(), in case it changed the state.
    auto nav = [&](const char* name, const QString& text, const QString& hint, void (TKQGoLookOnStudyMng::*op)()) {
        QPushButton* b = mk(name, text, hint, [this, op] {
            (Mng_LookOn.get()->*op)();
            set_CtrlsByMode();
        });
        b->setFixedSize(30, 26);
        return b;
    };
    auto* row1 = new QHBoxLayout;
    row1->setSpacing(3);
    row1->addWidget(nav("Btn_goStart", QStringLiteral("|\u25c0"), lang.HINT_GOSTART, &TKQGoLookOnStudyMng::go_Start));
    row1->addWidget(
        nav("Btn_goPres5", QStringLiteral("\u25c0\u25c0"), lang.HINT_GOPRES5, &TKQGoLookOnStudyMng::go_Pres5));
    row1->addWidget(nav("Btn_goPres", QStringLiteral("\u25c0"), lang.HINT_GOPRES, &TKQGoLookOnStudyMng::go_Pres));
    row1->addWidget(nav("Btn_goNext", QStringLiteral("\u25b6"), lang.HINT_GONEXT, &TKQGoLookOnStudyMng::go_Next));
    row1->addWidget(
        nav("Btn_goNext5", QStringLiteral("\u25b6\u25b6"), lang.HINT_GONEXT5, &TKQGoLookOnStudyMng::go_Next5));
    row1->addWidget(nav("Btn_goEnd", QStringLiteral("\u25b6|"), lang.HINT_GOEND, &TKQGoLookOnStudyMng::go_End));
    Edit_GoJump = new QLineEdit(this);
    Edit_GoJump->setFixedWidth(42);
    Edit_GoJump->setValidator(new QIntValidator(0, 9999, Edit_GoJump));
    row1->addWidget(Edit_GoJump);
    QPushButton* jump = mk("Btn_goJump", QStringLiteral("\u21b5"), lang.HINT_GOJUMP, [this] {
        // The validator limits typing to 0 through 9999, but an empty field remains possible.
        // Without this test toInt() would turn it into 0 and jump there.
        if (!Edit_GoJump->text().isEmpty())
            Mng_LookOn->go_ToNum(Edit_GoJump->text().toInt());
        set_CtrlsByMode();
    });
    jump->setFixedSize(30, 26);
    row1->addWidget(jump);
    row1->addSpacing(8);
    const struct
    {
        const char* name;
        QString text, hint;
        int mode;
    } marks[] = {{"Btn_BKWTTrs", QStringLiteral("\u25d1"), lang.HINT_BKWTTRS, 20},
                 {"Btn_AddBlack", QStringLiteral("\u25cf"), lang.HINT_ADDBKSTONE, 21},
                 {"Btn_AddWhite", QStringLiteral("\u25cb"), lang.HINT_ADDWTSTONE, 22},
                 {"Btn_AddCht", QStringLiteral("A"), lang.HINT_ADDCHT, 24}};
    for (const auto& k : marks) {
        QPushButton* b = nullptr;
        const int mode = k.mode;
        // The slot runs long after the local marks array is gone, so mode and the name pointer are
        // copied. The pointer stays valid because it refers to a string literal.
        b = mk(k.name, k.text, k.hint, [this, mode, name = k.name] { setMarkButton(button(name), mode); });
        b->setCheckable(true);
        b->setFixedSize(30, 26);
        row1->addWidget(b);
    }
    QPushButton* clr = mk("Btn_ClearMark", lang.CAP_CLEARMARK, QString(), [this] { Mng_LookOn->to_ClearAddMks(); });
    clr->setFixedHeight(28);
    row1->addWidget(clr);
    row1->addStretch(1);

    auto* row2 = new QHBoxLayout;
    row2->setSpacing(4);
    auto big = [&](const char* name, const QString& text, auto slot) {
        QPushButton* b = mk(name, text, QString(), slot);
        b->setFixedHeight(28);
        b->setMinimumWidth(76);
        row2->addWidget(b);
        return b;
    };
    big("Btn_Study", lang.CAP_STUDYPAUSE, [this] {
        Mng_LookOn->set_ToStudyPlay();
        set_CtrlsByMode();
    });
    // The order matters: doRfsh_BdWithRet() acts only in mode 10, so the manager has to leave
    // study first. Take-backs that arrived during study are then applied to the board.
    big("Btn_Restore", lang.CAP_STUDYRESTORE, [this] {
        Mng_LookOn->set_ToStudyOnly();
        set_CtrlsByMode();
        doRfsh_BdWithRet();
    });
    big("Btn_Orbit", lang.CAP_ORBITJUDGE, [this] {
        do_OrbitJudge();
        set_CtrlsByMode();
    });
    big("Btn_ShowNum", lang.CAP_SHOWNUM, [this] {
        // The panel is resized only before the first numbering; Is_PanelResize then stays set and
        // later presses just paint.
        if (!Is_PanelResize) {
            Mng_LookOn->set_Resize();
            Is_PanelResize = true;
        }
        Mng_LookOn->to_paintNum();
    });
    big("Btn_CalcStart", lang.CAP_STDCALCBEGIN, [this] {
        // set_CtrlsByMode() gives the estimate priority over the mode, so an estimate left on
        // would hide the counting state from the buttons.
        if (Mng_LookOn->IsOrbit_Judge)
            Mng_LookOn->orbit_cancel();
        Mng_LookOn->set_ModeSingleCalc();
        set_CtrlsByMode();
    });
    big("Btn_CalcOver", lang.CAP_STDCALCOVER, [this] {
        Mng_LookOn->set_ModeSingleCalcCanCel();
        set_CtrlsByMode();
    });
    CkBox_StSound = new QCheckBox(lang.CAP_STSOUND, this);
    // Ticked before the signal is connected, so this initial change does not write Is_SoundPlay;
    // the slot only reacts to later toggles.
    CkBox_StSound->setChecked(true);
    connect(CkBox_StSound, &QCheckBox::toggled, this, [this](bool on) { Mng_LookOn->Is_SoundPlay = on; });
    row2->addWidget(CkBox_StSound);
    row2->addStretch(1);

    auto* tools = new QFrame(this);
    // The style below selects by this name, which keeps the border and gradient off the widgets
    // inside the frame.
    tools->setObjectName(QStringLiteral("toolBar"));
    tools->setStyleSheet(QStringLiteral("#toolBar { border-top: 1px solid #9fb8d0; background: "
                                        "qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #eaf2fa, stop:1 #c9dbec); }"));
    auto* tl = new QVBoxLayout(tools);
    tl->setContentsMargins(8, 4, 8, 4);
    tl->setSpacing(4);
    tl->addLayout(row1);
    tl->addLayout(row2);

    auto memo = [&](bool readOnly) {
        auto* e = new QPlainTextEdit(this);
        e->setReadOnly(readOnly);
        e->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #ceddf1; color: black; }"));
        return e;
    };
    auto header = [&](const QString& text, QPushButton* b) {
        auto* h = new QHBoxLayout;
        auto* l = new QLabel(text, this);
        l->setStyleSheet(QStringLiteral("color: blue;"));
        h->addWidget(l, 1);
        h->addWidget(b);
        return h;
    };
    // Memo_Orbit is read-only and receives the lines from add_GameInfo(), while Memo_ScmDgm is
    // left for the user to type in.
    Memo_Orbit = memo(true);
    Memo_ScmDgm = memo(false);
    QPushButton* clrInfo = mk("Btn_ClrInfo", lang.CAP_CLRMEMOINFO, QString(), [this] { Memo_Orbit->clear(); });
    auto* right = new QVBoxLayout;
    right->addLayout(header(lang.CAP_SGFINFO, clrInfo));
    right->addWidget(Memo_Orbit, 1);
    auto* noteHeader = new QHBoxLayout;
    auto* noteLabel = new QLabel(lang.CAP_SCMDGMNOTE, this);
    noteLabel->setStyleSheet(QStringLiteral("color: blue;"));
    noteHeader->addWidget(noteLabel);
    right->addLayout(noteHeader);
    right->addWidget(Memo_ScmDgm, 1);
    auto* rightBox = new QWidget(this);
    rightBox->setFixedWidth(200);
    rightBox->setLayout(right);

    auto* left = new QVBoxLayout;
    left->setSpacing(0);
    left->addWidget(Panel_TopBase, 1);
    left->addWidget(tools);
    auto* root = new QHBoxLayout(this);
    root->setContentsMargins(20, 6, 6, 6);
    // The stretch gives extra width to the board side; the right column keeps its fixed 200
    // pixels.
    root->addLayout(left, 1);
    root->addWidget(rightBox);
}

// A checkable button flips its own state before clicked() is emitted, so a second click arrives
// here unchecked and the loop checks it again. pressed has to be one of the four listed buttons,
// or all of them end up released.
void TKQGoLookOnDlg::setMarkButton(QPushButton* pressed, int mode)
{
    // Like radio buttons: a click on the pressed one keeps it pressed.
    for (const char* n : {"Btn_BKWTTrs", "Btn_AddBlack", "Btn_AddWhite", "Btn_AddCht"})
        button(n)->setChecked(button(n) == pressed);
    Mng_LookOn->set_MarkMode(mode);
}

void TKQGoLookOnDlg::set_CtrlsByMode()
{
    const int mode = Mng_LookOn->Now_Mod;
    const bool orbit = Mng_LookOn->IsOrbit_Judge;
    auto set = [&](std::initializer_list<const char*> names, bool on) {
        for (const char* n : names)
            if (QPushButton* b = button(n))
                b->setEnabled(on);
    };
    // Columns: estimate shown, replay, study, counting, anything else.
    auto by = [&](bool est, bool replay, bool study, bool count, bool other) {
        // The estimate column wins over the mode, so the other four count only while no estimate
        // is shown.
        if (orbit)
            return est;
        // For example, mode 11 without an estimate picks the third column: the backward buttons
        // get true, the forward ones false, and the mark buttons true.
        return mode == 10 ? replay : mode == 11 ? study : mode == 3 ? count : other;
    };
    set({"Btn_goStart", "Btn_goPres5", "Btn_goPres"}, by(false, true, true, false, false));
    set({"Btn_goNext", "Btn_goNext5", "Btn_goEnd", "Btn_goJump"}, by(false, true, false, false, false));
    // The edit field is not in m_buttons, so set() cannot reach it and it is switched directly
    // with the same columns as the jump button.
    Edit_GoJump->setEnabled(by(false, true, false, false, false));
    set({"Btn_Study"}, by(false, true, false, false, false));
    set({"Btn_Restore"}, by(false, false, true, false, false));
    set({"Btn_ShowNum"}, by(true, true, true, true, false));
    set({"Btn_Orbit"}, by(true, true, true, false, false));
    set({"Btn_BKWTTrs", "Btn_AddBlack", "Btn_AddWhite", "Btn_AddCht"}, by(false, false, true, false, false));
    // Left as they are while the estimate is shown and in the other modes.
    if (!orbit && (mode == 10 || mode == 11 || mode == 3)) {
        set({"Btn_CalcStart"}, mode != 3);
        set({"Btn_CalcOver"}, mode == 3);
    }
    // Only mode 11 without an estimate enables clearing. In mode 3 without an estimate the button
    // keeps its previous state.
    if (orbit || mode == 10 || mode == 11)
        set({"Btn_ClearMark"}, !orbit && mode == 11);
}

void TKQGoLookOnDlg::add_GameInfo(const QStringList& lines)
{
    for (const QString& l : lines)
        Memo_Orbit->appendPlainText(l);
}

void TKQGoLookOnDlg::ini_StonesInfo(const QString& sgfstring, bool jumptoend)
{
    Mng_LookOn->ini_StonesInfo(sgfstring, jumptoend);
    const QStringList info = Mng_LookOn->SGF_Info->get_SGFBaseInfoList();
    // The separator is added only together with real lines, so a game without base information
    // leaves the pane unchanged.
    if (!info.isEmpty()) {
        QStringList lines{QStringLiteral(" ----------")};
        for (const QString& l : info)
            lines << QLatin1Char(' ') + l;
        add_GameInfo(lines);
    }
    // This overload takes sgfyd from the parsed record, whereas the stone-list one receives it as
    // ydsize.
    sgfyd = Mng_LookOn->SGF_Info->game_hate;
    set_CtrlsByMode();
}

void TKQGoLookOnDlg::ini_StonesInfo(int gmroad, int ydsize, const QList<TKQGoStone>& stids)
{
    Mng_LookOn->ini_StonesInfo(gmroad, ydsize, stids);
    sgfyd = ydsize;
    set_CtrlsByMode();
}

void TKQGoLookOnDlg::doRfsh_GoStep(int posx, int posy, int stcol)
{
    // Only the move record grows here; no step is made on the board. A move that comes before a
    // record exists is dropped.
    if (Mng_LookOn->SGF_Info)
        Mng_LookOn->SGF_Info->stone_id.append(TKQGoStone(posx, posy, stcol));
}

void TKQGoLookOnDlg::doRfsh_RegRet()
{
    if (!Mng_LookOn->SGF_Info)
        return;
    QList<TKQGoStone>& moves = Mng_LookOn->SGF_Info->stone_id;
    // One take-back removes up to two moves and stops early when the record runs empty.
    for (int i = 0; i < 2 && !moves.isEmpty(); ++i)
        moves.removeLast();
    const int c = int(moves.size());
    // Cut_RgtIdx keeps the shortest length reached since the last rewind, and a negative value
    // means none is pending. From 50 moves, two take-backs give 48 and then 46. If two moves are
    // then added and taken back, the length is 46 again and the mark stays.
    if (Cut_RgtIdx < 0 || c < Cut_RgtIdx)
        Cut_RgtIdx = c;
    Is_HsRgt = true;
    doRfsh_BdWithRet();
}

void TKQGoLookOnDlg::doRfsh_BdWithRet()
{
    // In other modes the flag and the index are kept, so the rewind is postponed and not lost.
    if (!Is_HsRgt || Mng_LookOn->Now_Mod != 10)
        return;
    Is_HsRgt = false;
    if (Cut_RgtIdx < 0)
        Cut_RgtIdx = 0;
    // Steps back until the board no longer stands beyond the shortened record: at index 50 with a
    // cut of 48, two steps are made. A board already at or before the cut does not move.
    while (Cut_RgtIdx < Mng_LookOn->St_Index) {
        const int before = Mng_LookOn->St_Index;
        Mng_LookOn->go_Pres();
        // Leaves the loop when a step back did not lower the index, which would otherwise repeat
        // forever.
        if (Mng_LookOn->St_Index >= before)
            break;
    }
    Cut_RgtIdx = -1;
    set_CtrlsByMode();
}

void TKQGoLookOnDlg::doGoJump_DxShow(int toidx)
{
    Mng_LookOn->go_ToNum(toidx);
    set_CtrlsByMode();
}

void TKQGoLookOnDlg::do_OrbitJudge()
{
    // As a toggle, a press while the estimate is shown removes it and writes nothing to the pane.
    if (Mng_LookOn->IsOrbit_Judge) {
        Mng_LookOn->orbit_cancel();
        return;
    }
    const QList<int> r = Mng_LookOn->orbit_calc();
    if (r.size() < 4)
        return;
    const TKQGOLangDic& lang = m_host->LANG_DIC();
    // With 60 and 52 the black caption is followed by 8; with 50 and 56 the white one by 6. Equal
    // values fall into the white branch with 0.
    const int bk = r[2], wt = r[3];
    QStringList lines{QStringLiteral(" ---------"),
                      QStringLiteral(" ") + lang.HINT_BLACKORBIT + QStringLiteral(" :") + QString::number(bk) +
                          QStringLiteral("; ") + lang.HINT_WHITEORBIT + QStringLiteral(" :") + QString::number(wt)};
    const QString lead = bk - wt > 0 ? lang.MSG_BLACKPRE + QStringLiteral(" : ") + QString::number(bk - wt)
                                     : lang.MSG_WHITEPRE + QStringLiteral(" : ") + QString::number(wt - bk);
    lines << QStringLiteral(" ") + lead + QStringLiteral("  ") + lang.MSG_GAMEOVERJPN;
    add_GameInfo(lines);
}
