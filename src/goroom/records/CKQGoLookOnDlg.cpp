/*
 * Shows one Go game in its own window and turns button clicks into calls on the study manager
 * Mng_LookOn, which holds the record, the shown position and the mode. Loading fills the manager
 * first, then copies the record's description into the info box, and last refreshes the buttons.
 * Most handlers end in set_CtrlsByMode, since the enabled state is computed from the manager's
 * mode and estimate flag at that moment and nothing updates it by itself. Moves and take-backs of
 * a watched game change the record at once, while the board follows a take-back only in replay
 * mode. Estimates and counts are appended to the info box as text, and the current position can be
 * posted as a diagram through m_diagrams.
 */
#include "goroom/records/CKQGoLookOnDlg.h"

#include "core/CKQCoreServices.h"
#include "core/CKQGoUtils.h"
#include "core/CKQZerinSmcDgm.h"
#include "go/CKQGoBoard.h"
#include "goroom/records/CKQGoLookOnStudyMng.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/host/CKQDiagramSender.h"
#include "roomkit/common/CKQNavStrip.h"
#include "roomkit/host/CKQRoomHost.h"

#include <QCloseEvent>
#include <functional>
#include <QEvent>
#include <QMenu>

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <QVBoxLayout>

namespace {

const char* const kButtonStyle =
    "QPushButton { color: #10304f; border: 1px solid #8fb4d8; border-radius: 4px; padding: 0 6px; background: "
    "qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #cfe3f6); } QPushButton:hover { background: "
    "#e8f3ff; } QPushButton:checked { background: #9cc3e8; } QPushButton:disabled { color: #9aa6b2; background: "
    "#e3e8ed; border-color: #c6d2de; }";

// Keeps the coordinates button in the board panel's bottom right corner.
class TCornerKeeper : public QObject
{
public:
    // The panel is the parent, so it owns the filter and deletes it. The button is only
    // referenced, and it must be a child of the same panel for the coordinates in eventFilter to
    // fit.
    TCornerKeeper(QWidget* panel, QWidget* button) : QObject(panel), m_button(button) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The position is recomputed on each resize: in a 460 by 460 panel an 18 by 18 button
        // lands at x 441, y 436. The cast holds because the filter is installed on a QWidget only.
        if (event->type() == QEvent::Resize) {
            auto* panel = static_cast<QWidget*>(watched);
            m_button->move(panel->width() - m_button->width() - 1, panel->height() - m_button->height() - 6);
            // Keeps the button above sibling widgets in the panel, which could otherwise cover it
            // and take its clicks.
            m_button->raise();
        }
        // False passes the event on, so the panel still handles its own resize.
        return false;
    }

private:
    QWidget* m_button;
};

// A real in its shortest decimal form, always with a point.
QString real(double v)
{
    return QString::number(v, 'g', 12);
}

} // namespace

// The order matters: the panel must exist before the manager that is built on it, and ini_DlgCtrls
// must install the layout before its minimum size can be read. The first set_CtrlsByMode comes
// last because it needs the manager, the buttons and the jump field.
TDialogGameLookOn::TDialogGameLookOn(TKQRoomHost* host, TKQGoResourceMIX* resmix, QWidget* parent)
    : QDialog(parent, Qt::Window)
    , m_host(host)
{
    Panel_TopBase = new QWidget(this);
    Panel_TopBase->setMinimumSize(460, 460);
    Mng_LookOn = std::make_unique<TKQGoLookOnStudyMng>(Panel_TopBase, resmix, 19);
    ini_DlgCtrls();
    // Never narrower than the tool rows with their captions whole.
    setMinimumSize(qMax(690, layout()->minimumSize().width()), 540);
    resize(qMax(906, minimumWidth()), 700);
    // These three need a defined starting state, because set_CtrlsByMode leaves them untouched in
    // some modes.
    for (const char* n : {"Btn_CalcStart", "Btn_CalcOver", "Btn_ClearMark"})
        button(n)->setEnabled(false);
    set_CtrlsByMode();
}

TDialogGameLookOn::~TDialogGameLookOn()
{
    // The manager was given Panel_TopBase, which the QWidget destructor deletes as a child.
    // Releasing the manager here means it goes while that panel still exists.
    Mng_LookOn.reset();
}

