#pragma once
// What the user-list, ban and manager-call handlers need of the main window besides
// the route host: texts, the own user, the message dialog and the study dialogs.
#include <QString>

class TKQGOLangDic;
class TKQGoUserInfo;

class IKQUserListHost
{
public:
    virtual ~IKQUserListHost() = default;
    virtual const TKQGOLangDic& LANG_DIC() const = 0;
    // The own user; none before the login.
    virtual const TKQGoUserInfo* USER_INFO() const = 0;
    // The page number of the active tab: -1 hall, -2 contest area, else a room.
    virtual qint32 get_NowPageRmNum() const = 0;
    virtual void Show_KQFMsgDlg(const QString& showstr) = 0;
    // Every shown study dialog of the three games learns whether the user may send diagrams.
    virtual void set_StudyDlgsCanSdDgm(bool cansend) = 0;
    // The shown study dialogs that post into room rmid may post there or not.
    virtual void set_StudyDlgCanSdDgm_ByRoom(qint32 rmid, bool cansend) = 0;
};
