#include "lobby/CKQUserCardText.h"

#include "core/CKQCoreServices.h"
#include "core/CKQGoLogicDef.h"
#include "core/CKQGoUtils.h"
#include "resources/CKQGOLangDic.h"

std::optional<QString> KQUserCardText::shownId(const QString& usid, const QString& usnick, const TKQGoUserInfo* own)
{
    const bool other = !own || (own->user_id != usid && own->user_nickname != usnick);
    if (other && !(own && own->ustype_CanMnyZRCntRm()))
        return std::nullopt;
    if (own && own->ustype_IsZRCntMng())
        return usid;
    return TKQGoUserInfo::get_UsRealIdShow(usid);
}

QString KQUserCardText::scoreText(bool scrini, qint32 score, qint32 chesstype)
{
    if (!scrini)
        return KQLang().ZRCNT_USSCOR_NOTINI_CP;
    return QString::number(score) + QStringLiteral(" < ") + get_ScrLevelShowStrByScore(score, chesstype) +
           QStringLiteral(" >");
}

QString KQUserCardText::lastCountHint(qint32 count)
{
    return QString(KQLang().USIF_CLRIF_NGMSJLSTSCR).replace(QStringLiteral("%1%"), QString::number(count));
}

QList<qint32> KQUserCardText::resultIds(const QString& nowsc, qint32 maxct)
{
    int n = 0;
    TKQGoDInteger res;
    TKQGoUtils::to_getScrIDFromNetStr(nowsc, n, res);
    QList<qint32> ids = res.mid(0, qMin(n, MaxResults));
    while (ids.size() < qMin(maxct, MaxResults))
        ids.append(-1);
    return ids;
}

QString KQUserCardText::championshipLabel(qint32 chesstype, const qint32 (&counts)[5])
{
    const TKQGOLangDic& l = KQLang();
    qint64 sum = 0;
    for (qint32 c : counts)
        sum += c;
    const QString& cap =
        chesstype == 1 ? l.USIF_CLRIF_CNTCPRD_CC : (chesstype == 2 ? l.USIF_CLRIF_CNTCPRD_IC : l.USIF_CLRIF_CNTCPRD_GO);
    return cap + QStringLiteral("【 ") + QString::number(sum) + QStringLiteral(" 】");
}

qint32 KQUserCardText::countryIndex(qint32 cuntyid)
{
    return cuntyid >= 100 && cuntyid < 400 ? cuntyid - 100 : -1;
}

qint32 KQUserCardText::groupLogoIndex(qint32 imgidx, qint32 count)
{
    return imgidx >= 1 && imgidx <= count ? imgidx - 1 : -1;
}

QString KQUserCardText::positionName(const QString& usposid, const QList<QPair<QString, QString>>& servers)
{
    for (const auto& s : servers)
        if (s.first == usposid)
            return s.second;
    return KQLang().USER_PSNOT;
}

qint32 KQUserCardText::positionIcon(const UserPos_Info& p)
{
    if (p.uspos_roomtype == 21)
        return 18;
    if (p.uspos_roomtype == 22)
        return 19;
    return p.uspos_chesstype == 1 ? 10 : (p.uspos_chesstype == 2 ? 11 : 9);
}

QString KQUserCardText::activityText(qint32 actn)
{
    return TKQGoUserInfo::get_ActShowString(actn);
}
