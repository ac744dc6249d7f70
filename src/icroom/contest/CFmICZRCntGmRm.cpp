#include "icroom/contest/CFmICZRCntGmRm.h"

#include "beans/CKQTrsSendPort.h"
#include "chess/CKQICLogicDef.h"
#include "icroom/common/CDialogPawnChange.h"
#include "icroom/contest/CDlgCtGmFullScrIC.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGoResourceMIX.h"
#include "roomkit/host/CKQRoomHost.h"

namespace {
const TKQCntGmKind kChess{TKQGoFrameInterface::ChessInternational,
                          "Image_WTFace",
                          "Label_WTName",
                          "SpTm_Wt_AllTm",
                          "SpTm_Wt_StpTm",
                          "Label_WTSecTime",
                          "Image_BKFace",
                          "Label_BKName",
                          "SpTm_BK_AllTm",
                          "SpTm_BK_StpTm",
                          "Label_BKSecTime",
                          &TKQGoResourceMIX::StoneIconList_IC,
                          &TKQGoUserInfo::us_ichs_level,
                          &TKQGoUserInfo::usScore_IC,
                          &TKQGoUserInfo::us_ichs_wins,
                          &TKQGoUserInfo::us_ichs_fails,
                          &TKQGoUserInfo::getUserICHSLevelString};
QString n(qint32 v)
{
    return QString::number(v);
}
} // namespace

TFmICZRCntGmRm::TFmICZRCntGmRm(qint32 roomid, IKQSendPort* port, IKQICZRCntRoomServices* services, QWidget* parent)
    : TKQCntGmRoom(kChess, roomid, port, services, parent)
    , m_icServices(services)
{
    setObjectName(QStringLiteral("FmICZRCntGmRm"));
    pawnAsk = [this](int colour) {
        // Through the full-screen window, so that the box lies above it.
        if (auto* dlg = qobject_cast<TDlgCtGmFullScrIC*>(m_icServices->fullScreen_Dlg(get_RoomNum())))
            return dlg->get_DlgPawnChange(colour);
        return TDialogPawnChange::ask(this, colour);
    };
    Mng_CntGm = std::make_unique<TKQICZRCntGmMng>(Pnl_GmBoardBase, host() ? host()->RES_MIX() : nullptr);
    Mng_CntGm->choosePawnChange = [this](int colour) { return pawnAsk ? pawnAsk(colour) : KQIC_QUEEN; };
    Mng_CntGm->onSelfMove = [this](const QPoint& s, const QPoint& d, qint32 r, qint32 code) {
        dts_SndGoStone(s, d, r, code);
    };
    set_Board(Mng_CntGm.get());
}

TFmICZRCntGmRm::~TFmICZRCntGmRm() = default;

QString TFmICZRCntGmRm::get_FrameTitleInfo() const
{
    return KQICCntRules::title(lang(), titleInputs());
}

KQTrs TFmICZRCntGmRm::trs(Trs t) const
{
    switch (t) {
    case Trs::Move:
        return KQTrs::TSAct_ZRCtGmGoStn_IC;
    case Trs::StdOff:
        return KQTrs::TSAct_ZRCtGmAppStdOff_IC;
    case Trs::AnswerStdOff:
        return KQTrs::TSAct_ZRCtGmAgreStdOff_IC;
    case Trs::TimeOut:
        return KQTrs::TSAct_ZRCtGmTmOFlow_IC;
    case Trs::Surrender:
        break;
    }
    return KQTrs::TSAct_ZRCtGmSurnd_IC;
}

QString TFmICZRCntGmRm::resultText(qint32 winner, const QString& resultCode) const
{
    return KQICCntRules::resultText(lang(), winner, resultCode);
}

QString TFmICZRCntGmRm::moveResultLine(qint32 result) const
{
    return KQICCntRules::moveResultLine(lang(), result);
}

qint32 TFmICZRCntGmRm::overFlashId(qint32 winner, qint32 selfColour) const
{
    return KQICCntRules::overFlashId(winner, User1_IsFst, selfColour);
}

std::optional<KQTrs> TFmICZRCntGmRm::verdictOf(qint32 result) const
{
    switch (result) {
    case KQIC_MV_KINGTAKEN:
    case KQIC_MV_CHECKMATE:
        return KQTrs::TSAct_ZRCtGmKillGtm_IC;
    case KQIC_MV_STALEMATE:
        return KQTrs::TSAct_ZRCtGmBIHE_IC;
    case KQIC_MV_VIOLATION:
        return KQTrs::TSAct_ZRCtGmOvRule_IC;
    default:
        // A draw the draw rules decided after the move.
        if (rules_DecidedDraw())
            return KQTrs::TSAct_ZRCtGmRuleEq_IC;
        return std::nullopt;
    }
}

bool TFmICZRCntGmRm::rules_DecidedDraw() const
{
    return Mng_CntGm->is_SysRuleJd_Detm();
}

bool TFmICZRCntGmRm::notice_After(qint32 /*result*/) const
{
    return true;
}

