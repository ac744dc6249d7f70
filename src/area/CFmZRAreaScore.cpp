// The contest area's score and double-score contests beyond the score buttons' clicks:
// the replies' money and notices, the double-score buttons of the hall, the stage
// results, and the user's money.
#include "area/CFmZRArea.h"
#include "area/CKQZRAreaLayout.h"
#include "area/CKQZRAreaMoney.h"
#include "area/CKQZRScoreButtons.h"
#include "contest/CKQZRCntAreaModel.h"
#include "contest/CKQZRContestOBJ.h"
#include "core/CKQCoreServices.h"
#include "core/CKQGoUserInfo.h"
#include "core/CKQGoUtils.h"
#include "lobby/CKQWebMsgUtil.h"
#include "resources/CKQGOLangDic.h"

#include <QTimer>
#include <QTreeWidget>

namespace {

// The current user's record, writable: the page keeps its holdings and scores.
TKQGoUserInfo* ownUser()
{
    // Null when there is no current user, so callers must test the result. Writing through it
    // changes the shared user record that the other parts of the program read.
    return const_cast<TKQGoUserInfo*>(KQCoreSvc().USER_INFO());
}

// The error code on which the fee check is switched on; for double-score contests it also leads to
// the offer of money.
constexpr qint32 kLackOfMoney = 15016;

} // namespace

qint32* TFmZRArea::dbState(qint32 chstype) const
{
    // The pointer leads into the model, so writing through it changes the own state even though
    // this method is const. The callers treat null as a chess type without a state. In the
    // double-score code 0 is free, 1 registered and waiting, 2 playing.
    return TKQZRScoreButtons::dbStateOf(m_host.area_Model().ZRCnt_SelfPtPMng, chstype);
}

// ---- score contests ----

void TFmZRArea::dRec_ScrCnt_AppPtp(const TKQScrCntEntry& st)
{
    // Holdings are updated before the notices. The call also redraws the contest buttons, which is
    // why the replies carrying money need no separate redraw for that.
    zrmny_RefreshSelf(st.gdmny, st.svmny, st.cpmny);
    const TKQGoUserInfo* self = KQCoreSvc().USER_INFO();
    // Without a user the score counts as 0, and a chess type that cannot be converted is taken as
    // chess, so the number of players needed can still be worked out.
    const qint32 score = self ? self->scoreIn(KQGameOfChessType(st.chstype).value_or(KQGame::Chess)) : 0;
    const qint32 needed = m_host.area_Model().RgsSts.get_PsScrCt_NeedCt(st.chstype, score);
    QString html;
    if (st.issyssdmny)
        html = TKQWebMsgUtil::getPtpScrCntHtmlStr_SDMNY(st.sysusidallct, st.sysusidrmct, st.sysallsdct, st.sysnowsdct,
                                                        st.rgsuscount, needed);
    else
        html = TKQWebMsgUtil::getPtpScrCntHtmlStr(TKQZRScoreButtons::chessName(st.chstype), st.cntmny,
                                                  TKQZRScoreButtons::moneyName(st.mnytype), st.rgsuscount, needed);
    // Once the service's free registrations are used up, the fee is checked here.
    if (st.sysnowsdct >= st.sysallsdct || st.sysusidrmct >= st.sysusidallct)
        PsScr_AppChkMny = true;
    add_WebShowMsg(html);
    m_host.area_HallInfo(html);
}

// Only the lack of money has an effect here; other codes are left without a reaction.
void TFmZRArea::dRec_ScrCnt_AppPtpError(qint32 chstype, qint32 errcode)
{
    Q_UNUSED(chstype);
    if (errcode == kLackOfMoney)
        PsScr_AppChkMny = true;
}

void TFmZRArea::dRec_ScrCnt_Cancel(qint32 chstype, qint32 mnytype, const QString& cntmny, const QString& gdmny,
                                   const QString& svmny, const QString& cpmny)
{
    zrmny_RefreshSelf(gdmny, svmny, cpmny);
    const QString html = TKQWebMsgUtil::getCancelScrCntHtmlStr(TKQZRScoreButtons::chessName(chstype), cntmny,
                                                               TKQZRScoreButtons::moneyName(mnytype));
    add_WebShowMsg(html);
    m_host.area_HallInfo(html);
}

