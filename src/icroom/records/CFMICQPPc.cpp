#include "icroom/records/CFMICQPPc.h"

#include "resources/CKQGOLangDic.h"
#include "roomkit/host/CKQRoomHost.h"

#include <QPushButton>

namespace {
TKQChessReviewRoom::Game game(const TKQGOLangDic& L)
{
    TKQChessReviewRoom::Game g;
    g.chessType = TKQGoFrameInterface::ChessInternational;
    g.roomId = TFMICQPPc::RoomNumber;
    g.fileFilter = QStringLiteral("*.icf");
    g.secondSide = L.CAP_WHITE;
    g.studyAfterFile = true;
    return g;
}
} // namespace

TFMICQPPc::TFMICQPPc(TKQRoomHost* host, IKQServerRecordRequests* requests, QWidget* parent)
    : TKQChessReviewRoomOf(host, requests, game(host->LANG_DIC()), parent)
{
    // The save button, usable from the start: without a record it says so.
    Btn_RMenu->setText(host->LANG_DIC().CAP_SGFSAVE);
    Btn_RMenu->setEnabled(true);
}

TFMICQPPc::~TFMICQPPc() = default;

bool TFMICQPPc::board_LoadFile(const QString& path)
{
    return Mng_QPPC->Load_QPFile(path, true);
}

void TFMICQPPc::after_LoadAttempt(bool ok, bool)
{
    is_BeLoadQP = ok;
    Btn_RStudy->setEnabled(ok);
    Btn_RMenu->setEnabled(ok);
}

void TFMICQPPc::do_Menu()
{
    if (!is_BeLoadQP) {
        host()->Show_KQFMsgDlg(host()->LANG_DIC().ERR_NOSGFINFOTOSAVE, 20);
        return;
    }
    if (saveRecord)
        saveRecord(Mng_QPPC->Manul_Chs);
    else
        Mng_QPPC->Manul_Chs.saveToFile_AllFmt();
}
