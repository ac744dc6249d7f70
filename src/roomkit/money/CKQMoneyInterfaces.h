#pragma once
// What the money and bet answers need: the contest area's money display, a room's bet
// panel, and of the main window the room lookup, the full-screen contest dialogs and
// the message box.
#include <QString>

class TKQGOLangDic;
class TKQGoFrameInterface;

// The contest area's own-money display and dialogs (amounts as decimal texts).
class IKQZRAreaMoney
{
public:
    virtual ~IKQZRAreaMoney() = default;
    virtual void zrmny_RefreshSelf(const QString& goldmy, const QString& silvermy, const QString& coppermy) = 0;
    virtual void zrmny_trsOk(const QString& goldmy, const QString& silvermy, const QString& coppermy) = 0;
    virtual void zrmny_RspSdMoneyOk(const QString& usid, qint32 whatmy, const QString& howmuch, const QString& goldmy,
                                    const QString& silvermy, const QString& coppermy, const QString& cmsnct) = 0;
    virtual void zrmny_RecUsSdMoney(const QString& fmusid, qint32 whatmy, const QString& howmuch, const QString& goldmy,
                                    const QString& silvermy, const QString& coppermy, const QString& cmsnct) = 0;
};

// A room's bets: status and totals, and whether the user may still bet.
class IKQRoomBet
{
public:
    virtual ~IKQRoomBet() = default;
    virtual void BetInfo_NormChg(qint32 betstus, qint32 whatmy, const QString& fstbet, const QString& allbet) = 0;
    virtual void BetInfo_RecClrInfo(qint32 betstus, qint32 whatmy, const QString& selfbetsct, const QString& selfbetfst,
                                    const QString& fstbet, const QString& allbet) = 0;
    virtual void BetInfo_SetSelfCanBet(bool canbet) = 0;
};

// The own-money dialog's buttons wait for these answers.
class IKQSelfMnyAnswers
{
public:
    virtual ~IKQSelfMnyAnswers() = default;
    virtual void dts_Rec_SdMnyToUs_OK() = 0;
    virtual void dts_Rec_SdMnyToUs_Err() = 0;
    virtual void dts_Rec_TrsMny_OK() = 0;
    virtual void dts_Rec_TrsMny_Err() = 0;
    // The shown amounts follow the user's record.
    virtual void reFresh_SelfMnyShow() = 0;
};

class IKQMoneyRouteHost
{
public:
    virtual ~IKQMoneyRouteHost() = default;
    virtual const TKQGOLangDic& LANG_DIC() const = 0;
    virtual TKQGoFrameInterface* get_RoomFrame(qint32 rmid, int* tabidx) const = 0;
    // The contest area, or none.
    virtual IKQZRAreaMoney* area() const = 0;
    // Shows text in room rmid's full-screen contest dialog; false when there is none.
    virtual bool show_CtGmFullScrMsg(qint32 rmid, const QString& text) = 0;
    // The main window's message dialog.
    virtual void Show_KQFMsgDlg(const QString& showstr) = 0;
    // The own-money dialog while it is open.
    virtual IKQSelfMnyAnswers* selfMny() const = 0;
    // The own user's holdings as the server told them (decimal texts).
    virtual void set_OwnMoney(const QString& goldmy, const QString& silvermy, const QString& coppermy) = 0;
};
