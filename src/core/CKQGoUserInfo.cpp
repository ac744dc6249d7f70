/*
 * Turns a user's stored levels, scores, activity and type flags into texts, colours, icon indexes
 * and yes/no rights, and keeps a list of such users by id. Level texts and level numbers convert
 * both ways through shared helpers, so the two directions have to change together. Questions about
 * one game go through a KQGame switch that falls back to Go. Rights combine levels, known contest
 * scores and the digits of user_typestr, and the invitation check also consults the current user
 * held by the core services. The list owns its records and hands out plain pointers to them.
 */
#include "core/CKQGoUserInfo.h"

#include "core/CKQCoreServices.h"
#include "core/CKQGoLogicDef.h"
#include "core/CKQStrUtils.h"
#include "resources/CKQGOLangDic.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

// Guards each read or write of a flag digit: a shorter type text answers false to the flag tests
// and is left alone by the setters.
constexpr int kTypeMinLength = 6;

// Splits a level text into its digits (read as one number, 0 without digits; a
// number beyond the integer range counts as the largest integer) and the other
// characters.
void splitLevelText(const QString& text, qint64& n, QString& suffix)
{
    // Digits are gathered wherever they stand, so "P2" and "2P" both give 2 and "P".
    QString digits;
    suffix.clear();
    for (QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
        else
            suffix += c;
    }
    n = 0;
    if (digits.isEmpty())
        return;
    bool ok = false;
    const qint64 v = digits.toLongLong(&ok);
    // A digit run too long even for 64 bits leaves ok false and ends at the same ceiling as a
    // merely large one.
    n = ok && v <= std::numeric_limits<int>::max() ? v : std::numeric_limits<int>::max();
}