// Finds a button by its object name among those made by mk, and returns null for an unknown name.
// Several callers use the result unchecked, so renaming a button means changing each string that
// looks it up, here and in the callers of this public method.
QPushButton* TDialogGameLookOn::button(const char* name) const
{
    for (QPushButton* b : m_buttons)
        if (b->objectName() == QLatin1String(name))
            return b;
    return nullptr;
}

void TDialogGameLookOn::ini_DlgCtrls()
{
    const TKQGOLangDic& lang = m_host->LANG_DIC();
    setWindowTitle(lang.CAP_STUDYGO);
    setFont(m_host->SFT_BIG());
    setStyleSheet(QString::fromLatin1(kButtonStyle));
    // Each button of the dialog is made here, so that it gets an object name and an entry in
    // m_buttons. A button created another way would be invisible to button() and so to
    // set_CtrlsByMode.
    auto mk = [&](const char* name, const QString& text, const QString& hint, auto slot) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(hint);
        connect(b, &QPushButton::clicked, this, slot);
        m_buttons.append(b);
        return b;
    };
    using Step = KQNavStrip::Step;
    // Takes the manager's method as a member pointer, so the six step buttons share one handler:
    // move the board, then refresh the buttons.
    auto nav = [&](Step s, void (TKQGoLookOnStudyMng::*op)()) {
        QPushButton* b = mk(KQNavStrip::objectName(s), KQNavStrip::symbol(s), KQNavStrip::hint(lang, s), [this, op] {
            (Mng_LookOn.get()->*op)();
            set_CtrlsByMode();
        });
        b->setFixedSize(30, 26);
        return b;
    };
    auto* row1 = new QHBoxLayout;
    row1->setSpacing(3);
    row1->addWidget(nav(Step::Start, &TKQGoLookOnStudyMng::go_Start));
    row1->addWidget(nav(Step::Pres5, &TKQGoLookOnStudyMng::go_Pres5));
    row1->addWidget(nav(Step::Pres, &TKQGoLookOnStudyMng::go_Pres));
    row1->addWidget(nav(Step::Next, &TKQGoLookOnStudyMng::go_Next));
    row1->addWidget(nav(Step::Next5, &TKQGoLookOnStudyMng::go_Next5));
    row1->addWidget(nav(Step::End, &TKQGoLookOnStudyMng::go_End));
    Edit_GoJump = new QLineEdit(this);
    Edit_GoJump->setFixedWidth(42);
    Edit_GoJump->setValidator(new QIntValidator(0, 9999, Edit_GoJump));
    row1->addWidget(Edit_GoJump);
    QPushButton* jump = mk(KQNavStrip::objectName(Step::Jump), KQNavStrip::symbol(Step::Jump),
                           KQNavStrip::hint(lang, Step::Jump), [this] {
                               // An empty field would convert to 0 and jump to the start, so it is
                               // ignored. The validator set on the field keeps typed numbers
                               // within 0 to 9999.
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
    } marks[] = {{"Btn_BKWTTrs", QStringLiteral("\u25d1"), lang.HINT_BKWTTRS, TKQGoShowManager::MarkTurn},
                 {"Btn_AddBlack", QStringLiteral("\u25cf"), lang.HINT_ADDBKSTONE, TKQGoShowManager::MarkBlack},
                 {"Btn_AddWhite", QStringLiteral("\u25cb"), lang.HINT_ADDWTSTONE, TKQGoShowManager::MarkWhite},
                 {"Btn_AddCht", QStringLiteral("A"), lang.HINT_ADDCHT, TKQGoShowManager::MarkLetter}};
    for (const auto& k : marks) {
        QPushButton* b = nullptr;
        const int mode = k.mode;
        // The handler looks its button up by name when clicked, because b has no value yet while
        // the lambda is being built. Mode and name are captured by value, since the marks table is
        // gone once this method returns.
        b = mk(k.name, k.text, k.hint, [this, mode, name = k.name] { setMarkButton(button(name), mode); });
        b->setCheckable(true);
        b->setFixedSize(30, 26);
        row1->addWidget(b);
    }
    QPushButton* cod =
        mk("Btn_ShowCod", QStringLiteral("\u2317"), lang.HINT_BOARDCOD, [this] { Mng_LookOn->draw_boardcod(); });
    // Moved from the dialog onto the board panel, so that TCornerKeeper can place it in the
    // panel's own coordinates. It stays in m_buttons and is still found by name.
    cod->setParent(Panel_TopBase);
    cod->setFixedSize(18, 18);
    Panel_TopBase->installEventFilter(new TCornerKeeper(Panel_TopBase, cod));
    QPushButton* clr = mk("Btn_ClearMark", lang.CAP_CLEARMARK, QString(), [this] { Mng_LookOn->to_ClearAddMks(); });
    clr->setFixedHeight(28);
    row1->addWidget(clr);
    row1->addStretch(1);

    // The study's buttons in two rows, each as wide as its caption: in one row beside the
    // board they would be pressed narrower than their words.
    auto* row2 = new QHBoxLayout;
    row2->setSpacing(4);
    auto* row3 = new QHBoxLayout;
    row3->setSpacing(4);
    QHBoxLayout* bigRow = row2;
    // Adds to whichever row bigRow points at when it is called. The pointer is captured by
    // reference, so the later assignment of row3 sends the following buttons to the second row.
    auto big = [&](const char* name, const QString& text, auto slot) {
        QPushButton* b = mk(name, text, QString(), slot);
        b->setFixedHeight(28);
        b->setMinimumWidth(std::max(76, b->sizeHint().width()));
        bigRow->addWidget(b);
        return b;
    };
    big("Btn_Study", lang.CAP_STUDYPAUSE, [this] {
        Mng_LookOn->set_ToStudyPlay();
        set_CtrlsByMode();
    });
    // Going back to the replay is also the moment to apply a take-back that arrived during the
    // study. doRfsh_BdWithRet checks the mode itself, so it has to come after set_ToStudyOnly.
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
        // The flag lets set_Resize run once only, before the first painting of the numbers. Later
        // clicks just paint.
        if (!Is_PanelResize) {
            Mng_LookOn->set_Resize();
            Is_PanelResize = true;
        }
        Mng_LookOn->to_paintNum();
    });
    row2->addStretch(1);
    bigRow = row3;
    big("Btn_SaveSGF", lang.CAP_SGFSAVE, [this] { saveRecord(); });
    // A shown estimate is cancelled first, because set_CtrlsByMode puts the estimate ahead of the
    // mode and would keep the estimate's button states during the count. The first count text is
    // written at once, and go_MarkDead adds another after each later mark.
    big("Btn_CalcStart", lang.CAP_STDCALCBEGIN, [this] {
        if (Mng_LookOn->IsOrbit_Judge)
            Mng_LookOn->orbit_cancel();
        Mng_LookOn->set_ModeSingleCalc();
        set_CtrlsByMode();
        add_CalcResultInfo();
    });
    big("Btn_CalcOver", lang.CAP_STDCALCOVER, [this] {
        Mng_LookOn->set_ModeSingleCalcCanCel();
        set_CtrlsByMode();
    });
    CkBox_StSound = new QCheckBox(lang.CAP_STSOUND, this);
    CkBox_StSound->setChecked(true);
    CkBox_StSound->setMinimumWidth(CkBox_StSound->sizeHint().width());
    // Connected after setChecked, so the initial tick does not write Is_SoundPlay. Only later
    // changes of the box reach the manager.
    connect(CkBox_StSound, &QCheckBox::toggled, this, [this](bool on) { Mng_LookOn->Is_SoundPlay = on; });
    row3->addWidget(CkBox_StSound);
    row3->addStretch(1);

    auto* tools = new QFrame(this);
    tools->setObjectName(QStringLiteral("toolBar"));
    tools->setStyleSheet(QStringLiteral("#toolBar { border-top: 1px solid #9fb8d0; background: "
                                        "qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #eaf2fa, stop:1 #c9dbec); }"));
    auto* tl = new QVBoxLayout(tools);
    tl->setContentsMargins(8, 4, 8, 4);
    tl->setSpacing(4);
    tl->addLayout(row1);
    tl->addLayout(row2);
    tl->addLayout(row3);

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
        b->setMinimumWidth(b->sizeHint().width());
        h->addWidget(b);
        return h;
    };
    Memo_Orbit = memo(true);
    Memo_ScmDgm = memo(false);
    QPushButton* clrInfo = mk("Btn_ClrInfo", lang.CAP_CLRMEMOINFO, QString(), [this] { Memo_Orbit->clear(); });
    auto* right = new QVBoxLayout;
    clrInfo->setMinimumWidth(clrInfo->sizeHint().width());
    right->addLayout(header(lang.CAP_SGFINFO, clrInfo));
    right->addWidget(Memo_Orbit, 1);
    auto* noteHeader = new QHBoxLayout;
    auto* noteLabel = new QLabel(lang.CAP_SCMDGMNOTE, this);
    noteLabel->setStyleSheet(QStringLiteral("color: blue;"));
    noteHeader->addWidget(noteLabel, 1);
    QPushButton* send = mk("Btn_SdScmDgm", lang.CAP_SDSCMDGM, QString(), [this] { popDiagramMenu(); });
    send->setMinimumWidth(send->sizeHint().width());
    noteHeader->addWidget(send);
    PopMnu_SdDgm = new QMenu(this);
    // The object names given here are what popDiagramMenu searches for, and it uses the actions it
    // finds without a check, so both places must keep the same strings.
    const auto item = [this](const char* name, const QString& caption, void (TDialogGameLookOn::*op)()) {
        QAction* a = PopMnu_SdDgm->addAction(caption);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, op);
    };
    item("PMenu_ToRoom", lang.MENU_DGM_TOROOM, &TDialogGameLookOn::toSndScmDgm_ToRoom);
    PopMnu_SdDgm->addSeparator();
    item("PMenu_ToHall", lang.MENU_DGM_TOHALL, &TDialogGameLookOn::toSndScmDgm_ToHall);
    PopMnu_SdDgm->addSeparator();
    item("PMenu_ToGroup", lang.MENU_DGM_TOGROUP, &TDialogGameLookOn::toSndScmDgm_ToGroup);
    right->addLayout(noteHeader);
    right->addWidget(Memo_ScmDgm, 1);
    auto* rightBox = new QWidget(this);
    rightBox->setLayout(right);
    // Wide enough for the headers' captions and their buttons.
    rightBox->setFixedWidth(qMax(200, rightBox->minimumSizeHint().width()));

    auto* left = new QVBoxLayout;
    left->setSpacing(0);
    left->addWidget(Panel_TopBase, 1);
    left->addWidget(tools);
    // Constructing the layout with the dialog as parent installs it, which the constructor relies
    // on when it reads layout()->minimumSize().
    auto* root = new QHBoxLayout(this);
    root->setContentsMargins(20, 6, 6, 6);
    root->addLayout(left, 1);
    root->addWidget(rightBox);
}

