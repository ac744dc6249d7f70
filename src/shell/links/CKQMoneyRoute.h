#pragma once
// Virtual money and bets: the requests of the money dialogs and the bet buttons, the
// answers routed to the contest area and the rooms, and the bet messages shown to the
// user (in the room's full-screen contest dialog when there is one).
#include "beans/CKQTrsSendPort.h"
#include "protocol/CKQTrsReceivers.h"
#include "roomkit/money/CKQMoneyInterfaces.h"

class TKQMoneyRoute : public TKQMainMoneyReceiver
{
public:
    // Money kinds.
    static constexpr qint32 Gold = 1;
    static constexpr qint32 Silver = 2;
    static constexpr qint32 Copper = 3;

    TKQMoneyRoute(IKQMoneyRouteHost& host, TKQTrsSendPort& port) : m_host(host), m_port(port) {}

    // ---- requests (amounts in units of their kind) ----
    void dts_ZRMny_AppTrsMny(const QString& usid, qint32 frommy, qint64 howmuch, qint32 tomy);
    // byid: the receiver is given by user id (else by nickname).
    void dts_ZRMny_AppSendMny(const QString& fmusid, const QString& tousid, bool byid, qint64 howmuch, qint32 whatmy);
    void dts_ZRMny_AppRmidBtClrInfo(qint32 rmid);
    void dts_ZRMny_AppRmidToBet(qint32 rmid, qint32 whichstn, qint64 howmuch, qint32 whatmy);

    // ---- texts ----
    // The name of a money kind (anything but gold and silver is copper).
    static QString moneyName(const TKQGOLangDic& lang, qint32 whatmy);
    // The message for the answer to an own bet; empty for a code that shows nothing.
    static QString betAnswerText(const TKQGOLangDic& lang, qint32 rmid, qint32 errcode, qint32 whatmny,
                                 const QString& howmuch);
    // The message for the result of the own bets of a finished game; empty for an
    // unknown outcome.
    static QString betResultText(const TKQGOLangDic& lang, qint32 rmid, qint32 iswin, qint32 whatmny,
                                 const QString& howbet, const QString& howern, const QString& gmearn);

    // ---- TKQMainMoneyReceiver ----
    void dts_ZRMny_RspUserHold(const QString& usid, const QString& goldmy, const QString& silvermy,
                               const QString& coppermy) override;
    void dts_ZRMny_RspTrsMny(const QString& usid, const QString& goldmy, const QString& silvermy,
                             const QString& coppermy) override;
    void dts_ZRMny_RspSendMny(const QString& usid, qint32 whatmy, const QString& howmuch, const QString& goldmy,
                              const QString& silvermy, const QString& coppermy, const QString& cmsnct) override;
    void dts_ZRMny_RspRecMny(const QString& fmusid, qint32 whatmy, const QString& howmuch, const QString& goldmy,
                             const QString& silvermy, const QString& coppermy, const QString& cmsnct) override;
    void dts_ZRMny_RspRmBetInfo(qint32 rmid, qint32 betstus, qint32 whatmy, const QString& allbet,
                                const QString& fstbet) override;
    void dts_ZRMny_RspRmidBtClrInfo(qint32 rmid, qint32 betstus, qint32 whatmy, const QString& allbet,
                                    const QString& fstbet, const QString& selfbetfst,
                                    const QString& selfbetsct) override;
    void dts_ZRMny_RspRmidToBet(qint32 rmid, qint32 whichstn, qint32 whatmny, const QString& howmuch,
                                const QString& goldmy, const QString& silvermy, const QString& coppermy,
                                qint32 errcode) override;
    void dts_ZRMny_RecBetPftLos(qint32 rmid, qint32 iswin, qint32 whatmny, const QString& howbet, const QString& howern,
                                const QString& gmearn, const QString& goldmy, const QString& silvermy,
                                const QString& coppermy) override;

private:
    IKQRoomBet* betRoom(qint32 rmid) const;
    void refreshSelf(const QString& goldmy, const QString& silvermy, const QString& coppermy);
    // To the room's full-screen contest dialog, else the message dialog.
    void showBetMsg(qint32 rmid, const QString& text);

    IKQMoneyRouteHost& m_host;
    TKQTrsSendPort& m_port;
};