void TFmZRArea::dRec_ScrCnt_StgOver(const TKQScrCntStageOver& st)
{
    TKQZRCntAreaModel& m = m_host.area_Model();
    const TKQZRContestInfo* c = m.ZRCnt_Mng.cntlistmng.get_ContestInfo(st.cntseqid);
    if (!c)
        return;
    // The user's part ends with the last stage or when he does not move up. Someone who moves up
    // from an earlier stage keeps his entry and his playing state.
    if (st.islststg || !st.isupd) {
        m.ZRCnt_SelfPtPMng.del_ScrCntInfo(st.cntseqid);
        // Inside this statement st is the state pointer and hides the reply of the same name. Only
        // state 2 is reset to 0; a state with another value belongs to something else and is kept.
        if (qint32* st = TKQZRScoreButtons::stateOf(m.ZRCnt_SelfPtPMng, c->zrcnt_chstype); st && *st == 2)
            *st = 0;
        // Redrawn after the state has been reset, because the buttons take their look from it.
        reSet_AllPsCntBtn();
    }
    // Holdings are taken over from the reply at the last stage only; at earlier stages they stay
    // as they are.
    if (st.islststg)
        zrmny_RefreshSelf(st.gdmny, st.svmny, st.cpmny);
    const QString text =
        TKQZRScoreButtons::stageOverText(st.islststg, st.isupd, st.uscntseq, st.usowmnytp, st.cntmny, st.rwddmd);
    if (!text.isEmpty())
        m_host.area_ShowMessage(text);
}

// Updates the own state from the new round's games and then adds the contest's table to the page.
// The table is added for everyone, including users who do not take part.
void TFmZRArea::dRec_ScrCnt_NewPsCnt(const QString& cntid, qint32 nowrd, const QList<TKQZRGameInfo>& gmlst_1,
                                     const QList<TKQZRGameInfo>& gmlst_2, const QList<TKQZRGameInfo>& gmlst_3)
{
    // The main window has put the contest with its round into the model; the round
    // is read from there.
    Q_UNUSED(nowrd);
    TKQZRCntAreaModel& m = m_host.area_Model();
    const TKQZRContestInfo* stored = m.ZRCnt_Mng.cntlistmng.get_ContestInfo(cntid);
    const TKQZRContestInfo c = stored ? *stored : TKQZRContestInfo::fromId(cntid);
    const TKQGoUserInfo* self = KQCoreSvc().USER_INFO();
    qint32 code = -1;
    // stageCode searches the three game lists for the user and fills in code. When it returns
    // false the own state and the buttons stay untouched.
    if (self && TKQZRScoreButtons::stageCode(self->user_id, c.zrcnt_CtRound, gmlst_1, gmlst_2, gmlst_3, code)) {
        TKQZRCntSelfInfo& own = m.ZRCnt_SelfPtPMng;
        own.set_ScrCntPlaying(cntid, c.zrcnt_type, c.zrcnt_chstype, code);
        if (qint32* st = TKQZRScoreButtons::stateOf(own, c.zrcnt_chstype)) {
            // A negative code means the user is playing. With a code of 0 or more a playing state
            // ends, while another state, such as a waiting registration, is preserved.
            if (code < 0)
                *st = 2;
            else if (*st == 2)
                *st = 0;
        }
        reSet_AllPsCntBtn();
    }
    add_WebShowMsg(TKQWebMsgUtil::getPsScrCntHtmlStr(c, gmlst_1, gmlst_2, gmlst_3));
    modelChanged();
}

// Keeps the new setting first, then lets ini_SelfCntJnBtns_Scr rebuild the score buttons.
void TFmZRArea::dRec_ScrCnt_Active(bool isactive)
{
    CANRGS_ZRSCRCNT = isactive;
    ini_SelfCntJnBtns_Scr();
}

