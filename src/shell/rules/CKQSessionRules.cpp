/*
 * Holds decisions of the session as free functions that take their state as arguments and answer a
 * value, leaving the caller to act on it. Result codes are looked up in tables that pair a code
 * with a dictionary member, and codes needing more than a plain text are handled beside the
 * tables. Two functions reach further: the skin check changes the settings it is given, and the
 * record folder is created on disk.
 */
#include "shell/rules/CKQSessionRules.h"

#include "core/CKQStrUtils.h"
#include "core/CKQTextSafety.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGOSettingInfoDic.h"
#include "resources/CKQGoResourceMIX.h"

#include <QDir>

namespace {
// Holds a pointer to a dictionary member instead of the text, so the static tables are built once
// and still give the text of whichever dictionary is passed in.
struct CodeText
{
    qint32 code;
    QString TKQGOLangDic::*text;
};

QString ZRCT_GPUSINCT(const TKQGOLangDic& lang)
{
    return QString(lang.ERR_ZRCT_GPUSINCT).replace(QStringLiteral("%1%"), QString());
}
} // namespace

TKQFailureReport KQFailureReport(const TKQGOLangDic* lang, bool outOfMemory, const QString& what, qint32 msghd)
{
    // arg applies to the literal alone, so a %1 inside what is left untouched. With msghd -1 the
    // text ends in "(operation -1)" and the place is "event".
    if (!outOfMemory)
        // The program goes on, but the failure is recorded.
        return {false, msghd >= 0 ? "received message" : "event", what + QStringLiteral(" (operation %1)").arg(msghd)};
    // Memory can run out before the dictionary is loaded; the bare failure text is used then.
    QString text = lang ? lang->ERR_OUTOFMEMORY + QStringLiteral(" ；( errmsg=") + what + QStringLiteral(" ) ") : what;
    if (msghd >= 0)
        text += lang ? QStringLiteral(" 【 errhdid= %1】").arg(msghd) : QStringLiteral(" ( errhdid= %1)").arg(msghd);
    return {true, "event", text};
}

// From 1 the ticks give 0, then -1 with over set, so a countdown from n takes n + 1 ticks.
TKQCountdownTick KQChatBanTick(qint32 left)
{
    return {left - 1, left - 1 < 0};
}

// Tests the value before counting down, so it ends one tick later than the chat ban: 0 becomes -1
// without over, and the next tick reports over with -1 kept.
TKQCountdownTick KQRewardWaitTick(qint32 left)
{
    return left < 0 ? TKQCountdownTick{left, true} : TKQCountdownTick{left - 1, false};
}

QList<qint32> KQContestRoomsToEnter(bool atLoginPanel, const QList<qint32>& own,
                                    const std::function<bool(qint32)>& open)
{
    QList<qint32> rooms;
    if (atLoginPanel)
        return rooms;
    // The order of own is kept, and a room listed twice is also answered twice if it is not open.
    for (qint32 rmid : own)
        if (!open(rmid))
            rooms.append(rmid);
    return rooms;
}

TKQErrorReaction KQErrorReaction(const TKQGOLangDic& lang, qint32 msghead, qint32 errorcode)
{
    using D = TKQGOLangDic;
    // Only negative codes are dropped here. A code of 0 would run through to the general message
    // at the end, so callers ask only about non-zero results.
    if (errorcode < 0)
        return {};
    // Made up front because two branches below use it; operation 7 with code 1001 puts 【 7 , 1001
    // 】 into the text.
    const QString detail =
        QString(lang.ERR_NETMSG2)
            .replace(QStringLiteral("%1%"), QStringLiteral("【 %1 , %2 】").arg(msghead).arg(errorcode));
    // Codes that need nothing but their text shown. A code with another reaction must stay out of
    // this table, because the table is searched before those branches.
    static const CodeText messages[] = {
        {3001, &D::ERR_LOGINED},       {3002, &D::ERR_UNPWD},           {3005, &D::MNGS_NOLOGIN_NOMNG},
        {9002, &D::ERR_RMUserFLOW},    {9003, &D::ERR_RMUNPWD},         {9004, &D::ERR_RMNOTEXIST},
        {9005, &D::ERR_VDRIGHT},       {4001, &D::ERR_DSTREJECTSHTMSG}, {9010, &D::ERR_NOVDUSBYBOC},
        {9012, &D::ERR_BOCBEENCREATE}, {9013, &D::ERR_GMOVERBOCNO},     {10001, &D::ERR_USBEINCNTN},
    };
    if (errorcode == 1000)
        return {TKQErrorReaction::LostConnection, {}};
    for (const auto& m : messages)
        if (m.code == errorcode)
            return {TKQErrorReaction::Message, lang.*m.text};
    if (errorcode == 9001)
        return {TKQErrorReaction::MessageStopAutoApply, lang.ERR_RMFLOW};
    if (errorcode == 2001)
        return {TKQErrorReaction::EnableSearchMessage, lang.ERR_USERNOTEXISTMSG};
    // The kind carries no text, and the code is not passed on either, so the caller must still
    // have it at hand.
    if (errorcode >= 8001 && errorcode <= 8012)
        return {TKQErrorReaction::ContestMoney, {}};
    if (errorcode == 1001)
        return msghead == 105 ? TKQErrorReaction{} : TKQErrorReaction{TKQErrorReaction::ReloginQuery, detail};
    return {TKQErrorReaction::Message, detail};
}

