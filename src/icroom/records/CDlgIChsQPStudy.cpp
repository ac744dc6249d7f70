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

// The main window's texts.
constexpr auto text = &KQChessStudyKit::text;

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
    build_Window(Btn_AddWhiteStone,
                 {"Btn_AddWhiteStone", &TKQGOLangDic::CAP_WHITE, &TKQGOLangDic::HINT_ADDWTSTONE, 11, 12});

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