// A level number computed from a level text, kept within the integer range.
int levelValue(qint64 v)
{
    // Needed for sums such as 2147483647 + 18, which fit qint64 but would not fit int.
    return int(std::clamp<qint64>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Grades count down while levels count up: level 1 gives 16, level 16 gives 1, and level 19 gives
// "P1". Level 0 and below read as the lowest grade instead of an empty text, unlike Go levels.
QString chessLevelString(int level, const QString& kyu, const QString& d1, const QString& d2)
{
    if (level <= 0)
        return KQFillTemplate(kyu, {QStringLiteral("16")});
    if (level <= 16)
        return KQFillTemplate(kyu, {QString::number(17 - level)});
    if (level == 17)
        return d1;
    if (level == 18)
        return d2;
    return QLatin1String("P") + QString::number(level - 18);
}

int chessLevelValue(const QString& text, const QString& d1, const QString& d2)
{
    // The two named grades are compared whole before any splitting, since their level cannot be
    // computed from a digit.
    if (text == d1)
        return 17;
    if (text == d2)
        return 18;
    qint64 n = 0;
    QString suffix;
    splitLevelText(text, n, suffix);
    if (suffix == QLatin1String("P"))
        return levelValue(n + 18);
    // Whatever the suffix, the number is taken as an ordinary grade: grade 5 gives level 12, the
    // reverse of 17 - 12 in chessLevelString.
    return levelValue(17 - n);
}

// The level colours: black, green, brown, blue, red, purple from the band limits on.
TKQColor levelBandColor(int level, const std::array<int, 5>& upTo)
{
    // One colour more than there are limits; the last is for levels above them all. The limits are
    // inclusive and must ascend, because the first match wins: with {4, 8, 12, 16, 18}, level 12
    // fails 4 and 8 and takes the third colour.
    static constexpr std::array<TKQColor, 6> colours{0x000000, 0x006300, 0x0159A9, 0xFF0000, 0x0000FF, 0x800080};
    for (size_t i = 0; i < upTo.size(); ++i)
        if (level <= upTo[i])
            return colours[i];
    return colours[5];
}

TKQColor chessLevelColor(int level)
{
    return levelBandColor(level, {4, 8, 12, 16, 18});
}

} // namespace

// The member defaults are already in place when the body runs, so a null source leaves a default
// record. The copy constructor delegates here too, which is why a copied record has an empty
// password.
TKQGoUserInfo::TKQGoUserInfo(const TKQGoUserInfo* usinfo)
{
    if (usinfo)
        copyFields(*usinfo);
}

// The constructors and update_User share this list. A new field has to be added here by hand, or
// copies and updates silently lose it.
void TKQGoUserInfo::copyFields(const TKQGoUserInfo& u)
{
    user_id = u.user_id;
    user_nickname = u.user_nickname;
    user_level = u.user_level;
    user_wins = u.user_wins;
    user_fails = u.user_fails;
    user_seq = u.user_seq;
    user_act = u.user_act;
    user_countryid = u.user_countryid;
    user_orgid = u.user_orgid;
    user_typestr = u.user_typestr;
    is_invated = u.is_invated;
    user_ip = u.user_ip;
    user_faceid = u.user_faceid;
    user_sex = u.user_sex;
    us_cchs_level = u.us_cchs_level;
    us_ichs_level = u.us_ichs_level;
    us_cchs_isinvated = u.us_cchs_isinvated;
    us_ichs_isinvated = u.us_ichs_isinvated;
    us_cchs_wins = u.us_cchs_wins;
    us_cchs_fails = u.us_cchs_fails;
    us_ichs_wins = u.us_ichs_wins;
    us_ichs_fails = u.us_ichs_fails;
    omny_gold = u.omny_gold;
    omny_silv = u.omny_silv;
    omny_copp = u.omny_copp;
    usScore_IsIni = u.usScore_IsIni;
    usScore_GO = u.usScore_GO;
    usScore_CC = u.usScore_CC;
    usScore_IC = u.usScore_IC;
    us_acptgrpct = u.us_acptgrpct;
}

// user_id is overwritten as well, while a list keeps the key it stored the record under, so a
// listed record needs a source with the same id.
void TKQGoUserInfo::update_User(const TKQGoUserInfo* usinfo)
{
    if (!usinfo || usinfo == this)
        return;
    // copyFields overwrites the money too, so the amounts are set aside first and put back
    // afterwards.
    const qint64 gold = omny_gold, silv = omny_silv, copp = omny_copp;
    copyFields(*usinfo);
    omny_gold = gold;
    omny_silv = silv;
    omny_copp = copp;
}

// Kyu count down and dan count up: level 1 is "18K", 18 is "1K", 19 is "1D", 27 is "9D"; level 28
// puts "P1" into the language template.
QString TKQGoUserInfo::getUserLevelString(int level)
{
    if (level <= 0)
        return QString();
    if (level <= 18)
        return QString::number(19 - level) + QLatin1String("K");
    if (level <= 27)
        return QString::number(level - 18) + QLatin1String("D");
    return KQFillTemplate(KQLang().USER_GOPCP, {QLatin1String("P") + QString::number(level - 27)});
}

QString TKQGoUserInfo::getUserCCHSLevelString(int level)
{
    const TKQGOLangDic& l = KQLang();
    return chessLevelString(level, l.USER_CCHSLV_K, l.USER_CCHSLV_D1, l.USER_CCHSLV_D2);
}

QString TKQGoUserInfo::getUserICHSLevelString(int level)
{
    const TKQGOLangDic& l = KQLang();
    return chessLevelString(level, l.USER_ICHSLV_K, l.USER_ICHSLV_D1, l.USER_ICHSLV_D2);
}

// Reverses the kyu and dan texts: "3K" gives 16 and "9D" gives 27. The suffix must match exactly,
// so "3k" or "3 K" gives -1.
int TKQGoUserInfo::getUsGoLevIntVal(const QString& text)
{
    qint64 n = 0;
    QString suffix;
    splitLevelText(text, n, suffix);
    if (suffix == QLatin1String("K"))
        return levelValue(19 - n);
    if (suffix == QLatin1String("D"))
        return levelValue(n + 18);
    if (suffix == QLatin1String("P"))
        return levelValue(n + 27);
    return -1;
}

int TKQGoUserInfo::getUsCChsLevIntVal(const QString& text)
{
    return chessLevelValue(text, KQLang().USER_CCHSLV_D1, KQLang().USER_CCHSLV_D2);
}

int TKQGoUserInfo::getUsIChsLevIntVal(const QString& text)
{
    return chessLevelValue(text, KQLang().USER_ICHSLV_D1, KQLang().USER_ICHSLV_D2);
}

QString TKQGoUserInfo::levelText(KQGame game, int level)
{
    switch (game) {
    case KQGame::ChineseChess:
        return getUserCCHSLevelString(level);
    case KQGame::Chess:
        return getUserICHSLevelString(level);
    case KQGame::Go:
        break;
    }
    return getUserLevelString(level);
}

QString TKQGoUserInfo::get_UsLevelStr_InLstVw(int chstp) const
{
    // An unknown type becomes Go here, before any branch, so the score variants would show the Go
    // score for it and not -1.
    const KQGame game = KQGameOfChessType(chstp).value_or(KQGame::Go);
    if constexpr (KQ_LSTVW_USLEVEL_SHOW == 1)
        return QString::number(get_UsScr_WithChsTp(KQChessTypeOf(game)));
    if constexpr (KQ_LSTVW_USLEVEL_SHOW == 2)
        return get_UsScrLevelShowStr(KQChessTypeOf(game));
    return levelText(game, levelIn(game));
}

// The limits split the kyu at level 11 and the dan at 21 and 25; professionals, from 28 on, get
// the sixth colour.
TKQColor TKQGoUserInfo::getUserLevelColor(int level)
{
    return levelBandColor(level, {11, 18, 21, 25, 27});
}

TKQColor TKQGoUserInfo::getUserCChsLevelColor(int level)
{
    return chessLevelColor(level);
}

TKQColor TKQGoUserInfo::getUserIChsLevelColor(int level)
{
    return chessLevelColor(level);
}

TKQColor TKQGoUserInfo::getUsLevelColor_ByChess(int level, int chstype)
{
    if (chstype == KQ_CHSTP_GO)
        return getUserLevelColor(level);
    if (chstype == KQ_CHSTP_CC)
        return getUserCChsLevelColor(level);
    // Any type other than the first two is coloured as international chess, whereas the level text
    // falls back to Go.
    return getUserIChsLevelColor(level);
}

// Go has higher limits for the two lowest bands, so 2500 is black in Go but green in the chess
// games. The tests ascend, so each needs just its upper limit; an unknown score of -1 comes out
// black.
TKQColor TKQGoUserInfo::getUsScrLevelColor_ByChess(int score, int chstype)
{
    const bool go = chstype == KQ_CHSTP_GO;
    if (score < (go ? 3000 : 2000))
        return 0x000000;
    if (score < (go ? 6000 : 5000))
        return 0x006300;
    if (score < 9000)
        return 0x0159A9;
    if (score <= 12999)
        return 0xFF0000;
    return 0x0000FF;
}

qint32 TKQGoUserInfo::levelIn(KQGame game) const
{
    switch (game) {
    case KQGame::ChineseChess:
        return us_cchs_level;
    case KQGame::Chess:
        return us_ichs_level;
    case KQGame::Go:
        break;
    }
    return user_level;
}

qint32 TKQGoUserInfo::scoreIn(KQGame game) const
{
    switch (game) {
    case KQGame::ChineseChess:
        return usScore_CC;
    case KQGame::Chess:
        return usScore_IC;
    case KQGame::Go:
        break;
    }
    return usScore_GO;
}

// Leaves usScore_IsIni as it is: while that is false, get_UsScr_WithChsTp still answers -1 after a
// score is set.
void TKQGoUserInfo::set_ScoreIn(KQGame game, qint32 score)
{
    switch (game) {
    case KQGame::ChineseChess:
        usScore_CC = score;
        return;
    case KQGame::Chess:
        usScore_IC = score;
        return;
    case KQGame::Go:
        break;
    }
    usScore_GO = score;
}

bool TKQGoUserInfo::acceptsInvitationsIn(KQGame game) const
{
    switch (game) {
    case KQGame::ChineseChess:
        return us_cchs_isinvated;
    case KQGame::Chess:
        return us_ichs_isinvated;
    case KQGame::Go:
        break;
    }
    return is_invated;
}

int TKQGoUserInfo::get_UsScr_WithChsTp(int chstype) const
{
    const std::optional<KQGame> game = KQGameOfChessType(chstype);
    return usScore_IsIni && game ? scoreIn(*game) : -1;
}

QString TKQGoUserInfo::get_UsScrLevelShowStr(int chstype) const
{
    // Keeps the -1 of an unknown score or type from being looked up as if it were a score.
    if (!usScore_IsIni || chstype < KQ_CHSTP_GO || chstype > KQ_CHSTP_IC)
        return QString();
    return get_ScrLevelShowStrByScore(get_UsScr_WithChsTp(chstype), chstype);
}

QString TKQGoUserInfo::get_ActShowString(int act)
{
    const TKQGOLangDic& l = KQLang();
    switch (act) {
    case 1:
        return l.USER_PSWAIT;
    case 2:
        return l.USER_PSLKON;
    case 3:
        return l.USER_PSGMING;
    case 4:
        return l.USER_PSNOT;
    case 5:
        return l.ROOM_GMREPY;
    default:
        return QString();
    }
}

// These codes are a separate set from user_act: 1 and 3 mean something else here, though 4 shares
// its text.
QString TKQGoUserInfo::getUsStatus_ShowStr(int usstus)
{
    const TKQGOLangDic& l = KQLang();
    switch (usstus) {
    case 1:
        return l.ZRCNT_GRPST_NULL;
    case 3:
        return l.ZRCNT_VTBST_5;
    case 4:
        return l.USER_PSNOT;
    case 8:
        return l.USER_RMSTWAIT;
    default:
        return QString();
    }
}

TKQColor TKQGoUserInfo::getUsStatus_Color(int usstus)
{
    switch (usstus) {
    case 3:
        return KQ_CLRED;
    case 4:
        return KQ_CLGRAY;
    case 8:
        return KQ_CLBLUE;
    default:
        return KQ_CLDEFAULT;
    }
}

QString TKQGoUserInfo::get_UsRealIdShow(const QString& usidsys)
{
    // The position counts from 1, with 0 or less for no dot: in "abc.x" it is 4, and left(3) gives
    // "abc".
    const int pos = get_LastCharPos(usidsys, QLatin1Char('.'));
    if (pos <= 0)
        return usidsys;
    return usidsys.left(pos - 1);
}

// The order of the tests is the priority: a manager who is also a professional in a group shows
// the manager icon.
int TKQGoUserInfo::usicon_GetListVWIconIdx() const
{
    if (ustype_IsNormMng())
        return 5;
    if (ustype_IsZRCntMng())
        return 16;
    if (user_IsProfessioner())
        return 21;
    if (ustype_IsInZRGroup())
        return KQCoreSvc().get_GroupLogoImgidx(user_orgid);
    return user_countryid;
}

int TKQGoUserInfo::GetUserListVW_IconIdx(int uscountry, int usgrp)
{
    // Group 0 counts as a group here; a negative number stands for none.
    if (usgrp >= 0)
        return KQCoreSvc().get_GroupLogoImgidx(usgrp);
    return uscountry;
}

bool TKQGoUserInfo::user_IsProfessioner() const
{
    return user_IsProfessioner_GO() || user_IsProfessioner_CC() || user_IsProfessioner_IC();
}

bool TKQGoUserInfo::user_IsProfessioner_GO() const
{
    return user_level > 27;
}

bool TKQGoUserInfo::user_IsProfessioner_CC() const
{
    return us_cchs_level > 18;
}

bool TKQGoUserInfo::user_IsProfessioner_IC() const
{
    return us_ichs_level > 18;
}

// pos counts from 1 and must stay within 1 to 6, the range the length check covers.
bool TKQGoUserInfo::typeFlagIs(int pos, QChar value) const
{
    return user_typestr.size() >= kTypeMinLength && user_typestr[pos - 1] == value;
}

bool TKQGoUserInfo::ustype_IsNormMng() const
{
    return typeFlagIs(5, QLatin1Char('1'));
}

bool TKQGoUserInfo::ustype_IsZRCntMng() const
{
    return typeFlagIs(6, QLatin1Char('1'));
}

bool TKQGoUserInfo::ustype_CanMnyZRCntRm() const
{
    return ustype_IsNormMng() || ustype_IsZRCntMng();
}

bool TKQGoUserInfo::ustype_IsInZRGroup() const
{
    // Looks at positions 2 to 4 together, because a deputy manager may have "0" in position 2:
    // "010" still counts as membership, and only "000" does not.
    return user_typestr.size() >= kTypeMinLength && user_typestr.mid(1, 3) != QLatin1String("000");
}

bool TKQGoUserInfo::ustype_IsZRGroupAndNotMng() const
{
    return user_typestr.size() >= kTypeMinLength && user_typestr.mid(1, 3) == QLatin1String("100");
}

bool TKQGoUserInfo::ustype_IsZRGroupBrchMng() const
{
    return typeFlagIs(2, QLatin1Char('2'));
}

bool TKQGoUserInfo::ustype_IsZRGroupMng() const
{
    return typeFlagIs(3, QLatin1Char('1'));
}

bool TKQGoUserInfo::ustype_IsZRGroupCrt() const
{
    return typeFlagIs(4, QLatin1Char('1'));
}

// Joining and leaving both clear the deputy and creator flags, so "210" becomes "100" or "000".
void TKQGoUserInfo::ustype_gpset_InGroup(bool isin)
{
    if (user_typestr.size() < kTypeMinLength)
        return;
    user_typestr[1] = isin ? QLatin1Char('1') : QLatin1Char('0');
    user_typestr[2] = QLatin1Char('0');
    user_typestr[3] = QLatin1Char('0');
}

void TKQGoUserInfo::ustype_gpset_BranchMng(bool isset)
{
    if (user_typestr.size() < kTypeMinLength)
        return;
    // Losing the branch role leaves the user a plain member, not outside the group.
    user_typestr[1] = isset ? QLatin1Char('2') : QLatin1Char('1');
}

// The deputy flag replaces plain membership, and clearing it brings membership back: "100" becomes
// "010" and then "100" again. Without that step the digits would be "000", which reads as no
// group. A branch manager's "2" is kept both ways.
void TKQGoUserInfo::ustype_gpset_DpMng(bool isset)
{
    if (user_typestr.size() < kTypeMinLength)
        return;
    if (isset) {
        user_typestr[2] = QLatin1Char('1');
        if (user_typestr[1] == QLatin1Char('1'))
            user_typestr[1] = QLatin1Char('0');
    } else {
        user_typestr[2] = QLatin1Char('0');
        if (user_typestr[1] == QLatin1Char('0'))
            user_typestr[1] = QLatin1Char('1');
    }
}

bool TKQGoUserInfo::is_CanInvatedGm(int chstype) const
{
    // Here self is the one inviting and this record the one invited. With no current user these
    // two checks are skipped and the rest still decide.
    if (const TKQGoUserInfo* self = KQCoreSvc().USER_INFO()) {
        if (self->ustype_IsNormMng() || self->ustype_IsZRCntMng())
            return false;
        if (self->user_id == user_id)
            return false;
    }
    // Only users who are waiting or watching can be invited.
    if (user_act != 1 && user_act != 2)
        return false;
    if (ustype_IsNormMng() || ustype_IsZRCntMng())
        return false;
    return acceptsInvitationsIn(KQGameOfChessType(chstype).value_or(KQGame::Go));
}

bool TKQGoUserInfo::can_UpLoad_Go() const
{
    // Level 23 is 5 dan (23 - 18). The score counts as an alternative only when the scores are
    // known.
    return user_level >= 23 || (usScore_IsIni && get_ScrLevelByScore(usScore_GO, KQ_CHSTP_GO) >= 10);
}

bool TKQGoUserInfo::can_UpLoad_CC() const
{
    // Level 14 is grade 3 (17 - 14) in both chess games.
    return us_cchs_level >= 14 || (usScore_IsIni && get_ScrLevelByScore(usScore_CC, KQ_CHSTP_CC) >= 10);
}

bool TKQGoUserInfo::can_UpLoad_IC() const
{
    return us_ichs_level >= 14 || (usScore_IsIni && get_ScrLevelByScore(usScore_IC, KQ_CHSTP_IC) >= 10);
}

bool TKQGoUserInfo::can_UpLoadVod() const
{
    if (ustype_IsNormMng() || ustype_IsZRCntMng())
        return false;
    return can_UpLoad_Go() || can_UpLoad_CC() || can_UpLoad_IC();
}

// The stored record is a copy made by the copy constructor, so it lacks the password and the
// raised-hand flag; take_user keeps both because it stores the object itself.
TKQGoUserInfo* TKQGoUserListManager::add_user(const TKQGoUserInfo* newuser)
{
    return newuser ? KQOwnedMap_AddCopy(User_ListMap, newuser->user_id, *newuser) : nullptr;
}

std::pair<TKQGoUserInfo*, bool> TKQGoUserListManager::take_user(std::unique_ptr<TKQGoUserInfo>& newuser)
{
    if (!newuser)
        return {nullptr, false};
    // a list comes in the order of its ids: a record after the last goes at the end
    if (User_ListMap.empty() || User_ListMap.rbegin()->first < newuser->user_id) {
        // The plain pointer is taken before the move empties newuser. The record itself stays
        // where it is, so the pointer remains valid for the key and the result.
        TKQGoUserInfo* stored = newuser.get();
        User_ListMap.emplace_hint(User_ListMap.end(), stored->user_id, std::move(newuser));
        return {stored, true};
    }
    // One search serves twice: it finds a record with the same id, or else the place to insert
    // before.
    const auto at = User_ListMap.lower_bound(newuser->user_id);
    if (at != User_ListMap.end() && at->first == newuser->user_id)
        return {at->second.get(), false};
    TKQGoUserInfo* stored = newuser.get();
    User_ListMap.emplace_hint(at, stored->user_id, std::move(newuser));
    return {stored, true};
}

TKQGoUserInfo* TKQGoUserListManager::get_user(const QString& userid) const
{
    return KQOwnedMap_Get(User_ListMap, userid);
}

bool TKQGoUserListManager::delete_user(const QString& userid, bool isDelete, std::unique_ptr<TKQGoUserInfo>* released)
{
    return KQOwnedMap_Remove(User_ListMap, userid, isDelete, released);
}

// The pointers belong to the list, so deleting an entry leaves its pointer in an earlier result
// dangling.
QList<TKQGoUserInfo*> TKQGoUserListManager::get_userlist() const
{
    return KQOwnedMap_Values(User_ListMap);
}

// The returned vector owns the records; dropping it frees them.
std::vector<std::unique_ptr<TKQGoUserInfo>> TKQGoUserListManager::clear_alluser()
{
    return KQOwnedMap_Release(User_ListMap);
}
