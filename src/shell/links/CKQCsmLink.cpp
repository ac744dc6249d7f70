/*
 * Joins the organiser's console dialog to the contest session: what the console asks for goes out
 * through the session's contest bean, and the replies come back here as calls into the console.
 * Neither the console nor the session is stored; both are looked up through the host at the moment
 * of use, so either may have come or gone between a request and its reply. Most acceptances are
 * passed on just for the user's own contests, while refusals skip that test. Creation replies also
 * go to the creation link, whether or not a console exists.
 */
#include "shell/links/CKQCsmLink.h"

#include "core/CKQGoUserInfo.h"
#include "resources/CKQGOLangDic.h"
#include "area/custom/CDlgCsmVtbMng.h"
#include "shell/dialogs/CDlgSmallDlgs.h"
#include "shell/links/CKQContestLink.h"

#include <QCheckBox>
#include <memory>
#include <QPlainTextEdit>

// The host is kept by reference, so it must outlive this object.
TKQCsmLink::TKQCsmLink(IKQCsmLinkHost& host) : m_host(host), m_creation(std::make_unique<TKQCsmCrtLink>(host)) {}

TKQCsmLink::~TKQCsmLink() = default;

// Fetched anew for each request and null without a session. The csm_ senders below test it and
// otherwise drop the request, with no sign to the caller.
TKQGnrlContestBean* TKQCsmLink::bean() const
{
    TKQContestLink* c = m_host.contestLink();
    return c ? &c->bean() : nullptr;
}

TDlgCsmCntManage* TKQCsmLink::openConsole()
{
    // The cast is unchecked: it relies on ConsoleDlgId being used for no other class of dialog.
    // console() below makes the checked cast.
    return static_cast<TDlgCsmCntManage*>(
        m_host.showRegisteredDialog(ConsoleDlgId, [this]() -> QWidget* { return new TDlgCsmCntManage(*this); }));
}

TDlgCsmCntManage* TKQCsmLink::console() const
{
    // Null when nothing is registered under the id, and also when the widget there is of another
    // class.
    return qobject_cast<TDlgCsmCntManage*>(m_host.registeredDialog(ConsoleDlgId));
}

// The guard for replies about one contest. It gives null unless the console exists, a session
// exists and the model counts the contest as the user's own, so callers need just one null test.
// It does not ask whether the console is visible.
TDlgCsmCntManage* TKQCsmLink::ownConsole(const QString& cntid) const
{
    TDlgCsmCntManage* c = console();
    TKQContestLink* link = m_host.contestLink();
    return c && link && link->model().isOwnContest(cntid) ? c : nullptr;
}

// ---- IKQCsmConsoleHost ----

TKQZRCntAreaModel& TKQCsmLink::csm_Model()
{
    // Returns a reference, so there must be an object even without a session: m_noModel stands in
    // then.
    TKQContestLink* c = m_host.contestLink();
    return c ? c->model() : m_noModel;
}

QString TKQCsmLink::csm_OwnId() const
{
    const TKQGoUserInfo* u = m_host.ownUser();
    return u ? u->user_id : QString();
}

qint64 TKQCsmLink::csm_Copper() const
{
    const TKQGoUserInfo* u = m_host.ownUser();
    return u ? u->omny_copp : 0;
}

bool TKQCsmLink::csm_IsContestManager() const
{
    const TKQGoUserInfo* u = m_host.ownUser();
    return u && u->ustype_IsZRCntMng();
}

void TKQCsmLink::csm_ReqFull(const QString& cntid)
{
    // The request index 1 marks the console's own request. dRec_CmC_ApClrIf_Err tests for the same
    // 1 before it tells the console of a refusal, so the two must change together.
    if (TKQGnrlContestBean* b = bean())
        b->dSnd_CmC_ApClrIf(1, cntid);
}

void TKQCsmLink::csm_StageOpe(const QString& cntid, qint32 mark)
{
    if (TKQGnrlContestBean* b = bean())
        b->dSnd_CmC_Ope(cntid, mark);
}

void TKQCsmLink::csm_AddFunds(const QString& cntid, qint64 amount, const QString& side)
{
    // The mark 1 is the one that dRec_CmC_AddIvt and dRec_CmC_AddIvtErr look for; with another
    // mark the console would not hear of the outcome.
    if (TKQGnrlContestBean* b = bean())
        b->dSnd_CmC_AddIvt(cntid, 1, amount, side);
}