// A checkable button has already toggled itself when its click arrives. The loop therefore sets
// all four states anew, which checks a button again that its second click had just released.
// Passing a null button would release all four.
void TDialogGameLookOn::setMarkButton(QPushButton* pressed, int mode)
{
    // Like radio buttons: a click on the pressed one keeps it pressed.
    for (const char* n : {"Btn_BKWTTrs", "Btn_AddBlack", "Btn_AddWhite", "Btn_AddCht"})
        button(n)->setChecked(button(n) == pressed);
    Mng_LookOn->set_MarkMode(mode);
}

// Call this after anything that may change Now_Mod, IsOrbit_Judge or is_CanDgmMsg. In study mode
// without an estimate, for example, stepping back, restoring, estimating and the mark buttons are
// enabled, while stepping forward, jumping and starting a study are not.
void TDialogGameLookOn::set_CtrlsByMode()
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
        // A shown estimate wins over the mode. It leaves only the estimate button, which ends it,
        // and the number button enabled among those set through this table.
        if (orbit)
            return est;
        return mode == TKQGoLookOnStudyMng::ModeReplay     ? replay
               : mode == TKQGoLookOnStudyMng::ModeStudy    ? study
               : mode == TKQGoLookOnStudyMng::ModeCounting ? count
                                                           : other;
    };
    set({"Btn_goStart", "Btn_goPres5", "Btn_goPres", "Btn_ShowCod"}, by(false, true, true, false, false));
    set({"Btn_goNext", "Btn_goNext5", "Btn_goEnd", "Btn_goJump"}, by(false, true, false, false, false));
    Edit_GoJump->setEnabled(by(false, true, false, false, false));
    set({"Btn_Study"}, by(false, true, false, false, false));
    set({"Btn_Restore"}, by(false, false, true, false, false));
    set({"Btn_ShowNum"}, by(true, true, true, true, false));
    set({"Btn_Orbit"}, by(true, true, true, false, false));
    set({"Btn_BKWTTrs", "Btn_AddBlack", "Btn_AddWhite", "Btn_AddCht"}, by(false, false, true, false, false));
    set({"Btn_SdScmDgm"}, by(false, false, is_CanDgmMsg, false, false));
    // Left as they are while the estimate is shown and in the other modes.
    if (!orbit && (mode == TKQGoLookOnStudyMng::ModeReplay || mode == TKQGoLookOnStudyMng::ModeStudy ||
                   mode == TKQGoLookOnStudyMng::ModeCounting)) {
        set({"Btn_CalcStart"}, mode != TKQGoLookOnStudyMng::ModeCounting);
        set({"Btn_CalcOver"}, mode == TKQGoLookOnStudyMng::ModeCounting);
    }
    // Enabled only in a study without an estimate. Counting and the other modes do not enter this
    // branch, so there the button keeps the state it had before.
    if (orbit || mode == TKQGoLookOnStudyMng::ModeReplay || mode == TKQGoLookOnStudyMng::ModeStudy)
        set({"Btn_ClearMark"}, !orbit && mode == TKQGoLookOnStudyMng::ModeStudy);
}

