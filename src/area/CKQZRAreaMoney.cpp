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

// A sending's or a receiving's line: its date and time, the amount grouped, the other
// user in brackets, and the fee after the sentence.
QString withUser(const char* key, const QString& now, const QString& usid, qint32 kind, const QString& amount,
                 const QString& commission)
{
    const QString sentence = kqCntFill(key, {now, QStringLiteral("\u3010 ") + usid + QStringLiteral(" \u3011"),
                                             TKQZRScoreButtons::moneyName(kind), TKQGoUtils::to_splitMoneyStr(amount)});
    return sentence + QLatin1Char(' ') + kqCntFill("MNY_COMMSIN", {TKQGoUtils::to_splitMoneyStr(commission)});
}

} // namespace

void TKQZRAreaMoney::applyHoldings(TKQGoUserInfo& user, const QString& gold, const QString& silver,
                                   const QString& copper)
{
    readInto(user.omny_gold, gold);
    readInto(user.omny_silv, silver);
    readInto(user.omny_copp, copper);
}

QString TKQZRAreaMoney::sentText(const QString& now, const QString& usid, qint32 kind, const QString& amount,
                                 const QString& commission)
{
    return withUser("MNY_MNYSENDMILINFO", now, usid, kind, amount, commission);
}

QString TKQZRAreaMoney::receivedText(const QString& now, const QString& usid, qint32 kind, const QString& amount,
                                     const QString& commission)
{
    return withUser("MNY_MNYRECMILINFO", now, usid, kind, amount, commission);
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
