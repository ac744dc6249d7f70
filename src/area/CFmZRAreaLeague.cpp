// The contest area's personal-league buttons, the league and group-contest replies that
// show something, and what the end of an own contest game brings.
#include "area/CFmZRArea.h"
#include "area/CKQZRLeagueButtons.h"
#include "contest/CKQZRCntAreaModel.h"
#include "contest/CKQZRContestOBJ.h"
#include "controls/CKQImgGdiBitBtn.h"
#include "core/CKQCoreServices.h"
#include "core/CKQGoUserInfo.h"
#include "lobby/CKQWebMsgUtil.h"

#include <QTimer>

namespace {

// The money kind of the group notices: 1 gold, 2 silver, 3 copper, any other none.
QString groupMoneyName(qint32 kind)
{
    // An unknown kind yields an empty string rather than an error, so a notice can still be built
    // for a prize without money.
    return kind == 1   ? kqCntText("MNY_GOLD")
           : kind == 2 ? kqCntText("MNY_SILVER")
           : kind == 3 ? kqCntText("MNY_COPPER")
                       : QString();
}

// The game (0 Go, 1 Chinese chess, 2 chess) of the league seqid names, -1 when the list
// holds no such league or it is of another game.
qint32 leagueGame(const TKQZRCntAreaModel& m, const QString& seqid)
{
    const TKQZRContestInfo* c = m.ZRCnt_Mng.cntlistmng.get_ContestInfo(seqid);
    // The stored chess type is checked as well as the pointer, because callers use the result
    // directly as an index into the three-element button and timer sets. A league stored with type
    // 3 gives -1, just like an id that is not in the list.
    return c && c->zrcnt_chstype >= 0 && c->zrcnt_chstype <= 2 ? c->zrcnt_chstype : -1;
}

} // namespace

// Answers false for a chess type outside 0 to 2 and for a timer that does not exist, so callers
// need no check of their own.
bool TFmZRArea::leagueTimerActive(qint32 chstp) const
{
    return chstp >= 0 && chstp <= 2 && Timer_JSCnt[chstp] && Timer_JSCnt[chstp]->isActive();
}

// Recomputes one league button from the model: TKQZRLeagueButtons::refresh decides, and this
// method carries out its answer on timer, caption and button. While the panel is missing or hidden
// nothing is touched, so the button keeps its old look until a later call finds the panel shown.
void TFmZRArea::rfsh_SelfJsCntBtn(qint32 chstp)
{
    if (chstp < 0 || chstp > 2 || !Panel_GmOpe_Base_ToAppGm || Panel_GmOpe_Base_ToAppGm->isHidden())
        return;
    TKQImgGdiBitBtn* btn = m_leagueButtons[chstp];
    // The button goes off first and gets its final state in the last step, so it cannot be used
    // while caption and timer are being changed.
    btn->set_S_Enabled(false);
    TKQZRCntAreaModel& m = m_host.area_Model();
    const TKQZRLeagueButtons::TButton b = TKQZRLeagueButtons::refresh(
        m.ZRCnt_SelfPtPMng, m.ZRCnt_Mng, KQCoreSvc().USER_INFO(), chstp, leagueTimerActive(chstp));
    if (b.stopTimer)
        Timer_JSCnt[chstp]->stop();
    // capUnchanged means the present caption is still right; it has no text of its own to be set.
    if (b.caption != TKQZRLeagueButtons::capUnchanged)
        setLeagueCaption(chstp, TKQZRLeagueButtons::caption(b.caption, chstp));
    btn->set_S_Enabled(b.enabled);
}

// Until the user's scores have been loaded the three buttons are just switched off, since there is
// no complete user record to judge them by. A later call, once usScore_IsIni is set, gives them
// their real look.
void TFmZRArea::ini_JSBtnsWithRcInfo()
{
    const TKQGoUserInfo* self = KQCoreSvc().USER_INFO();
    for (qint32 chs = 0; chs < 3; ++chs) {
        if (self && self->usScore_IsIni)
            rfsh_SelfJsCntBtn(chs);
        else
            m_leagueButtons[chs]->set_S_Enabled(false);
    }
}