// ---- the buttons ----

void TFmZRArea::reSet_DBScrCntBtn(qint32 chstype, bool inContest, bool enabled)
{
    if (chstype < 0 || chstype > 2)
        return;
    m_host.area_HallDbScrButton(chstype, inContest, TKQZRScoreButtons::dbCaption(chstype, inContest), enabled);
}

// Sets timer and look of a double-score button after an event. The marks passed in this file are 1
// for a request sent, 2 for a registration confirmed, 3 for a cancellation confirmed, 4 for a
// registration refused and 5 for a cancellation refused. The mark is judged together with the own
// state, so callers must store a new state before calling.
void TFmZRArea::reSet_DBScrCntBtn_WhTmOpe(qint32 chstype, qint32 opemark)
{
    const qint32* state = dbState(chstype);
    const TKQZRScoreButtons::TMark m = TKQZRScoreButtons::mark(opemark, state ? *state : 0);
    if (!state || !m.valid)
        return;
    // Each valid mark ends the previous wait, even one that needs no new timer. Otherwise the old
    // timer could still fire after the reply has arrived.
    Timer_DBCnt[chstype]->stop();
    if (m.startTimer) {
        Timer_DBCnt[chstype]->setInterval(m.interval);
        Timer_DBCnt[chstype]->start();
    }
    reSet_DBScrCntBtn(chstype, m.inContest, m.enabled);
}

bool TFmZRArea::dbTimerActive(qint32 chstype) const
{
    return chstype >= 0 && chstype <= 2 && Timer_DBCnt[chstype]->isActive();
}

// Redraws the score and double-score buttons of the three chess types from the own states. It does
// nothing until the user's scores are loaded, and may be called at any time after that.
void TFmZRArea::reSet_AllPsCntBtn()
{
    const TKQGoUserInfo* self = KQCoreSvc().USER_INFO();
    if (!self || !self->usScore_IsIni)
        return;
    TKQZRCntSelfInfo& own = m_host.area_Model().ZRCnt_SelfPtPMng;
    for (qint32 chs = 0; chs < 3; ++chs) {
        // While its timer runs a button is in a wait set by a click or reply, so its look must not
        // be overwritten. The two kinds are checked separately: a waiting score button does not
        // hold up the double-score button of the same type.
        if (!scoreTimerActive(chs)) {
            const TKQZRScoreButtons::TLook l = TKQZRScoreButtons::refreshed(*TKQZRScoreButtons::stateOf(own, chs));
            reSet_PsCntBtn(chs, l.inContest, l.enabled);
        }
        if (!dbTimerActive(chs)) {
            const TKQZRScoreButtons::TLook l = TKQZRScoreButtons::refreshed(*TKQZRScoreButtons::dbStateOf(own, chs));
            reSet_DBScrCntBtn(chs, l.inContest, l.enabled);
        }
    }
}

// ---- double-score contests ----

void TFmZRArea::do_RgsOrCnlDBScrCnt(qint32 chstype)
{
    qint32* state = dbState(chstype);
    if (!state)
        return;
    switch (TKQZRScoreButtons::dbClick(*state)) {
    case TKQZRScoreButtons::ckRegister:
        // The room limit applies to registering only. A user who can open no further room can
        // still cancel, and a click refused here leaves button and timer unchanged.
        if (!m_host.area_CanOpenNewRoom())
            return;
        m_host.area_SendDbScrCnt(chstype, true);
        reSet_DBScrCntBtn_WhTmOpe(chstype, 1);
        return;
    case TKQZRScoreButtons::ckCancel:
        m_host.area_SendDbScrCnt(chstype, false);
        reSet_DBScrCntBtn_WhTmOpe(chstype, 1);
        return;
    default:
        return;
    }
}

