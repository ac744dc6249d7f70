/*
 * Turns money and bet requests into lists of strings for the send port, and hands the answers to
 * the contest area, the money dialog, the rooms and the message windows. The receivers look up
 * their targets anew for each answer and skip those that are absent. Answers that carry the own
 * holdings for general display go through refreshSelf. The message texts are built by static
 * functions that depend on nothing but their arguments, and an empty text means that nothing is to
 * be shown.
 */
#include "shell/links/CKQMoneyRoute.h"

#include "core/CKQGoUtils.h"
#include "protocol/CKQGONETUtils.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/host/CKQGoFrameInterface.h"
#include "shell/links/CKQGuarded.h"

namespace {
QString num(qint64 v)
{
    return QString::number(v);
}
QString money(const QString& amount)
{
    return TKQGoUtils::to_splitMoneyStr(amount);
}
} // namespace

void TKQMoneyRoute::dts_ZRMny_AppTrsMny(const QString& usid, qint32 frommy, qint64 howmuch, qint32 tomy)
{
    // The amount goes last on the wire, though it comes before the target kind in the parameters:
    // user "u", from 1, amount 500, to 2 is sent as "u", "1", "2", "500".
    m_port.do_SendTrs(KQTrs::TSAct_ZrMnyTrsMny, {usid, num(frommy), num(tomy), num(howmuch)});
}

void TKQMoneyRoute::dts_ZRMny_AppSendMny(const QString& fmusid, const QString& tousid, bool byid, qint64 howmuch,
                                         qint32 whatmy)
{
    // Here too the kind precedes the amount, the reverse of the parameter order. The flag byid
    // decides how tousid is to be read, so the two must match.
    m_port.do_SendTrs(KQTrs::TSAct_ZrMnySndMny,
                      {fmusid, tousid, TKQGONETUtils::crt_SERBooleanStrPmt(byid), num(whatmy), num(howmuch)});
}

void TKQMoneyRoute::dts_ZRMny_AppRmidBtClrInfo(qint32 rmid)
{
    m_port.do_SendTrs(KQTrs::TSAct_RmBetClrInfo, {num(rmid)});
}

void TKQMoneyRoute::dts_ZRMny_AppRmidToBet(qint32 rmid, qint32 whichstn, qint64 howmuch, qint32 whatmy)
{
    // Room 7, side 1, amount 500, kind 3 is sent as "7", "1", "3", "500".
    m_port.do_SendTrs(KQTrs::TSAct_RmBetAppBet, {num(rmid), num(whichstn), num(whatmy), num(howmuch)});
}

QString TKQMoneyRoute::moneyName(const TKQGOLangDic& lang, qint32 whatmy)
{
    return whatmy == Gold ? lang.MNY_GOLD : whatmy == Silver ? lang.MNY_SILVER : lang.MNY_COPPER;
}

QString TKQMoneyRoute::betAnswerText(const TKQGOLangDic& lang, qint32 rmid, qint32 errcode, qint32 whatmny,
                                     const QString& howmuch)
{
    // Zero and negative codes mean the bet was accepted. The text is copied into a new QString
    // because replace changes the string it is called on, and the dictionary is const.
    if (errcode <= 0)
        return QString(lang.BET_RMBETOK)
            .replace("%1%", num(rmid))
            .replace("%2%", moneyName(lang, whatmny))
            .replace("%3%", money(howmuch));
    switch (errcode) {
    case 12001:
        return lang.BET_ERRBYOVTM;
    case 12007:
        return lang.BET_ERRBYOVTC;
    case 12002:
    case 12003:
    case 12004:
        // These three codes carry the money kind themselves: 12002 - 12001 = 1 is gold, 12003
        // gives 2, silver, and 12004 gives 3, copper. The parameter whatmny is not used for them.
        return QString(lang.BET_ERRBYNTEGH).replace("%1%", moneyName(lang, errcode - 12001));
    case 12005:
        return lang.BET_ERRBYSYS;
    case 12006:
        return lang.BET_ERRBYBTDB;
    case 12008:
        return lang.BET_ERRMSTBETSF;
    default:
        // An unknown code gives an empty text, on which dts_ZRMny_RspRmidToBet returns without
        // doing anything.
        return QString();
    }
}