// Turns a click into one request to the server, chosen from the own state for that chess type. The
// state itself is not changed here; the replies such as zrcnt_Rec_PSJSReadyOk do that.
void TFmZRArea::do_JsCntBtnClick(qint32 chstp)
{
    if (chstp < 0 || chstp > 2)
        return;
    const TKQZRCntSelfInfo& own = m_host.area_Model().ZRCnt_SelfPtPMng;
    const qint32 st = TKQZRLeagueButtons::state(own, chstp);
    // Only in state 4, where getting ready for a game is at stake, is the host asked whether
    // another room can be opened. In the other states true is passed, so the room limit does not
    // influence the choice.
    const TKQZRLeagueButtons::TClick c = TKQZRLeagueButtons::click(st, st == 4 ? m_host.area_CanOpenNewRoom() : true);
    const QString id = TKQZRLeagueButtons::contestOf(own, chstp);
    switch (c) {
    case TKQZRLeagueButtons::ckRegister:
        m_host.area_SendLeague(IKQZRAreaHost::lgRegister, id);
        break;
    case TKQZRLeagueButtons::ckReady:
        m_host.area_SendLeague(IKQZRAreaHost::lgReady, id);
        break;
    case TKQZRLeagueButtons::ckWithdraw:
        m_host.area_SendLeague(IKQZRAreaHost::lgWithdraw, id);
        break;
    // Nothing is sent, but the button still goes off below, unlike ckNothing, which returns and
    // leaves it as it is.
    case TKQZRLeagueButtons::ckDisable:
        break;
    case TKQZRLeagueButtons::ckNothing:
        return;
    }
    // The button stays off after a request so that a second click cannot send it again. A refusal
    // gives it back in zrcnt_Rec_LeagueRefused.
    m_leagueButtons[chstp]->set_S_Enabled(false);
}

// Shows an accepted registration: the caption moves on to ready and the user gets a notice. If the
// contest is unknown or the registration was not taken, nothing changes, not even the page.
void TFmZRArea::zrcnt_Rec_PSJSAppOK(const QString& cntseqid, bool taken)
{
    const TKQZRContestInfo* c = m_host.area_Model().ZRCnt_Mng.cntlistmng.get_ContestInfo(cntseqid);
    if (!c || !taken)
        return;
    setLeagueCaption(qBound(0, c->zrcnt_chstype, 2),
                     TKQZRLeagueButtons::caption(TKQZRLeagueButtons::capReady, c->zrcnt_chstype));
    m_host.area_ShowMessage(TKQZRLeagueButtons::registrationNotice(*c));
    modelChanged();
}

// The error text is shown before the contest is looked up, so the user learns the reason even when
// the contest is no longer in the model. Without the contest there is no chess type, and no button
// is switched back on.
void TFmZRArea::zrcnt_Rec_LeagueRefused(const QString& cntid, qint32 errcode)
{
    const QString text = m_host.area_ErrorText(errcode);
    if (!text.isEmpty())
        m_host.area_ShowMessage(text);
    const TKQZRContestInfo* c = m_host.area_Model().ZRCnt_Mng.get_ContestInfo(cntid);
    if (!c)
        return;
    // Only the button of the contest's own chess type is given back.
    const qint32 b = TKQZRLeagueButtons::refusalButton(c->zrcnt_chstype);
    if (b >= 0)
        m_leagueButtons[b]->set_S_Enabled(true);
}

// Own state 1 means ready and waiting for an opponent. The state is stored before the timer
// starts, so that a later refresh judges the button by the new state.
void TFmZRArea::zrcnt_Rec_PSJSReadyOk(const QString& cntseqid)
{
    TKQZRCntAreaModel& m = m_host.area_Model();
    const qint32 chs = leagueGame(m, cntseqid);
    if (chs < 0)
        return;
    m.ZRCnt_SelfPtPMng.set_SelfJsCnt(chs, 1, cntseqid);
    // The caption already offers the withdrawal, but the button stays off for now;
    // rfsh_SelfJsCntBtn takes the running timer into account when it decides on enabling it.
    m_leagueButtons[chs]->set_S_Enabled(false);
    setLeagueCaption(chs, TKQZRLeagueButtons::caption(TKQZRLeagueButtons::capWithdraw, chs));
    Timer_JSCnt[chs]->start();
    add_WebShowMsg(TKQWebMsgUtil::get_PSJSReadyGameOk(kqCntText("ZRCNT_PSJSGMRDYOK_MSG")));
}