// Withdraws a registration that is still waiting (state 1), in the same way as a click would. In
// state 0 or 2 there is nothing to cancel and no request goes out.
void TFmZRArea::cancelWaitingDbScr(qint32 chstype)
{
    if (const qint32* state = dbState(chstype); state && *state == 1) {
        m_host.area_SendDbScrCnt(chstype, false);
        reSet_DBScrCntBtn_WhTmOpe(chstype, 1);
    }
}

// Only a user who is already playing is held back; a chess type without a state counts as allowed.
bool TFmZRArea::doCan_AppDbScrGm(qint32 chstype) const
{
    const qint32* state = dbState(chstype);
    return !state || *state != 2;
}

// Confirmation of a registration that concerns money. The holdings are taken over, the notice
// depends on whether the service pays, and the own state becomes 1 before mark 2 sets the button.
void TFmZRArea::dRec_DBScrCnt_AppPtp(qint32 chstype, qint32 mnytype, const QString& cntmny, const QString& gdmny,
                                     const QString& svmny, const QString& cpmny, bool issyssdmny, qint32 sysallsdct,
                                     qint32 sysnowsdct)
{
    qint32* state = dbState(chstype);
    if (!state)
        return;
    zrmny_RefreshSelf(gdmny, svmny, cpmny);
    if (issyssdmny)
        m_host.area_HallInfo(TKQWebMsgUtil::getPtpScrCntHtmlStr_SDMNY(0, 0, sysallsdct, sysnowsdct, -1, 2));
    *state = 1;
    if (!issyssdmny)
        m_host.area_HallInfo(TKQWebMsgUtil::getPtpDBScrCntHtmlStr(TKQZRScoreButtons::chessName(chstype),
                                                                  kqCntText("ZRCNT_DBUSSCR"), cntmny,
                                                                  TKQZRScoreButtons::moneyName(mnytype)));
    reSet_DBScrCntBtn_WhTmOpe(chstype, 2);
}

// Confirmation without money data: the holdings remain as they are and the notice names just the
// game and the contest.
void TFmZRArea::dRec_DBScrCnt_AppPtp(qint32 chstype)
{
    qint32* state = dbState(chstype);
    if (!state)
        return;
    m_host.area_HallInfo(
        TKQWebMsgUtil::getCntRgsHtmlStr_Nt(TKQZRScoreButtons::chessName(chstype), kqCntText("ZRCNT_DBUSSCR")));
    *state = 1;
    reSet_DBScrCntBtn_WhTmOpe(chstype, 2);
}

// For lack of money the user gets the offer instead of an error text. In both cases mark 4 ends
// the wait begun by the click; without it the button would not be reset by this reply.
void TFmZRArea::dRec_DBScrCnt_AppPtpError(qint32 chstype, qint32 errcode)
{
    if (errcode == kLackOfMoney) {
        PsScr_AppChkMny = true;
        m_host.area_OfferMoney();
    } else if (const QString text = m_host.area_ErrorText(errcode); !text.isEmpty()) {
        m_host.area_ShowMessage(text);
    }
    reSet_DBScrCntBtn_WhTmOpe(chstype, 4);
}

void TFmZRArea::dRec_DBScrCnt_Cancel(qint32 chstype, qint32 mnytype, const QString& cntmny, const QString& gdmny,
                                     const QString& svmny, const QString& cpmny)
{
    Q_UNUSED(mnytype);
    Q_UNUSED(cntmny);
    qint32* state = dbState(chstype);
    if (!state)
        return;
    // This redraw still sees the old state. The final look comes from mark 3, after the state has
    // been set to 0.
    zrmny_RefreshSelf(gdmny, svmny, cpmny);
    *state = 0;
    reSet_DBScrCntBtn_WhTmOpe(chstype, 3);
}

void TFmZRArea::dRec_DBScrCnt_Cancel(qint32 chstype)
{
    qint32* state = dbState(chstype);
    if (!state)
        return;
    m_host.area_HallInfo(
        TKQWebMsgUtil::getCntCnlRgsHtmlStr_Nt(TKQZRScoreButtons::chessName(chstype), kqCntText("ZRCNT_DBUSSCR")));
    *state = 0;
    reSet_DBScrCntBtn_WhTmOpe(chstype, 3);
}