void TDialogGameLookOn::add_GameInfo(const QStringList& lines)
{
    for (const QString& l : lines)
        Memo_Orbit->appendPlainText(l);
}

void TDialogGameLookOn::add_SGFInfo()
{
    // Without a record nothing is written and sgfyd keeps its earlier value.
    if (!Mng_LookOn->SGF_Info)
        return;
    const QStringList info = Mng_LookOn->SGF_Info->get_SGFBaseInfoList();
    if (!info.isEmpty()) {
        QStringList lines{QStringLiteral(" ----------")};
        for (const QString& l : info)
            lines << QLatin1Char(' ') + l;
        add_GameInfo(lines);
    }
    // Kept for the count texts: add_CalcResultInfo passes sgfyd as the handicap, which selects the
    // heading lines of both results.
    sgfyd = Mng_LookOn->SGF_Info->game_hate;
}

void TDialogGameLookOn::ini_StonesInfo(const QString& sgfstring, bool jumptoend)
{
    // The manager has to load first, since add_SGFInfo reads the description from the manager's
    // SGF_Info. The buttons follow last, when the mode after loading is known.
    Mng_LookOn->ini_StonesInfo(sgfstring, jumptoend);
    add_SGFInfo();
    set_CtrlsByMode();
}

void TDialogGameLookOn::ini_StonesInfo(const TKQGoSGFInfo& sgfobj, bool jumptoend)
{
    Mng_LookOn->ini_StonesInfo(sgfobj, jumptoend);
    add_SGFInfo();
    set_CtrlsByMode();
}

