#pragma once
// The operator's console of a relayed chess game (room type 7, chess type 2): the room
// kit's console with white as the first side, its board TKQICVRGmMng (promotion asked on
// the board) and the requests of the chess bean; the study opens the program's chess
// study window.
#include "beans/CKQIChsTrsBean.h"
#include "icroom/relayed/CKQICVRGmMng.h"
#include "icroom/records/CDlgIChsQPStudy.h"
#include "protocol/CKQChsTrsReceivers.h"
#include "roomkit/relayed/CKQChessVRGmRoomOf.h"

// What the chess console takes from the game.
struct KQICVRGm
{
    using Bean = TKQIChsTrsBean;
    using Board = TKQICVRGmMng;
    using State = TKQIChsVirtualGameState;
    using Record = TKQICQiPu;
    using Study = TDlgIChsQPStudy;

    static TKQChessVRGmLook look(const TKQGOLangDic& l);
    // The promotion is asked over the room; a move carries its code.
    static void bind(Board& b, TKQChessVRGmRoom& room);
    static QStringList moveTail(qint32 code) { return {QString::number(code)}; }
    static void first(Record& r, const QString& name, const QString& level)
    {
        r.game_white = name;
        r.game_whitelevel = level;
    }
    static void addStep(Record& r, const KQIC_MOVPOS& mv) { r.addLastStep(mv); }
    static constexpr auto studyIfAny = &KQICStudyDialogIfAny;
    static constexpr auto study = &KQICStudyDialog;
};

class TFrameICHSVRGMRm : public TKQChessVRGmRoomOf<KQICVRGm>
{
    Q_OBJECT
public:
    TFrameICHSVRGMRm(qint32 roomid, TKQRoomHost* host, TKQIChsTrsBean* bean, QWidget* parent = nullptr);
    ~TFrameICHSVRGMRm() override;
};
