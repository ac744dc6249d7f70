// The receiving operations of the two chess transaction beans: one list and one
// interface a message family of each game, every operation pure. The games are twins:
// one list KQ_CHS_<FAMILY>_LIST(X, G) serves both, G the game letter (C Chinese chess,
// I chess) pasted into the names, the first side's colour named fst; only the moves
// differ (the international-chess moves carry the promotion code). Each entry is
// X(name, (parameters), (argument names)), so that a class implementing the operations
// (a recorder, say) can be made from the same lists; KQ_CCHS_RECEIVER_LIST and
// KQ_ICHS_RECEIVER_LIST hold every family of a game, KQ_CHS_FAMILIES every family.
// An operation of ten values or more takes them as one record (protocol/CKQTrsRecord.h),
// defined before its list; both games' records come from one field list, KQ_CHS_*_FIELDS(X,
// T), T the game's types and fst the first side (red, white). Records and lists are the
// caller's; a receiver copies what it keeps.
#pragma once

#include "cchess/CKQCCHistory.h"
#include "chess/CKQIChsGameRuleInfo.h"
#include "chess/CKQICLogicDef.h"
#include "core/CKQZerinSmcDgm.h"
#include "protocol/CKQChsListRecords.h"
#include "protocol/CKQRoomStateFields.h"
#include "protocol/CKQTrsRecord.h"

#include <QByteArray>
#include <QPoint>
#include <QStringList>

// The types the Chinese-chess operations take.
struct TKQCChsTypes
{
    using Rule = TKQCChsGameRuleInfo;
    using MoveList = TKQCCMovPsList;
    using MarkList = TKQCCMarkList;
    using StoneList = TKQCCStoneList;
    using DgmList = QList<TKQZerinSmcDgm>;
    using QPList = QList<KQCChsQPList_Info>;
    using VRGmQPList = QList<KQCCVRGmQPList_Info>;
    using SgfUnList = QList<KQCCSGFUN_Info>;
    using VidList = QList<KQCCVid_Info>;
};

// The types the international-chess operations take.
struct TKQIChsTypes
{
    using Rule = TKQIChsGameRuleInfo;
    using MoveList = QList<KQIC_MOVPOS>;
    using MarkList = QList<KQIC_MARK>;
    using StoneList = QList<KQIC_Stone>;
    using DgmList = QList<TKQZerinSmcDgm>;
    using QPList = QList<KQIChsQPList_Info>;
    using VRGmQPList = QList<KQICVRGmQPList_Info>;
    using SgfUnList = QList<KQICSGFUN_Info>;
    using VidList = QList<KQICVid_Info>;
};