// The own state is not changed, because the registration still stands after a refused
// cancellation; mark 5 sets the button accordingly.
void TFmZRArea::dRec_DBScrCnt_CancelError(qint32 chstype, qint32 errcode)
{
    if (const QString text = m_host.area_ErrorText(errcode); !text.isEmpty())
        m_host.area_ShowMessage(text);
    reSet_DBScrCntBtn_WhTmOpe(chstype, 5);
}

// Moves the user into the playing state if he is one of the two players. For games of others, and
// for a game with status 5, only the page is refreshed.
void TFmZRArea::dRec_NewDBScrCnt(const TKQZRContestInfo& dbcntif, const TKQZRGameInfo& dbgminfo)
{
    // The main window has put the contest and its game into the model.
    modelChanged();
    const TKQGoUserInfo* self = KQCoreSvc().USER_INFO();
    if (!self || dbgminfo.zrgm_status == 5)
        return;
    if (dbgminfo.zrgm_fstusid != self->user_id && dbgminfo.zrgm_sctusid != self->user_id)
        return;
    // The chess type is taken from the stored game, not from the one passed in. If the game is not
    // in the model, no button is changed.
    const TKQZRGameInfo* g = m_host.area_Model().ZRCnt_Mng.cntlistmng.get_GameInfo(dbgminfo.zrgm_seqid);
    qint32* state = dbState(g ? g->zrgm_chstype : -1);
    // This test is also the only guard before the chess type is used as an index into the timers.
    if (!g || !state)
        return;
    Q_UNUSED(dbcntif);
    // The wait for an opponent is over, so its timer must not change the button any more. The
    // button then shows the contest but cannot be clicked while the game lasts.
    Timer_DBCnt[g->zrgm_chstype]->stop();
    reSet_DBScrCntBtn(g->zrgm_chstype, true, false);
    *state = 2;
}

// Common end of a double-score game. It returns the chess type, or -1 when neither game nor
// contest is known, and in that case it removes nothing.
qint32 TFmZRArea::dbGameOver(const QString& cntseqid, const QString& gmid)
{
    // The game's chess type (the contest's when the game is unknown); the own state of
    // that type ends when the user played the game.
    TKQZRCntAreaModel& m = m_host.area_Model();
    const TKQZRGameInfo* g = m.ZRCnt_Mng.cntlistmng.get_GameInfo(gmid);
    const TKQZRContestInfo* c = m.ZRCnt_Mng.get_ContestInfo(cntseqid);
    // The chess type is copied now, because the game and contest records must not be used once the
    // contest has been deleted below.
    const qint32 chs = g ? g->zrgm_chstype : c ? c->zrcnt_chstype : -1;
    const TKQGoUserInfo* self = KQCoreSvc().USER_INFO();
    // A game between other users ends without touching the own state, so a waiting registration of
    // the current user survives it.
    if (g && self && (g->zrgm_fstusid == self->user_id || g->zrgm_sctusid == self->user_id)) {
        if (qint32* st = TKQZRScoreButtons::dbStateOf(m.ZRCnt_SelfPtPMng, chs)) {
            *st = 0;
            Timer_DBCnt[chs]->stop();
            reSet_DBScrCntBtn(chs, false, true);
        }
    }
    if (!g && !c)
        return -1;
    // Deleting comes last among the model steps, as the checks above still read the game and its
    // players.
    m.ZRCnt_Mng.del_OneContestInfo(cntseqid);
    modelChanged();
    return chs;
}

