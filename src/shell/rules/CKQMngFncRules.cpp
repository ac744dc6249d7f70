#include "shell/rules/CKQMngFncRules.h"

#include "core/CKQGoUtils.h"
#include "core/CKQStrUtils.h"
#include "resources/CKQGOLangDic.h"

#include <limits>

namespace KQMngFnc {

QStringList unitItems(const TKQGOLangDic& lang)
{
    const auto bare = [](QString s) { return s.remove(QStringLiteral("%1%")); };
    return {bare(lang.GAME_TMMINCAP), bare(lang.GAME_TMHORCAP), QStringLiteral("  ") + bare(lang.MNGS_OPETIME_DAY)};
}

qint64 durationSeconds(const QString& typed, int unit)
{
    static constexpr qint64 factor[] = {60, 3600, 86400};
    bool ok = false;
    const qint64 n = typed.trimmed().toLongLong(&ok);
    if (!ok || unit < 0 || unit > 2)
        return 0;
    return n * factor[unit];
}

TNotice checkNotice(const TKQGOLangDic& lang, bool hallOnly, bool roomNamed, const QString& roomText,
                    const QString& text)
{
    TNotice n;
    n.hallOnly = hallOnly;
    n.roomNamed = roomNamed;
    if (roomNamed) {
        bool ok = false;
        n.room = roomText.trimmed().toInt(&ok);
        if (!ok) {
            n.error = lang.MNGS_RMIDNED;
            return n;
        }
    }
    if (text.trimmed().isEmpty()) {
        n.error = lang.MNGS_CNTEMPT;
        return n;
    }
    n.text = text;
    return n;
}

TUserOp checkUserOp(const TKQGOLangDic& lang, const QString& typedId, const QString& typedDuration, int unit,
                    bool apply)
{
    TUserOp op;
    op.usid = typedId.trimmed();
    op.apply = apply;
    op.seconds = apply ? durationSeconds(typedDuration, unit) : 0;
    if (op.usid.isEmpty())
        op.error = lang.MSG_OP_USIDEMPTY;
    else if (apply && (op.seconds <= 0 || op.seconds > std::numeric_limits<qint32>::max()))
        op.error = lang.MSG_OP_OPTMEMPTY; // the request holds at most a 32-bit count of seconds
    return op;
}

TAnswer answerText(const TKQGOLangDic& lang, qint32 rst, qint32 op, const QString& usid, const QString& nick,
                   qint32 seconds)
{
    TAnswer a;
    if (op < 1 || op > 4)
        return a;
    a.page = op <= 2 ? 2 : 3;
    if (rst == 1) {
        a.text = QString(lang.MSG_RST_USNOIST).replace(QStringLiteral("%1%"), usid);
        return a;
    }
    if (rst != 0) {
        a.text = QString(lang.USGP_ERR_OPENORESULT).remove(QStringLiteral("%1%"));
        return a;
    }
    const QString* texts[] = {&lang.MSG_RST_FBTMSGOK, &lang.MSG_RST_FBTMSGDL, &lang.MSG_RST_TICKOFOK,
                              &lang.MSG_RST_TICKOFDL};
    a.text = KQFillTemplate(*texts[op - 1], {nick, usid, TKQGoUtils::get_TimeShowStr(seconds)});
    return a;
}

} // namespace KQMngFnc
