/*
 * Works on plain values and strings, so the clock and input rules run without widgets. A clock
 * moves through main time, then periods, and its state is read from the numbers alone: tm at 0 or
 * above means main time, below 0 byo-yomi, and sct at 0 or below means no period is left. The
 * checks return either the parsed values or a refusal, never a partly filled result.
 */
#include "roomkit/relayed/CKQVRGmRules.h"

#include "core/CKQGoUtils.h"
#include "resources/CKQGOLangDic.h"

#include <QStringList>

namespace KQVRGm {

TKQVRGmClockShow tick(TKQVRGmClock& c, const TKQVRGmRule& r)
{
    TKQVRGmClockShow s;
    // Main time 0 still belongs to this phase: its tick takes tm to -1, and the next tick is the
    // first to use up period seconds.
    if (c.tm >= 0) {
        --c.tm;
        s.mainBox = TKQGoUtils::get_TimeStringShow(c.tm);
        return s;
    }
    --c.sec;
    if (c.sec >= 0) {
        s.mainBox = QString::number(c.sec);
        return s;
    }
    // The period ends on the tick after 0 was shown. With sec 0, sct 3 and a rule of 30 seconds,
    // sec drops to -1, sct becomes 2 and sec is refilled to 30. When sct reaches 0 nothing is
    // refilled and the main box keeps its text.
    --c.sct;
    if (c.sct >= 1) {
        c.sec = r.sec;
        s.mainBox = QString::number(c.sec);
        s.periodBox = QString::number(c.sct);
    } else {
        s.periodBox = QStringLiteral("0");
    }
    return s;
}

TKQVRGmClockShow show(const TKQVRGmClock& c)
{
    if (c.tm >= 0)
        return {TKQGoUtils::get_TimeStringShow(c.tm), QString::number(c.sct)};
    if (c.sct <= 0)
        return {QStringLiteral("0"), QStringLiteral("0")};
    // In byo-yomi the seconds left of the period, as the next tick goes on from them.
    return {QString::number(c.sec), QString::number(c.sct)};
}

// The side not to move is grey in both boxes; black to move differs from the other side only in
// its red main-time box.
Outline outline(bool isBlack, bool toMove)
{
    if (!toMove)
        return {QColor(128, 128, 128), QColor(128, 128, 128)};
    const QColor blue(7, 66, 124);
    return {isBlack ? QColor(159, 0, 0) : blue, blue};
}

// The first failing field decides the message, so the order of the checks is what the operator
// sees. Minutes become seconds in the rule: "30" gives tm 1800.
InfoCheck checkInfo(const InfoInput& in, const TKQGOLangDic& lang)
{
    const auto refuse = [&lang](const QString& label) {
        return InfoCheck{std::nullopt, lang.MSG_INPUT_ERROR + QStringLiteral(" \" ") + label + QStringLiteral(" \" ")};
    };
    bool ok = false;
    const qint32 minutes = in.lmtm.trimmed().toInt(&ok);
    if (!ok || in.lmtm.trimmed().isEmpty())
        return refuse(lang.VRGM_LMTTIME);
    // Without a per-move limit in the input, stp stays 0 and no check is made.
    qint32 stp = 0;
    if (in.lmstp) {
        stp = in.lmstp->trimmed().toInt(&ok);
        if (!ok)
            return refuse(lang.VRGM_STPLMT);
    }
    const qint32 sec = in.lmsec.trimmed().toInt(&ok);
    if (!ok)
        return refuse(lang.VRGM_LMTSEC);
    const qint32 sct = in.lmsct.trimmed().toInt(&ok);
    if (!ok)
        return refuse(lang.VRGM_LMTSECCT);
    for (const QString* f : {&in.gmname, &in.bkname, &in.bklevel, &in.wtname, &in.wtlevel})
        if (f->trimmed().isEmpty())
            return {std::nullopt, lang.ERR_VRGMUPINFO};
    return {TKQVRGmRule{minutes * 60, sec, sct, stp}, QString()};
}

// One non-blank line keeps the whole text, inner blank lines included: "a\n\nb" becomes
// "a\r\n\r\nb".
QString memoText(const QString& plain)
{
    const QStringList lines = plain.split(QLatin1Char('\n'));
    for (const QString& l : lines)
        if (!l.trimmed().isEmpty())
            return lines.join(QStringLiteral("\r\n"));
    return QString();
}

QString checkOver(const QString& overtext, bool resultChecked, const TKQGOLangDic& lang)
{
    if (overtext.isEmpty())
        return lang.MSG_GMOVINFOEMPTY;
    // Exactly 100 characters pass, 101 are refused; size() counts UTF-16 units, so a character
    // outside the basic plane counts as two.
    if (overtext.size() > OverTextMax)
        return QString(lang.MSG_GMOVINFOOVFSZ).replace(QStringLiteral("%1%"), QString::number(OverTextMax));
    if (!resultChecked)
        return lang.VRGM_RESTCHEERR;
    return QString();
}

std::optional<EditedTimes> checkTimes(const QString& fsttm, const QString& fstsct, const QString& sndtm,
                                      const QString& sndsct)
{
    // -1 marks an unreadable or negative count, so the single test below covers all four fields.
    const auto periods = [](const QString& t) {
        bool ok = false;
        const qint32 v = t.trimmed().toInt(&ok);
        return ok && v >= 0 ? v : -1;
    };
    const EditedTimes e{TKQGoUtils::get_TimeStringToIntVal(fsttm), periods(fstsct),
                        TKQGoUtils::get_TimeStringToIntVal(sndtm), periods(sndsct)};
    if (e.fstTime < 0 || e.fstSct < 0 || e.sctTime < 0 || e.sctSct < 0)
        return std::nullopt;
    return e;
}

} // namespace KQVRGm