void TFmZRArea::dRec_SelfDBScrCntOver(const QString& cntseqid, const QString& gmid, qint32 selfiswin, qint32 usowmnytp,
                                      const QString& cntmny, const QString& gdmny, const QString& svmny,
                                      const QString& cpmny)
{
    // The game's room, read before the contest and its game leave the model.
    const TKQZRGameInfo* g = m_host.area_Model().ZRCnt_Mng.cntlistmng.get_GameInfo(gmid);
    const qint32 rmid = g ? g->zrgm_rmid : -1;
    // If the game was already unknown, the method stops here: no holdings are taken over and no
    // result is shown.
    const qint32 chs = dbGameOver(cntseqid, gmid);
    if (chs < 0)
        return;
    zrmny_RefreshSelf(gdmny, svmny, cpmny);
    // A void game: its room learns that nobody won, and its tab closes after the question.
    const bool voided = selfiswin == 5 && rmid > 0;
    if (voided)
        m_host.area_RoomGameVoid(chs, rmid);
    // The result, and the offer to register again.
    const TKQGOLangDic& l = KQCoreSvc().LANG_DIC();
    // dbGameOver has already set the own state of a player back to 0. On consent,
    // do_RgsOrCnlDBScrCnt therefore decides from the free state and checks the room limit again.
    if (m_host.area_Ask(TKQZRScoreButtons::dbResultText(selfiswin, usowmnytp, cntmny), l.CAP_STPUS_YES,
                        l.ZRGMOV_CNPZRS_NO, 0))
        do_RgsOrCnlDBScrCnt(chs);
    if (voided)
        m_host.area_CloseRoom(rmid);
}

// A game over without result data: state, button and model are brought up to date, with no
// question and no change of the holdings.
void TFmZRArea::dRec_SelfDBScrCntOver(const QString& cntseqid, const QString& gmid)
{
    dbGameOver(cntseqid, gmid);
}

void TFmZRArea::dRec_DBScrCnt_Over(const QString& cntid)
{
    Q_UNUSED(cntid);
    modelChanged();
}

void TFmZRArea::dRec_GrpScrCnt_DelCt(const QString& scrcntid)
{
    // The buttons need redrawing only if the user had an entry for this contest; the page is
    // refreshed either way.
    if (m_host.area_Model().ZRCnt_SelfPtPMng.del_ScrCntInfo(scrcntid))
        reSet_AllPsCntBtn();
    modelChanged();
}

// Rebuilds the page after login: first the buttons, then the running score contests, the leagues
// and the custom contests. Only the two score lists are read directly; everything else comes from
// the model.
void TFmZRArea::dRec_ZRCnt_AllNowIfUsLogin(const QList<TKQZRCntData_PSScrCnt>& psscrctlst,
                                           const QList<TKQZRCntData_GRPScrCnt>& grpscrctlst,
                                           const QList<TKQZRCntData_PSJSCnt>&, const QList<TKQZRCntData_GrpJSCnt>&,
                                           const QList<TKQZRGameInfo>&, const QList<TKQZRGameInfo>&,
                                           const QList<TKQZRCntUserJSClrPtInfo>&, const QList<TKQZRContestInfo>&,
                                           const QList<TKQZRGameInfo>&)
{
    // The main window has applied the nine lists to the model.
    reSet_AllPsCntBtn();
    ini_JSBtnsWithRcInfo();
    const TKQZRCntListMng& store = m_host.area_Model().ZRCnt_Mng.cntlistmng;
    // The tables of the score contests running, as their rounds show them.
    for (const TKQZRCntData_PSScrCnt& p : psscrctlst) {
        const TKQZRContestInfo* c = store.get_ContestInfo(p.cntinfo.zrcnt_seqid);
        // The stored contest is preferred because it holds the round; the record from the list
        // stands in if the store does not have it.
        add_WebShowMsg(TKQWebMsgUtil::getPsScrCntHtmlStr(c ? *c : p.cntinfo, p.gmlst_1, p.gmlst_2, p.gmlst_3));
    }
    for (const TKQZRCntData_GRPScrCnt& g : grpscrctlst)
        zrcnt_Rec_GrpScrCntInfo(g.cntinfo.zrcnt_seqid, g.gmlst_1, g.gmlst_2);
    // The summaries of the leagues, then of the custom contests, each appended once.
    QString leagues;
    for (const TKQZRContestInfo* root : store.get_AllJSInfo()) {
        QList<TKQZRContestInfo> subs;
        for (const TKQZRContestInfo* sub : store.get_AllJSSubInfo(root->zrcnt_seqid, true))
            subs << *sub;
        const QString html = TKQWebMsgUtil::getJSCntHtmlStr(*root, subs);
        // The check shares its memory with reLoad_OneJSInfo_ToWeb, so a league whose summary is
        // already on the page in the same form is not added again.
        if (leagueSummaryNew(root->zrcnt_seqid, html))
            leagues += html;
    }
    // The texts are collected and added as one message; with nothing new, no empty message is
    // added.
    if (!leagues.isEmpty())
        add_WebShowMsg(leagues);
    QString customs;
    for (const TKQZRContestInfo* c : store.get_AllCsmCntBSCInfo())
        customs += TKQWebMsgUtil::get_CsmCntHtmlStr(c);
    if (!customs.isEmpty())
        add_WebShowMsg(customs);
    modelChanged();
}

