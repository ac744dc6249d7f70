/*
 * Carries record lists and single records between the server beans of the two chess games and the
 * windows that show them. A request goes through the Game traits to the bean with a room number.
 * Answers carry one too, and its sign picks the target: below 0 the review room, otherwise the
 * shared list or a lesson room. One user's records take a separate path through a list dialog and
 * a study window. Windows are made on demand and held in QPointers, since study windows can delete
 * themselves on closing. Both links are templates, instantiated here for each game.
 */
#include "shell/links/CKQChessReviewLink.h"
#include "shell/links/CKQRoomDeliveries.h"

#include "beans/CKQCChsTrsBean.h"
#include "beans/CKQIChsTrsBean.h"
#include "ccroom/records/CDlgCChsQPStudy.h"
#include "icroom/records/CDlgIChsQPStudy.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/lesson/CKQChessLessonRoom.h"
#include "roomkit/host/CKQNotAvailable.h"
#include "ccroom/records/CDlgCChsUsQPList.h"
#include "core/CKQGoUserInfo.h"
#include "icroom/records/CDlgIChsUsQPList.h"
#include "session/CKQSession.h"
#include "shell/links/CKQChessRecPlayerLink.h"
#include "shell/links/CKQGoRecordFolder.h"
#include "shell/links/CKQGuarded.h"
#include "shell/links/CKQLocalRoomLink.h"
#include "shell/links/CKQUserRecordsShow.h"

#include <QFileDialog>
#include <QMenu>
#include <QTabWidget>

using namespace KQServerRecords;

