/*
 * Turns the raw text of a system mail into a title and a readable body. The leading command is
 * checked and looked up in a fixed table, which pairs its number with a builder and a title member
 * of the language dictionary. The rest of the mail is split at character 1, and the builder puts
 * chosen parts, with money and currency names formatted, into its language template. No builder
 * reads p[0]; the values start at p[1]. Only the adding and deleting of mails touches the map; the
 * text functions are static and keep no mail state.
 */
#include "core/CKQSysMailListMng.h"

#include "core/CKQCoreServices.h"
#include "core/CKQGoUtils.h"
#include "core/CKQSelfLotteryStatsInfo.h"
#include "core/CKQStrUtils.h"
#include "resources/CKQGOLangDic.h"

#include <array>
#include <initializer_list>

namespace {

// Currency name for a kind number: 1 is gold, 2 is silver, and everything else, including text
// that is no number, falls through to copper.
QString kind(const QString& p)
{
    bool ok = false;
    const int k = p.toInt(&ok);
    if (ok && k == 1)
        return KQLang().MNY_GOLD;
    if (ok && k == 2)
        return KQLang().MNY_SILVER;
    return KQLang().MNY_COPPER;
}

QString money(const QString& p)
{
    return TKQGoUtils::to_splitMoneyStr(p);
}

QString bracketed(const QString& p)
{
    return QStringLiteral(" 【 ") + p + QStringLiteral(" 】");
}

// v is written even when the text is no number; it is then 0, because toLongLong gives 0 on
// failure. Callers must therefore go by the result and not by the value alone.
bool isInt64(const QString& p, qint64* v = nullptr)
{
    bool ok = false;
    const qint64 x = p.toLongLong(&ok);
    if (v)
        *v = x;
    return ok;
}

bool isInt(const QString& p)
{
    bool ok = false;
    p.toInt(&ok);
    return ok;
}

QString copper(const QString& p)
{
    return KQFillTemplate(KQLang().SMAIL_RWD_COP, {money(p)});
}

// The copper part (amount above 0) followed by the diamond part (amount above 0).
QString reward(const QString& cop, const QString& dmd)
{
    qint64 v = 0;
    QString s;
    if (isInt64(cop, &v) && v > 0)
        s += copper(cop);
    if (isInt64(dmd, &v) && v > 0)
        s += KQFillTemplate(KQLang().SMAIL_RWD_DMD, {money(dmd)});
    return s;
}

// At least n parts, by the count given and by the parts themselves.
bool enough(int ct, const QStringList& p, int n)
{
    return ct >= n && p.size() >= n;
}

using Builder = QString (*)(int, const QStringList&);
// One row of the command table. The title is a pointer to a dictionary member, not a text, so it
// is read from the dictionary current at the time of the call.
struct Command
{
    int number;
    Builder build;
    QString TKQGOLangDic::*title;
};

// Built once, at the first call. The numbers have gaps (11 is followed by 15, then 20), so rows
// are found by number and not by index. A new command needs its row here as well as its builder,
// and the array size must match.
const std::array<Command, 18>& commands()
{
    static const std::array<Command, 18> table{{
        {1, &TKQSysMailListMng::SMail_MCont_001, &TKQGOLangDic::SMIL_CMD_0001},
        {2, &TKQSysMailListMng::SMail_MCont_002, &TKQGOLangDic::SMIL_CMD_0002},
        {3, &TKQSysMailListMng::SMail_MCont_003, &TKQGOLangDic::SMIL_CMD_0003},
        {4, &TKQSysMailListMng::SMail_MCont_004, &TKQGOLangDic::SMIL_CMD_0004},
        {5, &TKQSysMailListMng::SMail_MCont_005, &TKQGOLangDic::SMIL_CMD_0005},
        {6, &TKQSysMailListMng::SMail_MCont_006, &TKQGOLangDic::SMIL_CMD_0006},
        {7, &TKQSysMailListMng::SMail_MCont_007, &TKQGOLangDic::SMIL_CMD_0007},
        {8, &TKQSysMailListMng::SMail_MCont_008, &TKQGOLangDic::SMIL_CMD_0008},
        {9, &TKQSysMailListMng::SMail_MCont_009, &TKQGOLangDic::SMIL_CMD_0009},
        {10, &TKQSysMailListMng::SMail_MCont_010, &TKQGOLangDic::SMIL_CMD_0010},
        {11, &TKQSysMailListMng::SMail_MCont_011, &TKQGOLangDic::SMIL_CMD_0011},
        {15, &TKQSysMailListMng::SMail_MCont_015, &TKQGOLangDic::SMIL_CMD_0015},
        {20, &TKQSysMailListMng::SMail_MCont_020, &TKQGOLangDic::SMIL_CMD_0020},
        {21, &TKQSysMailListMng::SMail_MCont_021, &TKQGOLangDic::SMIL_CMD_0021},
        {22, &TKQSysMailListMng::SMail_MCont_022, &TKQGOLangDic::SMIL_CMD_0022},
        {23, &TKQSysMailListMng::SMail_MCont_023, &TKQGOLangDic::SMIL_CMD_0023},
        {24, &TKQSysMailListMng::SMail_MCont_024, &TKQGOLangDic::SMIL_CMD_0024},
        {25, &TKQSysMailListMng::SMail_MCont_025, &TKQGOLangDic::SMIL_CMD_0025},
    }};
    return table;
}

// Expects exactly the six characters of the command, not a whole mail: "%0010%" gives the middle
// "0010", read as decimal 10, and so the row of SMail_MCont_010. A null result stands for a
// malformed or unlisted command, and both callers test for it.
const Command* findCommand(const QString& mailcommand)
{
    if (mailcommand.size() != 6 || mailcommand[0] != QLatin1Char('%') || mailcommand[5] != QLatin1Char('%'))
        return nullptr;
    bool ok = false;
    const int n = mailcommand.mid(1, 4).toInt(&ok);
    if (!ok)
        return nullptr;
    for (const Command& c : commands())
        if (c.number == n)
            return &c;
    return nullptr;
}

} // namespace

