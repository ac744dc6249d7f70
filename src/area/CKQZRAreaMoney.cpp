#include "area/CKQZRAreaMoney.h"

#include "area/CKQZRScoreButtons.h"
#include "contest/CKQZRContestOBJ.h"
#include "core/CKQGoUserInfo.h"
#include "core/CKQGoUtils.h"

namespace {

void readInto(qint64& holding, const QString& text)
{
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok);
    if (!text.trimmed().isEmpty() && ok && v >= 0)
        holding = v;
}

QString withUser(const char* key, const QString& usid, qint32 kind, const QString& amount, const QString& commission)
{
    QString t = kqCntText(key);
    t.replace(QLatin1String("%2%"), QStringLiteral(" \u3010 ") + usid + QStringLiteral(" \u3011 "));
    t.remove(QLatin1String("%1%"));
    t.replace(QLatin1String("%3%"), TKQZRScoreButtons::moneyName(kind));
    t.replace(QLatin1String("%4%"), amount);
    return t + kqCntText("MNY_COMMSIN").replace(QLatin1String("%1%"), commission);
}

} // namespace

void TKQZRAreaMoney::applyHoldings(TKQGoUserInfo& user, const QString& gold, const QString& silver,
                                   const QString& copper)
{
    readInto(user.omny_gold, gold);
    readInto(user.omny_silv, silver);
    readInto(user.omny_copp, copper);
}

QString TKQZRAreaMoney::sentText(const QString& usid, qint32 kind, const QString& amount, const QString& commission)
{
    return withUser("MNY_MNYSENDMILINFO", usid, kind, TKQGoUtils::to_splitMoneyStr(amount), commission);
}

QString TKQZRAreaMoney::receivedText(const QString& usid, qint32 kind, const QString& amount, const QString& commission)
{
    return withUser("MNY_MNYRECMILINFO", usid, kind, amount, commission);
}

QString TKQZRAreaMoney::exchangedLine(const QString& now)
{
    return now + QStringLiteral("  ") + kqCntText("MNY_MNYTRSOK");
}

TKQZRAreaMoney::TRefusal TKQZRAreaMoney::refusal(qint32 errcode)
{
    const auto lacking = [](const char* key, qint32 kind) {
        return kqCntText(key).replace(QLatin1String("%1%"), TKQZRScoreButtons::moneyName(kind));
    };
    switch (errcode) {
    case 8001:
    case 8002:
    case 8003:
        return {opExchange, lacking("MNY_ERRTRSBYNTEGH", errcode - 8000)};
    case 8008:
        return {opExchange, kqCntText("MNY_ERRTRSBYSYS")};
    case 8004:
    case 8005:
    case 8006:
        return {opSend, lacking("MNY_ERRSNDBYNTEGH", errcode - 8003)};
    case 8007:
        return {opSend, kqCntText("MNY_ERRSNDBYNTUS")};
    case 8009:
        return {opSend, kqCntText("MNY_ERRSNDBYSYS")};
    case 8010:
    case 8011:
    case 8012:
        return {opSend, kqCntText("MNY_ERRSNDBYOVSF")};
    default:
        return {};
    }
}
