#include "ccroom/records/CFMCCQPPc.h"

#include "resources/CKQGOLangDic.h"

// The room of ".ccf" files; a local file does not enable the study dialog.
TKQChessReviewRoom::Game KQCCReviewRoomTraits::game(const TKQGOLangDic& lang)
{
    return {.chessType = TKQGoFrameInterface::ChessChinese,
            .roomId = Mng::ReviewRoom,
            .fileFilter = QStringLiteral("*.ccf"),
            .secondSide = lang.CAP_RED};
}