// Shares some codes with KQErrorReaction, such as 3002 and 3005, but has its own table, so a
// changed text for such a code must be set in both.
QString KQErrorResultString(const TKQGOLangDic& lang, qint32 errorcode)
{
    using D = TKQGOLangDic;
    static const CodeText texts[] = {
        {3002, &D::ERR_UNPWD},
        {3005, &D::MNGS_NOLOGIN_NOMNG},
        {3008, &D::ERR_USNKBEEN},
        {3009, &D::ERR_USIFBESP},
        {3010, &D::ERR_ZRCT_INISCRSYS},
        {15016, &D::MSG_VRMNY_COPLACK},
        {15018, &D::MSG_VRMNY_NDTRS},
        {14001, &D::ERR_ZRCT_INISCRBED},
        {15004, &D::ZRCNT_MSG_SCRNTSTART},
        {14002, &D::ERR_ZRCT_INISCRLEV},
        {14003, &D::ERR_ZRCT_INISCRSYS},
        {15002, &D::ERR_ZRCT_CTPSJSNOPW},
        {15003, &D::ERR_ZRCT_CTPSJSEXT},
        {15010, &D::ERR_ZRCT_CTPSSTGCMF},
        {15011, &D::ERR_ZRCT_CTPSNOVTBSTG},
        {15013, &D::ERR_ZRCT_CTPSUSNTEXT},
        {15006, &D::ERR_ZRCT_CTPSBEAPPED},
        {15007, &D::ERR_ZRCT_CTPSNTAPPTM},
        {15005, &D::ERR_ZRCT_CTPSJSIDERR},
        {15008, &D::ERR_ZRCT_CTPSBEARNED},
        {15012, &D::ERR_ZRCT_CTGPJSNTSTT},
        {15015, &D::ERR_ZRCT_CTGPJSUSNEQ},
        {15014, &D::ERR_ZRCT_CTGPJSGPNIN},
        {15009, &D::ERR_ZRCT_CTGPJSNTGPM},
        {15017, &D::ERR_ZRCT_CTSCPSBEGED},
        {13003, &D::ERR_ZRCT_GRPBCHINCT},
        {15001, &D::ERR_ZRCT_GRPBCHDEL},
        {13015, &D::ERR_ZRCT_GPUSSFINCT},
        {16001, &D::ERR_LOTRM_STOPED},
        {16002, &D::ERR_LOTRM_CPLACK},
        {16003, &D::ERR_LOTRM_CTOVFW},
        {16004, &D::ERR_RWDRM_STOPED},
        {16005, &D::ERR_RWDRM_CPLACK},
        {16006, &D::ERR_RWDRM_CTOVFW},
    };
    for (const auto& t : texts)
        if (t.code == errorcode)
            return lang.*t.text;
    // This text has a placeholder to blank out, so it cannot come straight from the table.
    if (errorcode == 13014)
        return ZRCT_GPUSINCT(lang);
    if (errorcode == 17022)
        return lang.MSG_OPE_FAIL + QStringLiteral(" : ") + lang.KQR_SGSXP;
    if (errorcode == 17023)
        return lang.MSG_OPE_FAIL + QStringLiteral(" : ") + lang.KQR_SGAPER;
    // Unlike the detail in KQErrorReaction, this fills in the code alone, without the operation.
    return KQFillTemplate(lang.ERR_NETMSG2, {QString::number(errorcode)});
}