QString TKQMoneyRoute::betResultText(const TKQGOLangDic& lang, qint32 rmid, qint32 iswin, qint32 whatmny,
                                     const QString& howbet, const QString& howern, const QString& gmearn)
{
    // The kind and the two amounts are formatted once for the cases below. Each case fills its own
    // amount places, and the room and the kind, common to all, are filled at the end.
    const QString kind = moneyName(lang, whatmny);
    const QString bet = money(howbet);
    const QString earn = money(howern);
    QString text;
    switch (iswin) {
    case 2:
        // Both amount places get the stake; the earning from the server is not used for this
        // outcome.
        text = QString(lang.BET_RMBETNTVD).replace("%3%", bet).replace("%4%", bet);
        break;
    case 1: {
        // The earning form only for a positive game earning: its "%5%" is then always
        // filled.
        bool isnum = false;
        // A text that is not a number leaves isnum false. So " 250 " is trimmed and selects the
        // earning form with 250, while "", "0" and "-5" select the plain winning text.
        const qint64 g = gmearn.trimmed().toLongLong(&isnum);
        text =
            isnum && g > 0 ? QString(lang.BET_RMBETWIN_EARN).replace("%5%", money(num(g))) : QString(lang.BET_RMBETWIN);
        text.replace("%3%", bet).replace("%4%", earn);
        break;
    }
    case 0:
        text = QString(lang.BET_RMBETLOSS).replace("%3%", bet).replace("%4%", earn);
        break;
    case 3:
        // This text is given the stake under "%4%" alone; no earning is filled in.
        text = QString(lang.BET_RMBETONLYONE).replace("%4%", bet);
        break;
    default:
        // Leaves before the common replacements, so an unknown outcome stays an empty text.
        return QString();
    }
    return text.replace("%1%", num(rmid)).replace("%2%", kind);
}

IKQRoomBet* TKQMoneyRoute::betRoom(qint32 rmid) const
{
    // Null in two cases: no frame is open for the room, or the frame does not implement the bet
    // interface. Callers test for null and skip the room.
    return dynamic_cast<IKQRoomBet*>(m_host.get_RoomFrame(rmid, nullptr));
}

void TKQMoneyRoute::refreshSelf(const QString& goldmy, const QString& silvermy, const QString& coppermy)
{
    // The holdings are stored before the displays are refreshed, since the dialog's refresh below
    // is called without any amounts.
    m_host.set_OwnMoney(goldmy, silvermy, coppermy);
    if (IKQZRAreaMoney* area = m_host.area())
        area->zrmny_RefreshSelf(goldmy, silvermy, coppermy);
    if (IKQSelfMnyAnswers* dlg = m_host.selfMny())
        dlg->reFresh_SelfMnyShow();
}

void TKQMoneyRoute::showBetMsg(qint32 rmid, const QString& text)
{
    // The message appears in one place only: the message dialog is used when the full-screen
    // dialog reports that it did not show the text.
    if (!m_host.show_CtGmFullScrMsg(rmid, text))
        m_host.Show_KQFMsgDlg(text);
}

// The user id is ignored; the amounts are taken as the own holdings.
void TKQMoneyRoute::dts_ZRMny_RspUserHold(const QString&, const QString& goldmy, const QString& silvermy,
                                          const QString& coppermy)
{
    refreshSelf(goldmy, silvermy, coppermy);
}

void TKQMoneyRoute::dts_ZRMny_RspTrsMny(const QString&, const QString& goldmy, const QString& silvermy,
                                        const QString& coppermy)
{
    if (IKQZRAreaMoney* area = m_host.area())
        area->zrmny_trsOk(goldmy, silvermy, coppermy);
    // The dialog is told of the success first and then redraws. The area gets its answer whether
    // or not the dialog is open.
    if (IKQSelfMnyAnswers* dlg = m_host.selfMny()) {
        dlg->dts_Rec_TrsMny_OK();
        dlg->reFresh_SelfMnyShow();
    }
}