namespace {

// The requests of a game's bean: its list pages and its records.
template <class Bean, auto SclList, auto VRList, auto BocList, auto SclInfo, auto VRInfo, auto BocInfo>
struct Requests
{
    // A list that is neither Relayed nor Broadcast is asked for with SclList, so a new List value
    // would go there too unless it gets its own branch.
    static void askList(Bean& b, List list, qint32 key, const QString& text, qint32 rmid, qint32 page)
    {
        (b.*(list == Relayed ? VRList : list == Broadcast ? BocList : SclList))(key, text, rmid, page);
    }
    // The ForReview asks send the same request as their plain counterparts; the room number passed
    // along is what separates the two uses.
    static void askRecord(Bean& b, RecordAsk ask, qint32 rmid, const QString& id)
    {
        switch (ask) {
        case RecordAsk::StoredForReview:
        case RecordAsk::Stored:
            (b.*SclInfo)(rmid, id);
            break;
        case RecordAsk::RelayedForReview:
        case RecordAsk::Relayed:
            (b.*VRInfo)(rmid, id);
            break;
        case RecordAsk::BroadcastForReview:
            (b.*BocInfo)(rmid, id);
            break;
        case RecordAsk::None:
            break;
        }
    }
};

// The study window of a game on a record text at a move (-1 the end) or on a diagram.
template <class Study>
QDialog* studyOn(Study* d, qint32 rmid, const QString& qptext, int stidx)
{
    d->set_RoomNum(rmid);
    // The flag stands for the end of the record, so it is true just for a negative index. With
    // stidx -1 the text is loaded with true and no jump follows; with stidx 12 it is loaded with
    // false and then moved to 12. The jump comes after the loading because it needs a record to
    // move in.
    d->ini_QUInfo(qptext, stidx < 0);
    if (stidx >= 0)
        d->manager()->doqp_QP_goJump(stidx);
    return d;
}
template <class Study>
QDialog* studyOn(Study* d, qint32 rmid, const TKQZerinSmcDgm& dgm)
{
    d->set_RoomNum(rmid);
    d->ini_QUInfo(&dgm);
    return d;
}

// What differs between the games: the bean and its user-record requests, the study
// window, the record folder, the game's number for the players and its texts.
template <class G>
struct Game;

// The six member pointers are taken by position: three list requests, then three record requests,
// each group in the order stored, relayed, broadcast. Within a group they are called with the same
// arguments, so a swapped pair would compile and ask for the wrong records.
template <>
struct Game<KQCChsReviewGame>
    : Requests<TKQCChsTrsBean, &TKQCChsTrsBean::dts_CChsSclAppQPLIST, &TKQCChsTrsBean::dts_CCAppVRGmQPList,
               &TKQCChsTrsBean::dts_CCAppBocQPList, &TKQCChsTrsBean::dts_CChsSclAppQPINFO,
               &TKQCChsTrsBean::dts_CCAppVRGmQPInfo, &TKQCChsTrsBean::dts_CCAppBocQPInfo>
{
    static constexpr qint32 chessType = TKQGoFrameInterface::ChessChinese;
    static constexpr qint32 playersGame = 1;
    static TKQCChsTrsBean& bean(IKQChessRecordsHost& h) { return *h.cchsBean(); }
    static void askUserList(IKQChessRecordsHost& h, const QString& usid, qint32 pgidx)
    {
        bean(h).dts_CChsAppUserQPList(usid, pgidx);
    }
    static void askUserRecord(IKQChessRecordsHost& h, const QString& qpid) { bean(h).dts_CChsAppUserQPInfo(qpid); }
    static TDlgCChsQPStudy* newStudy() { return new TDlgCChsQPStudy(nullptr); }
    static QString folder(IKQChessRecordsHost& h) { return h.recordFolderHost().cchsRecordsFolder(); }
    static QString userStudyName() { return QStringLiteral("user_cchsqpdlg"); }
    static constexpr const char* collections = "the Chinese-chess record collections";
    static constexpr const char* collection = "a Chinese-chess record collection";
};

template <>
struct Game<KQIChsReviewGame>
    : Requests<TKQIChsTrsBean, &TKQIChsTrsBean::dts_IChsSclAppQPLIST, &TKQIChsTrsBean::dts_ICAppVRGmQPList,
               &TKQIChsTrsBean::dts_ICAppBocQPList, &TKQIChsTrsBean::dts_IChsSclAppQPINFO,
               &TKQIChsTrsBean::dts_ICAppVRGmQPInfo, &TKQIChsTrsBean::dts_ICAppBocQPInfo>
{
    static constexpr qint32 chessType = TKQGoFrameInterface::ChessInternational;
    static constexpr qint32 playersGame = 2;
    static TKQIChsTrsBean& bean(IKQChessRecordsHost& h) { return *h.ichsBean(); }
    static void askUserList(IKQChessRecordsHost& h, const QString& usid, qint32 pgidx)
    {
        bean(h).dts_IChsAppUserQPList(usid, pgidx);
    }
    static void askUserRecord(IKQChessRecordsHost& h, const QString& qpid) { bean(h).dts_IChsAppUserQPInfo(qpid); }
    static TDlgIChsQPStudy* newStudy() { return KQICStudyDialog(nullptr); }
    static QString folder(IKQChessRecordsHost& h) { return h.recordFolderHost().ichsRecordsFolder(); }
    static QString userStudyName() { return QStringLiteral("user_ichsqpdlg"); }
    static constexpr const char* collections = "the chess record collections";
    static constexpr const char* collection = "a chess record collection";
};

} // namespace

// The shared list was given this link as its request interface, so it must not outlive it. A
// window that has already deleted itself leaves its QPointer null, and deleting null does nothing.
template <class G>
TKQChessReviewLink<G>::~TKQChessReviewLink()
{
    delete m_study.data();
    delete m_shared.data();
}

template <class G>
typename G::Room* TKQChessReviewLink<G>::reviewRoom() const
{
    int idx = -1;
    TKQGoFrameInterface* f = m_host.roomTab(Room::RoomNumber, &idx);
    // The number alone does not decide: the room type and the chess type have to fit as well. A
    // frame on tab 0 or 1 is not taken for a room tab.
    if (!f || idx < 2 || f->get_RoomType() != Room::RoomType || f->get_ChessType() != Game<G>::chessType)
        return nullptr;
    return dynamic_cast<Room*>(f);
}

