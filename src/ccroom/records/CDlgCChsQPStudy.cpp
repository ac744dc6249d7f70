#include "ccroom/records/CDlgCChsQPStudy.h"

#include "core/CKQZerinSmcDgm.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGoResourceMIX.h"
#include "roomkit/records/CKQChessStudyKit.h"
#include "roomkit/common/CKQNavStrip.h"
#include "roomkit/host/CKQRoomHost.h"

#include <QCheckBox>
#include <QAction>
#include <QEvent>
#include <functional>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace KQCCStudyTools {

State state(qint32 mode, qint32 addMode, bool addChecked, bool canDgm)
{
    return KQChessStudyKit::toolState<TKQCCQPStudyMng>(mode, addMode, addChecked, canDgm);
}

} // namespace KQCCStudyTools

namespace {

// The main window's texts.
constexpr auto text = &KQChessStudyKit::text;

QPointer<TDlgCChsQPStudy> g_dialog;
std::function<QString(QWidget*, const QString&)> g_openFile;

} // namespace

TDlgCChsQPStudy* KQCCStudyDialog(QWidget* parent)
{
    if (!g_dialog)
        g_dialog = new TDlgCChsQPStudy(parent);
    return g_dialog;
}

TDlgCChsQPStudy* KQCCStudyDialogIfAny()
{
    return g_dialog;
}

TDlgCChsQPStudy::TDlgCChsQPStudy(QWidget* parent) : TKQChessStudyDlg(parent)
{
    setObjectName(QStringLiteral("TDlgCChsQPStudy"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    build_Window(Btn_AddRedStone, {"Btn_AddRedStone", &TKQGOLangDic::CAP_RED, &TKQGOLangDic::HINT_ADDREDSTONE, 9, 10});

    // The piece menus; black's king has its own name.
    using L = TKQGOLangDic;
    const TKQGoResourceMIX* res = KQRoomHost() ? KQRoomHost()->RES_MIX() : nullptr;
    for (qint32 colour : {1, 2})
        (colour == 1 ? PPMenu_AddRdSt : PPMenu_AddBkSt) =
            make_PieceMenu(colour, colour == 1 ? "PPMenu_AddRdSt" : "PPMenu_AddBkSt", colour == 1 ? "Rd" : "BK",
                           {{"King", &L::CAP_CCHSST_RWG, &L::CAP_CCHSST_WG},
                            {"Shi", &L::CAP_CCHSST_SI, &L::CAP_CCHSST_SI},
                            {"Xiang", &L::CAP_CCHSST_XG, &L::CAP_CCHSST_XG},
                            {"Ma", &L::CAP_CCHSST_MA, &L::CAP_CCHSST_MA},
                            {"Che", &L::CAP_CCHSST_CE, &L::CAP_CCHSST_CE},
                            {"Pao", &L::CAP_CCHSST_PO, &L::CAP_CCHSST_PO},
                            {"Bing", &L::CAP_CCHSST_BG, &L::CAP_CCHSST_BG}},
                           res ? &res->CC_MenuStoneList : nullptr);

    TKQCCQPStudyMng* m = &attach_Manager(PPMenu_AddRdSt);
    connect(Btn_TrsBoard, &QPushButton::clicked, this, [m] {
        m->set_IsRedDown(!m->get_IsRedDown());
        m->to_ResizeBdSize();
    });
    connect(Btn_SaveSGF, &QPushButton::clicked, this, [m] { m->Manul_Chs.saveToFileByNODate(); });
    connect(CkBox_StSound, &QCheckBox::toggled, this, [m](bool on) { m->set_IsPlaySound(on); });
    rfsh_ToolsState();
}

TDlgCChsQPStudy::~TDlgCChsQPStudy() = default;

// ---- diagrams and local files ----

void TDlgCChsQPStudy::set_OpenFileChooser(std::function<QString(QWidget*, const QString&)> chooser)
{
    g_openFile = std::move(chooser);
}

void TDlgCChsQPStudy::load_LocalQPFile()
{
    const QString filter = text(&TKQGOLangDic::MSG_SGFFILE) + QStringLiteral("(*.ccf)");
    const QString fn =
        g_openFile ? g_openFile(this, filter) : QFileDialog::getOpenFileName(this, QString(), QString(), filter);
    if (fn.isEmpty())
        return;
    Mng_QPStudy->Load_QPFile(fn);
    rfsh_ToolsState();
}

bool TDlgCChsQPStudy::check_Position()
{
    const qint32 v = Mng_QPStudy->the_board.is_ValidAddStones();
    if (v >= 1)
        return true;
    if (KQRoomHost())
        KQRoomHost()->Show_KQFMsgDlg(v == -2 ? text(&TKQGOLangDic::MSG_CCKINGMUSTBE)
                                             : text(&TKQGOLangDic::MSG_CCKINGCNOTFCIN));
    return false;
}

void TDlgCChsQPStudy::choose_Piece(qint32 colour, qint32 type)
{
    const CSCCStone st(type, KQCC_NOPOS(), colour);
    Mng_QPStudy->set_AddToBoardStone(&st);
    const TKQGoResourceMIX* res = KQRoomHost() ? KQRoomHost()->RES_MIX() : nullptr;
    KQChessStudyKit::choosePiece(*this, Btn_AddRedStone, colour, (colour - 1) * 7 + type - 1,
                                 res ? res->CC_MenuStoneList : QList<QImage>());
}

void TDlgCChsQPStudy::doRfsh_GoStep(const QPoint& srcpst, const QPoint& dstpst)
{
    const CSCCMovPs mv(srcpst, dstpst);
    Mng_QPStudy->Manul_Chs.addLastStep(&mv);
}