void TKQCsmLink::csm_SetConditions(const QString& cntid, const QString& side, qint64 minimum)
{
    if (TKQGnrlContestBean* b = bean())
        b->dSnd_CmC_UpdIvt(cntid, side, minimum);
}

void TKQCsmLink::csm_StageNote(const QString& cntid, const QString& note)
{
    if (TKQGnrlContestBean* b = bean())
        b->dSnd_CmC_StgIfUpd(cntid, note);
}

void TKQCsmLink::csm_GameTime(const QString& cntid, qint32 all, qint32 stp, qint32 snd, qint32 sct)
{
    if (TKQGnrlContestBean* b = bean())
        b->dSnd_CmC_GmTmUpd(cntid, all, stp, snd, sct);
}

void TKQCsmLink::csm_EndContest(const QString& cntid)
{
    if (TKQGnrlContestBean* b = bean())
        b->dSnd_CmC_GdbNmOver(cntid);
}

void TKQCsmLink::csm_RandomPairing(const QString& cntid)
{
    // Mark 2 goes out with an empty column list, as no pairing is chosen here; the editor's orders
    // carry columns.
    if (TKQGnrlContestBean* b = bean())
        b->dSnd_CmC_CsVtbLst(cntid, 2, {});
}

void TKQCsmLink::csm_GameOpe(const QString& cntid, qint32 mark, bool autoGame, const QString& note,
                             const QStringList& gmids)
{
    // The bean takes autoGame last, while this method has it third.
    if (TKQGnrlContestBean* b = bean())
        b->dSnd_CmC_VtbOpe(cntid, mark, note, gmids, autoGame);
}

void TKQCsmLink::csm_RemoveRegistrants(const QString& cntid, const QStringList& usids)
{
    if (TKQGnrlContestBean* b = bean())
        b->dSnd_CmC_RgsUsUpd(cntid, usids);
}

void TKQCsmLink::csm_MoveRegistrants(const QString& cntid, qint32 from, qint32 to, const QStringList& usids)
{
    if (TKQGnrlContestBean* b = bean())
        b->dSnd_CmC_RgsUsMove(cntid, from, to, usids);
}

void TKQCsmLink::csm_ShowMessage(const QString& text)
{
    // A closed console still takes its answers, without boxes.
    if (TDlgCsmCntManage* c = console(); c && c->isVisible() && !text.isEmpty())
        c->Show_NPMsgDlg(text);
}

// Unlike csm_ShowMessage, this does not test whether the console is visible. Without a console no
// box appears and the answer is 2, so a caller may get 2 though nobody was asked.
int TKQCsmLink::csm_Ask(const QString& title, const QString& text, const QString& ok, const QString& cancel)
{
    TDlgCsmCntManage* c = console();
    return c ? c->Show_NPSelDlg(title, text, ok, cancel) : 2;
}

void TKQCsmLink::csm_OfferMoney(const QString& text)
{
    if (TDlgCsmCntManage* c = console(); c && c->isVisible())
        c->Show_SugBuyMnyDlg(text);
}

// autoGame is read and written: it sets the check box first and takes its state back on
// acceptance. The text in note is not offered for editing. When exec() gives anything but 1, both
// keep the values the caller passed in.
bool TKQCsmLink::csm_RoomNote(const QString& prompt, int maxLength, QString& note, bool& autoGame)
{
    TDlgMsgNtInput dlg(m_host.lang(), console());
    dlg.setNoteMsg(maxLength, prompt);
    dlg.ChkBox_SysAutoGm->setChecked(autoGame);
    if (dlg.exec() != 1)
        return false;
    note = dlg.msg_note;
    autoGame = dlg.ChkBox_SysAutoGm->isChecked();
    return true;
}

