#pragma once
// The room of one chess contest game (room type 20): the contest room of the room kit
// (TKQCntGmRoom: countdown, guess, clocks, draw offers, disconnections, the end, chat,
// users, bets) over the chess contest board. White moves first. A promotion of the local
// player is chosen in the room's full-screen window when it has one.
#include "chess/CKQICQiPu.h"
#include "icroom/contest/CKQICZRCntGmMng.h"
#include "icroom/contest/CKQICZRCntRules.h"
#include "roomkit/contest/CKQCntGmRoom.h"

#include <memory>

class IKQSendPort;

// The room's services with the chess record and study window.
class IKQICZRCntRoomServices : public virtual IKQCntGmRoomServices
{
public:
    // The study window: opened on a record copy at a move; a further move of it.
    virtual void show_StudyDlg(const TKQICQiPu& record, qint32 rmid, qint32 qpnum, bool candgm, qint32 stindex) = 0;
    virtual void study_Step(const KQIC_MOVPOS& move) = 0;
    // A player's record of a finished game.
    virtual void save_Record(const TKQICQiPu& record) = 0;
};

class TFmICZRCntGmRm : public TKQCntGmRoom
{
    Q_OBJECT
public:
    TFmICZRCntGmRm(qint32 roomid, IKQSendPort* port, IKQICZRCntRoomServices* services, QWidget* parent = nullptr);
    ~TFmICZRCntGmRm() override;

    QString get_FrameTitleInfo() const override;

    void dts_RecIniGmPlayRm(qint32 rmid, const QString& cntid, const QString& gmid, const QString& us1id,
                            const QString& us1nick, qint32 us1lev, qint32 us1score, const QString& us2id,
                            const QString& us2nick, qint32 us2lev, qint32 us2score, bool us1isfst, bool us1isdsnet,
                            bool us2isdsnet, qint32 us1lftm, qint32 us2lftm, qint32 us1dsct, qint32 us2dsct,
                            qint32 us1apstct, qint32 us2apstct, qint32 actvus, qint32 gmstus, qint32 gmwiner,
                            const QString& winscr, bool isaddgm, qint32 stmall, qint32 stmstp, qint32 stmsnd,
                            qint32 stmcut, const QList<KQIC_MOVPOS>& strec, const QStringList& uslist);
    // A move (promotion code 10..13, else none) with the mover's remaining main time.
    void dts_RecGoStone(const QString& usid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32 code,
                        qint32 lefttime);
    void dts_SndGoStone(const QPoint& src, const QPoint& dst, qint32 result, qint32 code);
    void crt_StudyWindow() override;

    // The local player's promotion: the full-screen window's box when the room has one,
    // else the promotion dialog over the room. Replaced by tests.
    std::function<int(int colour)> pawnAsk;

    std::unique_ptr<TKQICZRCntGmMng> Mng_CntGm;

protected:
    KQTrs trs(Trs t) const override;
    QString resultText(qint32 winner, const QString& resultCode) const override;
    QString moveResultLine(qint32 result) const override;
    qint32 overFlashId(qint32 winner, qint32 selfColour) const override;
    std::optional<KQTrs> verdictOf(qint32 result) const override;
    bool rules_DecidedDraw() const override;
    bool notice_After(qint32 result) const override;
    QString ruleNotice() const override;
    QString ruleResult() const override;
    void board_Enter(bool over) override;
    void board_Start(const QString& fstuserid, bool plays) override;
    void board_Over(const QString& resultCode, bool feedStudy) override;
    void study_StepLast() override;
    void save_Record() override;

private:
    TKQIChsGameRuleInfo board_Rule() const;
    void set_RecordHead(const QString& result);

    IKQICZRCntRoomServices* m_icServices;
    QList<KQIC_MOVPOS> m_enterMoves;
};
