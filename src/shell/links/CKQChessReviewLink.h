#pragma once
// The main window's part of the chess server record lists and review rooms, for both
// chess games: the review room (at most one per game, opened from the records menu; a
// second opening brings its tab forward), the shared server record list of the lesson
// rooms, the list and record requests of both through the game's bean, and the routing
// of the answers: a room number below 0 goes to the review room, one of 0 or more to
// the shared list when the room it serves is open. The game's traits (G) name its room,
// dialog, study dialog and bean calls.
#include "protocol/CKQChsListRecords.h"
#include "roomkit/host/CKQRoomKind.h"
#include "roomkit/records/CKQServerRecordsDlg.h"

#include <QPointer>
#include <optional>

class QDialog;
class QMenu;
class TDlgCChsSvQPList;
class TDlgIChsSvQPList;
class TFMCCQPPc;
class TFMICQPPc;
class TKQZerinSmcDgm;
class TZRMForm;

// The two games' parts.
struct KQCChsReviewGame
{
    using Room = TFMCCQPPc;
    using Dlg = TDlgCChsSvQPList;
    using QPInfo = KQCChsQPList_Info;
    using VRInfo = KQCCVRGmQPList_Info;
};
struct KQIChsReviewGame
{
    using Room = TFMICQPPc;
    using Dlg = TDlgIChsSvQPList;
    using QPInfo = KQIChsQPList_Info;
    using VRInfo = KQICVRGmQPList_Info;
};

template <class G>
class TKQChessReviewLink : public IKQServerRecordRequests
{
public:
    using Room = typename G::Room;
    using Dlg = typename G::Dlg;
    using QPList = QList<typename G::QPInfo>;
    using VRList = QList<typename G::VRInfo>;

    explicit TKQChessReviewLink(TZRMForm& form) : m_form(form) {}
    ~TKQChessReviewLink() override;

    // Opens the review room, or brings its tab forward; none when no room may be opened.
    Room* dotrs_CrtQPPcRm();
    // The open review room (on a room tab), none otherwise.
    Room* reviewRoom() const;
    // The shared server record list of the lesson rooms, made at the first use.
    Dlg* sharedList();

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

    TZRMForm& m_form;
    QPointer<Dlg> m_shared;
    QPointer<QDialog> m_study;
};

// The menu items of the records menu that open the chess review rooms.
void KQConnectChessReviewMenu(TZRMForm& form, QMenu* records);
