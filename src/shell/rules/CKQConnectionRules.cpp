#include "shell/rules/CKQConnectionRules.h"

#include "core/CKQGoUtils.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGoServerListDic.h"
#include "shell/rules/CKQSessionRules.h"

TKQLoginRoute KQLoginRoute(const TKQGoServerListDic& list, int server, int route)
{
    server = qMax(0, server);
    if (route < 0 || server >= int(list.Server_List.size()) ||
        route >= list.Server_List[size_t(server)]->Server_Rount.size())
        return {};
    const SrvRount_Info& r = list.Server_List[size_t(server)]->Server_Rount[route];
    return {true, r.SRount_IP, quint16(r.SRount_PORT), r.SRount_IP, quint16(r.SRount_UdpPt)};
}

TKQLoginAnswer KQLoginAnswer(const TKQGOLangDic& lang, qint32 lgrst, qint32 pmtm)
{
    switch (lgrst) {
    case 0:
        return {TKQLoginAnswer::Accepted, true, 0, {}};
    case 3004:
        return {TKQLoginAnswer::Registration, true, 0, {}};
    case 3006:
        return {TKQLoginAnswer::ChatBanned, true, pmtm + 5, {}};
    case 3007:
        return {TKQLoginAnswer::TickedOff, true, 0,
                QString(lang.MSG_TICKOFF_SHOW).replace(QStringLiteral("%1%"), TKQGoUtils::get_TimeShowStr(pmtm))};
    default:
        return {TKQLoginAnswer::Refused, false, 0, KQErrorResultString(lang, lgrst)};
    }
}

TKQConnectionLoss KQConnectionLoss(const TKQGOLangDic& lang, const TKQConnectionEnd& end)
{
    if (end.ownClosing)
        return {};
    if (!end.atLoginPanel)
        return {true, true, lang.ERR_CONNECT};
    // At the login frame only a connection that could not be made is reported: what the
    // network said, and its code.
    if (!end.everConnected && end.networkError)
        return {true, false, KQConnectFailureText(lang, end.reason, end.code)};
    return {true, false, {}};
}