void TKQMoneyRoute::dts_ZRMny_RspSendMny(const QString& usid, qint32 whatmy, const QString& howmuch,
                                         const QString& goldmy, const QString& silvermy, const QString& coppermy,
                                         const QString& cmsnct)
{
    // The area gets the whole answer with receiver, amount and new holdings, while the dialog only
    // learns that the sending succeeded.
    if (IKQZRAreaMoney* area = m_host.area())
        area->zrmny_RspSdMoneyOk(usid, whatmy, howmuch, goldmy, silvermy, coppermy, cmsnct);
    if (IKQSelfMnyAnswers* dlg = m_host.selfMny()) {
        dlg->dts_Rec_SdMnyToUs_OK();
        dlg->reFresh_SelfMnyShow();
    }
}

void TKQMoneyRoute::dts_ZRMny_RspRecMny(const QString& fmusid, qint32 whatmy, const QString& howmuch,
                                        const QString& goldmy, const QString& silvermy, const QString& coppermy,
                                        const QString& cmsnct)
{
    // Money received from another user is reported to the area alone.
    if (IKQZRAreaMoney* area = m_host.area())
        area->zrmny_RecUsSdMoney(fmusid, whatmy, howmuch, goldmy, silvermy, coppermy, cmsnct);
}

void TKQMoneyRoute::dts_ZRMny_RspRmBetInfo(qint32 rmid, qint32 betstus, qint32 whatmy, const QString& allbet,
                                           const QString& fstbet)
{
    // The first bet and the total change places: the answer brings allbet before fstbet, the room
    // takes fstbet first. Both are strings, so the compiler would not notice a mix-up.
    if (IKQRoomBet* room = betRoom(rmid))
        KQGuarded("bet information", [&] { room->BetInfo_NormChg(betstus, whatmy, fstbet, allbet); });
}

void TKQMoneyRoute::dts_ZRMny_RspRmidBtClrInfo(qint32 rmid, qint32 betstus, qint32 whatmy, const QString& allbet,
                                               const QString& fstbet, const QString& selfbetfst,
                                               const QString& selfbetsct)
{
    // The four amounts are passed in exactly the reverse of the order in which they arrive; they
    // too are all strings, so check both signatures when changing either.
    if (IKQRoomBet* room = betRoom(rmid))
        KQGuarded("bet details",
                  [&] { room->BetInfo_RecClrInfo(betstus, whatmy, selfbetsct, selfbetfst, fstbet, allbet); });
}

void TKQMoneyRoute::dts_ZRMny_RspRmidToBet(qint32 rmid, qint32, qint32 whatmny, const QString& howmuch,
                                           const QString& goldmy, const QString& silvermy, const QString& coppermy,
                                           qint32 errcode)
{
    // The text is built first because it also decides whether the answer is handled at all: an
    // empty one changes neither the holdings nor the room.
    const QString text = betAnswerText(m_host.LANG_DIC(), rmid, errcode, whatmny, howmuch);
    if (text.isEmpty())
        return;
    // The holdings are taken over only from an accepted bet. Codes 12001 and 12007 switch off own
    // betting in the room; after other errors, such as 12003, it is left as it was and only the
    // message follows.
    if (errcode <= 0)
        refreshSelf(goldmy, silvermy, coppermy);
    else if (errcode == 12001 || errcode == 12007)
        if (IKQRoomBet* room = betRoom(rmid))
            room->BetInfo_SetSelfCanBet(false);
    showBetMsg(rmid, text);
}

void TKQMoneyRoute::dts_ZRMny_RecBetPftLos(qint32 rmid, qint32 iswin, qint32 whatmny, const QString& howbet,
                                           const QString& howern, const QString& gmearn, const QString& goldmy,
                                           const QString& silvermy, const QString& coppermy)
{
    // Done before the text is built, so the new holdings are shown even when the outcome is
    // unknown and no message appears.
    refreshSelf(goldmy, silvermy, coppermy);
    const QString text = betResultText(m_host.LANG_DIC(), rmid, iswin, whatmny, howbet, howern, gmearn);
    // Goes straight to the message dialog, without trying the room's full-screen dialog as
    // showBetMsg does.
    if (!text.isEmpty())
        m_host.Show_KQFMsgDlg(text);
}
