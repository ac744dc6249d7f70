#pragma once
// The chess lesson rooms: the teacher's (TFrameICHSSCLRm) over the teacher's lesson
// board, and the pupil's (TFrameICHSSclLkOnRm) over the board that follows it.
#include "icroom/lesson/CKQICSclMng.h"
#include "roomkit/lesson/CKQChessLessonPlayer.h"
#include "roomkit/lesson/CKQChessLessonRoom.h"

class TKQGoUserInfo;

class TFrameICHSSCLRm : public TKQChessLessonRoom
{
    Q_OBJECT
public:
    TFrameICHSSCLRm(qint32 rmid, IKQChessLessonHost& host, TKQGoResourceMIX* resmix, QWidget* parent = nullptr);
    ~TFrameICHSSCLRm() override;

    // Entry with the lesson state the server keeps (the teacher's own row first).
    void ini_AllRmInfo(const TKQGoUserInfo& self, bool candgm, bool canhnd, qint32 rmmode, const QString& qpinfo,
                       qint32 nowstpidx, const QStringList& uslist, const QStringList& ushndlst,
                       const QList<KQIC_Stone>& addstlist, const QList<KQIC_MARK>& admklist,
                       const QList<KQIC_MOVPOS>& stplaymvlist, const QList<KQIC_MOVPOS>& ststdymvlist,
                       const QList<KQIC_MARK>& stdymklist);
    TKQICSCLMng& board() const { return *Mng_Scl; }

protected:
    void pick_Piece(qint32 colour, qint32 type) override;

private:
    std::unique_ptr<TKQICSCLMng> Mng_Scl;
};

class TFrameICHSSclLkOnRm : public TKQChessLessonRoom
{
    Q_OBJECT
public:
    TFrameICHSSclLkOnRm(qint32 rmid, IKQChessLessonHost& host, TKQGoResourceMIX* resmix, QWidget* parent = nullptr);
    ~TFrameICHSSclLkOnRm() override;

    void NtRec_IniRmInfo(const TKQGoUserInfo& self, const QString& ownerid, const QString& micuserid, bool candgm,
                         bool canhnd, qint32 rmmode, const QString& qpinfo, qint32 nowstpidx, const QStringList& uslist,
                         const QStringList& ushndlst, const QList<KQIC_Stone>& addstlist,
                         const QList<KQIC_MARK>& admklist, const QList<KQIC_MOVPOS>& stplaymvlist,
                         const QList<KQIC_MOVPOS>& ststdymvlist, const QList<KQIC_MARK>& stdymklist);
    TKQICSclLkOnMng& board() const { return *Mng_Scl; }

protected:
    void pick_Piece(qint32, qint32) override {}

private:
    std::unique_ptr<TKQICSclLkOnMng> Mng_Scl;
};

// The recorded-lesson player over the pupil's board.
class TFmICHSRecdLkOn : public TKQChessLessonPlayer
{
    Q_OBJECT
public:
    TFmICHSRecdLkOn(IKQChessPlayerHost& host, TKQGoResourceMIX* resmix, QWidget* parent = nullptr);
    ~TFmICHSRecdLkOn() override;
    TKQICSclLkOnMng& board() const { return *Mng_Scl; }

private:
    std::unique_ptr<TKQICSclLkOnMng> Mng_Scl;
};