void TDialogGameLookOn::ini_StonesInfo(const TKQZerinSmcDgm& smcinfo)
{
    Mng_LookOn->ini_StonesInfo(&smcinfo);
    add_SGFInfo();
    Memo_ScmDgm->setPlainText(smcinfo.sdgm_note);
    set_CtrlsByMode();
}

void TDialogGameLookOn::ini_StonesInfo(int gmroad, int ydsize, const QList<TKQGoStone>& stids)
{
    Mng_LookOn->ini_StonesInfo(gmroad, ydsize, stids);
    // This way of loading writes no description, so the handicap is taken from the argument and
    // not from a record.
    sgfyd = ydsize;
    set_CtrlsByMode();
}

// Only the record grows. The shown position and the buttons stay as they are, so a user looking at
// an earlier move is not pulled forward. Without a record the move is dropped.
void TDialogGameLookOn::doRfsh_GoStep(int posx, int posy, int stcol)
{
    if (Mng_LookOn->SGF_Info)
        Mng_LookOn->SGF_Info->stone_id.append(TKQGoStone(posx, posy, stcol));
}

// Removes the last two moves, or fewer if the record is shorter, and remembers the length left so
// that the board can be cut back to it.
void TDialogGameLookOn::doRfsh_RegRet()
{
    if (!Mng_LookOn->SGF_Info)
        return;
    QList<TKQGoStone>& moves = Mng_LookOn->SGF_Info->stone_id;
    for (int i = 0; i < 2 && !moves.isEmpty(); ++i)
        moves.removeLast();
    const int c = int(moves.size());
    // The lowest length since the board was last adjusted is kept. If a study is open while 48
    // moves shrink to 46, then three arrive and two go again, the record has 47 but the cut stays
    // at 46, because the board may still show the removed move 47.
    if (Cut_RgtIdx < 0 || c < Cut_RgtIdx)
        Cut_RgtIdx = c;
    Is_HsRgt = true;
    doRfsh_BdWithRet();
}

