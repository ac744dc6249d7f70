#include "ccroom/records/CFMCCQPPc.h"

#include "resources/CKQGOLangDic.h"
#include "roomkit/host/CKQRoomHost.h"

namespace {
TKQChessReviewRoom::Game game(const TKQGOLangDic& L)
{
    TKQChessReviewRoom::Game g;
    g.chessType = TKQGoFrameInterface::ChessChinese;
    g.roomId = TFMCCQPPc::RoomNumber;
    g.fileFilter = QStringLiteral("*.ccf");
    g.secondSide = L.CAP_RED;
    g.studyAfterFile = false;
    return g;
}
} // namespace

TFMCCQPPc::TFMCCQPPc(TKQRoomHost* host, IKQServerRecordRequests* requests, QWidget* parent)
    : TKQChessReviewRoomOf(host, requests, game(host->LANG_DIC()), parent)
{}

TFMCCQPPc::~TFMCCQPPc() = default;

bool TFMCCQPPc::board_LoadFile(const QString& path)
{
    return Mng_QPPC->Load_QPFile(path);
}
