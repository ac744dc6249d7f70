#include "shell/links/CKQChessLessonLink.h"

#include "beans/CKQCChsTrsBean.h"
#include "beans/CKQIChsTrsBean.h"
#include "ccroom/records/CDlgCChsQPStudy.h"
#include "ccroom/lesson/CKQFrameCCHSSclRooms.h"
#include "icroom/records/CDlgIChsQPStudy.h"
#include "icroom/lesson/CKQFrameICHSSclRooms.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/host/CKQNotAvailable.h"
#include "lobby/CFrameHall.h"
#include "shell/links/CKQChessRecPlayerLink.h"
#include "shell/window/CKQZRMForm.h"
#include "shell/links/CKQCChsRecordLink.h"
#include "shell/links/CKQIChsRecordLink.h"
#include "ccroom/records/CDlgCChsSvQPList.h"
#include "icroom/records/CDlgIChsSvQPList.h"

#include <QFileDialog>
#include <QTabWidget>

TKQChessLessonLink::TKQChessLessonLink(TZRMForm& form) : m_form(form), m_column(form) {}

QStringList TKQChessLessonLink::nums(std::initializer_list<qint32> v)
{
    QStringList r;
    for (qint32 n : v)
        r << QString::number(n);
    return r;
}

TKQChessLessonRoom* TKQChessLessonLink::room(qint32 rmid, qint32 chesstype) const
{
    auto* r = dynamic_cast<TKQChessLessonRoom*>(m_form.get_RoomFrame(rmid, nullptr));
    return r && r->get_ChessType() == chesstype ? r : nullptr;
}

namespace {

TKQChessLessonRoom* lessonRoom(const TZRMForm& form, qint32 rmid)
{
    return dynamic_cast<TKQChessLessonRoom*>(form.get_RoomFrame(rmid, nullptr));
}

// What the rooms' host reaches per game: the game's shared record list, its study
// dialog and its record file type.
struct ChineseChessLesson
{
    using QiPu = TKQCCQiPu;
    static auto* records(const TZRMForm& form) { return form.CChsRecords(); }
    static TDlgCChsQPStudy* studyDialog(QWidget* parent) { return KQCCStudyDialog(parent); }
};

struct ChessLesson
{
    using QiPu = TKQICQiPu;
    static auto* records(const TZRMForm& form) { return form.IChsRecords(); }
    static TDlgIChsQPStudy* studyDialog(QWidget* parent) { return KQICStudyDialog(parent); }
};

// Runs step with the game of chesstype (chess, else Chinese chess).
template <class Step>
void forGame(qint32 chesstype, Step&& step)
{
    if (chesstype == TKQGoFrameInterface::ChessInternational)
        step(ChessLesson{});
    else
        step(ChineseChessLesson{});
}

} // namespace

bool TKQChessLessonLink::user_EnteredRoom(qint32 rmid, const QString& usid)
{
    TKQChessLessonRoom* r = lessonRoom(m_form, rmid);
    if (!r)
        return false;
    const TKQGoUserInfo* user = m_form.hall() ? m_form.hall()->get_UserInfo_InAll(usid) : nullptr;
    if (user)
        r->column()->add_user(*user);
    return true;
}

bool TKQChessLessonLink::user_LeftRoom(qint32 rmid, const QString& usid)
{
    TKQChessLessonRoom* r = lessonRoom(m_form, rmid);
    if (!r)
        return false;
    r->column()->del_user(usid);
    if (!r->isTeacher() && r->UsId_Owner == usid)
        r->set_RmOwnerUser(QString());
    return true;
}

bool TKQChessLessonLink::leave_TeacherRooms(bool force)
{
    for (TKQGoFrameInterface* f : m_form.get_AllRoomFrame()) {
        auto* r = dynamic_cast<TKQChessLessonRoom*>(f);
        if (!r || !r->isTeacher())
            continue;
        if (force)
            r->exit_Room_Frc();
        else if (!r->exit_Room_Qry())
            return false;
    }
    return true;
}

