#include "icroom/records/CDlgIChsQPStudy.h"

#include <QPushButton>

TDlgIChsQPStudy::TDlgIChsQPStudy(QWidget* parent) : TKQChessStudyDlg(parent)
{
    setObjectName(QStringLiteral("TDlgIChsQPStudy"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The piece menus in the order of the piece types: king, queen, bishop, knight, rook, pawn.
    using L = TKQGOLangDic;
    build_Window(Btn_AddWhiteStone, PPMenu_AddWtSt,
                 {"Btn_AddWhiteStone", &L::CAP_WHITE, &L::HINT_ADDWTSTONE, 11, 12, "PPMenu_AddWtSt", "Wt",
                  &TKQGoResourceMIX::IC_MenuStoneList},
                 {{"King", &L::CAP_ICHSST_WG, &L::CAP_ICHSST_WG},
                  {"Queen", &L::CAP_ICHSST_WH, &L::CAP_ICHSST_WH},
                  {"Bishop", &L::CAP_ICHSST_XG, &L::CAP_ICHSST_XG},
                  {"Knight", &L::CAP_ICHSST_MA, &L::CAP_ICHSST_MA},
                  {"Rook", &L::CAP_ICHSST_CE, &L::CAP_ICHSST_CE},
                  {"Pawn", &L::CAP_ICHSST_BG, &L::CAP_ICHSST_BG}});
    // XML or PGN, as the chosen file name says.
    connect(Btn_SaveSGF, &QPushButton::clicked, this, [this] { Mng_QPStudy->Manul_Chs.saveToFile_AllFmt(); });
}

TDlgIChsQPStudy::~TDlgIChsQPStudy() = default;

bool TDlgIChsQPStudy::check_Position()
{
    if (Mng_QPStudy->the_board.is_ValidAddStones() != -2)
        return true;
    if (KQRoomHost())
        KQRoomHost()->Show_KQFMsgDlg(KQChessStudyKit::text(&TKQGOLangDic::MSG_ICKINGMUSTBE));
    return false;
}

void TDlgIChsQPStudy::doRfsh_GoStep(const QPoint& srcpst, const QPoint& dstpst, qint32 pwchg)
{
    KQIC_MOVPOS mv;
    mv.src_pos = srcpst;
    mv.dst_pos = dstpst;
    mv.pwn_chg = pwchg >= 10 && pwchg <= 13 ? pwchg : 0;
    Mng_QPStudy->Manul_Chs.addLastStep(mv);
}