template <class G>
typename G::Room* TKQChessReviewLink<G>::dotrs_CrtQPPcRm()
{
    // Asked before looking for an open room, so a refusal also leaves an existing review tab where
    // it is.
    if (!m_host.canOpenNewRoom())
        return nullptr;
    if (Room* open = reviewRoom()) {
        int idx = -1;
        m_host.roomTab(Room::RoomNumber, &idx);
        m_host.pages()->setCurrentIndex(idx);
        return open;
    }
    auto* room = new Room(m_host.roomHost(), this);
    // The callbacks are set before the tab is added, so the room has them from the moment it is
    // shown. They hold this link, which therefore has to outlive the room.
    room->askOpenPath = [this, room](const QString& filter) {
        return QFileDialog::getOpenFileName(room, QString(), Game<G>::folder(m_host), filter);
    };
    room->showStudyDialog = [this](const QString& qptext, qint32 rmid, int stidx) { showStudy(qptext, rmid, stidx); };
    room->showDiagram = [this](const TKQZerinSmcDgm& dgm) { showDiagram(dgm); };
    room->onFullScreen = [this] { m_host.fullScreen(); };
    QObject::connect(room, &TKQChessReviewRoom::titleChanged, room, [this, room] { KQRoomTitleChanged(m_host, room); });
    m_host.localRooms()->add_ActiveRoomTab(room, m_host.lang().QP_QPAPPC, KQRoomDelivery(*room));
    return room;
}

template <class G>
typename G::Dlg* TKQChessReviewLink<G>::sharedList()
{
    if (!m_shared)
        m_shared = new Dlg(m_host.roomHost(), this);
    return m_shared;
}

// Makes the list if there is none yet, so after a call the answer methods can use m_shared without
// a null test.
template <class G>
bool TKQChessReviewLink<G>::sharedServes(qint32 rmid, std::optional<KQRoomKind> roomtype)
{
    Dlg* dlg = sharedList();
    // Enabled before the checks: the answer has come, so the list takes input again even if its
    // room was closed in the meantime.
    dlg->set_OpeCtrlEnable(true);
    const TKQGoFrameInterface* f = m_host.roomFrame(rmid);
    if (!f || f->get_ChessType() != Game<G>::chessType || (roomtype && f->get_RoomType() != *roomtype)) {
        TKQNotAvailable::log("a record list page for a room that is not open");
        return false;
    }
    dlg->set_RoomID(rmid);
    return true;
}

template <class G>
void TKQChessReviewLink<G>::rspList(const QString& usid, qint32 rmid, const QPList& sgflist)
{
    if (rmid < 0) {
        if (Room* room = reviewRoom())
            room->rec_ZRGmQPListInfo(usid, sgflist);
        return;
    }
    // Stored records are for teacher lesson rooms, so a page for another kind of room is refused.
    // rspVRList() passes no kind and accepts any open room of this game.
    if (!sharedServes(rmid, KQRoomKind::TeacherLesson))
        return;
    m_shared->add_SgfListInfo(usid, sgflist);
    // Further pages can arrive while the list is open. It is centred only when hidden, so it does
    // not jump back after the user has moved it.
    if (!m_shared->isVisible())
        m_host.showInCenter(m_shared);
}

template <class G>
void TKQChessReviewLink<G>::rspVRList(qint32 rmid, const VRList& sgflist, bool broadcast)
{
    if (rmid < 0) {
        if (Room* room = reviewRoom()) {
            if (broadcast)
                room->rec_BocQPListInfo(sgflist);
            else
                room->rec_VRGmQPListInfo(sgflist);
        }
        return;
    }
    if (!sharedServes(rmid, std::nullopt))
        return;
    if (broadcast)
        m_shared->add_BocQPListInfo(sgflist);
    else
        m_shared->add_VRGmQPListInfo(sgflist);
    if (!m_shared->isVisible())
        m_host.showInCenter(m_shared);
}

template <class G>
void TKQChessReviewLink<G>::rspInfo(qint32 rmid, const QString& qpinfo)
{
    if (rmid < 0) {
        if (Room* room = reviewRoom())
            room->rec_ZRGmQPInfo(qpinfo);
        return;
    }
    // Tested rather than fetched through sharedList(), so an answer does not create a dialog
    // merely to hide it.
    if (m_shared) {
        m_shared->set_OpeCtrlEnable(true);
        m_shared->hide();
    }
    toLessonRoom(rmid, qpinfo);
}

