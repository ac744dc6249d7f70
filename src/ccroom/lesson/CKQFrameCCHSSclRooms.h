#pragma once
// The Chinese-chess lesson rooms: the teacher's (TFrameCCHSSCLRm) over the teacher's
// lesson board, and the pupil's (TFrameCCHSSclLkOnRm) over the board that follows it.
#include "ccroom/lesson/CKQCCSclMng.h"
#include "roomkit/lesson/CKQChessLessonPlayer.h"
#include "roomkit/lesson/CKQChessLessonRoom.h"

class TKQGoUserInfo;

class TFrameCCHSSCLRm : public TKQChessLessonRoom
{
    Q_OBJECT
public:
    TFrameCCHSSCLRm(qint32 rmid, IKQChessLessonHost& host, TKQGoResourceMIX* resmix, QWidget* parent = nullptr);
    ~TFrameCCHSSCLRm() override;

    // Entry with the lesson state the server keeps (the teacher's own row first).
    void ini_AllRmInfo(const TKQGoUserInfo& self, bool candgm, bool canhnd, qint32 rmmode, const QString& qpinfo,
                       qint32 nowstpidx, const QStringList& uslist, const QStringList& ushndlst,
                       const TKQCCStoneList& addstlist, const TKQCCMarkList& admklist,
                       const TKQCCMovPsList& stplaymvlist, const TKQCCMovPsList& ststdymvlist,
                       const TKQCCMarkList& stdymklist);
    TKQCCSCLMng& board() const { return *Mng_Scl; }

protected:
    void pick_Piece(qint32 colour, qint32 type) override;

private:
    std::unique_ptr<TKQCCSCLMng> Mng_Scl;
};

class TFrameCCHSSclLkOnRm : public TKQChessLessonRoom
{
    Q_OBJECT
public:
    TFrameCCHSSclLkOnRm(qint32 rmid, IKQChessLessonHost& host, TKQGoResourceMIX* resmix, QWidget* parent = nullptr);
    ~TFrameCCHSSclLkOnRm() override;

    // Entry with the teacher and the lesson state.
    void NtRec_IniRmInfo(const TKQGoUserInfo& self, const QString& ownerid, const QString& micuserid, bool candgm,
                         bool canhnd, qint32 rmmode, const QString& qpinfo, qint32 nowstpidx, const QStringList& uslist,
                         const QStringList& ushndlst, const TKQCCStoneList& addstlist, const TKQCCMarkList& admklist,
                         const TKQCCMovPsList& stplaymvlist, const TKQCCMovPsList& ststdymvlist,
                         const TKQCCMarkList& stdymklist);
    TKQCCSclLkOnMng& board() const { return *Mng_Scl; }

protected:
    void pick_Piece(qint32, qint32) override {}

private:
    std::unique_ptr<TKQCCSclLkOnMng> Mng_Scl;
};

// The recorded-lesson player over the pupil's board.
class TFmCCHSRecdLkOn : public TKQChessLessonPlayer
{
    Q_OBJECT
public:
    TFmCCHSRecdLkOn(IKQChessPlayerHost& host, TKQGoResourceMIX* resmix, QWidget* parent = nullptr);
    ~TFmCCHSRecdLkOn() override;
    TKQCCSclLkOnMng& board() const { return *Mng_Scl; }

private:
    std::unique_ptr<TKQCCSclLkOnMng> Mng_Scl;
};

// The pieces of the Chinese-chess set-up menus.
QList<TKQChessLessonRoom::PieceItem> KQCCSclPieces(const TKQGOLangDic& L);