QStringList TFmZRArea::get_AllSelfPlgNtInfo() const
{
    return selfStagedNotices(m_host.area_Model().ZRCnt_Mng.cntlistmng);
}

// Works on the store it is given and touches no state of the page. The contests with registration
// come first, then the others.
QStringList TFmZRArea::selfStagedNotices(const TKQZRCntListMng& store)
{
    QStringList notices;
    for (const TKQZRContestInfo* c : store.get_AllSelfActvCnt_Plg_Rgs())
        notices << TKQWebMsgUtil::get_CsmCntPlgInfo_Rgs(c->zrcnt_seqid, c->zrcnt_name);
    for (const TKQZRContestInfo* c : store.get_AllSelfActvCnt_Plg())
        notices << TKQWebMsgUtil::get_CsmCntPlgInfo(c->zrcnt_seqid, c->zrcnt_name);
    return notices;
}

void TFmZRArea::dRec_PsScrCnt_SelfCtScrChg(qint32 chstype, qint32 nowscr)
{
    // The main window has stored the score.
    add_WebShowMsg(TKQWebMsgUtil::get_UsNowScrChg(chstype, QString::number(nowscr)));
}

void TFmZRArea::dRec_JSPSCnt_PtpSelfChange(const QString& rootid, const QString& cntid, qint32 gmscr, qint32 jsscr)
{
    Q_UNUSED(cntid);
    // The own record of the league: its score, and a win (1), loss (2) or draw (3) counted.
    if (TKQZRCntUserJSClrPtInfo* p = m_host.area_Model().ZRCnt_SelfPtPMng.get_JsCntInfo(rootid)) {
        // The score is replaced by the reported one, while the counters are raised by one, overall
        // and for the stage. With gmscr 1, wins of 4 overall and 2 in the stage become 5 and 3.
        // Another value of gmscr changes the score alone.
        p->cuser_ctscr = jsscr;
        if (gmscr == 1) {
            ++p->cuser_winct_all;
            ++p->cuser_winct_stg;
        } else if (gmscr == 2) {
            ++p->cuser_filct_all;
            ++p->cuser_filct_stg;
        } else if (gmscr == 3) {
            ++p->cuser_stfct_all;
            ++p->cuser_stfct_stg;
        }
    }
    // Also runs when the user has no record in this league; the page is then simply shown again.
    modelChanged();
}

// ---- money ----

void TFmZRArea::zrmny_RefreshSelf(const QString& goldmy, const QString& silvermy, const QString& coppermy)
{
    // The dialogs show the holding as kept: a negative or unreadable amount changes nothing.
    if (TKQGoUserInfo* self = ownUser()) {
        TKQZRAreaMoney::applyHoldings(*self, goldmy, silvermy, coppermy);
        // The figure is read back from the record after applyHoldings, so an amount that was not
        // accepted does not appear on the screen.
        m_host.area_MoneyShown(TKQGoUtils::to_splitMoneyStr(self->omny_copp));
    }
    reSet_AllPsCntBtn();
}

