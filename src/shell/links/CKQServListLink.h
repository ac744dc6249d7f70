#pragma once
// The main window's server lists of recorded lessons and of record collections: one
// dialog of each, made at the first use and sending through the window's dispatcher.
// Closing a dialog replaces it with a fresh hidden one, so that every opening starts
// with empty lists. The list pages reach a dialog only while the room that uses it is
// open (the Go recorded-lesson player for lessons, the teacher's lesson room for
// collections), and the fetched item goes to that room; its arrival enables the
// dialog's search again in any case, and its download shows while the dialog is visible. Also one user's game records
// (USSGF_DLG), page by page, and the record chosen there shown in the study dialog.
#include "goroom/records/CKQGoRecordListUserDlg.h"
#include "protocol/CKQTrsReceivers.h"

#include <QPointer>
#include <functional>

class TDialogServSGFUN;
class TKQGoFrameInterface;
class TDialogServVied;
class QWidget;
class TKQGOLangDic;
class TKQGoFrameInterface;
class TKQLocalRoomLink;
class TKQRoomHost;
class TKQSession;

// What the link needs of the main window beyond the session.
class IKQServListLinkHost
{
public:
    virtual ~IKQServListLinkHost() = default;
    // The rooms' host of the main window, for the list and record windows.
    virtual TKQRoomHost* roomHost() = 0;
    // The parent of the link's windows.
    virtual QWidget* dialogParent() = 0;
    virtual TKQGoFrameInterface* roomFrame(qint32 rmid) const = 0;
    virtual QList<TKQGoFrameInterface*> allRoomFrames() const = 0;
    virtual const TKQGOLangDic& lang() const = 0;
    virtual void showMessage(const QString& text) = 0;
    virtual void showInCenter(QWidget* dlg) = 0;
    virtual TKQLocalRoomLink* localRooms() const = 0;
    // The hall's user card, if any (a user's record list came from it).
    virtual QWidget* hallUserCard() const = 0;
};

class TKQServListLink : public TKQMainRecordsReceiver, public TKQGoUserRecordRequests
{
public:
    // Which dialog, as its closing tells it.
    static constexpr qint32 Collections = 1;
    static constexpr qint32 Lessons = 2;

    TKQServListLink(TKQSession& session, IKQServListLinkHost& host) : m_session(session), m_host(host) {}
    ~TKQServListLink() override;

    // dlg_vdlist and dlg_unlist of the window's registry.
    TDialogServVied* dlg_vdlist();
    TDialogServSGFUN* dlg_unlist();
    // The dialogs made so far (lesson list, collection list, one user's records).
    QList<QWidget*> shownDialogs() const;
    // USSGF_DLG, made at the first use.
    TDialogUserSGF* userRecords();
    // ---- TKQGoUserRecordRequests ----
    void dotrs_ReqUserSGFListSingle(const QString& usid, const QString& usnick, qint32 pgidx) override;
    void dotrs_ReqUserSGFInfoSingle(const QString& sgfid) override;

    // The list dialog which (Collections or Lessons) made anew, as when it closed.
    void reload_List(qint32 which) { closed(which); }
    // Told which list closed, so that its room enables its list button again.
    std::function<void(qint32 which)> onListClosed;

    // The length of a message being received (its operation, its size, bytes so far).
    void show_MsgRecLength(qint32 msghd, qint32 msgsize, qint32 recsize);
    // The recorded lesson asked for was too long to be received (KQRecordingTooLongText).
    void recording_TooLong(qint32 msghd, qint32 msgsize);

    // ---- TKQMainRecordsReceiver ----
    void dotrs_GetRspUserSGFListSingle(const QList<KQGoSGF_Info>& sgflist) override;
    void dotrs_GetRspUserSGFInfoSingle(const QString& sgfinfo) override;
    void dotrs_RspSRVSGFUNLIST(qint32 srchkey, const QList<KQGoSGFUN_Info>& sgfunlist) override;
    void dotrs_RspSRVSGFUNINFO(const QString& sgfuninfo) override;
    void dotrs_RspSRVVIDLIST(qint32 srchkey, const QList<KQGoVid_Info>& vidlist) override;
    void dotrs_RspSRVVIDINFO(const QByteArray& vidinfo) override;

private:
    // The room that uses the list, when it is on a tab.
    TKQGoFrameInterface* lessonPlayer() const;
    TKQGoFrameInterface* teacherRoom() const;
    // The closed dialog goes once its close has finished; a fresh one takes its place.
    void closed(qint32 which);
    template <class D>
    D* make(QPointer<D>& slot);
    // A list page for the dialog of the room that uses it, shown when hidden.
    template <class D, class Entries>
    void deliverPage(bool roomOpen, D* (TKQServListLink::*dialog)(), qint32 srchkey, const Entries& entries);

    TKQSession& m_session;
    IKQServListLinkHost& m_host;
    QPointer<TDialogServVied> m_vid;
    QPointer<TDialogServSGFUN> m_sgfun;
    QPointer<TDialogUserSGF> m_userRecords;
};