// Game set-up.
#define KQ_CHS_SETUP_LIST(X, G)                                                                                        \
    X(dotrs_##G##ChsRecGMApply, (const QString& userid), (userid))                                                     \
    X(dotrs_##G##ChsRecGMResponse, (qint32 resint, const QString& useid, bool candbscr), (resint, useid, candbscr))    \
    X(dotrs_Crt##G##ChsGameRoom,                                                                                       \
      (qint32 roomid, qint32 gametype, const QString& user_room, const QString& user_challenger),                      \
      (roomid, gametype, user_room, user_challenger))                                                                  \
    X(dotrs_##G##ChsRecGmConsult, (qint32 roomid, const Rule& ruleinfo), (roomid, ruleinfo))                           \
    X(dotrs_##G##ChsRecEditGmConsult, (qint32 roomid, const Rule& ruleinfo), (roomid, ruleinfo))                       \
    X(dotrs_##G##ChsRecGmConsultResult, (qint32 roomid, bool rst), (roomid, rst))                                      \
    X(dotrs_##G##ChsRecStCol, (qint32 roomid, const QString& firstuser), (roomid, firstuser))
// Each per-game list fixes G, which leaves a macro of one parameter that can be handed on by name
// and called with any X. An entry pastes the letter into its name: dotrs_##G##ChsRecStCol becomes
// dotrs_CChsRecStCol here and dotrs_IChsRecStCol for chess. The parentheses round the parameters
// keep their commas inside one macro argument. The first two operations carry a user id and no
// room number; the other five start with roomid.
#define KQ_CCHS_SETUP_LIST(X) KQ_CHS_SETUP_LIST(X, C)

// Play: take-back and draw (the forms with a user id go to watchers), result.
#define KQ_CHS_PLAY_LIST(X, G)                                                                                         \
    X(dotrs_##G##ChsRecRegApp, (qint32 roomid), (roomid))                                                              \
    X(dotrs_##G##ChsRecRegApp, (qint32 roomid, const QString& userid), (roomid, userid))                               \
    X(dotrs_##G##ChsRecRegRst, (qint32 roomid, bool isgree), (roomid, isgree))                                         \
    X(dotrs_##G##ChsRecRegRst, (qint32 roomid, const QString& userid, bool isgree), (roomid, userid, isgree))          \
    X(dotrs_##G##ChsRecStdOffApp, (qint32 roomid), (roomid))                                                           \
    X(dotrs_##G##ChsRecStdOffApp, (qint32 roomid, const QString& userid), (roomid, userid))                            \
    X(dotrs_##G##ChsRecStdOffRst, (qint32 roomid, bool isgree), (roomid, isgree))                                      \
    X(dotrs_##G##ChsRecStdOffRst, (qint32 roomid, const QString& userid, bool isgree), (roomid, userid, isgree))       \
    X(dotrs_##G##ChsRecGmOver, (qint32 roomid, const QString& userid, const QString& overrst),                         \
      (roomid, userid, overrst))
// Four names stand here twice, with and without a user id, and a call picks its overload by the
// number of arguments: dotrs_CChsRecRegRst(5, true) is the short form, dotrs_CChsRecRegRst(5, id,
// true) the long one. Code made from this list must allow for that: an X that builds an enum value
// or a variable from the name alone would define the same name twice. A class that implements one
// form and not the other stays abstract.
#define KQ_CCHS_PLAY_LIST(X) KQ_CHS_PLAY_LIST(X, C)

// A watched game in play; moveUsed: the seconds the side to move has used of its move
// (0 when the message does not say).
#define KQ_CHS_WATCHPLAYING_FIELDS(X, T)                                                                               \
    X(qint32, roomid)                                                                                                  \
    X(T::Rule, gmrule)                                                                                                 \
    X(T::MoveList, strec)                                                                                              \
    X(QStringList, uslist)                                                                                             \
    X(QString, rmowner)                                                                                                \
    X(QString, rmrival)                                                                                                \
    X(QString, fstnick)                                                                                                \
    X(QString, bknick)                                                                                                 \
    X(qint32, fstlev)                                                                                                  \
    X(qint32, bklev)                                                                                                   \
    X(bool, owisFirst)                                                                                                 \
    X(qint32, owlftm)                                                                                                  \
    X(qint32, rvlftm)                                                                                                  \
    X(qint32, moveUsed)
// T goes in as TKQCChsTypes, so T::Rule becomes TKQCChsTypes::Rule. The prefix is needed because
// the record has no base class that would supply the alias. A field type with a comma in it, such
// as a template with two parameters, would be split into two macro arguments; give it an alias in
// the types struct of each game first.
#define KQ_CCHS_WATCHPLAYING_FIELDS(X) KQ_CHS_WATCHPLAYING_FIELDS(X, TKQCChsTypes)
// Nicks and levels are kept by colour (fst, bk), but ids and clocks by role in the room (rmowner,
// rmrival, owlftm, rvlftm); owisFirst joins the two. With owisFirst true, an owlftm of 300 is the
// first side's clock, with false it is black's. A receiver that shows clocks by colour has to make
// that choice first.
struct TKQCChsWatchPlaying
{
    // The macro is given the list's bare name, with no arguments. That is what the wrapper above
    // is for: the shared list needs X and T, and the wrapper has T filled in already. A field
    // added to the shared list reaches the records of both games at once; here it gives 14 fields.
    KQ_TRS_RECORD(KQ_CCHS_WATCHPLAYING_FIELDS)
};

// A watched game that is over.
#define KQ_CHS_WATCHOVER_FIELDS(X, T)                                                                                  \
    X(qint32, roomid)                                                                                                  \
    X(T::Rule, gmrule)                                                                                                 \
    X(T::MoveList, strec)                                                                                              \
    X(QStringList, uslist)                                                                                             \
    X(QString, fstnick)                                                                                                \
    X(QString, bknick)                                                                                                 \
    X(qint32, fstlevel)                                                                                                \
    X(qint32, bklevel)                                                                                                 \
    X(QString, ovrst)                                                                                                  \
    X(QString, usownerid)
// The shared list behind this wrapper also opens the review list, which in turn opens the study
// list. A field added there therefore turns up in six structs: the finished game, the review and
// the study of both games.
#define KQ_CCHS_WATCHOVER_FIELDS(X) KQ_CHS_WATCHOVER_FIELDS(X, TKQCChsTypes)
// The levels have other names than in the record of a running game: fstlevel and bklevel here,
// fstlev and bklev there. Code that handles both records cannot share those lines. There are no
// clocks and no pair of owner and rival either; usownerid is the single user id beside the list
// uslist.
struct TKQCChsWatchOver
{
    KQ_TRS_RECORD(KQ_CCHS_WATCHOVER_FIELDS)
};

// The own game on coming back.
#define KQ_CHS_OWNCOMEBACK_FIELDS(X, T)                                                                                \
    X(qint32, roomid)                                                                                                  \
    X(qint32, fstlftm)                                                                                                 \
    X(qint32, bklftm)                                                                                                  \
    X(QString, ownerid)                                                                                                \
    X(QString, rivalid)                                                                                                \
    X(bool, ownisbk)                                                                                                   \
    X(qint32, regrmct)                                                                                                 \
    X(qint32, stfcut)                                                                                                  \
    X(T::Rule, gmrule)                                                                                                 \
    X(T::MoveList, strec)                                                                                              \
    X(QStringList, uslist)
// With 11 fields this one is over the limit for plain parameters. Its neighbour
// dotrs_CChsUsCmBackToGmOther has six values and so takes them one by one.
#define KQ_CCHS_OWNCOMEBACK_FIELDS(X) KQ_CHS_OWNCOMEBACK_FIELDS(X, TKQCChsTypes)
// The colour flag has the opposite sense to that of a watched game: for an owner who plays black,
// ownisbk is true where owisFirst is false. The clocks are by colour here, so the flag serves to
// match the ids to them. With ownisbk true, ownerid goes with bklftm and rivalid with fstlftm;
// with false it is the other way round.
struct TKQCChsOwnComeBack
{
    KQ_TRS_RECORD(KQ_CCHS_OWNCOMEBACK_FIELDS)
};

// Play rooms and watcher views.
#define KQ_CHS_ROOMS_LIST(X, G)                                                                                        \
    X(dotrs_##G##ChsCrtGmRm, (qint32 roomid), (roomid))                                                                \
    X(dotrs_##G##ChsSetGmRmRival, (qint32 roomid, qint32 isok), (roomid, isok))                                        \
    X(dotrs_##G##ChsRecGmConsultLKON,                                                                                  \
      (qint32 roomid, const QString& fstuserid, const QString& bkuserid, const Rule& ruleinfo),                        \
      (roomid, fstuserid, bkuserid, ruleinfo))                                                                         \
    X(dotrs_##G##ChsCrtLkOnGmRmRDY, (qint32 roomid, const QStringList& uslist, const QString& usownerid),              \
      (roomid, uslist, usownerid))                                                                                     \
    X(dotrs_##G##ChsCrtLkOnGmRmSAT, (const TKQ##G##ChsWatchPlaying& st), (st))                                         \
    X(dotrs_##G##ChsCrtLkOnGmRmOVR, (const TKQ##G##ChsWatchOver& st), (st))                                            \
    X(dotrs_##G##ChsUsCmBackToGmSelf, (const TKQ##G##ChsOwnComeBack& st), (st))                                        \
    X(dotrs_##G##ChsUsCmBackToGmOther,                                                                                 \
      (qint32 roomid, const QString& usid, bool usisown, bool ownisfst, qint32 fstlftm, qint32 bklftm),                \
      (roomid, usid, usisown, ownisfst, fstlftm, bklftm))
// Three operations paste the letter into a type as well: TKQ##G##ChsWatchOver becomes
// TKQCChsWatchOver, so the records of both games have to keep that name pattern. Rule stands here
// without a prefix, unlike in the field lists, because the entries are expanded inside classes
// that inherit the game's types. An X used outside such a class has to make Rule known itself.
#define KQ_CCHS_ROOMS_LIST(X) KQ_CHS_ROOMS_LIST(X, C)

// Rematch.
#define KQ_CHS_REMATCH_LIST(X, G)                                                                                      \
    X(dotrs_##G##ChsRecQyReGm, (qint32 rmid, qint32 gmtp), (rmid, gmtp))                                               \
    X(dotrs_##G##ChsRecQyReGm_CT, (qint32 rmid, const QString& fstusid), (rmid, fstusid))                              \
    X(dotrs_##G##ChsRecRspReGm, (qint32 rmid, bool isok), (rmid, isok))                                                \
    X(dotrs_##G##ChsRecRspReGm_CT, (qint32 rmid, bool isok), (rmid, isok))                                             \
    X(dotrs_##G##ChsRecReGmStart, (qint32 rmid), (rmid))                                                               \
    X(dotrs_##G##ChsRecReGmStart_CT, (qint32 rmid), (rmid))                                                            \
    X(dotrs_##G##ChsRecReGmStartLKOn, (qint32 rmid, qint32 gmtp, const QString& fstusid, const QString& bkusid),       \
      (rmid, gmtp, fstusid, bkusid))                                                                                   \
    X(dotrs_##G##ChsRecReGmStartLKOn_CT, (qint32 rmid, const QString& fstusid, const QString& bkusid),                 \
      (rmid, fstusid, bkusid))
// The operations come in pairs with and without _CT, but the pairs do not all take the same
// values. The plain request brings gmtp where the _CT one brings fstusid, and the plain start for
// watchers has gmtp in front of the two user ids, which its _CT form lacks. The two answers, and
// the two starts with rmid alone, do have equal parameters, so mixing up a pair there compiles
// without a message.
#define KQ_CCHS_REMATCH_LIST(X) KQ_CHS_REMATCH_LIST(X, C)

// A review room while the game's moves are shown.
#define KQ_CHS_REVIEW_FIELDS(X, T)                                                                                     \
    KQ_CHS_WATCHOVER_FIELDS(X, T)                                                                                      \
    X(QString, dschgusid)                                                                                              \
    X(qint32, stdx)
// The nesting is plain text expansion: the shared review list expands the finished-game list with
// the same X and T and adds two entries. The ten fields of a finished game come first, then
// dschgusid and stdx, 12 in all.
#define KQ_CCHS_REVIEW_FIELDS(X) KQ_CHS_REVIEW_FIELDS(X, TKQCChsTypes)
// The struct has the ten fields of TKQCChsWatchOver by name but not that struct as a base, so a
// reference to a finished game cannot bind to it as it would to a derived object. Code meant for
// both has to be a template over the record type or take the fields one by one.
struct TKQCChsReviewState
{
    KQ_TRS_RECORD(KQ_CCHS_REVIEW_FIELDS)
};

// A review room in study mode, with the study moves and marks.
#define KQ_CHS_REVIEWSTUDY_FIELDS(X, T)                                                                                \
    KQ_CHS_REVIEW_FIELDS(X, T)                                                                                         \
    X(T::MoveList, stdyrec)                                                                                            \
    X(T::MarkList, mkrec)
// Three lists deep: 10 fields of the finished game, 2 of the review and 2 of the study make 14.
// Each level needs a macro name of its own, since the preprocessor does not expand a macro again
// inside its own expansion; a list that named itself would leave that name standing in the struct.
#define KQ_CCHS_REVIEWSTUDY_FIELDS(X) KQ_CHS_REVIEWSTUDY_FIELDS(X, TKQCChsTypes)
// There are two move lists of one type: strec from the finished-game part and stdyrec from the
// study part. Swapping them compiles, so keep them apart by name.
struct TKQCChsReviewStudyState
{
    KQ_TRS_RECORD(KQ_CCHS_REVIEWSTUDY_FIELDS)
};

// Post-game review.
#define KQ_CHS_REVIEW_LIST(X, G)                                                                                       \
    X(dts_##G##ChsRecSvCFP_FP, (qint32 rmid), (rmid))                                                                  \
    X(dts_##G##ChsRecStartFP_FP, (qint32 rmid), (rmid))                                                                \
    X(dts_##G##ChsRecBKOne_FP, (qint32 rmid, qint32 stdx), (rmid, stdx))                                               \
    X(dts_##G##ChsRecBK5_FP, (qint32 rmid, qint32 stdx), (rmid, stdx))                                                 \
    X(dts_##G##ChsRecBKST_FP, (qint32 rmid), (rmid))                                                                   \
    X(dts_##G##ChsRecFDOne_FP, (qint32 rmid, qint32 stdx), (rmid, stdx))                                               \
    X(dts_##G##ChsRecFD5_FP, (qint32 rmid, qint32 stdx), (rmid, stdx))                                                 \
    X(dts_##G##ChsRecFDED_FP, (qint32 rmid, qint32 stdx), (rmid, stdx))                                                \
    X(dts_##G##ChsRecStdyBgn_FP, (qint32 rmid), (rmid))                                                                \
    X(dts_##G##ChsRecStdyOvr_FP, (qint32 rmid), (rmid))                                                                \
    X(dts_##G##ChsRecSelDsChgUs_FP, (qint32 rmid, const QString& usid), (rmid, usid))                                  \
    X(dts_##G##ChsRecWDChgPower_FP, (qint32 rmid), (rmid))                                                             \
    X(dts_##G##ChsRecAddMark_FP, (qint32 rmid, const QPoint& srcpt, const QString& admk), (rmid, srcpt, admk))         \
    X(dts_##G##ChsRecClrMark_FP, (qint32 rmid), (rmid))                                                                \
    X(dts_##G##ChsRecEndFP_FP, (qint32 rmid), (rmid))                                                                  \
    X(dotrs_##G##ChsCrtLkOnGmRmFP_Sgl, (const TKQ##G##ChsReviewState& st), (st))                                       \
    X(dotrs_##G##ChsCrtLkOnGmRmFP_Sty, (const TKQ##G##ChsReviewStudyState& st), (st))
// The operations that step through the game do not all bring an index: BKOne, BK5, FDOne, FD5 and
// FDED carry stdx, while BKST carries the room number alone and leaves the index of the start to
// the receiver. The lesson list differs, as its GOSTART does have an index, so a handler cannot
// simply be moved from one family to the other. The last two entries bring the whole room as a
// record, which suits a view that has no earlier state to step from.
#define KQ_CCHS_REVIEW_LIST(X) KQ_CHS_REVIEW_LIST(X, C)

// A lesson room's board: who may post diagrams and take the board, the mode, the
// record and its step, the users and hands up, the added stones and marks, the moves
// played and studied and the study marks.
#define KQ_CHS_LESSONBOARD_FIELDS(X, T)                                                                                \
    X(bool, candgm)                                                                                                    \
    X(bool, canhnd)                                                                                                    \
    X(qint32, rmmode)                                                                                                  \
    X(QString, qpinfo)                                                                                                 \
    X(qint32, nowstpidx)                                                                                               \
    X(QStringList, uslist)                                                                                             \
    X(QStringList, ushndlst)                                                                                           \
    X(T::StoneList, addstlist)                                                                                         \
    X(T::MarkList, admklist)                                                                                           \
    X(T::MoveList, stplaymvlist)                                                                                       \
    X(T::MoveList, ststdymvlist)                                                                                       \
    X(T::MarkList, stdymklist)

// The teacher's lesson room again, with its whole state.
#define KQ_CHS_LESSONROOM_FIELDS(X, T)                                                                                 \
    X(qint32, roomid)                                                                                                  \
    X(bool, issound)                                                                                                   \
    KQ_CHS_LESSONBOARD_FIELDS(X, T)
// Two fields of the room and the 12 of the lesson board make 14. The board list has no record of
// its own: it exists to be expanded inside the teacher's and the pupil's lists, so that both rooms
// get the same board members under the same names, nowstpidx and addstlist for example.
#define KQ_CCHS_LESSONROOM_FIELDS(X) KQ_CHS_LESSONROOM_FIELDS(X, TKQCChsTypes)
// Moves and marks each come as two lists of one type: stplaymvlist and ststdymvlist, admklist and
// stdymklist. The second of each pair belongs to the study. The compiler cannot tell them apart,
// so fill and read them by name, and clear both of a pair when the whole board is reset.
struct TKQCChsLessonRoomState
{
    KQ_TRS_RECORD(KQ_CCHS_LESSONROOM_FIELDS)
};

// A pupil's lesson room, the full state.
#define KQ_CHS_PUPILROOM_FIELDS(X, T)                                                                                  \
    X(qint32, rmid)                                                                                                    \
    X(bool, issound)                                                                                                   \
    X(QString, owner_id)                                                                                               \
    X(QString, owner_nick)                                                                                             \
    X(qint32, owner_level)                                                                                             \
    X(QString, micuserid)                                                                                              \
    X(qint32, disnettm)                                                                                                \
    KQ_CHS_LESSONBOARD_FIELDS(X, T)
// Seven fields of the pupil's room stand before the shared 12, which makes 19. The room number is
// called rmid here and roomid in the teacher's record, so a template over both records can use the
// board members but not the number.
#define KQ_CCHS_PUPILROOM_FIELDS(X) KQ_CHS_PUPILROOM_FIELDS(X, TKQCChsTypes)
// The teacher's record has no counterpart to the three owner fields, micuserid and disnettm. Code
// that makes a pupil's state out of a teacher's has to get these five values from somewhere else.
struct TKQCChsPupilRoomState
{
    KQ_TRS_RECORD(KQ_CCHS_PUPILROOM_FIELDS)
};

// Lesson rooms.
#define KQ_CHS_LESSON_LIST(X, G)                                                                                       \
    X(dotrs_##G##ChsCrtSCLRm, (qint32 roomid, bool issound), (roomid, issound))                                        \
    X(dotrs_##G##ChsCrtSCLRm, (const TKQ##G##ChsLessonRoomState& st), (st))                                            \
    X(dts_##G##ChsSclRspCMIN, (const TKQ##G##ChsPupilRoomState& st), (st))                                             \
    X(dts_##G##ChsSclRspCLBD, (qint32 rmid), (rmid))                                                                   \
    X(dts_##G##ChsSclRspCBADMD, (qint32 rmid), (rmid))                                                                 \
    X(dts_##G##ChsSclRspCBPYMD, (qint32 rmid), (rmid))                                                                 \
    X(dts_##G##ChsSclRspNBPYMD, (qint32 rmid), (rmid))                                                                 \
    X(dts_##G##ChsSclRspCLMK, (qint32 rmid), (rmid))                                                                   \
    X(dts_##G##ChsSclRspSTDBG, (qint32 rmid), (rmid))                                                                  \
    X(dts_##G##ChsSclRspSTDED, (qint32 rmid), (rmid))                                                                  \
    X(dts_##G##ChsSclRspCBADST, (qint32 rmid, qint32 posx, qint32 posy, qint32 stcol, qint32 sttype),                  \
      (rmid, posx, posy, stcol, sttype))                                                                               \
    X(dts_##G##ChsSclRspCBADMK, (qint32 rmid, qint32 posx, qint32 posy, const QString& admk),                          \
      (rmid, posx, posy, admk))                                                                                        \
    X(dts_##G##ChsSclRspLDQP, (qint32 rmid, const QString& qpstr), (rmid, qpstr))                                      \
    X(dts_##G##ChsSclRspGONEXT, (qint32 rmid, qint32 stpidx), (rmid, stpidx))                                          \
    X(dts_##G##ChsSclRspGONEXT5, (qint32 rmid, qint32 stpidx), (rmid, stpidx))                                         \
    X(dts_##G##ChsSclRspGOEND, (qint32 rmid, qint32 stpidx), (rmid, stpidx))                                           \
    X(dts_##G##ChsSclRspGOPRES, (qint32 rmid, qint32 stpidx), (rmid, stpidx))                                          \
    X(dts_##G##ChsSclRspGOPRES5, (qint32 rmid, qint32 stpidx), (rmid, stpidx))                                         \
    X(dts_##G##ChsSclRspGOSTART, (qint32 rmid, qint32 stpidx), (rmid, stpidx))
// Sixteen of the 17 values of KQScl::Op have an operation here with the same ending, such as
// dts_CChsSclRspCLBD for CLBD. The remaining one, GOSTEP, stands in the moves list because its
// parameters differ between the games. dotrs_CChsCrtSCLRm is overloaded: a room number with a
// flag, or the whole room as a record. A mark comes as posx, posy and a text, where the review
// family passes a QPoint.
#define KQ_CCHS_LESSON_LIST(X) KQ_CHS_LESSON_LIST(X, C)

// Records and recorded lessons.
#define KQ_CHS_RECORDS_LIST(X, G)                                                                                      \
    X(dts_##G##ChsRspUserQPList, (const QPList& sgflist), (sgflist))                                                   \
    X(dts_##G##ChsRspUserQPInfo, (const QString& sgfinfo), (sgfinfo))                                                  \
    X(dts_##G##ChsSclRspQPLIST, (const QString& usid, qint32 rmid, const QPList& sgflist), (usid, rmid, sgflist))      \
    X(dts_##G##ChsSclRspQPINFO, (qint32 rmid, const QString& qpinfo), (rmid, qpinfo))                                  \
    X(dts_##G##CRspVRGmQPList, (qint32 rmid, const VRGmQPList& sgflist), (rmid, sgflist))                              \
    X(dts_##G##CRspBocQPList, (qint32 rmid, const VRGmQPList& sgflist), (rmid, sgflist))                               \
    X(dts_##G##CRspVRGmQPInfo, (qint32 rmid, const QString& qpinfo, const DgmList& bcsdgmlist),                        \
      (rmid, qpinfo, bcsdgmlist))                                                                                      \
    X(dts_##G##CRspBocQPInfo, (qint32 rmid, const QString& qpinfo, const DgmList& bcsdgmlist),                         \
      (rmid, qpinfo, bcsdgmlist))                                                                                      \
    X(dts_##G##CRspVIDLIST, (qint32 srchkey, const VidList& vidlist), (srchkey, vidlist))                              \
    X(dts_##G##CRspVIDINFO, (const QByteArray& vidinfo), (vidinfo))                                                    \
    X(dts_##G##CRspSGFUNLIST, (qint32 srchkey, const SgfUnList& sgfunlist), (srchkey, sgfunlist))                      \
    X(dts_##G##CRspSGFUNINFO, (const QString& sgfuninfo), (sgfuninfo))
// Lists arrive as typed entries, but a single item arrives undivided: a game record or a
// collection as QString, a recorded lesson as QByteArray, so that its bytes reach the receiver
// without being decoded as text. Mind the leading values. The lesson room's list has usid before
// rmid, the lists of lessons and collections have srchkey in place of a room number, and the
// answers for the user's own records have neither.
#define KQ_CCHS_RECORDS_LIST(X) KQ_CHS_RECORDS_LIST(X, C)

// A virtual game room entered again.
#define KQ_CHS_VIRTUALGAME_FIELDS(X, T)                                                                                \
    X(qint32, rmid)                                                                                                    \
    X(QString, fstname)                                                                                                \
    X(QString, fstfcid)                                                                                                \
    X(QString, fstlevel)                                                                                               \
    X(QString, bkname)                                                                                                 \
    X(QString, bkfcid)                                                                                                 \
    X(QString, bklevel)                                                                                                \
    X(QString, gmname)                                                                                                 \
    X(qint32, lmtm)                                                                                                    \
    X(qint32, lmstptm)                                                                                                 \
    X(qint32, lmsec)                                                                                                   \
    X(qint32, secct)                                                                                                   \
    X(QString, gmotherinfo)                                                                                            \
    X(qint32, gmstmod)                                                                                                 \
    X(bool, qpsvd)                                                                                                     \
    X(QString, gmresult)                                                                                               \
    X(QString, aubocusid)                                                                                              \
    X(qint32, fsttm)                                                                                                   \
    X(qint32, fstsct)                                                                                                  \
    X(qint32, bktm)                                                                                                    \
    X(qint32, bksct)                                                                                                   \
    X(T::MoveList, strec)
// fstlevel and bklevel are QString here and in the broadcast records, but qint32 under the same
// names in the finished-game and review records. Code carried over from one to the other needs a
// conversion, and has to cope with a text that is no number.
#define KQ_CCHS_VIRTUALGAME_FIELDS(X) KQ_CHS_VIRTUALGAME_FIELDS(X, TKQCChsTypes)
// Two sets of numbers must not be confused: lmtm, lmstptm, lmsec and secct stand once for the
// game, while fsttm, fstsct, bktm and bksct stand once for each side. All eight are qint32, so a
// mix-up compiles. The broadcast records spell their settings differently, gmlmtm and gmstptm for
// example, so a template over both kinds of record does not fit.
struct TKQCChsVirtualGameState
{
    KQ_TRS_RECORD(KQ_CCHS_VIRTUALGAME_FIELDS)
};

// Virtual games.
#define KQ_CHS_VIRTUALGAME_LIST(X, G)                                                                                  \
    X(dts_##G##CRspCrtVRGmRm, (qint32 rmid), (rmid))                                                                   \
    X(dts_##G##CRspVRGmCmAgn, (const TKQ##G##ChsVirtualGameState& st), (st))                                           \
    X(dts_##G##CRspUPVRGmInfo, (qint32 rmid, bool isok), (rmid, isok))                                                 \
    X(dts_##G##CRspVRGmStart, (qint32 rmid, bool isok), (rmid, isok))                                                  \
    X(dts_##G##CRspVRGmOver, (qint32 rmid, bool isok), (rmid, isok))                                                   \
    X(dts_##G##CRspVRGmSvQP, (qint32 rmid, bool isok), (rmid, isok))                                                   \
    X(dts_##G##CRspVRGmAuzhBocUsid, (qint32 rmid, const QString& usid), (rmid, usid))
// Four of the answers carry isok, so a refusal comes through the same operation as a success:
// dts_CCRspVRGmStart(7, false) is a call like any other. A receiver has to test isok before it
// changes what it holds for room 7. In these names the letter is followed by CRsp instead of
// ChsRsp, which gives dts_CCRsp for Chinese chess and dts_ICRsp for chess.
#define KQ_CCHS_VIRTUALGAME_LIST(X) KQ_CHS_VIRTUALGAME_LIST(X, C)

// A broadcast game's players (the first side, then black) and clock settings.
#define KQ_CHS_BOCGAME_FIELDS(X)                                                                                       \
    X(QString, fstnick)                                                                                                \
    X(QString, fstfaceid)                                                                                              \
    X(QString, fstlevel)                                                                                               \
    X(QString, bknick)                                                                                                 \
    X(QString, bkfaceid)                                                                                               \
    X(QString, bklevel)                                                                                                \
    X(QString, gmname)                                                                                                 \
    X(qint32, gmlmtm)                                                                                                  \
    X(qint32, gmstptm)                                                                                                 \
    X(qint32, gmlmsec)                                                                                                 \
    X(qint32, gmsecct)                                                                                                 \
    X(QString, gmotherinfo)

// The clocks of a broadcast game and its posted diagrams.
#define KQ_CHS_BOCCLOCKS_FIELDS(X, T)                                                                                  \
    X(qint32, fstlftm)                                                                                                 \
    X(qint32, fstsct)                                                                                                  \
    X(qint32, bklftm)                                                                                                  \
    X(qint32, bksct)                                                                                                   \
    X(T::DgmList, bcsdgmlist)

// A broadcast room.
#define KQ_CHS_BOCROOM_FIELDS(X, T)                                                                                    \
    X(qint32, rlyrmid)                                                                                                 \
    X(qint32, rmid)                                                                                                    \
    KQ_CHS_BOCGAME_FIELDS(X)                                                                                           \
    X(qint32, gmnowstatus)                                                                                             \
    X(T::MoveList, strec)                                                                                              \
    KQ_CHS_BOCCLOCKS_FIELDS(X, T)
// Made of four parts: two room numbers, the 12 game fields, gmnowstatus with strec, and the five
// clock fields, 21 in all. KQ_CHS_BOCGAME_FIELDS takes X alone because nothing in it depends on
// the game; the clock part needs T for its list of diagrams.
#define KQ_CCHS_BOCROOM_FIELDS(X) KQ_CHS_BOCROOM_FIELDS(X, TKQCChsTypes)
// Two numbers of one type stand side by side, rlyrmid and rmid. The operations for a room that is
// already open, such as dts_CCRspBOCGmStart, name it by rmid, so that is the number to keep for
// matching them.
struct TKQCChsBocRoom
{
    KQ_TRS_RECORD(KQ_CCHS_BOCROOM_FIELDS)
};

// A broadcast room as its commentator enters again.
#define KQ_CHS_BOCMANAGER_FIELDS(X, T)                                                                                 \
    X(qint32, rlyrmid)                                                                                                 \
    X(qint32, rmid)                                                                                                    \
    KQ_CHS_BOCGAME_FIELDS(X)                                                                                           \
    X(QString, gmrstinfo)                                                                                              \
    X(qint32, gmnowstatus)                                                                                             \
    X(QStringList, uslist)                                                                                             \
    X(T::MoveList, strec)                                                                                              \
    KQ_CHS_BOCCLOCKS_FIELDS(X, T)
#define KQ_CCHS_BOCMANAGER_FIELDS(X) KQ_CHS_BOCMANAGER_FIELDS(X, TKQCChsTypes)
// Has the 21 fields of the plain broadcast room and two more, gmrstinfo and uslist. A change to
// the plain room's own entries does not reach this list: the two share the game part and the clock
// part, while rlyrmid, rmid, gmnowstatus and strec are written out in each.
struct TKQCChsBocManagerRoom
{
    KQ_TRS_RECORD(KQ_CCHS_BOCMANAGER_FIELDS)
};

// A broadcast room of the audience, with the commentator's board.
#define KQ_CHS_BOCAUDIENCE_FIELDS(X, T)                                                                                \
    X(qint32, rlyrmid)                                                                                                 \
    X(qint32, rmid)                                                                                                    \
    KQ_CHS_BOCGAME_FIELDS(X)                                                                                           \
    KQ_BOC_AUDIENCE_FIELDS(X)                                                                                          \
    X(T::MoveList, bcstlist)                                                                                           \
    X(T::MarkList, mkrecd)                                                                                             \
    X(QStringList, uslist)                                                                                             \
    X(T::MoveList, strec)                                                                                              \
    KQ_CHS_BOCCLOCKS_FIELDS(X, T)
// KQ_BOC_AUDIENCE_FIELDS takes X alone, so what it adds is the same for both games. A name used in
// it cannot be used again in this list, since two members of one name do not compile; check there
// before adding a field here.
#define KQ_CCHS_BOCAUDIENCE_FIELDS(X) KQ_CHS_BOCAUDIENCE_FIELDS(X, TKQCChsTypes)
// Two lists hold moves: strec, which the other broadcast rooms have too, and bcstlist, which
// stands with the marks mkrecd for the commentator's board. Both have the type T::MoveList, so
// passing the wrong one to the board gives no compile error.
struct TKQCChsBocAudienceRoom
{
    KQ_TRS_RECORD(KQ_CCHS_BOCAUDIENCE_FIELDS)
};

// A broadcast game's players and clock settings.
#define KQ_CHS_BOCGAMEINFO_FIELDS(X, T)                                                                                \
    X(qint32, rmid)                                                                                                    \
    KQ_CHS_BOCGAME_FIELDS(X)
// Nothing in the shared list depends on the game; it takes T so that it has the same shape (X, T)
// as the field lists around it and can be wrapped in the same way.
#define KQ_CCHS_BOCGAMEINFO_FIELDS(X) KQ_CHS_BOCGAMEINFO_FIELDS(X, TKQCChsTypes)
// Carries 13 fields: the room number and the game part, without moves, clocks or users. A receiver
// that applies it to an open room should replace the players and settings and leave its moves and
// clocks as they are.
struct TKQCChsBocGameInfo
{
    KQ_TRS_RECORD(KQ_CCHS_BOCGAMEINFO_FIELDS)
};

// Broadcast rooms: the room states, the live game, the commentary board.
#define KQ_CHS_BROADCAST_LIST(X, G)                                                                                    \
    X(dts_##G##CCrtVRBocRoom, (const TKQ##G##ChsBocRoom& st), (st))                                                    \
    X(dts_##G##CRspBocMngCnBoc, (const TKQ##G##ChsBocManagerRoom& st), (st))                                           \
    X(dts_##G##CCrtVRBocLkOnRoom, (const TKQ##G##ChsBocAudienceRoom& st), (st))                                        \
    X(dts_##G##CRspBOCGmInfoChange, (const TKQ##G##ChsBocGameInfo& st), (st))                                          \
    X(dts_##G##CRspBOCGmStart, (qint32 rmid), (rmid))                                                                  \
    X(dts_##G##CRspBOCRegtOne, (qint32 rmid), (rmid))                                                                  \
    X(dts_##G##CRspBocGmOver, (qint32 rmid, const QString& gmrst, const QString& gmotherinfo),                         \
      (rmid, gmrst, gmotherinfo))                                                                                      \
    X(dts_##G##CRspBOCMngScmDgm, (qint32 rmid, const TKQZerinSmcDgm& sminfo), (rmid, sminfo))                          \
    X(dts_##G##CRspBOCMngChgSts, (qint32 rmid, qint32 nowsts, qint32 stidx), (rmid, nowsts, stidx))                    \
    X(dts_##G##CRspBOCMngAddMark, (qint32 rmid, qint32 posx, qint32 posy, const QString& admk),                        \
      (rmid, posx, posy, admk))                                                                                        \
    X(dts_##G##CRspBOCMngClrMark, (qint32 rmid), (rmid))                                                               \
    X(dts_##G##CRspBOCMngBkOne, (qint32 rmid, qint32 stidx), (rmid, stidx))                                            \
    X(dts_##G##CRspBOCMngBk5, (qint32 rmid, qint32 stidx), (rmid, stidx))                                              \
    X(dts_##G##CRspBOCMngBkSt, (qint32 rmid), (rmid))                                                                  \
    X(dts_##G##CRspBOCMngGNOne, (qint32 rmid, qint32 stidx), (rmid, stidx))                                            \
    X(dts_##G##CRspBOCMngGN5, (qint32 rmid, qint32 stidx), (rmid, stidx))                                              \
    X(dts_##G##CRspBOCMngGNLst, (qint32 rmid, qint32 stidx), (rmid, stidx))                                            \
    X(dts_##G##CRspBOCMngJump, (qint32 rmid, qint32 stidx), (rmid, stidx))                                             \
    X(dts_##G##CRspBOCMngMtExtRm, (qint32 rmid), (rmid))                                                               \
    X(dts_##G##CRspBOCMngDelExtRm, (qint32 rmid), (rmid))                                                              \
    X(dts_##G##CRspBOCMngCnBocLkOn, (qint32 rmid, const QString& usid), (rmid, usid))
// As in the review family, the step back to the start (BkSt) has no index, while the other steps
// and the jump bring stidx. Names with Mng belong to the commentator's side: in the moves list
// dts_CCRspBOCGoStep carries the clocks and dts_CCRspBOCMngGoStep does not. Both spellings Boc and
// BOC occur, as in dts_CCRspBocGmOver and dts_CCRspBOCGmStart. Write override on an
// implementation: a wrong capital is then reported at that line, and not just as a class that is
// still abstract.
#define KQ_CCHS_BROADCAST_LIST(X) KQ_CHS_BROADCAST_LIST(X, C)

// A contest play room's state.
#define KQ_CHS_CONTESTROOM_FIELDS(X, T)                                                                                \
    KQ_ZRGM_PLAYERS_FIELDS(X)                                                                                          \
    KQ_ZRGM_SIDES_FIELDS(X)                                                                                            \
    KQ_ZRGM_PROGRESS_FIELDS(X)                                                                                         \
    X(T::MoveList, strec)                                                                                              \
    X(QStringList, uslist)
// The three KQ_ZRGM_ parts take X alone, so players, sides and progress are the same for both
// games. Of the entries here it is the move list that depends on T.
#define KQ_CCHS_CONTESTROOM_FIELDS(X) KQ_CHS_CONTESTROOM_FIELDS(X, TKQCChsTypes)
struct TKQCChsContestRoomState
{
    KQ_TRS_RECORD(KQ_CCHS_CONTESTROOM_FIELDS)
};

// Contest games.
#define KQ_CHS_CONTEST_LIST(X, G)                                                                                      \
    X(dts_GoZRGm_CmStRm, (const TKQ##G##ChsContestRoomState& st), (st))                                                \
    X(dts_##G##CZRGm_RecStdOff, (qint32 rmid, const QString& usid), (rmid, usid))                                      \
    X(dts_##G##CZRGm_RecRspStdOff, (qint32 rmid, const QString& usid, bool isagree), (rmid, usid, isagree))            \
    X(dts_##G##CZRGm_RecGameOver, (qint32 rmid, qint32 winner, const QString& winscr), (rmid, winner, winscr))         \
    X(dts_##G##CZRGm_RecGmUsComBack,                                                                                   \
      (qint32 rmid, const QString& usid, bool us1isdcnet, bool us2isdcnet, qint32 us1lftm, qint32 us2lftm,             \
       qint32 us1dsct, qint32 us2dsct, qint32 actvus),                                                                 \
      (rmid, usid, us1isdcnet, us2isdcnet, us1lftm, us2lftm, us1dsct, us2dsct, actvus))
// dts_GoZRGm_CmStRm has no game letter. Both games declare an operation of this name, told apart
// by the record it takes, so a class that implements both receivers has to define two overloads,
// and names generated for both games from this list would clash. dts_CCZRGm_RecGmUsComBack has
// nine values, one short of a record. Its last five are all qint32, with us1 and us2 taking turns,
// so arguments in the wrong order compile.
#define KQ_CCHS_CONTEST_LIST(X) KQ_CHS_CONTEST_LIST(X, C)

// Disconnection notices of the play and contest rooms.
#define KQ_CHS_DISCONNECT_LIST(X, G)                                                                                   \
    X(dotrs_##G##ChsSNDisConnect, (qint32 roomid, const QString& usid, const QString& usnick), (roomid, usid, usnick)) \
    X(dotrs_##G##ChsRecUsDisconTmFlow, (qint32 roomid, const QString& usid, const QString& usnick),                    \
      (roomid, usid, usnick))                                                                                          \
    X(dotrs_##G##ChsRecGmInvalidByDiscont, (qint32 roomid), (roomid))
// The first two operations have the same parameters, so routing a message to the wrong one gives
// no compile error. Nothing in the values tells a play room from a contest room; a receiver that
// has both must know that from roomid.
#define KQ_CCHS_DISCONNECT_LIST(X) KQ_CHS_DISCONNECT_LIST(X, C)

// The moves.
#define KQ_CCHS_MOVES_LIST(X)                                                                                          \
    X(dotrs_CChsGMGoStoneByOther,                                                                                      \
      (const QString& usid, qint32 roomid, qint32 lefttime, const QPoint& srcpt, const QPoint& dstpt),                 \
      (usid, roomid, lefttime, srcpt, dstpt))                                                                          \
    X(dts_CChsRecMoveStone_FP, (qint32 rmid, const QPoint& srcpt, const QPoint& dstpt), (rmid, srcpt, dstpt))          \
    X(dts_CChsSclRspGOSTEP, (qint32 rmid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty),                         \
      (rmid, srcx, srcy, dstx, dsty))                                                                                  \
    X(dts_CCRspBOCGoStep,                                                                                              \
      (qint32 rmid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32 rdlftm, qint32 rdsct, qint32 bklftm,    \
       qint32 bksct),                                                                                                  \
      (rmid, srcx, srcy, dstx, dsty, rdlftm, rdsct, bklftm, bksct))                                                    \
    X(dts_CCRspBOCMngGoStep, (qint32 rmid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty),                        \
      (rmid, srcx, srcy, dstx, dsty))                                                                                  \
    X(dts_CCZRCntGm_RecStepGo,                                                                                         \
      (qint32 roomid, const QString& usid, qint32 lefttime, const QPoint& srcpt, const QPoint& dstpt),                 \
      (roomid, usid, lefttime, srcpt, dstpt))

// Pastes the letter into the lists' own names: KQ_##G##CHS_PLAY_LIST becomes KQ_CCHS_PLAY_LIST or
// KQ_ICHS_PLAY_LIST. The way through the per-game names is needed for the moves, whose lists are
// written separately for each game. A new family needs both per-game lists and has to be added in
// three places that each name the families on their own: here, in KQ_CHS_GAME_FAMILIES and among
// the bases of the combined receiver.
#define KQ_CHS_RECEIVER_LIST(X, G)                                                                                     \
    KQ_##G##CHS_SETUP_LIST(X) KQ_##G##CHS_PLAY_LIST(X) KQ_##G##CHS_ROOMS_LIST(X) KQ_##G##CHS_REMATCH_LIST(X)           \
        KQ_##G##CHS_REVIEW_LIST(X) KQ_##G##CHS_LESSON_LIST(X) KQ_##G##CHS_RECORDS_LIST(X)                              \
            KQ_##G##CHS_VIRTUALGAME_LIST(X) KQ_##G##CHS_BROADCAST_LIST(X) KQ_##G##CHS_CONTEST_LIST(X)                  \
                KQ_##G##CHS_DISCONNECT_LIST(X) KQ_##G##CHS_MOVES_LIST(X)
// Gives 122 operations under 117 names, as five names are overloaded. Inside a class derived from
// TKQCChsTrsReceiver, an X that writes "void name params override" with a body implements them
// all. The third argument is there for passing the values on: "target->name args" turns into a
// call such as target->dotrs_CChsRecRegRst (roomid, isgree).
#define KQ_CCHS_RECEIVER_LIST(X) KQ_CHS_RECEIVER_LIST(X, C)

// The international-chess bean's operations; the moves carry the promotion code
// (pwchg, bgchg: -1 none, 10 queen, 11 rook, 12 knight, 13 bishop).
#define KQ_ICHS_SETUP_LIST(X) KQ_CHS_SETUP_LIST(X, I)

// The same nine entries with the letter I, dotrs_IChsRecRegApp for example. A change in the shared
// list changes the interfaces of both games, so implementers of both have to follow it.
#define KQ_ICHS_PLAY_LIST(X) KQ_CHS_PLAY_LIST(X, I)

// A watched game in play.
#define KQ_ICHS_WATCHPLAYING_FIELDS(X) KQ_CHS_WATCHPLAYING_FIELDS(X, TKQIChsTypes)
// T is TKQIChsTypes here, so gmrule is a TKQIChsGameRuleInfo and strec a QList of KQIC_MOVPOS. The
// other 12 fields have the same names and types as in the Chinese-chess record, so a template over
// the record type can serve both games as long as it leaves rules and moves to the game.
struct TKQIChsWatchPlaying
{
    KQ_TRS_RECORD(KQ_ICHS_WATCHPLAYING_FIELDS)
};

// A watched game that is over.
#define KQ_ICHS_WATCHOVER_FIELDS(X) KQ_CHS_WATCHOVER_FIELDS(X, TKQIChsTypes)
// The first side is white here and red in TKQCChsWatchOver, but the fields keep the neutral names
// fstnick and fstlevel. The entries of the stored-record lists do not: they use rd and wt in their
// names, so code that copies from a record into such an entry has to be written for each game.
struct TKQIChsWatchOver
{
    KQ_TRS_RECORD(KQ_ICHS_WATCHOVER_FIELDS)
};

// The own game on coming back.
#define KQ_ICHS_OWNCOMEBACK_FIELDS(X) KQ_CHS_OWNCOMEBACK_FIELDS(X, TKQIChsTypes)
// ownisbk works as in the Chinese-chess record: when it is false, ownerid is the white player and
// goes with fstlftm.
struct TKQIChsOwnComeBack
{
    KQ_TRS_RECORD(KQ_ICHS_OWNCOMEBACK_FIELDS)
};

// Names three records by pasting: TKQIChsWatchPlaying, TKQIChsWatchOver and TKQIChsOwnComeBack.
// The list is mere text until it is expanded in the class definitions further down, so those
// records have to stand above that point, not necessarily above this line.
#define KQ_ICHS_ROOMS_LIST(X) KQ_CHS_ROOMS_LIST(X, I)

// No entry of this family uses a type of the game; numbers, flags and user ids are all it carries.
// The two games' interfaces differ in the names alone, and a common handler can take the values of
// both.
#define KQ_ICHS_REMATCH_LIST(X) KQ_CHS_REMATCH_LIST(X, I)

// A review room while the game's moves are shown.
#define KQ_ICHS_REVIEW_FIELDS(X) KQ_CHS_REVIEW_FIELDS(X, TKQIChsTypes)
// The ten finished-game fields come in through two macros, the shared review list and the
// finished-game list inside it. A member that seems to be missing here is to be looked for in
// KQ_CHS_WATCHOVER_FIELDS.
struct TKQIChsReviewState
{
    KQ_TRS_RECORD(KQ_ICHS_REVIEW_FIELDS)
};

// A review room in study mode, with the study moves and marks.
#define KQ_ICHS_REVIEWSTUDY_FIELDS(X) KQ_CHS_REVIEWSTUDY_FIELDS(X, TKQIChsTypes)
// strec and stdyrec are QLists, and so is mkrec. Qt shares the data of a copied list until one
// copy is changed, so a receiver that keeps copies of these members does not duplicate every move
// at that moment.
struct TKQIChsReviewStudyState
{
    KQ_TRS_RECORD(KQ_ICHS_REVIEWSTUDY_FIELDS)
};

// The same 17 operations as for Chinese chess. A move played on the review board is not one of
// them: dts_IChsRecMoveStone_FP stands in the moves list, since it carries pwchg, which the
// Chinese-chess form does not have.
#define KQ_ICHS_REVIEW_LIST(X) KQ_CHS_REVIEW_LIST(X, I)

// The teacher's lesson room again, with its whole state.
#define KQ_ICHS_LESSONROOM_FIELDS(X) KQ_CHS_LESSONROOM_FIELDS(X, TKQIChsTypes)
// addstlist holds KQIC_Stone entries, and the move and mark lists hold chess types; the other
// members match the Chinese-chess room. This record selects the second overload of
// dotrs_IChsCrtSCLRm, while a number and a flag select the first.
struct TKQIChsLessonRoomState
{
    KQ_TRS_RECORD(KQ_ICHS_LESSONROOM_FIELDS)
};

// A pupil's lesson room, the full state.
#define KQ_ICHS_PUPILROOM_FIELDS(X) KQ_CHS_PUPILROOM_FIELDS(X, TKQIChsTypes)
struct TKQIChsPupilRoomState
{
    KQ_TRS_RECORD(KQ_ICHS_PUPILROOM_FIELDS)
};

// The set-up piece comes as plain numbers, stcol and sttype, for both games. The compiler
// therefore cannot stop one game's piece code from being passed to the other game's operation; the
// caller has to keep them apart.
#define KQ_ICHS_LESSON_LIST(X) KQ_CHS_LESSON_LIST(X, I)

// QPList and VRGmQPList stand for other entry types than in Chinese chess, with ichsqp_ members in
// place of cchsqp_. VidList and SgfUnList are the very same types in both games, because
// KQICVid_Info and KQICSGFUN_Info are aliases of the Chinese-chess structs. A list of lessons from
// one game is accepted by the other game's operation, whereas a list of stored records is not.
#define KQ_ICHS_RECORDS_LIST(X) KQ_CHS_RECORDS_LIST(X, I)

// A virtual game room entered again.
#define KQ_ICHS_VIRTUALGAME_FIELDS(X) KQ_CHS_VIRTUALGAME_FIELDS(X, TKQIChsTypes)
// Of the 22 fields strec is the one whose type depends on the game, so the handling of the other
// 21 can be shared.
struct TKQIChsVirtualGameState
{
    KQ_TRS_RECORD(KQ_ICHS_VIRTUALGAME_FIELDS)
};

// dts_ICRspVRGmCmAgn takes the record above. The other six operations start with the room number
// and use no type of the game.
#define KQ_ICHS_VIRTUALGAME_LIST(X) KQ_CHS_VIRTUALGAME_LIST(X, I)

// A broadcast room.
#define KQ_ICHS_BOCROOM_FIELDS(X) KQ_CHS_BOCROOM_FIELDS(X, TKQIChsTypes)
// T is used twice in this record, for strec and for bcsdgmlist, but DgmList is the same QList of
// TKQZerinSmcDgm in both games. That leaves strec as the one member whose type differs from
// TKQCChsBocRoom.
struct TKQIChsBocRoom
{
    KQ_TRS_RECORD(KQ_ICHS_BOCROOM_FIELDS)
};

// A broadcast room as its commentator enters again.
#define KQ_ICHS_BOCMANAGER_FIELDS(X) KQ_CHS_BOCMANAGER_FIELDS(X, TKQIChsTypes)
// Three records describe a broadcast room: TKQIChsBocRoom, this one and TKQIChsBocAudienceRoom.
// They share the game and clock fields through macros and not through a base class, so a helper
// that shows the players or sets the clocks has to be a template over the record type or take the
// values one by one.
struct TKQIChsBocManagerRoom
{
    KQ_TRS_RECORD(KQ_ICHS_BOCMANAGER_FIELDS)
};

// A broadcast room of the audience, with the commentator's board.
#define KQ_ICHS_BOCAUDIENCE_FIELDS(X) KQ_CHS_BOCAUDIENCE_FIELDS(X, TKQIChsTypes)
struct TKQIChsBocAudienceRoom
{
    KQ_TRS_RECORD(KQ_ICHS_BOCAUDIENCE_FIELDS)
};

// A broadcast game's players and clock settings.
#define KQ_ICHS_BOCGAMEINFO_FIELDS(X) KQ_CHS_BOCGAMEINFO_FIELDS(X, TKQIChsTypes)
// Field for field the same as TKQCChsBocGameInfo, yet a type of its own, so a class that
// implements both receivers can still tell the games apart by the record it is given.
struct TKQIChsBocGameInfo
{
    KQ_TRS_RECORD(KQ_ICHS_BOCGAMEINFO_FIELDS)
};

// The diagram operation names TKQZerinSmcDgm directly and not through an alias of the game, as
// both games post the same type. The entries that bring whole rooms do depend on the letter, which
// picks the chess records above.
#define KQ_ICHS_BROADCAST_LIST(X) KQ_CHS_BROADCAST_LIST(X, I)

// A contest play room's state.
#define KQ_ICHS_CONTESTROOM_FIELDS(X) KQ_CHS_CONTESTROOM_FIELDS(X, TKQIChsTypes)
struct TKQIChsContestRoomState
{
    KQ_TRS_RECORD(KQ_ICHS_CONTESTROOM_FIELDS)
};

// A contest move is not part of this family: it arrives through dts_ICZRCntGm_RecStepGo in the
// moves list, with the promotion code as its last value.
#define KQ_ICHS_CONTEST_LIST(X) KQ_CHS_CONTEST_LIST(X, I)

// Like the rematch family, this one uses no type of the game, so one handler can serve both.
#define KQ_ICHS_DISCONNECT_LIST(X) KQ_CHS_DISCONNECT_LIST(X, I)

// A broadcast move with the clocks.
#define KQ_ICHS_BOCMOVE_FIELDS(X)                                                                                      \
    X(qint32, rmid)                                                                                                    \
    X(qint32, srcx)                                                                                                    \
    X(qint32, srcy)                                                                                                    \
    X(qint32, dstx)                                                                                                    \
    X(qint32, dsty)                                                                                                    \
    X(qint32, bgchg)                                                                                                   \
    X(qint32, wtlftm)                                                                                                  \
    X(qint32, wtsct)                                                                                                   \
    X(qint32, bklftm)                                                                                                  \
    X(qint32, bksct)
// bgchg is the tenth value of this move, and it takes the operation over the limit for plain
// parameters. The Chinese-chess form has nine and passes them singly. So the two games differ in
// shape here: dts_CCRspBOCGoStep(rmid, srcx, ...) against dts_ICRspBOCGoStep(st), and changing the
// letter does not turn one call into the other. The list takes no T and serves chess alone, which
// is why the clocks are named wtlftm and wtsct and not by the neutral fst.
struct TKQIChsBocMove
{
    // The list has X as its one parameter and is handed over as it is, without a wrapper. When
    // filling the record for an ordinary move, set bgchg to -1: 0 is not one of the promotion
    // codes, and 10 would mean a queen.
    KQ_TRS_RECORD(KQ_ICHS_BOCMOVE_FIELDS)
};

// The moves.
#define KQ_ICHS_MOVES_LIST(X)                                                                                          \
    X(dotrs_IChsGMGoStoneByOther,                                                                                      \
      (const QString& usid, qint32 roomid, qint32 lefttime, const QPoint& srcpt, const QPoint& dstpt, qint32 pwchg),   \
      (usid, roomid, lefttime, srcpt, dstpt, pwchg))                                                                   \
    X(dts_IChsRecMoveStone_FP, (qint32 rmid, const QPoint& srcpt, const QPoint& dstpt, qint32 pwchg),                  \
      (rmid, srcpt, dstpt, pwchg))                                                                                     \
    X(dts_IChsSclRspGOSTEP, (qint32 rmid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32 bgchg),           \
      (rmid, srcx, srcy, dstx, dsty, bgchg))                                                                           \
    X(dts_ICRspBOCGoStep, (const TKQIChsBocMove& st), (st))                                                            \
    X(dts_ICRspBOCMngGoStep, (qint32 rmid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32 bgchg),          \
      (rmid, srcx, srcy, dstx, dsty, bgchg))                                                                           \
    X(dts_ICZRCntGm_RecStepGo,                                                                                         \
      (qint32 roomid, const QString& usid, qint32 lefttime, const QPoint& srcpt, const QPoint& dstpt, qint32 pwchg),   \
      (roomid, usid, lefttime, srcpt, dstpt, pwchg))

#define KQ_ICHS_RECEIVER_LIST(X) KQ_CHS_RECEIVER_LIST(X, I)

// Every family of one game (G: C Chinese chess, I chess) with its list, and of both.
#define KQ_CHS_GAME_FAMILIES(F, G)                                                                                     \
    F(TKQ##G##ChsSetupReceiver, KQ_##G##CHS_SETUP_LIST)                                                                \
    F(TKQ##G##ChsPlayReceiver, KQ_##G##CHS_PLAY_LIST)                                                                  \
    F(TKQ##G##ChsRoomsReceiver, KQ_##G##CHS_ROOMS_LIST)                                                                \
    F(TKQ##G##ChsRematchReceiver, KQ_##G##CHS_REMATCH_LIST)                                                            \
    F(TKQ##G##ChsReviewReceiver, KQ_##G##CHS_REVIEW_LIST)                                                              \
    F(TKQ##G##ChsLessonReceiver, KQ_##G##CHS_LESSON_LIST)                                                              \
    F(TKQ##G##ChsRecordsReceiver, KQ_##G##CHS_RECORDS_LIST)                                                            \
    F(TKQ##G##ChsVirtualGameReceiver, KQ_##G##CHS_VIRTUALGAME_LIST)                                                    \
    F(TKQ##G##ChsBroadcastReceiver, KQ_##G##CHS_BROADCAST_LIST)                                                        \
    F(TKQ##G##ChsContestReceiver, KQ_##G##CHS_CONTEST_LIST)                                                            \
    F(TKQ##G##ChsDisconnectReceiver, KQ_##G##CHS_DISCONNECT_LIST)                                                      \
    F(TKQ##G##ChsMovesReceiver, KQ_##G##CHS_MOVES_LIST)
// Calls F 24 times, each time with a class name and the name of its list, 12 for each game. F
// expands the list by calling it with an X of its own. The calls follow each other without a
// separator, so F has to bring the semicolon or comma it needs. An F that must know the game is
// better used with KQ_CHS_GAME_FAMILIES and one letter, as the class definitions below do.
#define KQ_CHS_FAMILIES(F) KQ_CHS_GAME_FAMILIES(F, C) KQ_CHS_GAME_FAMILIES(F, I)

// One interface a family: TKQCChsSetupReceiver, TKQIChsSetupReceiver and so on, each
// over its game's types.
#define KQ_CHS_DECLARE(name, params, args) virtual void name params = 0;
// Deriving from the types struct lets an entry write Rule or QPList without a prefix. After the
// substitution the preprocessor reads the body again, finds the list's name followed by a
// parenthesis and expands it, which gives lines such as "virtual void dotrs_CChsRecReGmStart
// (qint32 rmid) = 0;". As the operations are pure, a new entry keeps a hand-written receiver from
// being created until it implements the operation. The public virtual destructor allows deletion
// through a pointer to a single family.
#define KQ_CHS_FAMILY_CLASS(cls, types, list)                                                                          \
    class cls : public types                                                                                           \
    {                                                                                                                  \
    public:                                                                                                            \
        virtual ~cls() = default;                                                                                      \
        list(KQ_CHS_DECLARE)                                                                                           \
    };
// KQ_CHS_GAME_FAMILIES passes its F two arguments, a class and a list, while the class macro wants
// the types between them. This adapter puts them in.
#define KQ_CCHS_FAMILY_CLASS(cls, list) KQ_CHS_FAMILY_CLASS(cls, TKQCChsTypes, list)
// The types have to go with the letter used below: with TKQCChsTypes here, the chess operations
// would take Chinese-chess rules and record lists.
#define KQ_ICHS_FAMILY_CLASS(cls, list) KQ_CHS_FAMILY_CLASS(cls, TKQIChsTypes, list)
// Here the lists turn into code, so the records and types they name must be declared above. It
// takes one call a game, because KQ_CHS_FAMILIES would hand both games to one F and so to one
// types struct. The helper macros are removed afterwards, but the lists stay defined for others to
// use. The combined receiver below inherits the types struct once through each of its 12 families;
// Rule is still not ambiguous there, since a nested type reached through several bases of the same
// class is one type.
KQ_CHS_GAME_FAMILIES(KQ_CCHS_FAMILY_CLASS, C)
KQ_CHS_GAME_FAMILIES(KQ_ICHS_FAMILY_CLASS, I)
#undef KQ_CCHS_FAMILY_CLASS
#undef KQ_ICHS_FAMILY_CLASS
#undef KQ_CHS_FAMILY_CLASS
#undef KQ_CHS_DECLARE

// A bean's receiver with every family it serves: TKQCChsTrsReceiver for the Chinese-chess
// bean (`TKQCChsTrsBean`), TKQIChsTrsReceiver for the chess bean (`TKQIChsTrsBean`).
#define KQ_CHS_TRS_RECEIVER(G)                                                                                         \
    class TKQ##G##ChsTrsReceiver : public TKQ##G##ChsSetupReceiver,                                                    \
                                   public TKQ##G##ChsPlayReceiver,                                                     \
                                   public TKQ##G##ChsRoomsReceiver,                                                    \
                                   public TKQ##G##ChsRematchReceiver,                                                  \
                                   public TKQ##G##ChsReviewReceiver,                                                   \
                                   public TKQ##G##ChsLessonReceiver,                                                   \
                                   public TKQ##G##ChsRecordsReceiver,                                                  \
                                   public TKQ##G##ChsVirtualGameReceiver,                                              \
                                   public TKQ##G##ChsBroadcastReceiver,                                                \
                                   public TKQ##G##ChsContestReceiver,                                                  \
                                   public TKQ##G##ChsDisconnectReceiver,                                               \
                                   public TKQ##G##ChsMovesReceiver                                                     \
    {};
KQ_CHS_TRS_RECEIVER(C)
KQ_CHS_TRS_RECEIVER(I)
#undef KQ_CHS_TRS_RECEIVER
