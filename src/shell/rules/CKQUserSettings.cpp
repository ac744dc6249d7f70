/*
 * Carries the user's nine on/off settings between the server's record and the settings dictionary,
 * and builds the texts of a user-information request. One table pairs each record flag with its
 * dictionary flag, and the three settings functions loop over it, so sending, reading and applying
 * cover the same fields.
 */
#include "shell/rules/CKQUserSettings.h"

#include "core/CKQGoUserInfo.h"
#include "protocol/CKQGoListRecords.h"
#include "resources/CKQGOSettingInfoDic.h"

#include <array>

namespace KQUserSettings {
namespace {
// The record's fields beside the dictionary's, in the record's order.
struct TField
{
    // Pointers to members: they name a field and need an object to reach it, as in ust.*f.record.
    bool USER_SETTING::*record;
    bool TKQGOSettingInfoDic::*dic;
};
// The row order is the order of the texts recordTexts sends, so moving a row changes the record's
// layout.
constexpr std::array<TField, 9> kFields{{
    {&USER_SETTING::IS_RCGMINVAT, &TKQGOSettingInfoDic::INFO_USER_IsGmInvate},
    {&USER_SETTING::IS_RCCCHSGMINVAT, &TKQGOSettingInfoDic::INFO_USER_CCHSInvate},
    {&USER_SETTING::IS_RCICHSGMINVAT, &TKQGOSettingInfoDic::INFO_USER_ICHSInvate},
    {&USER_SETTING::IS_RCRMINVAT, &TKQGOSettingInfoDic::INFO_USER_IsRMInvate},
    {&USER_SETTING::IS_RCRMINVAT_CCHS, &TKQGOSettingInfoDic::INFO_USER_IsRMInvate_CChs},
    {&USER_SETTING::IS_RCRMINVAT_ICHS, &TKQGOSettingInfoDic::INFO_USER_IsRMInvate_IChs},
    {&USER_SETTING::IS_DRTRDMSG, &TKQGOSettingInfoDic::INFO_USER_IsDrtMsg},
    {&USER_SETTING::IS_RCBETMSG, &TKQGOSettingInfoDic::INFO_USER_IsRcBetMsg},
    {&USER_SETTING::IS_ACGRPCT, &TKQGOSettingInfoDic::INFO_USER_IsAcGrpCt},
}};
} // namespace

QStringList recordTexts(const USER_SETTING& ust)
{
    QStringList texts;
    for (const TField& f : kFields)
        texts.append(ust.*f.record ? QStringLiteral("1") : QStringLiteral("0"));
    return texts;
}

USER_SETTING fromSettings(const TKQGOSettingInfoDic& dic)
{
    USER_SETTING ust;
    for (const TField& f : kFields)
        ust.*f.record = dic.*f.dic;
    return ust;
}

void apply(const USER_SETTING& ust, TKQGOSettingInfoDic& dic, TKQGoUserInfo* own)
{
    for (const TField& f : kFields)
        dic.*f.dic = ust.*f.record;
    // The dictionary is already updated here, so a null own skips just the user's copy.
    if (!own)
        return;
    own->is_invated = ust.IS_RCGMINVAT;
    own->us_cchs_isinvated = ust.IS_RCCCHSGMINVAT;
    own->us_ichs_isinvated = ust.IS_RCICHSGMINVAT;
}

QStringList userInfoRequest(const QString& usid, int opemark, bool isusid)
{
    // A user id asked for with mode 2 gives the texts "1001", the id and "2".
    return {QString::number(isusid ? ByUserId : ByNickname), usid, QString::number(opemark)};
}

} // namespace KQUserSettings
