#pragma once
// The record of one user as the client knows it (identity, levels and results in the
// three games, activity, group flags, contest scores and, for the current user,
// money), the display and rights questions every user list asks, and the list of
// users by user id.
//
// Levels: Go 1-18 kyu, 19-27 dan, 28 and above professional; the chess games 1-16
// ordinary grades, 17 and 18 the two named grades, 19 and above professional.
// User-type flags (user_typestr), positions from 1, read only when the text has at
// least six characters: 2 group membership ("0" none, "1" member, "2" branch
// manager), 3 deputy group manager, 4 group creator, 5 manager of the service,
// 6 contest manager.

#include "core/CKQColor.h"
#include "core/CKQGame.h"
#include "core/CKQOwnedMap.h"

#include <QList>
#include <QString>
#include <map>
#include <memory>
#include <vector>

// What list views show as a user's level: 1 the score number, 2 the score grade
// text, 3 the level text.
constexpr int KQ_LSTVW_USLEVEL_SHOW = 3;

class TKQGoUserInfo
{
public:
    QString user_id; // user id; the part from the last "." on is a system suffix
    QString user_nickname;
    QString user_pwd;          // password typed at login (current user only); never copied
    qint32 user_level = 0;     // Go level
    qint32 user_wins = 0;      // Go games won
    qint32 user_fails = 0;     // Go games lost
    qint32 user_seq = 0;       // carried and copied
    qint32 user_act = 0;       // 1 waiting, 2 watching, 3 playing, 4 not online, 5 replaying
    qint32 user_countryid = 0; // country flag: icon index of the main window's icon list
    qint32 user_orgid = 0;     // user group id (400 and above is a user group)
    QString user_typestr;      // user-type flags
    bool is_invated = false;   // accepts Go game invitations
    QString user_ip;
    QString user_faceid;
    qint32 user_sex = 0; // carried and copied
    qint32 us_cchs_level = 0;
    qint32 us_ichs_level = 0;
    bool us_cchs_isinvated = false;
    bool us_ichs_isinvated = false;
    qint32 us_cchs_wins = 0;
    qint32 us_cchs_fails = 0;
    qint32 us_ichs_wins = 0;
    qint32 us_ichs_fails = 0;
    qint64 omny_gold = 0; // money of the current user
    qint64 omny_silv = 0;
    qint64 omny_copp = 0;
    bool usScore_IsIni = true; // the three contest scores are known
    qint32 usScore_GO = 0;
    qint32 usScore_CC = 0;
    qint32 usScore_IC = 0;
    bool us_acptgrpct = false;   // carried and copied
    bool us_isScl_PHand = false; // hand raised in a lesson room; never copied

    // A record with the defaults.
    TKQGoUserInfo() = default;
    // The defaults, then every field of usinfo (when given) except user_pwd and
    // us_isScl_PHand.
    explicit TKQGoUserInfo(const TKQGoUserInfo* usinfo);
    TKQGoUserInfo(const TKQGoUserInfo& usinfo) : TKQGoUserInfo(&usinfo) {}
    // Moving relocates the whole record (password included).
    TKQGoUserInfo(TKQGoUserInfo&&) noexcept = default;
    TKQGoUserInfo& operator=(TKQGoUserInfo&&) noexcept = default;
    TKQGoUserInfo& operator=(const TKQGoUserInfo&) = delete;

    // Copies every field of usinfo except user_pwd, the three money amounts and
    // us_isScl_PHand; nothing when usinfo is absent.
    void update_User(const TKQGoUserInfo* usinfo);

    // Level texts (class operations).
    static QString getUserLevelString(int level);
    static QString getUserCCHSLevelString(int level);
    static QString getUserICHSLevelString(int level);
    // Level numbers of level texts: digits give n, the other characters the suffix.
    // A text without digits reads n as 0; a number beyond the integer range reads as
    // the largest integer, and results stay within the integer range.
    static int getUsGoLevIntVal(const QString& text);
    static int getUsCChsLevIntVal(const QString& text);
    static int getUsIChsLevIntVal(const QString& text);
    // Level text for list views (KQ_LSTVW_USLEVEL_SHOW): chstp 1 Chinese chess,
    // 2 international chess, else Go.
    QString get_UsLevelStr_InLstVw(int chstp) const;

    // Colours (0x00BBGGRR).
    static TKQColor getUserLevelColor(int level);
    static TKQColor getUserCChsLevelColor(int level);
    static TKQColor getUserIChsLevelColor(int level);
    static TKQColor getUsLevelColor_ByChess(int level, int chstype);
    static TKQColor getUsScrLevelColor_ByChess(int score, int chstype);

