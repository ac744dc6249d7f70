#include "icroom/lesson/CKQFrameICHSSclRooms.h"

#include "core/CKQGoUserInfo.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/common/CKQChessRoomColumn.h"

namespace {

QList<TKQChessLessonRoom::PieceItem> pieces(const TKQGOLangDic& L)
{
    return {{"King", L.CAP_ICHSST_WG, KQIC_KING},     {"Queen", L.CAP_ICHSST_WH, KQIC_QUEEN},
            {"Bishop", L.CAP_ICHSST_XG, KQIC_BISHOP}, {"Knight", L.CAP_ICHSST_MA, KQIC_KNIGHT},
            {"Rook", L.CAP_ICHSST_CE, KQIC_ROOK},     {"Pawn", L.CAP_ICHSST_BG, KQIC_PAWN}};
}

} // namespace

TFrameICHSSCLRm::TFrameICHSSCLRm(qint32 rmid, IKQChessLessonHost& host, TKQGoResourceMIX* resmix, QWidget* parent)
    : TKQChessLessonRoom(rmid, ChessInternational, true, host, parent)
    , Mng_Scl(std::make_unique<TKQICSCLMng>(boardPanel(), resmix))
{
    Mng_Scl->Room_ID = rmid;
    const TKQGOLangDic& L = host.sclLang();
    attach_Board(Mng_Scl.get(), L.CAP_WHITE, L.CAP_BLACK, pieces(L));
}

TFrameICHSSCLRm::~TFrameICHSSCLRm() = default;

void TFrameICHSSCLRm::pick_Piece(qint32 colour, qint32 type)
{
    KQIC_Stone st;
    st.c_type = type;
    st.c_col = colour;
    Mng_Scl->set_AddToBoardStone(st);
}

void TFrameICHSSCLRm::ini_AllRmInfo(const TKQGoUserInfo& self, bool candgm, bool canhnd, qint32 rmmode,
                                    const QString& qpinfo, qint32 nowstpidx, const QStringList& uslist,
                                    const QStringList& ushndlst, const QList<KQIC_Stone>& addstlist,
                                    const QList<KQIC_MARK>& admklist, const QList<KQIC_MOVPOS>& stplaymvlist,
                                    const QList<KQIC_MOVPOS>& ststdymvlist, const QList<KQIC_MARK>& stdymklist)
{
    enter_Room(self, self.user_id, self.user_id, candgm, canhnd, uslist, ushndlst, rmmode, [&] {
        Mng_Scl->NtIni_Mng_ALL(rmmode, qpinfo, nowstpidx, addstlist, admklist, stplaymvlist, ststdymvlist, stdymklist);
    });
}

TFrameICHSSclLkOnRm::TFrameICHSSclLkOnRm(qint32 rmid, IKQChessLessonHost& host, TKQGoResourceMIX* resmix,
                                         QWidget* parent)
    : TKQChessLessonRoom(rmid, ChessInternational, false, host, parent)
    , Mng_Scl(std::make_unique<TKQICSclLkOnMng>(boardPanel(), resmix))
{
    Mng_Scl->Room_ID = rmid;
    const TKQGOLangDic& L = host.sclLang();
    attach_Board(Mng_Scl.get(), L.CAP_WHITE, L.CAP_BLACK, pieces(L));
}

TFrameICHSSclLkOnRm::~TFrameICHSSclLkOnRm() = default;

void TFrameICHSSclLkOnRm::NtRec_IniRmInfo(const TKQGoUserInfo& self, const QString& ownerid, const QString& micuserid,
                                          bool candgm, bool canhnd, qint32 rmmode, const QString& qpinfo,
                                          qint32 nowstpidx, const QStringList& uslist, const QStringList& ushndlst,
                                          const QList<KQIC_Stone>& addstlist, const QList<KQIC_MARK>& admklist,
                                          const QList<KQIC_MOVPOS>& stplaymvlist,
                                          const QList<KQIC_MOVPOS>& ststdymvlist, const QList<KQIC_MARK>& stdymklist)
{
    enter_Room(self, ownerid, micuserid, candgm, canhnd, uslist, ushndlst, rmmode, [&] {
        Mng_Scl->NtIni_Mng_ALL(rmmode, qpinfo, nowstpidx, addstlist, admklist, stplaymvlist, ststdymvlist, stdymklist);
    });
}

TFmICHSRecdLkOn::TFmICHSRecdLkOn(IKQChessPlayerHost& host, TKQGoResourceMIX* resmix, QWidget* parent)
    : TKQChessLessonPlayer(ChessInternational, host, parent)
    , Mng_Scl(std::make_unique<TKQICSclLkOnMng>(boardPanel(), resmix))
{
    Mng_Scl->Room_ID = get_RoomNum();
    attach_Board(Mng_Scl.get());
    set_Pictures(resmix);
}

TFmICHSRecdLkOn::~TFmICHSRecdLkOn() = default;
