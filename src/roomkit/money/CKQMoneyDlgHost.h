#pragma once
// What the bet, bet-information and money-transfer dialogs need of the main window:
// the current user's record, the texts, the message dialog, the money senders and the
// hall's nicknames. The main window implements it and hands it to each dialog it or a
// room creates.
#include <QString>

class QWidget;
class TKQGOLangDic;
class TKQGoUserInfo;

class IKQMoneyDlgHost
{
public:
    virtual ~IKQMoneyDlgHost() = default;
    virtual const TKQGoUserInfo* USER_INFO() const = 0;
    virtual const TKQGOLangDic& LANG_DIC() const = 0;
    // The main window's message dialog (text only).
    virtual void Show_KQFMsgDlg(const QString& showstr) = 0;
    // Transaction 2406: a bet of howmuch of kind whatmy on side whichstn (1 or 2).
    virtual void dts_ZRMny_AppRmidToBet(qint32 rmid, qint32 whichstn, qint64 howmuch, qint32 whatmy) = 0;
    // Transaction 2402: a transfer of howmuch of kind whatmy.
    virtual void dts_ZRMny_AppSendMny(const QString& fmusid, const QString& tousid, bool byid, qint64 howmuch,
                                      qint32 whatmy) = 0;
    // The hall's nickname of usid; empty when the hall does not know the user.
    virtual QString hall_Nickname(const QString& usid) const = 0;
    // The window a money window without a parent belongs to (the main window): the window
    // manager keeps it above that window, whatever raises the window; none leaves it alone.
    virtual QWidget* ownerWindow() const = 0;
};