// Counterpart of zrcnt_Rec_PSJSReadyOk: the own state goes back to 4, from which the user can get
// ready again, so the button is enabled at once.
void TFmZRArea::zrcnt_Rec_PSJSCanCelRdyGm(const QString& cntseqid)
{
    TKQZRCntAreaModel& m = m_host.area_Model();
    const qint32 chs = leagueGame(m, cntseqid);
    if (chs < 0)
        return;
    m.ZRCnt_SelfPtPMng.set_SelfJsCnt(chs, 4, cntseqid);
    setLeagueCaption(chs, TKQZRLeagueButtons::caption(TKQZRLeagueButtons::capReady, chs));
    m_leagueButtons[chs]->set_S_Enabled(true);
    add_WebShowMsg(TKQWebMsgUtil::get_PSJSReadyGameOk(kqCntText("ZRCNT_PSJSGMCNCLRDOK_MSG")));
}

// Appends the summary of one league with its sub-contests. The id must be that of a personal or
// group league root; the id of a sub-contest is ignored, which is why zrcnt_Rec_JSCntInfo looks up
// the parent first.
void TFmZRArea::reLoad_OneJSInfo_ToWeb(const QString& rootid)
{
    const TKQZRCntListMng& store = m_host.area_Model().ZRCnt_Mng.cntlistmng;
    const TKQZRContestInfo* c = store.get_ContestInfo(rootid);
    if (!c || (c->zrcnt_type != KQ_CNTKIND_PSJS_ROOT && c->zrcnt_type != KQ_CNTKIND_GRPJS_ROOT))
        return;
    QList<TKQZRContestInfo> subs;
    for (const TKQZRContestInfo* s : store.get_AllJSSubInfo(rootid, true))
        subs << *s;
    const QString html = TKQWebMsgUtil::getJSCntHtmlStr(*c, subs);
    if (leagueSummaryNew(rootid, html))
        add_WebShowMsg(html);
}

// Remembers the last summary per league and tells whether this one differs, so calling it also
// marks the text as shown. For a league not seen before, the lookup creates an empty entry: any
// non-empty text then counts as new, an empty one does not.
bool TFmZRArea::leagueSummaryNew(const QString& rootid, const QString& html)
{
    QString& shown = m_leagueShown[rootid];
    if (shown == html)
        return false;
    shown = html;
    return true;
}

void TFmZRArea::zrcnt_Rec_JSCntInfo(const QString& cntid, bool isupdweb, bool isupdbtns)
{
    const TKQZRContestInfo* c = m_host.area_Model().ZRCnt_Mng.get_ContestInfo(cntid);
    if (!c)
        return;
    // A sub-contest is shown through its root. With parent "A", the contest "A1" refreshes the
    // summary of "A"; a contest without a parent is its own root.
    const QString root = c->zrcnt_prntseqid.isEmpty() ? cntid : c->zrcnt_prntseqid;
    const qint32 chs = c->zrcnt_chstype;
    if (isupdweb)
        reLoad_OneJSInfo_ToWeb(root);
    if (isupdbtns)
        rfsh_SelfJsCntBtn(chs);
    modelChanged();
}

void TFmZRArea::zrcnt_Rec_JSPSCnt_GMActive(const QString& subseqid, qint32 opeid)
{
    TKQZRContestInfo* c = m_host.area_Model().ZRCnt_Mng.get_ContestInfo(subseqid);
    if (!c)
        return;
    // Just the value 1 switches the games on; any other value switches them off.
    c->zrcnt_game_Isactive = opeid == 1;
    if (c->zrcnt_type == KQ_CNTKIND_PSJS)
        rfsh_SelfJsCntBtn(c->zrcnt_chstype);
}

void TFmZRArea::zrcnt_Rec_JSPSCnt_StgMng(const QString& subseqid, qint32 opeid, bool personal)
{
    TKQZRContestInfo* c = m_host.area_Model().ZRCnt_Mng.get_ContestInfo(subseqid);
    if (!c)
        return;
    // 0 halts the stage and 1 runs it. 2 moves on and runs the next one, so a contest in stage 3
    // ends up active in stage 4. Other values leave the record alone, though the refresh below
    // still happens.
    if (opeid == 0) {
        c->zrcnt_stg_Isactive = false;
    } else if (opeid == 1) {
        c->zrcnt_stg_Isactive = true;
    } else if (opeid == 2) {
        ++c->zrcnt_nowstage;
        c->zrcnt_stg_Isactive = true;
    }
    if (personal && c->zrcnt_type == KQ_CNTKIND_PSJS)
        rfsh_SelfJsCntBtn(c->zrcnt_chstype);
    modelChanged();
}