// Steps the board back to the cut. Outside replay it returns with Is_HsRgt still set, so the
// take-back waits until the restore button or the next take-back calls this again in replay mode.
void TDialogGameLookOn::doRfsh_BdWithRet()
{
    if (!Is_HsRgt || Mng_LookOn->Now_Mod != TKQGoLookOnStudyMng::ModeReplay)
        return;
    Is_HsRgt = false;
    if (Cut_RgtIdx < 0)
        Cut_RgtIdx = 0;
    // With the board at move 50 and a cut of 48, go_Pres runs until St_Index is 48. A board
    // already at move 30 is left alone.
    while (Cut_RgtIdx < Mng_LookOn->St_Index) {
        const int before = Mng_LookOn->St_Index;
        Mng_LookOn->go_Pres();
        // Ends the loop if a step back did not lower the index, which would otherwise repeat
        // forever.
        if (Mng_LookOn->St_Index >= before)
            break;
    }
    // No cut is pending now, so the next take-back starts from its own length.
    Cut_RgtIdx = -1;
    set_CtrlsByMode();
}

void TDialogGameLookOn::doGoJump_DxShow(int toidx)
{
    Mng_LookOn->go_ToNum(toidx);
    set_CtrlsByMode();
}

// Works as a switch: with an estimate shown it only removes it, otherwise it calculates one and
// writes the result to the info box. A result with fewer than four values writes nothing.
void TDialogGameLookOn::do_OrbitJudge()
{
    if (Mng_LookOn->IsOrbit_Judge) {
        Mng_LookOn->orbit_cancel();
        return;
    }
    const QList<int> r = Mng_LookOn->orbit_calc();
    if (r.size() < 4)
        return;
    const TKQGOLangDic& lang = m_host->LANG_DIC();
    const int bk = r[2], wt = r[3];
    QStringList lines{QStringLiteral(" ---------"),
                      QStringLiteral(" ") + lang.HINT_BLACKORBIT + QStringLiteral(" :") + QString::number(bk) +
                          QStringLiteral("; ") + lang.HINT_WHITEORBIT + QStringLiteral(" :") + QString::number(wt)};
    // The difference is printed without a sign, and the caption names the side ahead: 52 against
    // 47 gives MSG_BLACKPRE with 5, and 40 against 46 gives MSG_WHITEPRE with 6.
    const QString lead = bk - wt > 0 ? lang.MSG_BLACKPRE + QStringLiteral(" : ") + QString::number(bk - wt)
                                     : lang.MSG_WHITEPRE + QStringLiteral(" : ") + QString::number(wt - bk);
    lines << QStringLiteral(" ") + lead + QStringLiteral("  ") + lang.MSG_GAMEOVERJPN;
    add_GameInfo(lines);
}

// The point itself is not needed, because the text is made from a count of the whole board. Calls
// outside counting mode write nothing.
void TDialogGameLookOn::go_MarkDead(int /*posx*/, int /*posy*/)
{
    if (Mng_LookOn->Now_Mod == TKQGoLookOnStudyMng::ModeCounting)
        add_CalcResultInfo();
}

void TDialogGameLookOn::toShow_AllNum()
{
    Mng_LookOn->Mark_Last = 0;
    Mng_LookOn->to_paintNum();
}