bool TKQSysMailListMng::add_SysMail(const KQZRSysMail_Info& mail)
{
    // emplace leaves an existing entry alone, so a second mail with the same id does not replace
    // the first; the flag in second tells which case it was.
    return SMail_Map.emplace(mail.smail_id, mail).second;
}

bool TKQSysMailListMng::del_SysMail(const QString& smailid)
{
    return SMail_Map.erase(smailid) > 0;
}

QString TKQSysMailListMng::SMail_MCommand(const QString& mailcont)
{
    // The text must go on after the command: "%0004%" alone has 6 characters and gives "-1". The
    // length test comes first because it also makes index 5 valid.
    if (mailcont.size() <= 6 || mailcont[0] != QLatin1Char('%') || mailcont[5] != QLatin1Char('%'))
        return QStringLiteral("-1");
    bool ok = false;
    mailcont.mid(1, 4).toInt(&ok);
    return ok ? mailcont.left(6) : QStringLiteral("-1");
}

QString TKQSysMailListMng::SMail_MCont(const QString& mailcont)
{
    return SMail_MCont(SMail_MCommand(mailcont), mailcont);
}

QString TKQSysMailListMng::SMail_MCont(const QString& mailcommand, const QString& mailcont)
{
    // A command and one further character make 7, which is too short to hold parameters, so such a
    // mail is shown as it came.
    if (mailcommand == QLatin1String("-1") || mailcont.size() <= 7)
        return mailcont;
    const Command* c = findCommand(mailcommand);
    if (!c)
        return mailcont;
    try {
        // mid(6) drops the command, so the split sees only what follows it. The part before the
        // first separator counts as p[0], which is why the values the builders use begin at p[1].
        const QStringList parts = TKQGoUtils::to_getStrLstBySplit(mailcont.mid(6), QString(QChar(1)));
        return c->build(int(parts.size()), parts);
    } catch (...) {
        return mailcont;
    }
}

QString TKQSysMailListMng::SMail_MTitle(const QString& mailcommand)
{
    const Command* c = findCommand(mailcommand);
    return c ? KQLang().*(c->title) : mailcommand;
}

QString TKQSysMailListMng::SMail_MCont_001(int ct, const QStringList& p)
{
    // Seven parts are asked for because p[6], the commission, is the last one read; p[2] has to be
    // there but is not shown.
    if (!enough(ct, p, 7))
        return QString();
    const TKQGOLangDic& l = KQLang();
    return KQFillTemplate(l.MNY_MNYSENDMILINFO, {p[1], bracketed(p[3]), kind(p[4]), money(p[5])}) +
           QStringLiteral("  ") + KQFillTemplate(l.MNY_COMMSIN, {money(p[6])});
}