QString KQConnectFailureText(const TKQGOLangDic& lang, const QString& reason, int code)
{
    return KQFillTemplate(lang.ERR_CONNECTFAIL, {reason, QString::number(code)});
}

void KQCheckSkinSetting(TKQGOSettingInfoDic& set, const TKQSkinCounts& counts)
{
    // With a count of 5, the indices 0 to 4 are kept, while -1 and 5 are replaced. The defaults
    // are not tested themselves, so the Go board default 3 presumes at least four boards.
    const auto bad = [](qint32 index, qint32 count) { return index < 0 || index >= count; };
    if (bad(set.INFO_SKIN_BOARD, counts.goBoards)) {
        set.INFO_SKIN_BOARD = 3;
        set.INFO_CCSKIN_BOARD = 11;
    }
    if (bad(set.INFO_SKIN_STONE, counts.goStones))
        set.INFO_SKIN_STONE = 1;
    if (bad(set.INFO_SKIN_SHADOW, 10))
        set.INFO_SKIN_SHADOW = 5;
    if (bad(set.INFO_SKIN_BOARD3D, 10))
        set.INFO_SKIN_BOARD3D = 3;
    if (bad(set.INFO_CCSKIN_STONE, counts.ccPieces))
        set.INFO_CCSKIN_STONE = 0;
    if (bad(set.INFO_CCSKIN_SHADOW, 5))
        set.INFO_CCSKIN_SHADOW = 4;
    if (bad(set.INFO_CCSKIN_BOARD3D, 10))
        set.INFO_CCSKIN_BOARD3D = 7;
    if (bad(set.INFO_ICSKIN_BOARD, counts.icBoards))
        set.INFO_ICSKIN_BOARD = 2;
    // The flat and 3D pieces have separate counts, so an index valid in one mode may be replaced
    // in the other.
    if (bad(set.INFO_ICSKIN_STONE, set.INFO_ICSKIN_STONE3D ? counts.icStones3D : counts.icStonesFlat))
        set.INFO_ICSKIN_STONE = 0;
}

bool KQIsVoiceDatagram(qsizetype size, const QHostAddress& from, quint16 fromPort, const QHostAddress& server,
                       quint16 serverPort)
{
    // A null server address means there is no endpoint to compare with, so nothing is accepted.
    if (size <= 99 || server.isNull() || fromPort != serverPort)
        return false;
    // The tolerant comparison also matches an IPv4 address that a dual-stack socket reports in its
    // IPv6-mapped form.
    return from.isEqual(server, QHostAddress::TolerantConversion);
}

QString KQRecordFolder(const TKQGOLangDic& lang, const QString& programDir, qint32 chessType)
{
    const QString game = chessType == 1 ? lang.CAP_CPCCHS : chessType == 2 ? lang.CAP_CPICHS : lang.CAP_CPGO;
    // programDir must already end with "/", because the folder name is appended directly.
    const QString path =
        programDir + KQSafeFileName(lang.CAP_SGFCAP) + QLatin1Char('/') + KQSafeFileName(game) + QLatin1Char('/');
    // mkpath creates both levels and succeeds if they already exist. Its result is not passed on,
    // so a caller notices a failure only when using the folder.
    QDir().mkpath(path);
    return path;
}

QString KQFlashFilePath(const QString& programDir, qint32 id)
{
    // Numbers start at 1 and the list at 0, so 7 reads entry 6; the bounds test must come before
    // the access.
    if (id < 1 || id > FLASH_FILES.size())
        return {};
    return programDir + RESDIR_FLASH + FLASH_FILES[id - 1];
}

QPoint KQFlashPlace(const QRect& window, const QSize& dlg)
{
    // Uses left plus width because QRect's right() is one pixel less. A window at 100, 50 of 800
    // by 600 places a 200 by 300 overlay at 700, 200.
    return {window.left() + window.width() - dlg.width(), window.top() + (window.height() - dlg.height()) / 2};
}