void TDialogGameLookOn::set_CanSaveSGF(bool cansave)
{
    button("Btn_SaveSGF")->setVisible(cansave);
}

void TDialogGameLookOn::set_CanSdDgm(bool cansd)
{
    // The flag must be set before set_CtrlsByMode, which reads it. Even when posting is allowed,
    // the button is enabled only in study mode without an estimate.
    is_CanDgmMsg = cansd;
    button("Btn_SdScmDgm")->setVisible(cansd);
    set_CtrlsByMode();
}

void TDialogGameLookOn::reset_GoImg(TKQGoResourceMIX* resmix)
{
    Mng_LookOn->reset_GoImg(resmix);
}

void TDialogGameLookOn::saveRecord()
{
    // The replayed record is saved, never the study.
    const TKQGoSGFInfo* record = Mng_LookOn->SGF_Info.get();
    // A record with placed stones but no moves is still worth saving. Only one without both is
    // refused with a message.
    if (!record || (record->stone_id.isEmpty() && record->add_stones.isEmpty())) {
        m_host->Show_KQFMsgDlg(m_host->LANG_DIC().ERR_NOSGFINFOTOSAVE);
        return;
    }
    QString error;
    // A failure is reported only if it comes with an error text. A false result with an empty text
    // ends silently.
    if (!Mng_LookOn->SGF_Info->saveToFileByNODate(&error) && !error.isEmpty())
        m_host->Show_KQFMsgDlg(error);
}

// Builds the text from its arguments alone, so it can be used without an open dialog. In result,
// index 0 is the area margin and 1 the territory margin, positive when Black wins; 2 and 3 are the
// area totals of Black and White, 4 and 5 their territory totals.
QStringList TDialogGameLookOn::calcResultLines(const TKQGoBoard& b, const QList<float>& result, int handicap,
                                               const TKQGOLangDic& l)
{
    // All six values are read below, so a shorter list gives no text at all.
    if (result.size() < 6)
        return {};
    const QString sep = QStringLiteral(" : ");
    const QString chn = l.MSG_GAMEOVERCHN, jpn = l.MSG_GAMEOVERJPN;
    const bool quarter = l.APP_LV == QLatin1String("1") || l.APP_LV == QLatin1String("2");
    const auto n = [](qint32 v) { return QString::number(v); };
    QStringList lines{l.MSG_BKSTINBD + sep + n(b.black_count),
                      l.MSG_BKSCOREPRE + sep + n(b.area_black),
                      l.MSG_BKDEADINBD + sep + n(b.dead_clblack),
                      l.MSG_BKDEADAGO + sep + n(b.dead_black),
                      QString(),
                      l.MSG_WTSTINBD + sep + n(b.white_count),
                      l.MSG_WTSCOREPRE + sep + n(b.area_white),
                      l.MSG_WTDEADINBD + sep + n(b.dead_clwhite),
                      l.MSG_WTDEADAGO + sep + n(b.dead_white),
                      QString(),
                      l.MSG_DBALIVE + sep + n(b.alive_double),
                      QString()};
    // A game without handicap gets one heading line. With a handicap, two lines replace it, the
    // first of them MSG_BLACKNOYIELD. The territory part below follows the same pattern.
    if (handicap <= 0)
        lines << l.GAME_RULECHN + sep;
    else
        lines << l.MSG_BLACKNOYIELD << l.CAP_RULE_CHN;
    // For APP_LV 1 and 2 the totals go through get_ChineseResultCaption. The margin further down
    // does so for 1 only, so at level 2 the totals and the margin are written in different forms.
    const auto total = [&](double v) { return quarter ? TKQGoUtils::get_ChineseResultCaption(v) : real(v) + chn; };
    lines << l.CAP_BLACK + sep + total(result[2]) << l.CAP_WHITE + sep + total(result[3]);
    // A result line: who won and by how much (the margin in the form of the unit).
    const auto outcome = [&](double r, const std::function<QString(double)>& by) {
        // Zero is a draw and shows no margin. Otherwise the sign picks the caption and the size is
        // passed on as positive: -3.5 gives MSG_BLACKLOSS followed by 3.5.
        if (r == 0)
            return l.MSG_GAMESTANDOFF;
        return (r > 0 ? l.MSG_BLACKWIN : l.MSG_BLACKLOSS) + sep + by(r > 0 ? r : -r);
    };
    lines << outcome(result[0], [&](double r) {
        return l.APP_LV == QLatin1String("1") ? TKQGoUtils::get_ChineseResultCaption(r)
                                              : real(r) + QStringLiteral("  ") + chn;
    }) << QString();
    if (handicap <= 0)
        lines << l.GAME_RULEJP + sep;
    else
        lines << l.MSG_BLACKNOYIELD << l.CAP_RULE_JPN;
    lines << l.CAP_BLACK + sep + real(result[4]) + jpn << l.CAP_WHITE + sep + real(result[5]) + jpn;
    lines << outcome(result[1], [&](double t) { return real(t) + QStringLiteral("  ") + jpn; });
    return lines;
}

