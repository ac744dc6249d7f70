#pragma once
// The lesson rooms of one chess game as far as both games are one: the room over the
// game's lesson board Mng (made on the board panel, bound to the room, with the game's
// side captions and set-up pieces) and the entry with the lesson state the server keeps,
// the teacher's (TKQChessTeacherRoomOf) and the pupil's (TKQChessPupilRoomOf). G says the
// game: Chess (its chess type), Teacher and Pupil (the teacher's board and the board that
// follows it), firstCaption(L) (the side that moves first), pieces(L) (the set-up menus'
// pieces) and stone(colour, type) (a piece picked from them, not yet on the board).
#include "core/CKQGoUserInfo.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/lesson/CKQChessLessonRoom.h"

#include <memory>

// The chess type and the two lesson boards of a game, the start of its G.
template <qint32 ChessT, class TeacherT, class PupilT>
struct KQChessLessonGame
{
    static constexpr qint32 Chess = ChessT;
    using Teacher = TeacherT;
    using Pupil = PupilT;
};

// The teacher's room when Teacher, else the pupil's.
template <class G, class Mng, bool Teacher>
class TKQChessLessonRoomOf : public TKQChessLessonRoom
{
public:
    using Stones = QList<typename Mng::Stone>;
    using Marks = QList<typename Mng::Mark>;
    using Moves = QList<typename Mng::Move>;

    TKQChessLessonRoomOf(qint32 rmid, IKQChessLessonHost& host, TKQGoResourceMIX* resmix, QWidget* parent = nullptr)
        : TKQChessLessonRoom(rmid, G::Chess, Teacher, host, parent)
        , Mng_Scl(std::make_unique<Mng>(boardPanel(), resmix))
    {
        Mng_Scl->Room_ID = rmid;
        const TKQGOLangDic& L = host.sclLang();
        attach_Board(Mng_Scl.get(), G::firstCaption(L), L.CAP_BLACK, G::pieces(L));
    }

    Mng& board() const { return *Mng_Scl; }

protected:
    // The room entered by self with its owner and the user with the microphone; the board
    // takes the lesson state.
    void enter_Lesson(const TKQGoUserInfo& self, const QString& ownerid, const QString& micuserid, bool candgm,
                      bool canhnd, qint32 rmmode, const QString& qpinfo, qint32 nowstpidx, const QStringList& uslist,
                      const QStringList& ushndlst, const Stones& addstlist, const Marks& admklist,
                      const Moves& stplaymvlist, const Moves& ststdymvlist, const Marks& stdymklist)
    {
        enter_Room(self, ownerid, micuserid, candgm, canhnd, uslist, ushndlst, rmmode, [&] {
            Mng_Scl->NtIni_Mng_ALL(rmmode, qpinfo, nowstpidx, addstlist, admklist, stplaymvlist, ststdymvlist,
                                   stdymklist);
        });
    }

    std::unique_ptr<Mng> Mng_Scl;
};

template <class G>
class TKQChessTeacherRoomOf : public TKQChessLessonRoomOf<G, typename G::Teacher, true>
{
    using Base = TKQChessLessonRoomOf<G, typename G::Teacher, true>;

public:
    using Base::Base;

    // Entry with the lesson state the server keeps (the teacher's own row first).
    void ini_AllRmInfo(const TKQGoUserInfo& self, bool candgm, bool canhnd, qint32 rmmode, const QString& qpinfo,
                       qint32 nowstpidx, const QStringList& uslist, const QStringList& ushndlst,
                       const typename Base::Stones& addstlist, const typename Base::Marks& admklist,
                       const typename Base::Moves& stplaymvlist, const typename Base::Moves& ststdymvlist,
                       const typename Base::Marks& stdymklist)
    {
        this->enter_Lesson(self, self.user_id, self.user_id, candgm, canhnd, rmmode, qpinfo, nowstpidx, uslist,
                           ushndlst, addstlist, admklist, stplaymvlist, ststdymvlist, stdymklist);
    }

protected:
    // A piece of the set-up menus goes onto the board at the next click.
    void pick_Piece(qint32 colour, qint32 type) override { this->Mng_Scl->set_AddToBoardStone(G::stone(colour, type)); }
};

template <class G>
class TKQChessPupilRoomOf : public TKQChessLessonRoomOf<G, typename G::Pupil, false>
{
    using Base = TKQChessLessonRoomOf<G, typename G::Pupil, false>;

public:
    using Base::Base;

    // Entry with the teacher and the lesson state.
    void NtRec_IniRmInfo(const TKQGoUserInfo& self, const QString& ownerid, const QString& micuserid, bool candgm,
                         bool canhnd, qint32 rmmode, const QString& qpinfo, qint32 nowstpidx, const QStringList& uslist,
                         const QStringList& ushndlst, const typename Base::Stones& addstlist,
                         const typename Base::Marks& admklist, const typename Base::Moves& stplaymvlist,
                         const typename Base::Moves& ststdymvlist, const typename Base::Marks& stdymklist)
    {
        this->enter_Lesson(self, ownerid, micuserid, candgm, canhnd, rmmode, qpinfo, nowstpidx, uslist, ushndlst,
                           addstlist, admklist, stplaymvlist, ststdymvlist, stdymklist);
    }

protected:
    // The pupil's board takes no pieces of its own.
    void pick_Piece(qint32, qint32) override {}
};
