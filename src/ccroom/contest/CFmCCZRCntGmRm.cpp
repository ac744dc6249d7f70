#include "ccroom/contest/CFmCCZRCntGmRm.h"

#include "beans/CKQTrsSendPort.h"
#include "cchess/CKQCCDefine.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGoResourceMIX.h"
#include "roomkit/host/CKQRoomHost.h"

#include <QTimer>

namespace {
const TKQCntGmKind kChineseChess{TKQGoFrameInterface::ChessChinese,
                                 "Image_RedFace",
                                 "Label_RedName",
                                 "SpTm_Rd_AllTm",
                                 "SpTm_Rd_StpTm",
                                 "Label_RedSecTime",
                                 "Image_BKFace",
                                 "Label_BlackName",
                                 "SpTm_Bk_AllTm",
                                 "SpTm_BK_StpTm",
                                 "Label_BKSecTime",
                                 &TKQGoResourceMIX::StoneIconList_CC,
                                 &TKQGoUserInfo::us_cchs_level,
                                 &TKQGoUserInfo::usScore_CC,
                                 &TKQGoUserInfo::us_cchs_wins,
                                 &TKQGoUserInfo::us_cchs_fails,
                                 &TKQGoUserInfo::getUserCCHSLevelString};
QString n(qint32 v)
{
    return QString::number(v);
}
} // namespace

TFmCCZRCntGmRm::TFmCCZRCntGmRm(qint32 roomid, IKQSendPort* port, IKQCCZRCntRoomServices* services, QWidget* parent)
    : TKQCntGmRoom(kChineseChess, roomid, port, services, parent)
    , m_ccServices(services)
{
    setObjectName(QStringLiteral("FmCCZRCntGmRm"));
    Mng_CntGm = std::make_unique<TKQCCZRCntGmMng>(Pnl_GmBoardBase, host() ? host()->RES_MIX() : nullptr);
    Mng_CntGm->onSelfMove = [this](const QPoint& s, const QPoint& d, qint32 r) { dts_SndGoStone(s, d, r); };
    set_Board(Mng_CntGm.get());
}

TFmCCZRCntGmRm::~TFmCCZRCntGmRm() = default;

QString TFmCCZRCntGmRm::get_FrameTitleInfo() const
{
    return KQCCCntRules::title(lang(), titleInputs());
}

KQTrs TFmCCZRCntGmRm::trs(Trs t) const
{
    switch (t) {
    case Trs::Move:
        return KQTrs::TSAct_ZRCtGmGoStn_CC;
    case Trs::StdOff:
        return KQTrs::TSAct_ZRCtGmAppStdOff_CC;
    case Trs::AnswerStdOff:
        return KQTrs::TSAct_ZRCtGmAgreStdOff_CC;
    case Trs::TimeOut:
        return KQTrs::TSAct_ZRCtGmTmOFlow_CC;
    case Trs::Surrender:
        break;
    }
    return KQTrs::TSAct_ZRCtGmSurnd_CC;
}

QString TFmCCZRCntGmRm::resultText(qint32 winner, const QString& resultCode) const
{
    return KQCCCntRules::resultText(lang(), winner, resultCode);
}

QString TFmCCZRCntGmRm::moveResultLine(qint32 result) const
{
    return KQCCCntRules::moveResultLine(lang(), result);
}

qint32 TFmCCZRCntGmRm::overFlashId(qint32 winner, qint32 selfColour) const
{
    return KQCCCntRules::overFlashId(winner, User1_IsFst, selfColour);
}

std::optional<KQTrs> TFmCCZRCntGmRm::verdictOf(qint32 result) const
{
    switch (result) {
    case KQCC_MV_KINGTAKEN:
    case KQCC_MV_NOMOVE:
        return KQTrs::TSAct_ZRCtGmKillGtm_CC;
    case KQCC_MV_RULELOSS:
        return KQTrs::TSAct_ZRCtGmOvRule_CC;
    case KQCC_MV_RULEDRAW:
        return KQTrs::TSAct_ZRCtGmRuleEq_CC;
    default:
        return std::nullopt;
    }
}

bool TFmCCZRCntGmRm::notice_After(qint32 result) const
{
    return result != KQCC_MV_RULELOSS && result != KQCC_MV_RULEDRAW;
}

QString TFmCCZRCntGmRm::ruleNotice() const
{
    const TKQCCMovPsList& h = Mng_CntGm->the_board.play_history.stone_movs;
    return h.size() < 6 ? QString() : h.last().mv_rule_pmt;
}

QString TFmCCZRCntGmRm::ruleResult() const
{
    const TKQCCMovPsList& h = Mng_CntGm->the_board.play_history.stone_movs;
    return h.size() >= 6 ? h.last().mv_rule_rst : QString();
}