template <class G>
void TKQChessReviewLink<G>::rspVRInfo(qint32 rmid, const QString& qpinfo, const QList<TKQZerinSmcDgm>& dgms,
                                      bool broadcast)
{
    // Below 0 as every other record answer: the review room's.
    if (rmid < 0) {
        if (Room* room = reviewRoom()) {
            if (broadcast)
                room->rec_BocQPInfo(qpinfo, dgms);
            else
                room->rec_VRGmQPInfo(qpinfo, dgms);
        }
        return;
    }
    // Unlike in rspInfo(), the room is checked before the list is touched: if it is not this
    // game's lesson room, the list stays as it was.
    const TKQGoFrameInterface* f = m_host.roomFrame(rmid);
    if (!f || f->get_RoomType() != KQRoomKind::TeacherLesson || f->get_ChessType() != Game<G>::chessType)
        return;
    if (m_shared) {
        m_shared->set_OpeCtrlEnable(true);
        m_shared->hide();
    }
    // The diagrams are passed to the review room alone; a lesson room gets just the record text.
    toLessonRoom(rmid, qpinfo);
}

template <class G>
void TKQChessReviewLink<G>::toLessonRoom(qint32 rmid, const QString& qpinfo)
{
    // Looked up when the answer comes, since the room may have been closed after the request. A
    // missing frame or one of another class casts to null and ends in the log line.
    auto* room = dynamic_cast<TKQChessLessonRoom*>(m_host.roomFrame(rmid));
    if (room && room->get_RoomType() == KQRoomKind::TeacherLesson && room->get_ChessType() == Game<G>::chessType)
        room->NtRc_SvSingQP(qpinfo);
    else
        TKQNotAvailable::log("a server record for a lesson room that is not open");
}

template <class G>
void TKQChessReviewLink<G>::askRecordList(List list, qint32 key, const QString& text, qint32 rmid, qint32 page)
{
    Game<G>::askList(Game<G>::bean(m_host), list, key, text, rmid, page);
}

template <class G>
void TKQChessReviewLink<G>::askRecord(RecordAsk ask, qint32 rmid, const QString& id)
{
    Game<G>::askRecord(Game<G>::bean(m_host), ask, rmid, id);
}

template <class G>
QString TKQChessReviewLink<G>::ownNick() const
{
    const TKQGoUserInfo* me = m_session.ownUser();
    return me ? me->user_nickname : QString();
}

template <class G>
void TKQChessReviewLink<G>::showStudy(const QString& qptext, qint32 rmid, int stidx)
{
    // One study window at a time: a new record replaces the one shown.
    delete m_study.data();
    m_study = studyOn(Game<G>::newStudy(), rmid, qptext, stidx);
    // Closing destroys the window and so clears m_study; the delete before the next record then
    // has nothing to do.
    m_study->setAttribute(Qt::WA_DeleteOnClose);
    m_host.showInCenter(m_study);
}

template <class G>
void TKQChessReviewLink<G>::showDiagram(const TKQZerinSmcDgm& dgm)
{
    delete m_study.data();
    // Diagrams are opened from the review room, so its fixed number is used.
    m_study = studyOn(Game<G>::newStudy(), Room::RoomNumber, dgm);
    m_study->setAttribute(Qt::WA_DeleteOnClose);
    m_host.showInCenter(m_study);
}

template <class G>
QList<QWidget*> TKQChessReviewLink<G>::windows() const
{
    // An entry is null when its window was not made yet or is already gone, so the caller has to
    // test each one.
    return {m_shared.data(), m_study.data()};
}

// The member definitions are in this source file, so other units can link only against the games
// instantiated here; a third game would need its own line.
template class TKQChessReviewLink<KQCChsReviewGame>;
template class TKQChessReviewLink<KQIChsReviewGame>;

// ---- the user record lists ----

template <class G>
TKQChessRecordLink<G>::~TKQChessRecordLink()
{
    // The user list asks through this link and must not outlive it. m_review is destroyed after
    // this body and deletes its own two windows.
    delete m_study.data();
    delete m_userRecords.data();
}

template <class G>
QList<QWidget*> TKQChessRecordLink<G>::windows() const
{
    // Four entries: the user list and its study window, then the review's two. Any of them may be
    // null.
    return QList<QWidget*>{m_userRecords.data(), m_study.data()} + m_review.windows();
}