// Counts the board and appends the text, or does nothing without a logic board. The board goes in
// by reference, so calcResultLines reads its counts after game_calcResult has returned.
void TDialogGameLookOn::add_CalcResultInfo()
{
    if (Mng_LookOn->Logic_Board)
        add_GameInfo(
            calcResultLines(*Mng_LookOn->Logic_Board, Mng_LookOn->game_calcResult(), sgfyd, m_host->LANG_DIC()));
}

void TDialogGameLookOn::popDiagramMenu()
{
    // Worked out at each opening, as the room number, the permission and the group may have
    // changed since the last one. Without a sender the group is 0, which disables the group item.
    // The hall item is not touched here.
    const qint32 group = m_diagrams ? m_diagrams->ownGroupId() : 0;
    PopMnu_SdDgm->findChild<QAction*>(QStringLiteral("PMenu_ToRoom"))->setEnabled(room_num > 0 && Is_CanDgmToRm);
    PopMnu_SdDgm->findChild<QAction*>(QStringLiteral("PMenu_ToGroup"))->setEnabled(group >= 400);
    QPushButton* b = button("Btn_SdScmDgm");
    PopMnu_SdDgm->popup(b->mapToGlobal(QPoint(0, b->height())));
}

// Shared by the three targets: toroom selects the room call, and the other call serves both hall
// and group, told apart by todest. Without a sender, or when the manager gives no diagram, nothing
// is posted.
void TDialogGameLookOn::sendDiagram(qint32 todest, bool toroom)
{
    if (!m_diagrams)
        return;
    // The diagram belongs to this method and is destroyed on return. The note is taken from the
    // box at the moment of sending, so edits made after loading are included.
    std::unique_ptr<TKQZerinSmcDgm> dgm = Mng_LookOn->get_NowScmDgm();
    if (!dgm)
        return;
    // The note's lines are joined by CR LF.
    dgm->sdgm_note = Memo_ScmDgm->toPlainText().split(QLatin1Char('\n')).join(QStringLiteral("\r\n"));
    dgm->sdgm_chstype = 0;
    if (toroom)
        m_diagrams->dts_SdSmcDgm(todest, *dgm);
    else
        m_diagrams->dSnd_HGpSmcDgm(todest, *dgm);
}

void TDialogGameLookOn::toSndScmDgm_ToRoom()
{
    if (room_num > 0)
        sendDiagram(room_num, true);
}

void TDialogGameLookOn::toSndScmDgm_ToHall()
{
    // The hall has no number of its own here: -1 in the call shared with groups stands for it.
    sendDiagram(-1, false);
}

void TDialogGameLookOn::toSndScmDgm_ToGroup()
{
    // The id is asked for again, because this public method can also be called without the menu,
    // whose disabled item would have stopped it.
    const qint32 group = m_diagrams ? m_diagrams->ownGroupId() : 0;
    if (group >= 400)
        sendDiagram(group, false);
}

void TDialogGameLookOn::closeEvent(QCloseEvent* event)
{
    // The window that opened this one (a record list) is shown and usable again.
    if (QWidget* owner = ownerdlg.data()) {
        owner->setEnabled(true);
        owner->show();
    }
    // Forgotten after use, so closing this window again does not bring the owner back unless it
    // was set anew.
    ownerdlg.clear();
    QDialog::closeEvent(event);
}