TKQCChsGameRuleInfo TFmCCZRCntGmRm::board_Rule() const
{
    TKQCChsGameRuleInfo rule;
    TKQCChsGameRuleInfo::set_Default_GMRule(&rule);
    rule.time_base = GM_RuleInfo.time_base;
    rule.time_step = GM_RuleInfo.time_step;
    rule.time_sec = GM_RuleInfo.time_sec;
    return rule;
}

void TFmCCZRCntGmRm::set_RecordHead(const QString& result)
{
    const TKQGoUserInfo& red = fstUser();
    const TKQGoUserInfo& black = sctUser();
    Mng_CntGm->set_QPGmUserInfo(ZRCntGm_SInfo, red.user_nickname, levelText(red), black.user_nickname, levelText(black),
                                result, lang().APP_TITLE);
}

void TFmCCZRCntGmRm::dts_RecIniGmPlayRm(qint32 rmid, const QString& cntid, const QString& gmid, const QString& us1id,
                                        const QString& us1nick, qint32 us1lev, qint32 us1score, const QString& us2id,
                                        const QString& us2nick, qint32 us2lev, qint32 us2score, bool us1isfst,
                                        bool us1isdsnet, bool us2isdsnet, qint32 us1lftm, qint32 us2lftm,
                                        qint32 us1dsct, qint32 us2dsct, qint32 us1apstct, qint32 us2apstct,
                                        qint32 /*actvus*/, qint32 gmstus, qint32 gmwiner, const QString& winscr,
                                        bool isaddgm, qint32 stmall, qint32 stmstp, qint32 stmsnd, qint32 stmcut,
                                        const TKQCCMovPsList& strec, const QStringList& uslist)
{
    m_enterMoves = strec;
    enter_PlayRoom(rmid, cntid, gmid, us1id, us1nick, us1lev, us1score, us2id, us2nick, us2lev, us2score, us1isfst,
                   us1isdsnet, us2isdsnet, us1lftm, us2lftm, us1dsct, us2dsct, us1apstct, us2apstct, gmstus, gmwiner,
                   winscr, isaddgm, stmall, stmstp, stmsnd, stmcut, uslist);
    m_enterMoves.clear();
}

void TFmCCZRCntGmRm::board_Enter(bool over)
{
    Mng_CntGm->ini_QPAllInfo(board_Rule(), ownId(), fstUser().user_id, over, GmOverRst_ShowStr, m_enterMoves);
    set_RecordHead(GmOverRst_ShowStr);
}

void TFmCCZRCntGmRm::board_Start(const QString& fstuserid, bool plays)
{
    Mng_CntGm->game_Start(board_Rule(), ownId(), fstuserid, plays);
    set_RecordHead(QString());
}

void TFmCCZRCntGmRm::board_Over(const QString& resultCode, bool feedStudy)
{
    bool ok = false;
    const TKQCCMovPsList unseen = feedStudy ? Mng_CntGm->get_LastStep_All(ok) : TKQCCMovPsList();
    const qint32 seenBefore = Mng_CntGm->St_Index();
    Mng_CntGm->game_Over();
    // Only the moves the watcher had not seen yet.
    const qint32 skip = qMax(0, seenBefore - Mng_CntGm->View.heldBackFrom());
    for (qint32 i = skip; i < unseen.size(); ++i)
        m_ccServices->study_Step(unseen[i].src_pos, unseen[i].dst_pos);
    Mng_CntGm->Manul_Chs.game_result = resultCode;
}

void TFmCCZRCntGmRm::study_StepLast()
{
    bool ok = false;
    const CSCCMovPs mv = Mng_CntGm->get_LastStep(ok);
    if (ok)
        m_ccServices->study_Step(mv.src_pos, mv.dst_pos);
}

void TFmCCZRCntGmRm::save_Record()
{
    m_ccServices->save_Record(Mng_CntGm->Manul_Chs);
}

void TFmCCZRCntGmRm::dts_SndGoStone(const QPoint& src, const QPoint& dst, qint32 result)
{
    send_OwnMove({n(src.x()), n(src.y()), n(dst.x()), n(dst.y())}, result);
}

void TFmCCZRCntGmRm::dts_RecGoStone(const QString& usid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty,
                                    qint32 lefttime)
{
    rec_Move(usid, lefttime, [&] { return Mng_CntGm->game_GoStone(QPoint(srcx, srcy), QPoint(dstx, dsty)); });
}

void TFmCCZRCntGmRm::crt_StudyWindow()
{
    if (std::unique_ptr<TKQCCQiPu> copy = Mng_CntGm->get_NowStdyManulChs())
        m_ccServices->show_StudyDlg(*copy, get_RoomNum(), Now_QPNumID, is_CanDgmMsg, Mng_CntGm->St_Index());
}