QString TKQSysMailListMng::SMail_MCont_002(int ct, const QStringList& p)
{
    if (!enough(ct, p, 6))
        return QString();
    return KQFillTemplate(KQLang().MNY_MNYRECMILINFO, {p[1], bracketed(p[3]), kind(p[4]), money(p[5])});
}

QString TKQSysMailListMng::SMail_MCont_003(int ct, const QStringList& p)
{
    if (!enough(ct, p, 8))
        return QString();
    const TKQGOLangDic& l = KQLang();
    // p[4] selects the template by exact text, so "01" does not count as "1" and an unlisted value
    // gives an empty text. p[6] is counted but not shown; the amount is p[7].
    QString tmpl;
    if (p[4] == QLatin1String("0"))
        tmpl = l.MNY_MNYBETINFONO;
    else if (p[4] == QLatin1String("1"))
        tmpl = l.MNY_MNYBETINFOOK;
    else if (p[4] == QLatin1String("2"))
        tmpl = l.MNY_MNYBETINFOVD;
    else if (p[4] == QLatin1String("3"))
        tmpl = l.MNY_MNYBETINFONY;
    else
        return QString();
    return KQFillTemplate(tmpl, {p[1], p[2], p[3], kind(p[5]), money(p[7])});
}

QString TKQSysMailListMng::SMail_MCont_004(int ct, const QStringList& p)
{
    if (!enough(ct, p, 4))
        return QString();
    return KQFillTemplate(KQLang().MNY_MNYSYSDWRTUS, {p[1], kind(p[2]), money(p[3])});
}

QString TKQSysMailListMng::SMail_MCont_005(int ct, const QStringList& p)
{
    if (!enough(ct, p, 4))
        return QString();
    return KQFillTemplate(KQLang().USGP_MAIL_USREJTVT, {p[1], bracketed(p[3])});
}

QString TKQSysMailListMng::SMail_MCont_006(int ct, const QStringList& p)
{
    if (!enough(ct, p, 4))
        return QString();
    // The values are not in the order of the mail: p[3] fills "%2%" and p[2] fills "%3%".
    return KQFillTemplate(KQLang().USGP_MAIL_GPREJAPP, {p[1], p[3], p[2]});
}

QString TKQSysMailListMng::SMail_MCont_007(int ct, const QStringList& p)
{
    if (!enough(ct, p, 4))
        return QString();
    return KQFillTemplate(KQLang().USGP_MAIL_PTMNGCNOTBEVT, {p[1], bracketed(p[3])});
}

QString TKQSysMailListMng::SMail_MCont_008(int ct, const QStringList& p)
{
    if (!enough(ct, p, 4))
        return QString();
    // The mail holds the currency kind before the amount, while the template takes the amount as
    // "%2%" and the kind as "%3%".
    return KQFillTemplate(KQLang().SMAIL_SYSRTNMNY_PS, {p[1], money(p[3]), kind(p[2])});
}

QString TKQSysMailListMng::SMail_MCont_009(int ct, const QStringList& p)
{
    if (!enough(ct, p, 3))
        return QString();
    return KQFillTemplate(KQLang().SMAIL_SYSRTNMNY_GRP, {p[1], money(p[2])});
}

QString TKQSysMailListMng::SMail_MCont_010(int ct, const QStringList& p)
{
    const TKQGOLangDic& l = KQLang();
    // Two layouts share this command. When p[3] is a number it is the amount, with an optional
    // note in p[4]; otherwise p[3] is text, the amount is p[4] and the note p[5]. The shorter
    // layout must be tried first, since five parts would satisfy the count of both.
    if (enough(ct, p, 4) && isInt(p[3])) {
        QString s = KQFillTemplate(l.USGP_MSG_SEFGETBM_OLD, {p[1], p[2], money(p[3])});
        // The note is added only for exactly five parts; enough then confirms that p really holds
        // p[4] before it is read.
        if (ct == 5 && enough(ct, p, 5) && !p[4].isEmpty())
            s += QStringLiteral(" ( ") + p[4] + QStringLiteral(" )");
        return s;
    }
    if (enough(ct, p, 5)) {
        QString s = KQFillTemplate(l.USGP_MSG_SEFGETBM, {p[1], p[2], p[3], money(p[4])});
        if (ct == 6 && enough(ct, p, 6) && !p[5].isEmpty())
            s += QStringLiteral(" ( ") + p[5] + QStringLiteral(" )");
        return s;
    }
    return QString();
}

