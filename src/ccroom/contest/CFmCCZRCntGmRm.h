#pragma once
// The room of one Chinese-chess contest game (room type 20): the contest room of the room
// kit (TKQCntGmRoom: countdown, guess, clocks, draw offers, disconnections, the end, chat,
// users, bets) over the Chinese-chess contest board. Red moves first.
#include "cchess/CKQCCHistory.h"
#include "cchess/CKQCCQiPu.h"
#include "ccroom/contest/CKQCCZRCntGmMng.h"
#include "ccroom/contest/CKQCCZRCntRules.h"
#include "roomkit/contest/CKQCntGmRoom.h"

#include <memory>

class IKQSendPort;

// The room's services with the Chinese-chess record and study window.
class IKQCCZRCntRoomServices : public virtual IKQCntGmRoomServices
{
public:
    // The study window: opened on a record copy at a move; a further move of it.
    virtual void show_StudyDlg(const TKQCCQiPu& record, qint32 rmid, qint32 qpnum, bool candgm, qint32 stindex) = 0;
    virtual void study_Step(const QPoint& src, const QPoint& dst) = 0;
    // A player's record of a finished game.
    virtual void save_Record(const TKQCCQiPu& record) = 0;
};

class TFmCCZRCntGmRm : public TKQCntGmRoom
{
    Q_OBJECT
public:
    TFmCCZRCntGmRm(qint32 roomid, IKQSendPort* port, IKQCCZRCntRoomServices* services, QWidget* parent = nullptr);
    ~TFmCCZRCntGmRm() override;

    QString get_FrameTitleInfo() const override;

    void dts_RecIniGmPlayRm(qint32 rmid, const QString& cntid, const QString& gmid, const QString& us1id,
                            const QString& us1nick, qint32 us1lev, qint32 us1score, const QString& us2id,
                            const QString& us2nick, qint32 us2lev, qint32 us2score, bool us1isfst, bool us1isdsnet,
                            bool us2isdsnet, qint32 us1lftm, qint32 us2lftm, qint32 us1dsct, qint32 us2dsct,
                            qint32 us1apstct, qint32 us2apstct, qint32 actvus, qint32 gmstus, qint32 gmwiner,
                            const QString& winscr, bool isaddgm, qint32 stmall, qint32 stmstp, qint32 stmsnd,
                            qint32 stmcut, const TKQCCMovPsList& strec, const QStringList& uslist);
    void dts_RecGoStone(const QString& usid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32 lefttime);
    void dts_SndGoStone(const QPoint& src, const QPoint& dst, qint32 result);
    void crt_StudyWindow() override;

    std::unique_ptr<TKQCCZRCntGmMng> Mng_CntGm;

protected:
    KQTrs trs(Trs t) const override;
    QString resultText(qint32 winner, const QString& resultCode) const override;
    QString moveResultLine(qint32 result) const override;
    qint32 overFlashId(qint32 winner, qint32 selfColour) const override;
    std::optional<KQTrs> verdictOf(qint32 result) const override;
    // Chinese-chess draws are the players' agreement or the server's verdict, never the board's.
    bool rules_DecidedDraw() const override { return false; }
    bool notice_After(qint32 result) const override;
    QString ruleNotice() const override;
    QString ruleResult() const override;
    void board_Enter(bool over) override;
    void board_Start(const QString& fstuserid, bool plays) override;
    void board_Over(const QString& resultCode, bool feedStudy) override;
    void study_StepLast() override;
    void save_Record() override;

private:
    TKQCChsGameRuleInfo board_Rule() const;
    void set_RecordHead(const QString& result);

    IKQCCZRCntRoomServices* m_ccServices;
    TKQCCMovPsList m_enterMoves;
};