void TKQChessLessonLink::relay(qint32 chesstype, qint32 rmid, KQScl::Op op, const QStringList& values)
{
    TKQChessLessonRoom* r = room(rmid, chesstype);
    if (r && !r->isTeacher())
        r->NtRec_Op(op, values);
}

void TKQChessLessonLink::lesson_Step(qint32 chesstype, qint32 rmid, const QStringList& values)
{
    relay(chesstype, rmid, KQScl::Op::GOSTEP, values);
}

template <class Room>
Room* TKQChessLessonLink::open(qint32 rmid)
{
    if (auto* old = dynamic_cast<Room*>(m_form.get_RoomFrame(rmid, nullptr)))
        return old;
    const TKQGOLangDic& l = m_form.LANG_DIC();
    auto* r = new Room(rmid, *this, m_form.RES_MIX());
    // The teacher's room records (a pupil's room takes no recording host).
    r->set_RecordingHost(m_form.ChessPlayers());
    m_form.add_RoomTab(r, QString::number(rmid) + l.USPOS_ROOMHD + l.USPOS_RMCLASS);
    QTabWidget* pages = m_form.PageControl_Main();
    pages->setCurrentIndex(pages->count() - 1);
    m_form.update_FormCaption();
    return r;
}

template <class Room, class... A>
void TKQChessLessonLink::teach(qint32 rmid, const A&... a)
{
    if (const TKQGoUserInfo* self = m_form.USER_INFO())
        open<Room>(rmid)->ini_AllRmInfo(*self, a...);
}

template <class Room, class... A>
void TKQChessLessonLink::learn(qint32 rmid, const A&... a)
{
    if (const TKQGoUserInfo* self = m_form.USER_INFO())
        open<Room>(rmid)->NtRec_IniRmInfo(*self, a...);
}

// ---- the rooms' host ---------------------------------------------------------------------

const TKQGOLangDic& TKQChessLessonLink::sclLang() const
{
    return m_form.LANG_DIC();
}

void TKQChessLessonLink::sclSendOp(qint32 chesstype, KQScl::Op op, qint32 rmid, const QStringList& values)
{
    if (chesstype == TKQGoFrameInterface::ChessInternational) {
        if (TKQIChsTrsBean* b = KQIChsTrsBean())
            b->dts_IChsSclApp(op, rmid, values);
    } else if (TKQCChsTrsBean* b = KQCChsTrsBean()) {
        b->dts_CChsSclApp(op, rmid, values);
    }
}

QString TKQChessLessonLink::sclOpenRecordFile(qint32 chesstype)
{
    const bool ic = chesstype == TKQGoFrameInterface::ChessInternational;
    const QString filter = m_form.LANG_DIC().MSG_SGFFILE + (ic ? "(*.igd *.pgn)" : "(*.ccf)");
    return QFileDialog::getOpenFileName(&m_form, QString(),
                                        ic ? m_form.get_QiPuRtPath_IChs() : m_form.get_QiPuRtPath_CChs(), filter);
}

// The game's shared server record list, for this room; the record chosen there comes back
// through the review link's answers to the room's NtRc_SvSingQP.
void TKQChessLessonLink::sclServerRecords(qint32 chesstype, qint32 rmid)
{
    forGame(chesstype, [&]<class Game>(Game) {
        auto* list = Game::records(m_form)->review().sharedList();
        list->set_RoomID(rmid);
        if (list->isVisible())
            list->raise();
        else
            m_form.showDlg_InCenter(list);
    });
}

void TKQChessLessonLink::sclStudyDialog(qint32 chesstype, qint32 rmid, const QString& record, bool candgm)
{
    forGame(chesstype, [&]<class Game>(Game) {
        auto* dlg = Game::studyDialog(&m_form);
        dlg->ini_QUInfo(record, true);
        dlg->set_RoomNum(rmid);
        dlg->set_CanSdDgm(candgm);
        m_form.showDlg_InCenter(dlg);
    });
}

