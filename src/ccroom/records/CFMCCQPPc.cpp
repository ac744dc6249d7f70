#include "ccroom/records/CFMCCQPPc.h"

#include "resources/CKQGOLangDic.h"
#include "roomkit/host/CKQRoomHost.h"

// The room of ".ccf" files; a local file does not enable the study dialog.
TFMCCQPPc::TFMCCQPPc(TKQRoomHost* host, IKQServerRecordRequests* requests, QWidget* parent)
    : TKQChessReviewRoomOf(host, requests,
                           {.chessType = ChessChinese,
                            .roomId = RoomNumber,
                            .fileFilter = QStringLiteral("*.ccf"),
                            .secondSide = host->LANG_DIC().CAP_RED},
                           parent)
{}