QString TFmICZRCntGmRm::ruleNotice() const
{
    return Mng_CntGm->is_SysRuleJd_Note() ? Mng_CntGm->get_SysRuleJd_Str() : QString();
}

QString TFmICZRCntGmRm::ruleResult() const
{
    return Mng_CntGm->get_SysRuleJd_RstStr();
}

TKQIChsGameRuleInfo TFmICZRCntGmRm::board_Rule() const
{
    TKQIChsGameRuleInfo rule;
    TKQIChsGameRuleInfo::set_Default_GMRule(&rule);
    rule.time_base = GM_RuleInfo.time_base;
    rule.time_step = GM_RuleInfo.time_step;
    rule.time_sec = GM_RuleInfo.time_sec;
    return rule;
}

void TFmICZRCntGmRm::set_RecordHead(const QString& result)
{
    const TKQGoUserInfo& white = fstUser();
    const TKQGoUserInfo& black = sctUser();
    Mng_CntGm->set_QPGmUserInfo(ZRCntGm_SInfo, white.user_nickname, levelText(white), black.user_nickname,
                                levelText(black), result, lang().APP_TITLE);
}

void TFmICZRCntGmRm::dts_RecIniGmPlayRm(qint32 rmid, const QString& cntid, const QString& gmid, const QString& us1id,
                                        const QString& us1nick, qint32 us1lev, qint32 us1score, const QString& us2id,
                                        const QString& us2nick, qint32 us2lev, qint32 us2score, bool us1isfst,
                                        bool us1isdsnet, bool us2isdsnet, qint32 us1lftm, qint32 us2lftm,
                                        qint32 us1dsct, qint32 us2dsct, qint32 us1apstct, qint32 us2apstct,
                                        qint32 /*actvus*/, qint32 gmstus, qint32 gmwiner, const QString& winscr,
                                        bool isaddgm, qint32 stmall, qint32 stmstp, qint32 stmsnd, qint32 stmcut,
                                        const QList<KQIC_MOVPOS>& strec, const QStringList& uslist)
{
    m_enterMoves = strec;
    enter_PlayRoom(rmid, cntid, gmid, us1id, us1nick, us1lev, us1score, us2id, us2nick, us2lev, us2score, us1isfst,
                   us1isdsnet, us2isdsnet, us1lftm, us2lftm, us1dsct, us2dsct, us1apstct, us2apstct, gmstus, gmwiner,
                   winscr, isaddgm, stmall, stmstp, stmsnd, stmcut, uslist);
    m_enterMoves.clear();
}

void TFmICZRCntGmRm::board_Enter(bool over)
{
    Mng_CntGm->ini_QPAllInfo(board_Rule(), ownId(), fstUser().user_id, over, GmOverRst_ShowStr, m_enterMoves);
    set_RecordHead(GmOverRst_ShowStr);
}

void TFmICZRCntGmRm::board_Start(const QString& fstuserid, bool plays)
{
    Mng_CntGm->game_Start(board_Rule(), ownId(), fstuserid, plays);
    set_RecordHead(QString());
}

void TFmICZRCntGmRm::board_Over(const QString& resultCode, bool feedStudy)
{
    bool ok = false;
    const QList<KQIC_MOVPOS> unseen = feedStudy ? Mng_CntGm->get_LastStep_All(ok) : QList<KQIC_MOVPOS>();
    const qint32 seenBefore = Mng_CntGm->St_Index();
    Mng_CntGm->game_Over();
    // Only the moves the watcher had not seen yet.
    const qint32 skip = qMax(0, seenBefore - Mng_CntGm->View.heldBackFrom());
    for (qint32 i = skip; i < unseen.size(); ++i)
        m_icServices->study_Step(unseen[i]);
    Mng_CntGm->Manul_Chs.game_result = resultCode;
}

void TFmICZRCntGmRm::study_StepLast()
{
    bool ok = false;
    const KQIC_MOVPOS mv = Mng_CntGm->get_LastStep(ok);
    if (ok)
        m_icServices->study_Step(mv);
}

void TFmICZRCntGmRm::save_Record()
{
    m_icServices->save_Record(Mng_CntGm->Manul_Chs);
}

void TFmICZRCntGmRm::dts_SndGoStone(const QPoint& src, const QPoint& dst, qint32 result, qint32 code)
{
    send_OwnMove({n(src.x()), n(src.y()), n(dst.x()), n(dst.y()), n(code)}, result);
}

void TFmICZRCntGmRm::dts_RecGoStone(const QString& usid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty,
                                    qint32 code, qint32 lefttime)
{
    rec_Move(usid, lefttime, [&] { return Mng_CntGm->game_GoStone(QPoint(srcx, srcy), QPoint(dstx, dsty), code); });
}

void TFmICZRCntGmRm::crt_StudyWindow()
{
    if (std::unique_ptr<TKQICQiPu> copy = Mng_CntGm->get_NowStdyManulChs())
        m_icServices->show_StudyDlg(*copy, get_RoomNum(), Now_QPNumID, is_CanDgmMsg, Mng_CntGm->St_Index());
}