void TKQChessLessonLink::sclSaveRecord(qint32 chesstype, const QString& record)
{
    forGame(chesstype, [&]<class Game>(Game) {
        typename Game::QiPu qp;
        if (qp.loadFromString(record) >= 0)
            qp.saveToFileByNODate();
    });
}

bool TKQChessLessonLink::sclAsk(const QString& text, qint32 seconds)
{
    return m_form.Show_KQFMsgDlg_UsSure(text, seconds) == 1;
}

void TKQChessLessonLink::sclLeave(qint32 rmid)
{
    m_form.post_CloseRoom(rmid, true);
}

void TKQChessLessonLink::sclCaption()
{
    m_form.update_FormCaption();
}

// ---- Chinese chess -----------------------------------------------------------------------

void TKQChessLessonLink::dotrs_CChsCrtSCLRm(qint32 roomid, bool)
{
    open<TFrameCCHSSCLRm>(roomid);
}

void TKQChessLessonLink::dotrs_CChsCrtSCLRm(const TKQCChsLessonRoomState& st)
{
    const auto& [roomid, issound, candgm, canhnd, rmmode, qpinfo, nowstpidx, uslist, ushndlst, addstlist, admklist,
                 stplaymvlist, ststdymvlist, stdymklist] = st;
    teach<TFrameCCHSSCLRm>(roomid, candgm, canhnd, rmmode, qpinfo, nowstpidx, uslist, ushndlst, addstlist, admklist,
                           stplaymvlist, ststdymvlist, stdymklist);
}

void TKQChessLessonLink::dts_CChsSclRspCMIN(const TKQCChsPupilRoomState& st)
{
    const auto& [rmid, issound, owner_id, owner_nick, owner_level, micuserid, disnettm, candgm, canhnd, rmmode, qpinfo,
                 nowstpidx, uslist, ushndlst, addstlist, admklist, stplaymvlist, ststdymvlist, stdymklist] = st;
    learn<TFrameCCHSSclLkOnRm>(rmid, owner_id, micuserid, candgm, canhnd, rmmode, qpinfo, nowstpidx, uslist, ushndlst,
                               addstlist, admklist, stplaymvlist, ststdymvlist, stdymklist);
}

// ---- chess -------------------------------------------------------------------------------

void TKQChessLessonLink::dotrs_IChsCrtSCLRm(qint32 roomid, bool)
{
    open<TFrameICHSSCLRm>(roomid);
}

void TKQChessLessonLink::dotrs_IChsCrtSCLRm(const TKQIChsLessonRoomState& st)
{
    const auto& [roomid, issound, candgm, canhnd, rmmode, qpinfo, nowstpidx, uslist, ushndlst, addstlist, admklist,
                 stplaymvlist, ststdymvlist, stdymklist] = st;
    teach<TFrameICHSSCLRm>(roomid, candgm, canhnd, rmmode, qpinfo, nowstpidx, uslist, ushndlst, addstlist, admklist,
                           stplaymvlist, ststdymvlist, stdymklist);
}

void TKQChessLessonLink::dts_IChsSclRspCMIN(const TKQIChsPupilRoomState& st)
{
    const auto& [rmid, issound, owner_id, owner_nick, owner_level, micuserid, disnettm, candgm, canhnd, rmmode, qpinfo,
                 nowstpidx, uslist, ushndlst, addstlist, admklist, stplaymvlist, ststdymvlist, stdymklist] = st;
    learn<TFrameICHSSclLkOnRm>(rmid, owner_id, micuserid, candgm, canhnd, rmmode, qpinfo, nowstpidx, uslist, ushndlst,
                               addstlist, admklist, stplaymvlist, ststdymvlist, stdymklist);
}
