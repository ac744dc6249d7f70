#include "icroom/records/CDlgIChsQPStudy.h"

#include "resources/CKQGOLangDic.h"
#include "resources/CKQGoResourceMIX.h"
#include "roomkit/records/CKQChessStudyKit.h"
#include "roomkit/common/CKQNavStrip.h"
#include "roomkit/host/CKQRoomHost.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace KQICStudyTools {

State state(qint32 mode, qint32 addMode, bool addChecked, bool canDgm)
{
    return KQChessStudyKit::toolState<TKQICQPStudyMng>(mode, addMode, addChecked, canDgm);
}

} // namespace KQICStudyTools

namespace {

// The main window's language and texts.
constexpr auto lang = &KQChessStudyKit::lang;
constexpr auto text = &KQChessStudyKit::text;

QPushButton* button(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

QPointer<TDlgIChsQPStudy> g_dialog;

} // namespace

TDlgIChsQPStudy* KQICStudyDialog(QWidget* parent)
{
    if (!g_dialog)
        g_dialog = new TDlgIChsQPStudy(parent);
    return g_dialog;
}

TDlgIChsQPStudy* KQICStudyDialogIfAny()
{
    return g_dialog;
}

TDlgIChsQPStudy::TDlgIChsQPStudy(QWidget* parent) : TKQChessStudyDlg(parent)
{
    setObjectName(QStringLiteral("TDlgIChsQPStudy"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(900, 700);
    auto* root = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    Panel_TopBase = new QWidget(this);
    Panel_TopBase->setObjectName(QStringLiteral("Panel_TopBase"));
    Panel_TopBase->setMinimumSize(420, 460);
    left->addWidget(Panel_TopBase, 1);

    auto* tools = new QHBoxLayout;
    auto* tools2 = new QHBoxLayout;
    using Step = KQNavStrip::Step;
    auto nav = [this](Step s) { return KQNavStrip::pushButton(this, s, KQNavStrip::plainSymbol(s)); };
    KQNavStrip::makeMoves({&Btn_goStart, &Btn_goPres5, &Btn_goPres, &Btn_goNext, &Btn_goNext5, &Btn_goEnd}, nav);
    Btn_ShowCod = button(this, "Btn_ShowCod", text(&TKQGOLangDic::HINT_BOARDCOD));
    Btn_TrsBoard = button(this, "Btn_TrsBoard", text(&TKQGOLangDic::HINT_TRSBOARD));
    for (QPushButton* b :
         {Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd, Btn_ShowCod, Btn_TrsBoard})
        tools->addWidget(b);
    tools->addStretch();
    Btn_Study = button(this, "Btn_Study", text(&TKQGOLangDic::CAP_STUDYGO));
    Btn_Restore = button(this, "Btn_Restore", text(&TKQGOLangDic::CAP_STUDYRESTORE));
    Btn_SaveSGF = button(this, "Btn_SaveSGF", text(&TKQGOLangDic::CAP_SGFSAVE));
    Btn_ClearSGF = button(this, "Btn_ClearSGF", text(&TKQGOLangDic::CAP_CLEARBOARD));
    Btn_ClearMark = button(this, "Btn_ClearMark", text(&TKQGOLangDic::CAP_CLEARMARK));
    ChkBox_Add = new QCheckBox(text(&TKQGOLangDic::CAP_ADDSTMK), this);
    ChkBox_Add->setObjectName(QStringLiteral("ChkBox_Add"));
    Btn_AddWhiteStone = button(this, "Btn_AddWhiteStone", text(&TKQGOLangDic::CAP_WHITE));
    Btn_AddBlackStone = button(this, "Btn_AddBlackStone", text(&TKQGOLangDic::CAP_BLACK));
    Btn_AddCht = button(this, "Btn_AddCht", QStringLiteral("A"));
    Btn_AddWhiteStone->setToolTip(text(&TKQGOLangDic::HINT_ADDWTSTONE));
    Btn_AddBlackStone->setToolTip(text(&TKQGOLangDic::HINT_ADDBKSTONE));
    Btn_AddCht->setToolTip(text(&TKQGOLangDic::HINT_ADDCHT));
    for (QPushButton* b : {Btn_AddWhiteStone, Btn_AddBlackStone, Btn_AddCht})
        b->setCheckable(true);
    Image_AddSt = new QLabel(this);
    Image_AddSt->setObjectName(QStringLiteral("Image_AddSt"));
    Image_AddSt->setFixedSize(22, 22);
    CkBox_StSound = new QCheckBox(this);
    CkBox_StSound->setObjectName(QStringLiteral("CkBox_StSound"));
    CkBox_StSound->setChecked(true);
    for (QWidget* w :
         std::initializer_list<QWidget*>{Btn_Study, Btn_Restore, Btn_SaveSGF, Btn_ClearSGF, Btn_ClearMark, ChkBox_Add,
                                         Image_AddSt, Btn_AddWhiteStone, Btn_AddBlackStone, Btn_AddCht, CkBox_StSound})
        tools2->addWidget(w);
    tools2->addStretch();
    left->addLayout(tools);
    left->addLayout(tools2);
    root->addLayout(left, 3);

    auto* right = new QVBoxLayout;
    Btn_ClrInfo = button(this, "Btn_ClrInfo", text(&TKQGOLangDic::MENU_CLRWBINFO));
    Memo_QPInfo = new QPlainTextEdit(this);
    Memo_QPInfo->setObjectName(QStringLiteral("Memo_QPInfo"));
    Memo_QPInfo->setReadOnly(true);
    Memo_QPInfo->setMinimumWidth(240);
    Memo_ScmDgm = new QPlainTextEdit(this);
    Memo_ScmDgm->setObjectName(QStringLiteral("Memo_ScmDgm"));
    Btn_SdScmDgm = button(this, "Btn_SdScmDgm", text(&TKQGOLangDic::CAP_SDSCMDGM));
    right->addWidget(Memo_QPInfo, 2);
    right->addWidget(Btn_ClrInfo);
    right->addWidget(Memo_ScmDgm, 1);
    right->addWidget(Btn_SdScmDgm);
    root->addLayout(right, 1);
    make_SendMenu();

    // The piece menus in the order of the piece types: king, queen, bishop, knight, rook, pawn.
    using L = TKQGOLangDic;
    const TKQGoResourceMIX* res = KQRoomHost() ? KQRoomHost()->RES_MIX() : nullptr;
    for (qint32 colour : {1, 2})
        (colour == 1 ? PPMenu_AddWtSt : PPMenu_AddBkSt) =
            make_PieceMenu(colour, colour == 1 ? "PPMenu_AddWtSt" : "PPMenu_AddBkSt", colour == 1 ? "Wt" : "BK",
                           {{"King", &L::CAP_ICHSST_WG, &L::CAP_ICHSST_WG},
                            {"Queen", &L::CAP_ICHSST_WH, &L::CAP_ICHSST_WH},
                            {"Bishop", &L::CAP_ICHSST_XG, &L::CAP_ICHSST_XG},
                            {"Knight", &L::CAP_ICHSST_MA, &L::CAP_ICHSST_MA},
                            {"Rook", &L::CAP_ICHSST_CE, &L::CAP_ICHSST_CE},
                            {"Pawn", &L::CAP_ICHSST_BG, &L::CAP_ICHSST_BG}},
                           res ? &res->IC_MenuStoneList : nullptr);

    TKQICQPStudyMng* m = &attach_Manager(PPMenu_AddWtSt);
    connect(Btn_TrsBoard, &QPushButton::clicked, this, [m] {
        m->set_IsWhiteDown(!m->get_IsWhiteDown());
        m->to_ResizeBdSize();
    });
    // XML or PGN, as the chosen file name says.
    connect(Btn_SaveSGF, &QPushButton::clicked, this, [m] { m->Manul_Chs.saveToFile_AllFmt(); });
    connect(CkBox_StSound, &QCheckBox::toggled, this, [m](bool on) { m->set_StoneSoundAffect(on); });
    rfsh_ToolsState();
}

TDlgIChsQPStudy::~TDlgIChsQPStudy() = default;

bool TDlgIChsQPStudy::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Panel_TopBase && event->type() == QEvent::Resize && Mng_QPStudy)
        Mng_QPStudy->to_ResizeBdSize();
    return QDialog::eventFilter(watched, event);
}

bool TDlgIChsQPStudy::check_Position()
{
    if (Mng_QPStudy->the_board.is_ValidAddStones() != -2)
        return true;
    if (KQRoomHost())
        KQRoomHost()->Show_KQFMsgDlg(text(&TKQGOLangDic::MSG_ICKINGMUSTBE));
    return false;
}

void TDlgIChsQPStudy::choose_Piece(qint32 colour, qint32 type)
{
    Mng_QPStudy->set_AddToBoardStone(KQIC_Stone{type, QPoint(-1, -1), colour});
    const TKQGoResourceMIX* res = KQRoomHost() ? KQRoomHost()->RES_MIX() : nullptr;
    KQChessStudyKit::choosePiece(*this, Btn_AddWhiteStone, colour, (colour - 1) * 6 + type - 1,
                                 res ? res->IC_MenuStoneList : QList<QImage>());
}

void TDlgIChsQPStudy::doRfsh_GoStep(const QPoint& srcpst, const QPoint& dstpst, qint32 pwchg)
{
    KQIC_MOVPOS mv;
    mv.src_pos = srcpst;
    mv.dst_pos = dstpst;
    mv.pwn_chg = pwchg >= 10 && pwchg <= 13 ? pwchg : 0;
    Mng_QPStudy->Manul_Chs.addLastStep(mv);
}
