// Text forms of stones, marks, money and results; splitting; chat commands; checks.
#include "core/CKQGoUtils.h"

#include "core/CKQCoreServices.h"
#include "core/CKQStrUtils.h"
#include "resources/CKQGOLangDic.h"

#include <cmath>

namespace {

bool readInt(const QString& s, qint32& v)
{
    bool ok = false;
    v = s.toInt(&ok);
    return ok;
}

// Groups the digits of a decimal text by three from the right.
QString groupDigits(const QString& digits)
{
    if (digits.size() <= 3)
        return digits;
    QString out;
    const int lead = int(digits.size() % 3);
    if (lead)
        out = digits.left(lead);
    for (int i = lead; i < digits.size(); i += 3) {
        if (!out.isEmpty())
            out += QLatin1Char(',');
        out += digits.mid(i, 3);
    }
    return out;
}

// The records of an item list text ("a,b,c;..."): items of exactly three pieces, others
// skipped; none for an empty text or when make refuses an item.
template <class T, class Make>
std::optional<QList<T>> parseTriples(const QString& liststr, Make make)
{
    const QStringList parts = TKQGoUtils::to_getStrLstBySplit(liststr, QStringLiteral(";"));
    if (parts.isEmpty())
        return std::nullopt;
    QList<T> list;
    for (const QString& part : parts) {
        const QStringList pieces = TKQGoUtils::to_getStrLstBySplit(part, QStringLiteral(","));
        if (pieces.size() != 3)
            continue;
        T rec;
        if (!make(pieces, rec))
            return std::nullopt;
        list.append(rec);
    }
    return list;
}

} // namespace

qint32 TKQGoUtils::get_GoStoneMsgLongInt(qint32 posx, qint32 posy, qint32 stcol)
{
    return ((posx & 0xFF) << 16) | ((posy & 0xFF) << 8) | (stcol & 0xFF);
}

qint32 TKQGoUtils::get_GoMarkMsgLongInt(qint32 posx, qint32 posy, QChar mark)
{
    return get_GoStoneMsgLongInt(posx, posy, qint32(mark.unicode()));
}

void TKQGoUtils::get_GoStoneMsgInfo(qint32 msg, int& posx, int& posy, int& stcol)
{
    posx = (msg >> 16) & 0xFF;
    posy = (msg >> 8) & 0xFF;
    stcol = msg & 0xFF;
}

void TKQGoUtils::get_GoMarkMsgInfo(qint32 msg, int& posx, int& posy, int& markcode)
{
    get_GoStoneMsgInfo(msg, posx, posy, markcode);
}

QString TKQGoUtils::to_getStringByStoneList(const QList<TKQGoStone>& strecd)
{
    QString s;
    for (const TKQGoStone& st : strecd)
        s += QString::number(st.pos_x) + QLatin1Char(',') + QString::number(st.pos_y) + QLatin1Char(',') +
             QString::number(st.st_color) + QLatin1Char(';');
    return s;
}

std::optional<QList<TKQGoStone>> TKQGoUtils::to_getStoneListByString(const QString& liststr)
{
    return parseTriples<TKQGoStone>(liststr, [](const QStringList& p, TKQGoStone& st) {
        return readInt(p[0], st.pos_x) && readInt(p[1], st.pos_y) && readInt(p[2], st.st_color);
    });
}

QString TKQGoUtils::to_getStringByMarkList(const QList<Stone_Mark>& mkrecd)
{
    QString s;
    for (const Stone_Mark& mk : mkrecd)
        s += QString::number(mk.x) + QLatin1Char(',') + QString::number(mk.y) + QLatin1Char(',') + mk.adchr +
             QLatin1Char(';');
    return s;
}

std::optional<QList<Stone_Mark>> TKQGoUtils::to_getMarkListByString(const QString& liststr)
{
    return parseTriples<Stone_Mark>(liststr, [](const QStringList& p, Stone_Mark& mk) {
        mk.adchr = p[2].isEmpty() ? QChar() : p[2][0];
        return readInt(p[0], mk.x) && readInt(p[1], mk.y);
    });
}

void TKQGoUtils::to_getScrIDFromNetStr(const QString& netstr, int& arsize, TKQGoDInteger& res)
{
    arsize = int(netstr.size());
    if (netstr.isEmpty())
        return;
    res.clear();
    for (QChar c : netstr)
        res.append(c == QLatin1Char('2') ? 2 : c == QLatin1Char('1') ? 1 : 0);
}

void TKQGoUtils::to_getStrBySplit(const QString& orgstr, const QString& splitchar, int& arsize, TKQGoDArray& res)
{
    res = to_getStrLstBySplit(orgstr, splitchar);
    arsize = int(res.size());
}

QStringList TKQGoUtils::to_getStrLstBySplit(const QString& orgstr, const QString& splitchar)
{
    QStringList parts;
    if (orgstr.isEmpty())
        return parts;
    if (splitchar.isEmpty()) {
        parts.append(orgstr);
        return parts;
    }
    qsizetype start = 0;
    qsizetype at = orgstr.indexOf(splitchar);
    while (at >= 0) {
        parts.append(orgstr.mid(start, at - start));
        start = at + splitchar.size();
        at = orgstr.indexOf(splitchar, start);
    }
    if (start < orgstr.size())
        parts.append(orgstr.mid(start));
    return parts;
}