// Runs the editor that fits the contest type and returns its exec() result, or -1 for a type
// without an editor. Type 12, for instance, opens TDlgCsmVtbMngPdb and returns its result, while
// type 16 falls to the default branch and gives the message and -1.
int TKQCsmLink::csm_PairingEditor(const TKQZRContestInfo& base, const TKQZRCsmCntClrInfo& rec, bool editable)
{
    // Captures this alone and looks the bean up when an order is sent, not when the editor opens.
    // If the session ends while the editor is open, the order is dropped.
    const auto send = [this](const QString& cntid, qint32 mark, const QList<TDbListStrPkg>& columns) {
        // The bean wants pointers, so the list borrows the addresses of the elements in columns.
        // They hold for the length of this call; the loop has to go by reference, or it would
        // collect the address of a local copy.
        QList<const TDbListStrPkg*> cols;
        for (const TDbListStrPkg& c : columns)
            cols << &c;
        if (TKQGnrlContestBean* b = bean())
            b->dSnd_CmC_CsVtbLst(cntid, mark, cols);
    };
    std::unique_ptr<TDlgCsmVtbMng> dlg;
    switch (rec.zrcsmct_cttype) {
    case 12:
        dlg = std::make_unique<TDlgCsmVtbMngPdb>(m_host.lang(), send, console());
        break;
    case 13:
        dlg = std::make_unique<TDlgCsmVtbMngGdb>(m_host.lang(), send, console());
        break;
    case 14:
        // This editor gets no sender; its order goes out after exec() has returned.
        dlg = std::make_unique<TDlgCsmVtbMngGpg>(m_host.lang(), console());
        break;
    case 15:
        dlg = std::make_unique<TDlgCsmVtbMngPrt>(m_host.lang(), send, console());
        break;
    default:
        csm_ShowMessage(m_host.lang().USGP_CNT_SCRDATALOSE);
        // Leaving here keeps dlg from being null in the code after the switch.
        return -1;
    }
    dlg->ini_RgsUsListInfo(&base, &rec, m_host.contestRules());
    // The editable flag counts for type 13 alone; for the other types it changes nothing here.
    if (rec.zrcsmct_cttype == 13 && !editable)
        dlg->setSkin_OnlyView();
    // Blocks until the editor is closed. The unique_ptr keeps the dialog alive beyond that, so its
    // contest id and columns can still be read below.
    const int result = dlg->exec();
    // The relay order is sent here, with the editor's contest id and columns.
    if (rec.zrcsmct_cttype == 14 && result == 1)
        send(dlg->csmct_seqid, 1, dlg->newvtb);
    return result;
}

QString TKQCsmLink::csm_SaveFileName(const QString& proposed, bool spreadsheet)
{
    // An empty name is the answer when there is no console to ask through.
    TDlgCsmCntManage* c = console();
    if (!c)
        return QString();
    return spreadsheet ? c->get_SaveXLSFileName(proposed) : c->get_SaveTXTFileName(proposed);
}

// ---- replies ----

void TKQCsmLink::dRec_CmC_AppCrt(const TKQZRContestInfo& cmcobj)
{
    // The console gets the model's own entry for the contest, not the object that came with the
    // reply. The creation link is told in any case, also of contests that are not the user's.
    if (TDlgCsmCntManage* c = ownConsole(cmcobj.zrcnt_seqid))
        c->AddOneSelfCmcBaseIf(csm_Model().ZRCnt_Mng.cntlistmng.get_CsmContestInfo(cmcobj.zrcnt_seqid));
    m_creation->created(cmcobj);
}

void TKQCsmLink::dRec_CmC_AppCrt_Err(qint32 cnttype, qint32 errcd)
{
    m_creation->refused(cnttype, errcd);
}

void TKQCsmLink::dRec_CmC_ApClrIf(qint32, const TKQZRCsmCntClrInfo& cmclrobj)
{
    // No ownership test here: the record of any contest is handed on by its id, whatever request
    // index it answers.
    if (TDlgCsmCntManage* c = console())
        c->rec_OneCsmCntClrInfo(cmclrobj.zrcsmct_seqid);
}

void TKQCsmLink::dRec_CmC_ApClrIf_Err(qint32 reqidx, qint32 errcd)
{
    if (TDlgCsmCntManage* c = console(); c && reqidx == 1)
        c->refused(errcd);
}

void TKQCsmLink::dRec_CmC_Ope(const QString& cntid, qint32, qint32, qint32, bool, const QString&)
{
    if (TDlgCsmCntManage* c = ownConsole(cntid))
        c->dNtRec_CmC_Ope(cntid);
}

void TKQCsmLink::dRec_CmC_OpeError(const QString&, qint32, qint32 errcode)
{
    if (TDlgCsmCntManage* c = console())
        c->refused(errcode);
}

