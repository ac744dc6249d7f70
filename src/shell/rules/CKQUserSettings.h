#pragma once
// The user's settings kept on the server and the user-information request, apart from
// the window: the settings record in both directions and the request bodies.
#include <QString>
#include <QStringList>

struct USER_SETTING;
class TKQGOSettingInfoDic;
class TKQGoUserInfo;

namespace KQUserSettings {

// The nine texts of the settings record (transaction 1811), each "1" or "0", the
// group-contest flag last.
QStringList recordTexts(const USER_SETTING& ust);
// The record as the settings dictionary holds it.
USER_SETTING fromSettings(const TKQGOSettingInfoDic& dic);
// The server's record goes into the dictionary and, for the three game invitations,
// into the own user's record (when there is one).
void apply(const USER_SETTING& ust, TKQGOSettingInfoDic& dic, TKQGoUserInfo* own);

// Request kinds and modes of a user-information request (transaction 1601).
constexpr int ByUserId = 1001;
constexpr int ByNickname = 1004;
constexpr int ShowProfile = 1;
constexpr int ShowProfileAndPlace = 2;
// Its texts: the kind, the user id or nickname, the mode.
QStringList userInfoRequest(const QString& usid, int opemark, bool isusid);

} // namespace KQUserSettings
