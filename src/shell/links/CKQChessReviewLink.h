#pragma once
// The main window's part of the chess server record lists, review rooms and user record
// lists, for both chess games. The review link: the review room (at most one per game,
// opened from the records menu; a second opening brings its tab forward), the shared
// server record list of the lesson rooms, the list and record requests of both through
// the game's bean, and the routing of the answers: a room number below 0 goes to the
// review room, one of 0 or more to the shared list when the room it serves is open. The
// record link (below) adds one user's record list. The game's traits (G) name its room,
// dialogs, study dialog and bean calls.
#include "ccroom/records/CFMCCQPPc.h"
#include "icroom/records/CFMICQPPc.h"
#include "protocol/CKQChsListRecords.h"
#include "roomkit/host/CKQRoomKind.h"
#include "roomkit/records/CKQChessRecordLists.h"
#include "roomkit/records/CKQServerRecordsDlg.h"
#include "shell/links/CKQWindowRoomsHost.h"

#include <QPointer>
#include <functional>
#include <optional>

class QDialog;
class QMenu;
class TDlgCChsQPStudy;
class TDlgCChsSvQPList;
class TDlgCChsUsQPList;
class TDlgIChsQPStudy;
class TDlgIChsSvQPList;
class TDlgIChsUsQPList;
class TKQCChsTrsBean;
class TKQChessRecPlayerLink;
class TKQIChsTrsBean;
class TKQSession;
class TKQUserRecordsDlg;
class TKQZerinSmcDgm;

// What the chess record links need of the main window beyond the rooms' common host:
// the games' beans, the recorded-lesson players and the hall's user card.
class IKQChessRecordsHost : public IKQWindowRoomsHost
{
public:
    virtual TKQCChsTrsBean* cchsBean() const = 0;
    virtual TKQIChsTrsBean* ichsBean() const = 0;
    virtual TKQChessRecPlayerLink* chessPlayers() const = 0;
    // The hall's user card dialog, or none.
    virtual QWidget* hallUserCard() const = 0;
};

// The two games' parts.
struct KQCChsReviewGame
{
    using Room = TFMCCQPPc;
    using Dlg = TDlgCChsSvQPList;
    using UserDlg = TDlgCChsUsQPList;
    using Study = TDlgCChsQPStudy;
    using QPInfo = KQCChsQPList_Info;
    using VRInfo = KQCCVRGmQPList_Info;
    using VidList = QList<KQCCVid_Info>;
};
struct KQIChsReviewGame
{
    using Room = TFMICQPPc;
    using Dlg = TDlgIChsSvQPList;
    using UserDlg = TDlgIChsUsQPList;
    using Study = TDlgIChsQPStudy;
    using QPInfo = KQIChsQPList_Info;
    using VRInfo = KQICVRGmQPList_Info;
    using VidList = QList<KQICVid_Info>;
};

template <class G>
class TKQChessReviewLink : public IKQServerRecordRequests
{
public:
    using Room = typename G::Room;
    using Dlg = typename G::Dlg;
    using QPList = QList<typename G::QPInfo>;
    using VRList = QList<typename G::VRInfo>;

    TKQChessReviewLink(TKQSession& session, IKQChessRecordsHost& host) : m_session(session), m_host(host) {}
    ~TKQChessReviewLink() override;

    // Opens the review room, or brings its tab forward; none when no room may be opened.
    Room* dotrs_CrtQPPcRm();
    // The open review room (on a room tab), none otherwise.
    Room* reviewRoom() const;
    // The shared server record list of the lesson rooms, made at the first use.
    Dlg* sharedList();
    // The windows of the review's lists and records made so far (they hide and show with
    // the program).
    QList<QWidget*> windows() const;

    // ---- answers ----
    void rspList(const QString& usid, qint32 rmid, const QPList& sgflist);
    void rspVRList(qint32 rmid, const VRList& sgflist, bool broadcast);
    void rspInfo(qint32 rmid, const QString& qpinfo);
    void rspVRInfo(qint32 rmid, const QString& qpinfo, const QList<TKQZerinSmcDgm>& dgms, bool broadcast);