void TKQCsmLink::dRec_CmC_RgsUsUpd(const QString& cntid, qint32, const QStringList&)
{
    // A waiting console gets the reply as the answer to its request; otherwise the change came
    // from elsewhere and just the list of registrants is drawn again. The else branch still sees
    // c, as it is declared in the if.
    if (TDlgCsmCntManage* c = ownConsole(cntid); c && c->isWaiting())
        c->dRec_CmC_RgsUsUpd();
    else if (c)
        c->reFresh_RgsUsList();
}

void TKQCsmLink::dRec_CmC_RgsUsUpdErr(qint32 errcode)
{
    if (TDlgCsmCntManage* c = console())
        c->refused(errcode);
}

void TKQCsmLink::dRec_CmC_RgsUsMove(const QString& cntid, qint32, qint32, const QStringList& mvuslst)
{
    // A move counts as a change of the registrants. The 0 has no effect, since the called method
    // ignores that parameter.
    dRec_CmC_RgsUsUpd(cntid, 0, mvuslst);
}

void TKQCsmLink::dRec_CmC_RgsUsMoveErr(qint32 errcode)
{
    dRec_CmC_RgsUsUpdErr(errcode);
}

void TKQCsmLink::dRec_CmC_AppRgs(const QString& cntid, const QString&, const QString&, qint32)
{
    if (TDlgCsmCntManage* c = ownConsole(cntid))
        c->reFresh_RgsUsList();
}

// None of the csm_ senders registers a user, so the console has no request that this refusal could
// answer.
void TKQCsmLink::dRec_CmC_AppRgsErr(const QString&, qint32) {}

void TKQCsmLink::dRec_CmC_AddIvt(const QString& cntid, qint32 clintmk, const QString& ivtusid, const QString&,
                                 const QString&, const QString&)
{
    // Three things must agree: the contest is the user's own, the mark is the console's 1, and the
    // funds came from the user himself. Funds added by someone else do not reach the console
    // through this reply.
    if (TDlgCsmCntManage* c = ownConsole(cntid); c && clintmk == 1 && ivtusid == csm_OwnId())
        c->dRec_CmC_AddIvt(cntid);
}

void TKQCsmLink::dRec_CmC_AddIvtErr(const QString&, qint32 clintmk, qint32 errcode)
{
    if (TDlgCsmCntManage* c = console(); c && clintmk == 1)
        c->dRec_CmC_AddIvtErr(errcode);
}

void TKQCsmLink::dRec_CmC_UpdIvt(const QString& cntid, const QString&, qint32)
{
    if (TDlgCsmCntManage* c = ownConsole(cntid))
        c->dRec_CmC_UpdIvt(cntid);
}

void TKQCsmLink::dRec_CmC_UpdIvtErr(qint32 errcode)
{
    if (TDlgCsmCntManage* c = console())
        c->refused(errcode);
}

void TKQCsmLink::dRed_Cmc_MngVdCnt(const QString& cntid, qint32, const QList<qint32>& gpidlst)
{
    // A manager limited the sides to two groups: the registrants the organiser sees follow.
    if (TDlgCsmCntManage* c = ownConsole(cntid); c && gpidlst.size() >= 2 && gpidlst[0] > 0 && gpidlst[1] > 0)
        c->reFresh_RgsUsList();
}
void TKQCsmLink::dRed_Cmc_MngVdCntErr(const QString&, qint32) {}
void TKQCsmLink::dRec_Cmc_MngRmDel(const QString&, qint32) {}

void TKQCsmLink::dRec_CmC_CsVtbLstOk(const QString& cntid, qint32 opmark, const QList<TKQZRCntUsVsTableInfo>&,
                                     const QList<TDbListStrPkg>&)
{
    if (TDlgCsmCntManage* c = ownConsole(cntid))
        c->dRec_CmC_CsVtbLstOk(cntid, opmark);
}

void TKQCsmLink::dRec_CmC_CsVtbLstErr(const QString&, qint32 errcode)
{
    if (TDlgCsmCntManage* c = console())
        c->refused(errcode);
}

void TKQCsmLink::dRec_CmC_CsToNextRnd(const QString& cntid, const QList<TKQZRCntUsVsTableInfo>&)
{
    if (TDlgCsmCntManage* c = ownConsole(cntid)) {
        // The row is renewed first, then the selected contest's view.
        showRow(*c, cntid);
        c->doRefresh_SelCnt();
    }
}

