#pragma once
// The operator's console of a relayed Chinese-chess game (room type 7, chess type 1): the
// room kit's console with red as the first side, its board TKQCCVRGmMng and the requests
// of the Chinese-chess bean; the study opens the program's Chinese-chess study window.
#include "beans/CKQCChsTrsBean.h"
#include "ccroom/relayed/CKQCCVRGmMng.h"
#include "ccroom/records/CDlgCChsQPStudy.h"
#include "protocol/CKQChsTrsReceivers.h"
#include "roomkit/relayed/CKQChessVRGmRoomOf.h"

// What the Chinese-chess console takes from the game.
struct KQCCVRGm
{
    using Bean = TKQCChsTrsBean;
    using Board = TKQCCVRGmMng;
    using State = TKQCChsVirtualGameState;
    using Record = TKQCCQiPu;
    using Study = TDlgCChsQPStudy;

    static TKQChessVRGmLook look(const TKQGOLangDic& l);
    static void bind(Board& b, TKQChessVRGmRoom& room);
    static QStringList moveTail(qint32) { return {}; }
    static void first(Record& r, const QString& name, const QString& level)
    {
        r.game_red = name;
        r.game_redlevel = level;
    }
    static void addStep(Record& r, const CSCCMovPs& mv) { r.addLastStep(&mv); }
    static constexpr auto studyIfAny = &KQCCStudyDialogIfAny;
    static constexpr auto study = &KQCCStudyDialog;
};

class TFrameCCHSVRGMRm : public TKQChessVRGmRoomOf<KQCCVRGm>
{
    Q_OBJECT
public:
    TFrameCCHSVRGMRm(qint32 roomid, TKQRoomHost* host, TKQCChsTrsBean* bean, QWidget* parent = nullptr);
    ~TFrameCCHSVRGMRm() override;
};