void TFmZRArea::zrcnt_Rec_JSGame_PS(const QList<TKQZRGameInfo>& gmlst)
{
    // The model has marked the user playing where one of the games is his.
    const TKQZRCntSelfInfo& own = m_host.area_Model().ZRCnt_SelfPtPMng;
    // The test looks at the own state of the game's chess type, not at the players of the game.
    // State 2 means playing, and the button of such a type goes off.
    for (const TKQZRGameInfo& g : gmlst)
        if (g.zrgm_chstype >= 0 && g.zrgm_chstype <= 2 && TKQZRLeagueButtons::state(own, g.zrgm_chstype) == 2)
            m_leagueButtons[g.zrgm_chstype]->set_S_Enabled(false);
    modelChanged();
}

// Announces the two leading users of a finished league to everyone, then shows a personal message
// if the current user is one of them.
void TFmZRArea::zrcnt_Rec_JSPSLastGmOverChpIf(const QString& cntid, const TKQZRCsmCntUserInfo& us1,
                                              const TKQZRCsmCntUserInfo& us2)
{
    const TKQZRContestInfo* c = m_host.area_Model().ZRCnt_Mng.get_ContestInfo(cntid);
    if (!c)
        return;
    const QString title =
        TKQZRLeagueButtons::championTitle(TKQZRContestInfo::get_JSALL_ShowInfo(c->zrcnt_prntseqid), c->zrcnt_levelshow);
    add_WebShowMsg(TKQWebMsgUtil::get_PSJSLastGmOverChpIf(title, us1, us2));
    const TKQGoUserInfo* self = KQCoreSvc().USER_INFO();
    if (!self)
        return;
    // Either the id or the nickname is enough for a match. Empty values are excluded, otherwise a
    // record without an id would match a user without one.
    const auto isMe = [&](const TKQZRCsmCntUserInfo& u) {
        return (!u.csmctuser_id.isEmpty() && u.csmctuser_id == self->user_id) ||
               (!u.csmctuser_nick.isEmpty() && u.csmctuser_nick == self->user_nickname);
    };
    const char* place = isMe(us1) ? "ZRGM_WINNAME_1" : isMe(us2) ? "ZRGM_WINNAME_2" : nullptr;
    if (!place)
        return;
    m_host.area_ShowMessageFor(kqCntText("ZRCNT_MSG_PSJSCHPUS")
                                   .replace(QLatin1String("%1%"), title)
                                   .replace(QLatin1String("%2%"), kqCntText(place)),
                               120);
}

void TFmZRArea::zrcnt_Rec_GrpScrCntSfWin(const QString& cntid, const QString& bchname, qint32 winseq, qint32 mnytp,
                                         const QString& winmny, qint32 rwddmd)
{
    // Every place that has a name gets its notice; nothing is appended without one.
    const QString place = TKQZRLeagueButtons::placeName(winseq);
    if (place.isEmpty())
        return;
    const TKQZRContestInfo* stored = m_host.area_Model().ZRCnt_Mng.get_ContestInfo(cntid);
    // A contest that is not in the store is rebuilt from its id, so the notice still appears. The
    // copy lets both cases go through the same call.
    const TKQZRContestInfo c = stored ? *stored : TKQZRContestInfo::fromId(cntid);
    m_host.area_GroupNotice(
        TKQWebMsgUtil::getGrpScrCntWinHtml(c, bchname, place, winmny, groupMoneyName(mnytp), rwddmd));
}

void TFmZRArea::zrcnt_Rec_GrpScrCntInfo(const QString& cntid, const QList<TKQZRCntGroupPtInfo>& gmlst_1,
                                        const QList<TKQZRCntGroupPtInfo>& gmlst_2)
{
    const TKQZRContestInfo* stored = m_host.area_Model().ZRCnt_Mng.get_ContestInfo(cntid);
    add_WebShowMsg(
        TKQWebMsgUtil::getGrpScrCntHtml(stored ? *stored : TKQZRContestInfo::fromId(cntid), gmlst_1, gmlst_2));
}