// Does nothing when the model has no entry for the contest, so a row is not renewed from a missing
// record.
void TKQCsmLink::showRow(TDlgCsmCntManage& console, const QString& cntid)
{
    // the console's row shows the contest's stage and round as the model has them now
    if (const TKQZRContestInfo* b = csm_Model().ZRCnt_Mng.cntlistmng.get_CsmContestInfo(cntid))
        console.addLstVw_CntInfo(*b);
}

void TKQCsmLink::dRec_CmC_VtbOpe(const QString& cntid, qint32, bool issysauto, const QString&, const QStringList&)
{
    if (TDlgCsmCntManage* c = ownConsole(cntid))
        c->dRec_CmC_VtbOpe(cntid, issysauto);
}

void TKQCsmLink::dRec_CmC_VtbOpeErr(qint32 errcode)
{
    if (TDlgCsmCntManage* c = console())
        c->refused(errcode);
}

void TKQCsmLink::dRec_CmC_StgIfUpd(const QString& cntid, const QString& newstgif)
{
    if (TDlgCsmCntManage* c = ownConsole(cntid))
        c->dRec_CmC_StgIfUpd(newstgif);
}

void TKQCsmLink::dRec_CmC_StgIfUpd_Err(qint32 errcode)
{
    if (TDlgCsmCntManage* c = console())
        c->refused(errcode);
}

void TKQCsmLink::dRec_CmC_GmTmUpd(const QString& cntid, qint32, qint32, qint32, qint32)
{
    if (TDlgCsmCntManage* c = ownConsole(cntid))
        c->dRec_CmC_GmTmUpd();
}

void TKQCsmLink::dRec_CmC_GmTmUpd_Err(qint32 errcode)
{
    if (TDlgCsmCntManage* c = console())
        c->refused(errcode);
}

// The notice does not depend on the console: players without one get it too, through the main
// window's box. An overmark of 0 or an empty text from the model means no notice. The console's
// row and its own handling come first.
void TKQCsmLink::dRec_CmC_GdbNmOverOk(const QString& cntid, const QString& winner, const QString& winscr,
                                      qint32 overmark)
{
    if (TDlgCsmCntManage* c = ownConsole(cntid)) {
        showRow(*c, cntid);
        c->dRec_GdpNmOverOk();
    }
    // The organiser and the players learn that it is over and who won.
    if (overmark != 0)
        if (const QString notice = csm_Model().csmEndedNotice(cntid, winner, winscr); !notice.isEmpty())
            m_host.showMessage(notice);
}

void TKQCsmLink::dRec_CmC_GdbNmOverErr(const QString&, qint32 errcode)
{
    if (TDlgCsmCntManage* c = console())
        c->refused(errcode);
}

void TKQCsmLink::dRec_Cmc_MngPreDelOk(const QString& cntid, const QString&)
{
    if (TDlgCsmCntManage* c = ownConsole(cntid))
        c->doRefresh_SelCnt();
}

void TKQCsmLink::dRec_Cmc_MngPreDelErr(const QString&, qint32) {}

void TKQCsmLink::dRec_Cmc_MngDestroyOk(const QString& cntid)
{
    // Uses console() and not ownConsole(), as the ownership test asks the model, which may no
    // longer know a destroyed contest. The console gets the id and has to sort out whether it
    // shows it.
    if (TDlgCsmCntManage* c = console())
        c->dRec_OneCntDel(cntid);
}

void TKQCsmLink::dRec_Cmc_MngDestroyErr(const QString&, qint32) {}
void TKQCsmLink::dRec_Cmc_MngURgsOpe(const QString&, qint32, qint32, const QStringList&, const QStringList&) {}

void TKQCsmLink::dRec_Cmc_MngURgs(const QString& cntid, qint32, const QStringList&, const QStringList&)
{
    if (TDlgCsmCntManage* c = ownConsole(cntid))
        c->reFresh_RgsUsList();
}

void TKQCsmLink::dRec_Cmc_PlgRdyOrNotGm(const QString&, bool, qint32) {}
void TKQCsmLink::dRec_Cmc_PlgActvGm(const QString&, bool, qint32) {}
void TKQCsmLink::dRec_Cmc_PlgUsStChg(const TKQCmcPlayerState& st)
{
    // Shares the path of contestChanged(), so a change of a player's state and a change reported
    // from outside have the same effect on the console.
    contestChanged(st.cntid);
}

void TKQCsmLink::contestChanged(const QString& cntid)
{
    if (TDlgCsmCntManage* c = ownConsole(cntid))
        c->ntRec_CntChanged(cntid);
}
