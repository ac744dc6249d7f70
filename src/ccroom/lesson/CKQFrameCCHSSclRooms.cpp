#include "ccroom/lesson/CKQFrameCCHSSclRooms.h"

#include "core/CKQGoUserInfo.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/common/CKQChessRoomColumn.h"

QList<TKQChessLessonRoom::PieceItem> KQCCSclPieces(const TKQGOLangDic& L)
{
    return {{"King", L.CAP_CCHSST_WG, KQCC_JIANG},  {"Shi", L.CAP_CCHSST_SI, KQCC_SHI},
            {"Xiang", L.CAP_CCHSST_XG, KQCC_XIANG}, {"Ma", L.CAP_CCHSST_MA, KQCC_MA},
            {"Che", L.CAP_CCHSST_CE, KQCC_CHE},     {"Pao", L.CAP_CCHSST_PO, KQCC_PAO},
            {"Bing", L.CAP_CCHSST_BG, KQCC_BING}};
}

// ---- the teacher's room ------------------------------------------------------------------

TFrameCCHSSCLRm::TFrameCCHSSCLRm(qint32 rmid, IKQChessLessonHost& host, TKQGoResourceMIX* resmix, QWidget* parent)
    : TKQChessLessonRoom(rmid, ChessChinese, true, host, parent)
    , Mng_Scl(std::make_unique<TKQCCSCLMng>(boardPanel(), resmix))
{
    Mng_Scl->Room_ID = rmid;
    const TKQGOLangDic& L = host.sclLang();
    attach_Board(Mng_Scl.get(), L.CAP_RED, L.CAP_BLACK, KQCCSclPieces(L));
}

TFrameCCHSSCLRm::~TFrameCCHSSCLRm() = default;

void TFrameCCHSSCLRm::pick_Piece(qint32 colour, qint32 type)
{
    Mng_Scl->set_AddToBoardStone(CSCCStone(type, KQCC_NOPOS(), colour));
}

void TFrameCCHSSCLRm::ini_AllRmInfo(const TKQGoUserInfo& self, bool candgm, bool canhnd, qint32 rmmode,
                                    const QString& qpinfo, qint32 nowstpidx, const QStringList& uslist,
                                    const QStringList& ushndlst, const TKQCCStoneList& addstlist,
                                    const TKQCCMarkList& admklist, const TKQCCMovPsList& stplaymvlist,
                                    const TKQCCMovPsList& ststdymvlist, const TKQCCMarkList& stdymklist)
{
    enter_Room(self, self.user_id, self.user_id, candgm, canhnd, uslist, ushndlst, rmmode, [&] {
        Mng_Scl->NtIni_Mng_ALL(rmmode, qpinfo, nowstpidx, addstlist, admklist, stplaymvlist, ststdymvlist, stdymklist);
    });
}

// ---- the pupil's room --------------------------------------------------------------------

TFrameCCHSSclLkOnRm::TFrameCCHSSclLkOnRm(qint32 rmid, IKQChessLessonHost& host, TKQGoResourceMIX* resmix,
                                         QWidget* parent)
    : TKQChessLessonRoom(rmid, ChessChinese, false, host, parent)
    , Mng_Scl(std::make_unique<TKQCCSclLkOnMng>(boardPanel(), resmix))
{
    Mng_Scl->Room_ID = rmid;
    const TKQGOLangDic& L = host.sclLang();
    attach_Board(Mng_Scl.get(), L.CAP_RED, L.CAP_BLACK, KQCCSclPieces(L));
}

TFrameCCHSSclLkOnRm::~TFrameCCHSSclLkOnRm() = default;

void TFrameCCHSSclLkOnRm::NtRec_IniRmInfo(const TKQGoUserInfo& self, const QString& ownerid, const QString& micuserid,
                                          bool candgm, bool canhnd, qint32 rmmode, const QString& qpinfo,
                                          qint32 nowstpidx, const QStringList& uslist, const QStringList& ushndlst,
                                          const TKQCCStoneList& addstlist, const TKQCCMarkList& admklist,
                                          const TKQCCMovPsList& stplaymvlist, const TKQCCMovPsList& ststdymvlist,
                                          const TKQCCMarkList& stdymklist)
{
    enter_Room(self, ownerid, micuserid, candgm, canhnd, uslist, ushndlst, rmmode, [&] {
        Mng_Scl->NtIni_Mng_ALL(rmmode, qpinfo, nowstpidx, addstlist, admklist, stplaymvlist, ststdymvlist, stdymklist);
    });
}

TFmCCHSRecdLkOn::TFmCCHSRecdLkOn(IKQChessPlayerHost& host, TKQGoResourceMIX* resmix, QWidget* parent)
    : TKQChessLessonPlayer(ChessChinese, host, parent)
    , Mng_Scl(std::make_unique<TKQCCSclLkOnMng>(boardPanel(), resmix))
{
    Mng_Scl->Room_ID = get_RoomNum();
    attach_Board(Mng_Scl.get());
    set_Pictures(resmix);
}

TFmCCHSRecdLkOn::~TFmCCHSRecdLkOn() = default;