void TFmZRArea::zrcnt_Rec_GrpScrCntLose(const QString& cntid, const QString& bchname)
{
    const TKQZRContestInfo* stored = m_host.area_Model().ZRCnt_Mng.get_ContestInfo(cntid);
    const TKQZRContestInfo c = stored ? *stored : TKQZRContestInfo::fromId(cntid);
    m_host.area_GroupNotice(TKQWebMsgUtil::getGrpScrCntLoseHtml(c, bchname));
}

void TFmZRArea::dRec_CngGmStsChange(const TKQZRCntAreaModel::TGmStsOutcome& o, qint32 gmsts)
{
    if (o.rmid > 0)
        m_host.area_HallRoomStatus(o.rmid, TKQZRLeagueButtons::roomStatus(gmsts));
    // A button that is already off is left alone, so a status change does not bring back one that
    // is waiting for a reply.
    if (o.leagueChs >= 0 && o.leagueChs <= 2 && m_leagueButtons[o.leagueChs]->isEnabled())
        rfsh_SelfJsCntBtn(o.leagueChs);
    modelChanged();
}

// Acts on the outcome that gameOverStatus derives from contest, game and result. Contest and game
// may be null here, and the returned string is empty in all cases; what the user sees goes through
// the host.
QString TFmZRArea::doMsg_CntGmOver(qint32 chstp, const QString& cntid, const QString& gmseqid, bool iswin,
                                   bool isstdoff)
{
    TKQZRCntAreaModel& m = m_host.area_Model();
    const TKQZRContestInfo* c = m.ZRCnt_Mng.get_ContestInfo(cntid);
    const TKQZRGameInfo* g = m.ZRCnt_Mng.cntlistmng.get_GameInfo(gmseqid);
    const qint32 status = TKQZRLeagueButtons::gameOverStatus(c, g, iswin, isstdoff);
    switch (status) {
    case 1:
        m_host.area_ShowMessage(kqCntText("ZRGMOV_RDYNXT"));
        break;
    case 2:
        m_host.area_ShowMessage(kqCntText("ZRGMOV_WINPS"));
        break;
    case 4:
    case 5: {
        TKQZRCsmCntClrInfo* full = m.ZRCnt_Mng.cntlistmng.get_CsmCntClrInfo(cntid);
        // The order matters: the user is asked only if the full record exists and allows another
        // game, and the request goes out only after his consent.
        if (full && full->can_MorePlgGm(m_host.area_CanOpenNewRoom()) &&
            m_host.area_Ask(kqCntText(status == 4 ? "ZRGM_MOGM_WIN" : "ZRGM_MOGM_LOSS"), kqCntText("CAP_CANCELDEAD"),
                            kqCntText("ZRGMOV_CNPZRS_NO"), 20))
            m_host.area_SendCsmNextGame(cntid);
        break;
    }
    case 3: {
        // Any chess type other than 0 and 1 counts as 2, so the index always fits the buttons.
        const qint32 chs = chstp == 0 ? 0 : chstp == 1 ? 1 : 2;
        TKQZRCntSelfInfo& own = m.ZRCnt_SelfPtPMng;
        // The own state returns to 4 with the same contest id before the question appears. If the
        // user declines, the refresh in the else branch then already finds him as not ready.
        own.set_SelfJsCnt(chs, 4, TKQZRLeagueButtons::contestOf(own, chs));
        // Whether a room can be opened is checked after the answer, because that may have changed
        // while the question was open.
        if (m_host.area_Ask(TKQZRLeagueButtons::leagueGameOverText(iswin, isstdoff), kqCntText("CAP_STPUS_YES"),
                            kqCntText("ZRGMOV_CNPZRS_NO"), 15) &&
            m_host.area_CanOpenNewRoom()) {
            m_host.area_SendLeague(IKQZRAreaHost::lgReady, TKQZRLeagueButtons::contestOf(own, chs));
            m_leagueButtons[chs]->set_S_Enabled(false);
        } else {
            rfsh_SelfJsCntBtn(chs);
        }
        break;
    }
    default:
        break;
    }
    return {};
}