    // ---- IKQServerRecordRequests ----
    void askRecordList(KQServerRecords::List list, qint32 key, const QString& text, qint32 rmid, qint32 page) override;
    void askRecord(KQServerRecords::RecordAsk ask, qint32 rmid, const QString& id) override;
    QString ownNick() const override;

private:
    // The shared list enabled again; true when the room it serves (of that room kind, any
    // kind without one) is open.
    bool sharedServes(qint32 rmid, std::optional<KQRoomKind> roomtype);
    // A record for lesson room rmid, when it is this game's open teacher room.
    void toLessonRoom(qint32 rmid, const QString& qpinfo);
    void showStudy(const QString& qptext, qint32 rmid, int stidx);
    void showDiagram(const TKQZerinSmcDgm& dgm);

    TKQSession& m_session;
    IKQChessRecordsHost& m_host;
    QPointer<Dlg> m_shared;
    QPointer<QDialog> m_study;
};

// The main window's record replies of a chess game: one user's stored records page by
// page in the user record list, and the record chosen there opened in a record study
// window of its own (the list comes back when that window closes); the review room and
// the server record lists (review()); the recorded-lesson lists go to the players. The
// user record list asks through it. The game's link derives from it and takes the game's
// replies (KQ_CHESS_RECORD_LINK_RECEIVERS, CKQChessRecordLinkOps.h).
template <class G>
class TKQChessRecordLink : public IKQChessUserRecordRequests
{
public:
    using UserDlg = typename G::UserDlg;
    using Records = typename TKQChessReviewLink<G>::QPList;

    TKQChessRecordLink(TKQSession& session, IKQChessRecordsHost& host) : m_host(host), m_review(session, host) {}
    ~TKQChessRecordLink() override;

    // The user record list, made at the first use; the study window of the last record opened.
    UserDlg* userRecords();
    QDialog* recordStudyDialog() const { return m_study; }
    typename G::Study* recordStudy() const { return qobject_cast<typename G::Study*>(recordStudyDialog()); }
    // The record windows made so far, the review's included (they hide and show with the
    // program).
    QList<QWidget*> windows() const;
    // The first page of a user's records (the user card's button).
    void ask_UserRecords(const QString& usid, const QString& usnick) { askUserList(usid, usnick, 0); }
    // The review room and the server record lists.
    TKQChessReviewLink<G>& review() { return m_review; }

    // ---- IKQChessUserRecordRequests: what the user record list asks ----
    void dts_AppUserQPList(const QString& usid, const QString& usnick, qint32 pgidx) override
    {
        askUserList(usid, usnick, pgidx);
    }
    void dts_AppUserQPInfo(const QString& qpid) override { askUserRecord(qpid); }

protected:
    // ---- requests ----
    void askUserList(const QString& usid, const QString& usnick, qint32 pgidx);
    void askUserRecord(const QString& qpid);
    // ---- replies ----
    void userListCame(const Records& sgflist);
    void userRecordCame(const QString& sgfinfo);
    void lessonListCame(qint32 srchkey, const typename G::VidList& vidlist);
    void lessonCame(const QByteArray& vidinfo);
    // The record collections are not built: logged.
    void collectionsCame();
    void collectionCame();

private:
    IKQChessRecordsHost& m_host;
    TKQChessReviewLink<G> m_review;
    QPointer<TKQUserRecordsDlg> m_userRecords;
    QPointer<QDialog> m_study;
};

// The menu items of the records menu that open the chess review rooms (each link may be
// missing).
void KQConnectChessReviewMenu(QMenu* records, std::function<TKQChessReviewLink<KQCChsReviewGame>*()> cchs,
                              std::function<TKQChessReviewLink<KQIChsReviewGame>*()> ichs);