template <class G>
typename G::UserDlg* TKQChessRecordLink<G>::userRecords()
{
    if (!m_userRecords) {
        m_userRecords = new UserDlg(m_host.roomHost(), this, m_host.dialogParent());
        KQUserRecordsShow::backToCard([this] { return m_host.hallUserCard(); }, m_userRecords);
    }
    // The member has the base type; the cast holds because a UserDlg is what is assigned to it
    // above.
    return static_cast<UserDlg*>(m_userRecords.data());
}

template <class G>
void TKQChessRecordLink<G>::askUserList(const QString& usid, const QString& usnick, qint32 pgidx)
{
    // The dialog gets the user and the page before the request leaves, so it is set up when the
    // answer comes in.
    KQUserRecordsShow::asking(userRecords(), usid, usnick, pgidx);
    Game<G>::askUserList(m_host, usid, pgidx);
}

template <class G>
void TKQChessRecordLink<G>::askUserRecord(const QString& qpid)
{
    Game<G>::askUserRecord(m_host, qpid);
}

template <class G>
void TKQChessRecordLink<G>::userListCame(const Records& sgflist)
{
    UserDlg* dlg = userRecords();
    // Read before the entries are added, so it describes the dialog as the answer found it.
    const bool first = dlg->paging().page() == 0;
    dlg->add_SgfListInToLv(sgflist);
    KQUserRecordsShow::pageShown(*m_host.roomHost(), dlg, first, sgflist.size());
}

template <class G>
void TKQChessRecordLink<G>::userRecordCame(const QString& sgfinfo)
{
    auto* study = Game<G>::newStudy();
    // recordShown() gets the new window together with m_study, the member that recordStudyDialog()
    // reads. The text is loaded afterwards, with true for the end of the record as in studyOn().
    KQUserRecordsShow::recordShown(*m_host.roomHost(), userRecords(), m_study, study, Game<G>::userStudyName());
    study->ini_QUInfo(sgfinfo, true);
}

template <class G>
void TKQChessRecordLink<G>::lessonListCame(qint32 srchkey, const typename G::VidList& vidlist)
{
    // Without the players the answer is dropped. The game number, 1 or 2, tells them whose list it
    // is, as both games report to the same class.
    if (TKQChessRecPlayerLink* players = m_host.chessPlayers())
        players->rsp_VidList(Game<G>::playersGame, srchkey, vidlist);
}

template <class G>
void TKQChessRecordLink<G>::lessonCame(const QByteArray& vidinfo)
{
    if (TKQChessRecPlayerLink* players = m_host.chessPlayers())
        players->rsp_VidInfo(Game<G>::playersGame, vidinfo);
}

template <class G>
void TKQChessRecordLink<G>::collectionsCame()
{
    TKQNotAvailable::log(Game<G>::collections);
}

template <class G>
void TKQChessRecordLink<G>::collectionCame()
{
    TKQNotAvailable::log(Game<G>::collection);
}

template class TKQChessRecordLink<KQCChsReviewGame>;
template class TKQChessRecordLink<KQIChsReviewGame>;

void KQConnectChessReviewMenu(QMenu* records, std::function<TKQChessReviewLink<KQCChsReviewGame>*()> cchs,
                              std::function<TKQChessReviewLink<KQIChsReviewGame>*()> ichs)
{
    // The menu's triggered signal outlives the refilling of its items.
    QObject::connect(records, &QMenu::triggered, records, [cchs = std::move(cchs), ichs = std::move(ichs)](QAction* a) {
        // The links are fetched at the click, so ones made after the menu was connected are found
        // too.
        TKQChessReviewLink<KQCChsReviewGame>* cc = cchs();
        TKQChessReviewLink<KQIChsReviewGame>* ic = ichs();
        if (!cc || !ic)
            return;
        // Items are told apart by object name, so the names here must equal those given where the
        // menu is filled. Another item matches neither and does nothing here.
        if (a->objectName() == QLatin1String("Menu_QPS_CC"))
            KQGuarded("the Chinese-chess record review room", [cc] { cc->dotrs_CrtQPPcRm(); });
        else if (a->objectName() == QLatin1String("Menu_QPS_IC"))
            KQGuarded("the chess record review room", [ic] { ic->dotrs_CrtQPPcRm(); });
    });
}
