#include "ccroom/records/CDlgCChsQPStudy.h"
#include "core/CKQTextJoin.h"

#include <QFileDialog>
#include <QPushButton>

namespace {

std::function<QString(QWidget*, const QString&)> g_openFile;

} // namespace

TDlgCChsQPStudy::TDlgCChsQPStudy(QWidget* parent) : TKQChessStudyDlg(parent)
{
    setObjectName(QStringLiteral("TDlgCChsQPStudy"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The piece menus; black's king has its own name.
    using L = TKQGOLangDic;
    build_Window(Btn_AddRedStone, PPMenu_AddRdSt,
                 {"Btn_AddRedStone", &L::CAP_RED, &L::HINT_ADDREDSTONE, 9, 10, "PPMenu_AddRdSt", "Rd",
                  &TKQGoResourceMIX::CC_MenuStoneList},
                 {{"King", &L::CAP_CCHSST_RWG, &L::CAP_CCHSST_WG},
                  {"Shi", &L::CAP_CCHSST_SI, &L::CAP_CCHSST_SI},
                  {"Xiang", &L::CAP_CCHSST_XG, &L::CAP_CCHSST_XG},
                  {"Ma", &L::CAP_CCHSST_MA, &L::CAP_CCHSST_MA},
                  {"Che", &L::CAP_CCHSST_CE, &L::CAP_CCHSST_CE},
                  {"Pao", &L::CAP_CCHSST_PO, &L::CAP_CCHSST_PO},
                  {"Bing", &L::CAP_CCHSST_BG, &L::CAP_CCHSST_BG}});
    connect(Btn_SaveSGF, &QPushButton::clicked, this, [this] { Mng_QPStudy->Manul_Chs.saveToFileByNODate(); });
}

TDlgCChsQPStudy::~TDlgCChsQPStudy() = default;

// ---- diagrams and local files ----

void TDlgCChsQPStudy::set_OpenFileChooser(std::function<QString(QWidget*, const QString&)> chooser)
{
    g_openFile = std::move(chooser);
}

void TDlgCChsQPStudy::load_LocalQPFile()
{
    const QString filter = KQJoin::aside(KQChessStudyKit::text(&TKQGOLangDic::MSG_SGFFILE), QStringLiteral("*.ccf"));
    const QString fn =
        g_openFile ? g_openFile(this, filter) : QFileDialog::getOpenFileName(this, QString(), QString(), filter);
    if (fn.isEmpty())
        return;
    // A file that cannot be read leaves the shown record, and the user is told why.
    if (!Mng_QPStudy->Load_QPFile(fn) && KQRoomHost())
        KQRoomHost()->Show_KQFMsgDlg(
            KQJoin::refusal(KQChessStudyKit::text(&TKQGOLangDic::ERR_SGFERROR), Mng_QPStudy->Manul_Chs.QP_Error));
    rfsh_ToolsState();
}

bool TDlgCChsQPStudy::check_Position()
{
    const qint32 v = Mng_QPStudy->the_board.is_ValidAddStones();
    if (v >= 1)
        return true;
    if (KQRoomHost())
        KQRoomHost()->Show_KQFMsgDlg(
            KQChessStudyKit::text(v == -2 ? &TKQGOLangDic::MSG_CCKINGMUSTBE : &TKQGOLangDic::MSG_CCKINGCNOTFCIN));
    return false;
}

void TDlgCChsQPStudy::doRfsh_GoStep(const QPoint& srcpst, const QPoint& dstpst)
{
    const CSCCMovPs mv(srcpst, dstpst);
    Mng_QPStudy->Manul_Chs.addLastStep(&mv);
}