    // The user's level, the stored contest score (known or not, see usScore_IsIni) and
    // whether the user accepts invitations, in one game.
    qint32 levelIn(KQGame game) const;
    qint32 scoreIn(KQGame game) const;
    void set_ScoreIn(KQGame game, qint32 score);
    bool acceptsInvitationsIn(KQGame game) const;
    // The level text of a level number in a game.
    static QString levelText(KQGame game, int level);
    // Contest score of a game; -1 when the scores are unknown or chstype is not 0-2.
    int get_UsScr_WithChsTp(int chstype) const;
    // Grade name of that score; empty in the same cases.
    QString get_UsScrLevelShowStr(int chstype) const;

    // Status text by user_act.
    QString get_UsShowString_Act() const { return get_ActShowString(user_act); }
    // Status text of an activity (1 waiting, 2 looking on, 3 playing, 4 not in the hall,
    // 5 replay); empty for any other.
    static QString get_ActShowString(int act);
    // Status texts and colours of contest registrants.
    static QString getUsStatus_ShowStr(int usstus);
    static TKQColor getUsStatus_Color(int usstus);

    // The user id without its system suffix (the text before the last ".").
    static QString get_UsRealIdShow(const QString& usidsys);
    // Icon index for list views: manager 5, contest manager 16, professional 21,
    // group member the group logo, otherwise the country.
    int usicon_GetListVWIconIdx() const;
    static int GetUserListVW_IconIdx(int uscountry, int usgrp);

    bool user_IsProfessioner() const;
    bool user_IsProfessioner_GO() const;
    bool user_IsProfessioner_CC() const;
    bool user_IsProfessioner_IC() const;

    bool ustype_IsNormMng() const;
    bool ustype_IsZRCntMng() const;
    bool ustype_CanMnyZRCntRm() const;
    bool ustype_IsInZRGroup() const;
    bool ustype_IsZRGroupAndNotMng() const;
    bool ustype_IsZRGroupBrchMng() const;
    bool ustype_IsZRGroupMng() const;
    bool ustype_IsZRGroupCrt() const;
    // Setters of positions 2-4; a text shorter than six characters stays unchanged.
    void ustype_gpset_InGroup(bool isin);
    void ustype_gpset_BranchMng(bool isset);
    void ustype_gpset_DpMng(bool isset);

    // Whether the current user may invite this user to a game of chstype.
    bool is_CanInvatedGm(int chstype) const;
    bool can_UpLoad_Go() const;
    bool can_UpLoad_CC() const;
    bool can_UpLoad_IC() const;
    bool can_UpLoadVod() const;

private:
    void copyFields(const TKQGoUserInfo& usinfo);
    bool typeFlagIs(int pos, QChar value) const;
};

// One room in which a user is present, with the user's action there.
struct UserPos_Info
{
    qint32 uspos_roomid = 0;
    qint32 uspos_chesstype = 0;
    qint32 uspos_roomtype = 0;
    qint32 uspos_actn = 0;
};

// The UDP end point of a user.
struct UserUDP_Info
{
    QString user_id;
    QString user_ip;
    qint32 user_port = 0;
};

// Work on a list done away from the window that takes it, for that window to use (it alone
// knows what the work is) while the list holds the records it was done on.
struct TKQListWorkAhead
{
    virtual ~TKQListWorkAhead() = default;
};

// Users by user id; the list owns its records (enumeration in id order).
class TKQGoUserListManager
{
public:
    TKQOwnedMap<QString, TKQGoUserInfo> User_ListMap;
    // done on these records before the list was handed (a list read ahead), or nothing
    std::unique_ptr<TKQListWorkAhead> workAhead;

    TKQGoUserListManager() = default;
    TKQGoUserListManager(const TKQGoUserListManager&) = delete;
    TKQGoUserListManager& operator=(const TKQGoUserListManager&) = delete;
    ~TKQGoUserListManager() { delete_alluser(); }

    // Stores a copy of newuser and returns it; none when newuser is absent or its id
    // is present. The caller keeps newuser.
    TKQGoUserInfo* add_user(const TKQGoUserInfo* newuser);
    // The record of newuser's id and true when newuser itself was stored (newuser is
    // then empty); the present record and false when the id is there (newuser stays).
    std::pair<TKQGoUserInfo*, bool> take_user(std::unique_ptr<TKQGoUserInfo>& newuser);
    TKQGoUserInfo* get_user(const QString& userid) const;
    // Removes the entry; false when absent. With isDelete the record is freed;
    // without, it is handed to released (freed when released is not given).
    bool delete_user(const QString& userid, bool isDelete = true, std::unique_ptr<TKQGoUserInfo>* released = nullptr);
    // All records (owned by the list); empty when there are none.
    QList<TKQGoUserInfo*> get_userlist() const;
    int get_size() const { return int(User_ListMap.size()); }
    // Empties the list and hands its records to the caller.
    std::vector<std::unique_ptr<TKQGoUserInfo>> clear_alluser();
    // Frees every record and empties the list.
    void delete_alluser() { User_ListMap.clear(); }
};
