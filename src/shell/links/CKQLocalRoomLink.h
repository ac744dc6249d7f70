#pragma once
// The main window's local Go rooms, which live only on the client: the record maker
// (room -101) and the record review room (-102), at most one of each; a second opening
// brings the existing tab to the front. Also what these rooms and the broadcast rooms
// share of the main window: a new room tab made active and the study dialog on a record.
#include "roomkit/host/CKQRoomDelivery.h"
#include "shell/links/CKQDiagramSend.h"

#include <QPointer>
#include <memory>
#include <QString>

class QMenu;
class TFMGOQPPc;
class TFrameSGFMaker;
class TKQGoFrameInterface;
class TDialogGameLookOn;
class TKQGoSGFInfo;
class TKQZerinSmcDgm;
class IKQWindowRoomsHost;
class TKQSession;

class TKQLocalRoomLink
{
public:
    TKQLocalRoomLink(TKQSession& session, IKQWindowRoomsHost& host) : m_host(host), m_diagrams(session, host) {}
    ~TKQLocalRoomLink();

    // The menu items that open the rooms (the tools menu's record maker, the records
    // menu's Go item); the menus may be refilled later.
    void connectMenus(QMenu* tools, QMenu* records);

    // Opens the room, or brings its tab to the front; none when no room may be opened.
    TFrameSGFMaker* dotrs_CrtSGFMakerRoom();
    TFMGOQPPc* dotrs_CrtQPPcRm_GO();

    // A room on a new tab at the end with its delivery, made the active page; the tab's
    // image is that of the room's game unless given.
    void add_ActiveRoomTab(TKQGoFrameInterface* frame, const QString& caption,
                           std::unique_ptr<IKQRoomDelivery> delivery, int image = -1);
    // The study dialog on a record text or a record, opened at move stidx (-1 the end).
    void toShowStudyDlg_Go(const QString& sgf, qint32 rmid, int stidx, bool cansend);
    void toShowStudyDlg_Go(const TKQGoSGFInfo& rec, qint32 rmid, int stidx, bool cansend);
    // The study dialog on a posted diagram.
    void toShowStudyDlg_Go(const TKQZerinSmcDgm& dgm, qint32 rmid, bool cansend);
    // A shared diagram, of room rmid (the hall -1, the group -2): the study dialog of the
    // diagram's own game on it, from which it may be posted on when cansend.
    void toShowSharedDiagram(const TKQZerinSmcDgm& dgm, qint32 rmid, bool cansend = true);
    TDialogGameLookOn* studyDialog() const;
    // What the study dialogs post diagrams through.
    IKQDiagramSender* diagramSender() { return &m_diagrams; }

private:
    // The open frame of that fixed number, its tab made active; none when not open.
    TKQGoFrameInterface* activateOpen(qint32 rmid);
    // The room of that number brought forward, else made by make on a new tab.
    template <class Room, class Make>
    Room* openLocal(qint32 rmid, const QString& caption, Make make);
    // A new study dialog for room rmid, replacing the one shown.
    TDialogGameLookOn* newStudy(qint32 rmid, bool cansend);
    template <class Record>
    void showStudy(const Record& rec, qint32 rmid, int stidx, bool cansend);

    IKQWindowRoomsHost& m_host;
    TKQDiagramSend m_diagrams;
    QPointer<TDialogGameLookOn> m_study;
};
