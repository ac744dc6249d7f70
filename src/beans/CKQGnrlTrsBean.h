#pragma once
// The general transaction bean's sending half: requests that belong to no one game's
// rooms (sign-up, machine id, automatic games, managers, lottery and reward rooms,
// web-broadcast rooms, lesson voice control, contest-game guessing). Each sender turns
// its arguments into texts in the order of the request and hands them to the port; it
// checks neither the connection nor the values, the caller checks preconditions.
#include "beans/CKQTrsSendPort.h"

#include <QString>
#include <functional>

class TKQGnrlTrsBean
{
public:
    // hardId yields the main window's machine identifier (us_sys_hardid).
    TKQGnrlTrsBean(TKQTrsSendPort& port, std::function<QString()> hardId) : m_port(port), m_hardId(std::move(hardId)) {}

    // ---- sign-up, machine id, automatic games, managers ----
    // A new user's sign-up choices; the fixed true and the machine id follow.
    void dSnd_Grl_SpUsRgsIf(const QString& idfrm, const QString& idoristr, const QString& usnick, qint32 ussex,
                            qint32 usfaceid, qint32 usarea, qint32 uslvgo, qint32 uslvcc, qint32 uslvic);
    void dSnd_Grl_UsCmptId(const QString& cphdid);
    void dSnd_GmTpSel(qint32 gmtp, const QString& usid);
    // Ready ("1") or cancel ("2") for an automatic game of chess type chstp.
    void dSnd_GrlGm_RdyOrCnl(qint32 chstp, bool isdoready);
    // pttm: the period in seconds.
    void dSnd_MngTickOffUsPtFm(const QString& usid, qint32 pttm, bool istick);
    void dSnd_MngFbtUsMsg(const QString& usid, qint32 pttm, bool isfbt);
    void dSnd_MngSysMsg(bool isonlyhall, bool isrmidcm, qint32 rmid, const QString& webmsg);

    // ---- lottery, reward and web-broadcast rooms ----
    void dSnd_BuyLottery(qint32 rmid, qint32 stntype, qint32 stncount);
    void dSnd_OpenBox(qint32 rmid);
    // tmct: the count of full online periods.
    void dSnd_RWOVTMCT(qint32 tmct);
    void doSnd_CrtNetBocRm(qint32 chstype, const QString& neturl, const QString& rmmsg);
    void doSnd_DelNetBocRm(qint32 rmid);
    void doSnd_EdtRmDsc(qint32 rmid, const QString& nwmsg);

    // ---- lesson voice control and contest games ----
    void doSnd_Scl_SelMicUser(qint32 rmid, const QString& usid);
    void doSnd_Scl_UsrRtMic(qint32 rmid);
    void doSnd_Scl_OnOffDgm(qint32 rmid, bool isdon);
    void doSnd_Scl_OnOffHnd(qint32 rmid, bool isdon);
    void doSnd_Scl_UsDoHnd(qint32 rmid, bool isdon);
    void dSnd_ZRGm_GmGusFst(qint32 rmid, bool theans, bool isptqst);

private:
    TKQTrsSendPort& m_port;
    std::function<QString()> m_hardId;
};

// The program's one general bean, installed by the main window; none until then. Not owned.
TKQGnrlTrsBean* KQGnrlTrsBean();
void KQSetGnrlTrsBean(TKQGnrlTrsBean* bean);