// The holdings are updated before the memo line is written, so the line appears next to the new
// amounts.
void TFmZRArea::zrmny_trsOk(const QString& goldmy, const QString& silvermy, const QString& coppermy)
{
    zrmny_RefreshSelf(goldmy, silvermy, coppermy);
    m_host.area_MoneyMemo(TKQZRAreaMoney::exchangedLine(TKQGoUtils::get_NowDatetimeString()));
}

void TFmZRArea::zrmny_RspSdMoneyOk(const QString& usid, qint32 whatmy, const QString& howmuch, const QString& goldmy,
                                   const QString& silvermy, const QString& coppermy, const QString& cmsnct)
{
    const QString text = TKQZRAreaMoney::sentText(TKQGoUtils::get_NowDatetimeString(), usid, whatmy, howmuch, cmsnct);
    zrmny_RefreshSelf(goldmy, silvermy, coppermy);
    m_host.area_MoneyMemo(text);
    // The box gives a short confirmation, while the details of the transfer go into the memo.
    m_host.area_ShowMessage(kqCntText("MNY_MNYSENDOK"));
}

void TFmZRArea::zrmny_RecUsSdMoney(const QString& fmusid, qint32 whatmy, const QString& howmuch, const QString& goldmy,
                                   const QString& silvermy, const QString& coppermy, const QString& cmsnct)
{
    // The text is built once and used for both memo and message box, so the two carry the same
    // time.
    const QString text =
        TKQZRAreaMoney::receivedText(TKQGoUtils::get_NowDatetimeString(), fmusid, whatmy, howmuch, cmsnct);
    zrmny_RefreshSelf(goldmy, silvermy, coppermy);
    m_host.area_MoneyMemo(text);
    m_host.area_ShowMessage(text);
}

// ---- a custom contest's full record ----

void TFmZRArea::endCsmClrInfoWait()
{
    CmcLstVw_AppClrIf_SeqID.clear();
    Timer_CsmClrIfWait->stop();
    list(TKQZRAreaLayout::shCsm)->setEnabled(true);
}

// Shows a custom contest's full record at once if the model has it, and otherwise requests it and
// locks the list until the reply, a refusal or another end of the wait.
void TFmZRArea::doLstVw_ReqCsmClrInfo(const QString& seqid)
{
    if (m_host.area_Model().ZRCnt_Mng.cntlistmng.get_CsmCntClrInfo(seqid)) {
        // A wait for another contest may still be open. Clearing its id makes rec_OneCsmCntClrInfo
        // ignore the late reply, so it does not open a second view.
        endCsmClrInfoWait();
        m_host.area_ShowCsmCntInfo(seqid);
        return;
    }
    list(TKQZRAreaLayout::shCsm)->setEnabled(false);
    // The id and the timer are set before the request is sent, so that a reply finds the wait
    // already in place.
    CmcLstVw_AppClrIf_SeqID = seqid;
    Timer_CsmClrIfWait->start();
    m_host.area_ReqCsmClrInfo(seqid);
}

void TFmZRArea::rec_OneCsmCntClrInfo(qint32 reqidx, const QString& cntid)
{
    // Replies count only for the contest being waited for and only once its record is in the
    // model. The empty id is ruled out separately, because it would equal the cleared wait id.
    if (cntid.isEmpty() || cntid != CmcLstVw_AppClrIf_SeqID ||
        !m_host.area_Model().ZRCnt_Mng.cntlistmng.get_CsmCntClrInfo(cntid))
        return;
    endCsmClrInfoWait();
    m_host.area_CloseWait();
    // The wait ends for any request index, but the record is opened only for index 0.
    if (reqidx == 0)
        m_host.area_ShowCsmCntInfo(cntid);
}

// Unlocks the list after a refusal of request index 0. If nothing is awaited, or the refusal
// belongs to another request, the list and a wait in progress stay as they are.
void TFmZRArea::rec_CsmCntClrInfoRefused(qint32 reqidx)
{
    // The main window has closed its wait box and told the user why.
    if (reqidx == 0 && !CmcLstVw_AppClrIf_SeqID.isEmpty())
        endCsmClrInfoWait();
}
