#pragma once
// The main window's handling of the lesson messages: it opens the teacher's and the
// pupils' rooms with the state the server sends, hands every relayed board operation
// of the teacher to the pupil's room of that number (room type 4 only), the users the
// server reports to the teacher's room, and the voice to the room it is meant for.
// The main window gives it its room tabs and forwards its lesson family to it.
#include "goroom/lesson/CKQFrameSchoolRoom.h"
#include "goroom/lesson/CKQFrameStudyLookOn.h"
#include "protocol/CKQTrsReceivers.h"

class IKQLessonTabs
{
public:
    virtual ~IKQLessonTabs() = default;
    // A new tab with a new room, made the active tab (the caption is the room number
    // followed by USPOS_ROOMHD and USPOS_RMCLASS).
    virtual TFrameSchoolRoom* open_SchoolRoom(qint32 rmid) = 0;
    virtual TFrameStudyLookOn* open_StudyLookOnRoom(qint32 rmid) = 0;
    // The room of that number, or none.
    virtual TKQGoFrameInterface* find_Room(qint32 rmid) const = 0;
};

class TKQLessonRouter : public TKQMainLessonReceiver
{
public:
    TKQLessonRouter(IKQLessonTabs& tabs, IKQLessonHost& host) : m_tabs(tabs), m_host(host) {}

    void dotrs_CrtSchoolRoom(qint32 roomid, bool issound) override;
    void dotrs_CrtSchoolRoom(const TKQGoLessonRoomState& st) override;
    void dotrs_SclLkOnRmGoStone(qint32 rmid, qint32 x, qint32 y, qint32 col) override;
    void dotrs_SclLkOnRmGoMark(qint32 rmid, qint32 x, qint32 y, QChar chr) override;
    void dotrs_SclLkOnRmClrMark(qint32 rmid) override;
    void dotrs_SclLkOnRmGoPres(qint32 rmid) override;
    void dotrs_SclLkOnRmGoPres5(qint32 rmid) override;
    void dotrs_SclLkOnRmGoStart(qint32 rmid) override;
    void dotrs_SclLkOnRmGoNext(qint32 rmid) override;
    void dotrs_SclLkOnRmGoNext5(qint32 rmid) override;
    void dotrs_SclLkOnRmClrSGF(qint32 rmid) override;
    void dotrs_SclLkOnRmBgPlay(qint32 rmid) override;
    void dotrs_SclLkOnRmEndPlay(qint32 rmid) override;
    void dotrs_SclLkOnRmGoJump(qint32 rmid, qint32 stnum) override;
    void dotrs_SclLkOnRmRBdSz(qint32 rmid, qint32 bdsz) override;
    void dotrs_SclLkOnRmLoadSGF(qint32 rmid, const QString& sgfstring) override;
    void dotrs_CmUserToSCLRM(qint32 roomid, const QString& usid, qint32 usport) override;
    void dotrs_CrtStudyLookOnRM(qint32 roomid, bool issound, const QString& sgfstring, const QString& user_room,
                                qint32 usport, const QStringList& uslist, qint32 sdindex) override;
    void dotrs_CrtStudyLookOnRM(qint32 roomid, bool issound, const QString& sgfstring, const QString& user_room,
                                qint32 usport, const QStringList& uslist, qint32 sdindex,
                                const QList<TKQGoStone>& strecd, const QList<Stone_Mark>& mkrecd) override;
    void dotrs_CrtStudyLookOnRM(qint32 roomid, bool issound, qint32 bdsize, const QString& user_room, qint32 usport,
                                const QStringList& uslist, const QList<TKQGoStone>& strecd,
                                const QList<Stone_Mark>& mkrecd) override;
    void dotrs_CrtStudyLookOnRM(const TKQGoPupilStudyRoom& st) override;
    void dotrs_CrtStudyLookOnRM(const TKQGoPupilRoomState& st) override;
    void doNt_Rec_SoundData(qint32 rmid, const QByteArray& sddata) override;

private:
    // The pupil's room of that number, or none (other room types are left alone).
    TFrameStudyLookOn* pupil(qint32 rmid) const;
    TFrameStudyLookOn* open_Pupil(qint32 roomid, bool issound, const QString& user_room, qint32 usport,
                                  const QStringList& uslist);
    static void at_Move(TFrameStudyLookOn& r, qint32 sdindex);

    IKQLessonTabs& m_tabs;
    IKQLessonHost& m_host;
};