QString TKQSysMailListMng::SMail_MCont_011(int ct, const QStringList& p)
{
    if (!enough(ct, p, 4))
        return QString();
    return KQFillTemplate(KQLang().SMAIL_SYSRTNMNY_LOT, {p[1], money(p[3]), kind(p[2])});
}

QString TKQSysMailListMng::SMail_MCont_015(int ct, const QStringList& p)
{
    if (!enough(ct, p, 6))
        return QString();
    const TKQGOLangDic& l = KQLang();
    // The name p[3] and the id p[2] are joined into one value for "%2%", as in "name ( label : id
    // )". The currency is always copper here, so the mail carries no kind.
    QString s = KQFillTemplate(
        l.USGP_SDMNY_MAIL,
        {p[1], p[3] + QStringLiteral(" ( ") + l.USGP_JNVT_VTGPID + QStringLiteral(" : ") + p[2] + QStringLiteral(" )"),
         money(p[4]), l.MNY_COPPER});
    // The commission is left out only when p[5] is no number; a "0" is still shown.
    if (isInt64(p[5]))
        s += KQFillTemplate(l.MNY_COMMSIN, {money(p[5])}) + QStringLiteral(" . ");
    // The note p[6] is optional, so its presence is tested apart from the six parts required
    // above.
    if (enough(ct, p, 7) && !p[6].isEmpty())
        s += QStringLiteral("『 ") + p[6] + QStringLiteral(" 』");
    return s;
}

QString TKQSysMailListMng::SMail_MCont_020(int ct, const QStringList& p)
{
    if (!enough(ct, p, 6))
        return QString();
    bool ok = false;
    const int stone = p[3].toInt(&ok);
    // A p[3] that is no number, or a kind without a name, gives an empty name. As a value is still
    // passed, "%3%" vanishes from the text instead of staying visible.
    const QString stoneName = ok ? TKQSelfLotteryStatsInfo::get_LotteryStone_Name(stone) : QString();
    return KQFillTemplate(KQLang().LTRD_LTMSG_SYSMIL, {p[1], p[2], stoneName, money(p[4]), money(p[5])});
}

QString TKQSysMailListMng::SMail_MCont_021(int ct, const QStringList& p)
{
    if (!enough(ct, p, 7))
        return QString();
    // reward leaves out amounts that are not above 0, so "%3%" may become empty. p[2] and p[4] are
    // required but not shown.
    return KQFillTemplate(KQLang().SMAIL_0021, {p[1], p[3], reward(p[5], p[6])});
}

QString TKQSysMailListMng::SMail_MCont_022(int ct, const QStringList& p)
{
    if (!enough(ct, p, 6))
        return QString();
    // Both copper amounts are shown whatever their value, unlike those that go through reward.
    return KQFillTemplate(KQLang().SMAIL_0022, {p[1], p[3], copper(p[4]), copper(p[5])});
}

QString TKQSysMailListMng::SMail_MCont_023(int ct, const QStringList& p)
{
    if (!enough(ct, p, 6))
        return QString();
    // The amounts stand one place earlier than in command 21: copper in p[4], diamonds in p[5].
    return KQFillTemplate(KQLang().SMAIL_0023, {p[1], p[3], reward(p[4], p[5])});
}

QString TKQSysMailListMng::SMail_MCont_024(int ct, const QStringList& p)
{
    if (!enough(ct, p, 5))
        return QString();
    return KQFillTemplate(KQLang().SMAIL_0024, {p[1], p[3], copper(p[4])});
}

QString TKQSysMailListMng::SMail_MCont_025(int ct, const QStringList& p)
{
    if (!enough(ct, p, 5))
        return QString();
    return KQFillTemplate(KQLang().SMAIL_0025, {p[1], p[3], copper(p[4])});
}