QStringList TKQGoUtils::to_getStrLstBySplit(const QString& orgstr)
{
    return to_getStrLstBySplit(orgstr, QStringLiteral("\n"));
}

QString TKQGoUtils::to_splitMoneyStr(qint32 intval)
{
    return to_splitMoneyStr(QString::number(intval));
}

QString TKQGoUtils::to_splitMoneyStr(qint64 intval)
{
    return to_splitMoneyStr(QString::number(intval));
}

QString TKQGoUtils::to_splitMoneyStr(const QString& orgstr)
{
    if (orgstr.startsWith(QLatin1Char('-')))
        return QLatin1Char('-') + groupDigits(orgstr.mid(1));
    return groupDigits(orgstr);
}

bool TKQGoUtils::to_GetIntValBySplitMny(const QString& spmystr, qint32& outval)
{
    bool ok = false;
    outval = QString(spmystr).remove(QLatin1Char(',')).toInt(&ok);
    if (!ok)
        outval = 0;
    return ok;
}

bool TKQGoUtils::to_GetIntValBySplitMny(const QString& spmystr, qint64& outval)
{
    bool ok = false;
    outval = QString(spmystr).remove(QLatin1Char(',')).toLongLong(&ok);
    if (!ok)
        outval = 0;
    return ok;
}

int TKQGoUtils::parse_ChatMsgIsCmd(const QString& msgstr)
{
    const QString s = msgstr.trimmed();
    if (s.size() <= 3 || !s.startsWith(QLatin1String("///"), Qt::CaseInsensitive))
        return 0;
    qint32 n = 0;
    return readInt(s.mid(3), n) ? n : 0;
}

int TKQGoUtils::parse_ChatMsgIsCmd(const QString& msgstr, QString& chatmsg)
{
    const QString s = msgstr.trimmed();
    if (s.size() <= 3 || !s.startsWith(QLatin1String("///"), Qt::CaseInsensitive))
        return 0;
    const QString rest = s.mid(3);
    if (rest.size() < 5)
        return 0;
    qint32 n = 0;
    if (!readInt(rest.left(5), n))
        return 0;
    chatmsg = rest.mid(5);
    return n;
}

int TKQGoUtils::parse_ChatMsgIsToRoom(const QString& msgstr)
{
    if (msgstr.size() < 2 || !msgstr.startsWith(QLatin1Char('/')))
        return -1;
    qint32 n = 0;
    return readInt(msgstr.mid(1), n) ? n : -1;
}

void TKQGoUtils::get_HtmlSvAddAndPort(const QString& orgstr, QString& urlstr, int& urlport)
{
    urlstr.clear();
    urlport = -1;
    const qsizetype colon = orgstr.indexOf(QLatin1Char(':'));
    qint32 port = 0;
    if (!readInt(orgstr.mid(colon + 1), port))
        return;
    urlstr = orgstr.left(colon < 0 ? 0 : colon);
    urlport = port;
}

QString TKQGoUtils::trimDtStr(const QString& dtstr)
{
    QString s = dtstr;
    s.remove(QLatin1Char(' '));
    s.remove(QLatin1Char('-'));
    s.remove(QLatin1Char(':'));
    return s;
}

QString TKQGoUtils::cvtStringToUTF8String(const QString& srcstr)
{
    return QString::fromUtf8(srcstr.toUtf8());
}

QString TKQGoUtils::get_ChineseResultCaption(double res)
{
    constexpr double kLargestQuarterScore = 4194304.0; // 2^22: quarters no longer show
    if (res == 0.0 || !std::isfinite(res))
        return QString();
    const TKQGOLangDic& l = KQLang();
    const double w = std::trunc(res);
    if (std::abs(res) >= kLargestQuarterScore)
        return QString::number(w, 'f', 0) + l.MSG_GAMEOVERCHN;
    const double f = res - w;
    const QString W = QString::number(qint64(w));
    if (f < 0.25)
        return W + l.MSG_GAMEOVERCHN;
    if (f < 0.5)
        return (w > 0 ? W + l.MSG_CHNRESPREOVER : QString()) + QStringLiteral("1/4") + l.MSG_GAMEOVERCHN;
    if (f < 0.75)
        return w > 0 ? W + l.MSG_GAMEOVERCHN + l.MSG_CHNRESHALF : l.MSG_CHNRESHALF + l.MSG_GAMEOVERCHN;
    return (w > 0 ? W + l.MSG_CHNRESPREOVER : QString()) + QStringLiteral("3/4") + l.MSG_GAMEOVERCHN;
}

bool TKQGoUtils::chkUsNick_IsVid(const QString& usnick, QString& showmsg)
{
    const TKQGOLangDic& l = KQLang();
    if (usnick.isEmpty()) {
        showmsg = KQFillTemplate(l.MSG_DATAEP_ERRIPT, {l.LGIN_USNK});
        return false;
    }
    showmsg = l.LGIN_USNK_NT;
    for (qsizetype i = 0; i < usnick.size(); ++i) {
        const char16_t c = usnick[i].unicode();
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c > 255;
        const bool digit = c >= '0' && c <= '9';
        if (!(letter || (i > 0 && digit)))
            return false;
    }
    showmsg.clear();
    return true;
}
