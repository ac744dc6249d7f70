#include "icroom/records/CFMICQPPc.h"

#include "resources/CKQGOLangDic.h"
#include "roomkit/host/CKQRoomHost.h"

#include <QPushButton>

// The room of ".icf" files; a local file enables the study dialog too.
TKQChessReviewRoom::Game KQICReviewRoomTraits::game(const TKQGOLangDic& lang)
{
    return {.chessType = TKQGoFrameInterface::ChessInternational,
            .roomId = Mng::ReviewRoom,
            .fileFilter = QStringLiteral("*.icf"),
            .secondSide = lang.CAP_WHITE,
            .studyAfterFile = true,
            .fileAtEnd = true};
}

TFMICQPPc::TFMICQPPc(TKQRoomHost* host, IKQServerRecordRequests* requests, QWidget* parent)
    : TKQChessReviewRoomOf(host, requests, parent)
{
    // The save button, usable from the start: without a record it says so.
    Btn_RMenu->setText(host->LANG_DIC().CAP_SGFSAVE);
    Btn_RMenu->setEnabled(true);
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
