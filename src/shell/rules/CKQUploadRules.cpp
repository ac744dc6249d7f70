/*
 * Turns the upload form's choices into the texts and numbers that go out with a file, and the
 * service's answer into a message. The functions hold no state: caption texts come from the
 * dictionary passed in, and game and kind select the branch. The indexes behind levels and types
 * feed contentCode, whose number contentType puts behind a caption; that text and the seconds from
 * lessonSeconds fit the fields of TDescription, which descriptionFile writes out as escaped lines.
 * Game codes other than CChess and IChess are treated as Go wherever a dictionary text or file
 * extension is chosen.
 */
#include "shell/rules/CKQUploadRules.h"

#include "roomkit/lesson/CKQGoRecdUtils.h"
#include "resources/CKQGOLangDic.h"

namespace KQUpload {

namespace {
const QList<QStringList>& typeLists(const TKQGOLangDic& lang, int game)
{
    // The result refers into lang, so it must not be kept longer than the dictionary.
    return game == CChess ? lang.CCRCUN_TPTEXTLIST : game == IChess ? lang.ICRCUN_TPTEXTLIST : lang.GORCUN_TPTEXTLIST;
}
} // namespace

bool sizeAllowed(int kind, qint64 size)
{
    // Both limits are inclusive: a collection of 1048576 bytes passes and one of 1048577 does not;
    // for a lesson the last accepted size is 5242880.
    return size > 0 && size <= (kind == Collection ? kMaxCollectionBytes : kMaxLessonBytes);
}

QString fileFilter(const TKQGOLangDic& lang, int game, int kind)
{
    if (kind == Collection)
        return lang.CAP_SGFUNCAP + QStringLiteral("(*.sgn)|*.sgn");
    const QString ext = game == CChess   ? QStringLiteral("cgd")
                        : game == IChess ? QStringLiteral("igd")
                                         : QStringLiteral("sgd");
    return lang.KQREC_FILESGD + QStringLiteral("(*.%1)|*.%1").arg(ext);
}

QStringList levels(const TKQGOLangDic& lang, int game)
{
    QStringList out;
    // Each inner list holds the level's name first and its types after it. value(0) gives an empty
    // string for an empty inner list, so positions still match the level indexes that types and
    // contentCode take.
    for (const QStringList& level : typeLists(lang, game))
        out << level.value(0);
    return out;
}

QStringList types(const TKQGOLangDic& lang, int game, int level)
{
    const QList<QStringList>& lists = typeLists(lang, game);
    // An index of -1, as a Qt combo box gives with nothing selected, yields an empty list instead
    // of reading outside lists.
    if (level < 0 || level >= lists.size())
        return {};
    return lists[level].mid(1);
}

qint32 contentCode(int game, int level, int type)
{
    // Game 2, level 3, type 4 gives 20000 + 300 + 4 + 1 = 20305. Nothing is range-checked: type
    // 100 of one level would give the same code as type 0 of the next.
    return game * 10000 + 100 * level + type + 1;
}

QString contentType(const TKQGOLangDic& lang, int game, int kind, qint32 code)
{
    const bool lesson = kind == Lesson;
    const QString& head = game == CChess   ? (lesson ? lang.HDSTR_KQCCREC : lang.HDSTR_KQCCQPUN)
                          : game == IChess ? (lesson ? lang.HDSTR_KQICREC : lang.HDSTR_KQICQPUN)
                                           : (lesson ? lang.HDSTR_KQGOREC : lang.HDSTR_KQGOQPUN);
    return head + QString::number(code);
}

QString inputError(const TKQGOLangDic& lang, const QString& title, const QString& speaker, const QString& file)
{
    // The order of the tests decides which message the user gets when several inputs are missing.
    // Input of blanks alone counts as missing.
    if (title.trimmed().isEmpty())
        return lang.ERR_NAMECNTEMPTY;
    if (speaker.trimmed().isEmpty())
        return lang.ERR_LGSDCNTEMPTY;
    if (file.trimmed().isEmpty())
        return lang.ERR_UPFECNTEMPTY;
    return QString();
}

qint32 lessonSeconds(const QByteArray& fileBytes, int game)
{
    const QByteArray data = TKQGoRecdUtils::crt_DeCompsMsgData(fileBytes);
    qint32 sdtype = -1;
    // The operands run left to right, so sdtype is tested after checkDataType has been handed it
    // and has reported the expected game.
    if (TKQGoRecdUtils::checkDataType(data, sdtype) != game || !TKQGoRecdUtils::Is_SdType_Ok(sdtype))
        return -1;
    return TKQGoRecdUtils::get_RecTmVal(data);
}

QString escapeValue(const QString& value)
{
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        switch (c.unicode()) {
        // The percent sign is escaped too, so a typed "%3D" becomes "%253D" and stays distinct
        // from an escaped "=".
        case '%':
            out += QLatin1String("%25");
            break;
        case '=':
            out += QLatin1String("%3D");
            break;
        case '\r':
            out += QLatin1String("%0D");
            break;
        case '\n':
            out += QLatin1String("%0A");
            break;
        default:
            out += c;
        }
    }
    return out;
}

QByteArray descriptionFile(const TDescription& d)
{
    const QPair<const char*, QString> lines[] = {
        {"t", d.key},
        {"u_type", d.kind == Lesson ? QStringLiteral("2") : QStringLiteral("1")},
        {"u_name", d.title.trimmed()},
        {"u_lang", d.speaker.trimmed()},
        {"content_type", d.contentType},
        {"u_g_type", QString::number(d.game)},
        {"auth_type", QString::number(d.access)},
        {"u_user", d.usid},
        {"u_time", QString::number(d.seconds)},
    };
    QByteArray out;
    // Escaping comes before the separators are added, so the first "=" and the closing LF of a
    // line are its own: the title "a=b" gives "u_name=a%3Db".
    for (const auto& [name, value] : lines)
        out += QByteArray(name) + '=' + escapeValue(value).toUtf8() + '\n';
    return out;
}

QString progressText(const TKQGOLangDic& lang, qint64 sent, qint64 total)
{
    // Integer division drops the remainder: 1536 of 10240 bytes shows as 1 K / 10 K, and less than
    // 1024 bytes as 0 K.
    return lang.KQREC_MSGWTUP + QStringLiteral("  【  ") + QString::number(sent / 1024) + QStringLiteral(" K / ") +
           QString::number(total / 1024) + QStringLiteral(" K  】 ");
}

TOutcome outcome(const TKQGOLangDic& lang, const QString& answer)
{
    if (answer.isEmpty())
        return {};
    // One leading "0" marks failure, whatever follows it; other non-empty answers count as success
    // and are kept whole in num.
    if (answer.startsWith(QLatin1Char('0')))
        return {lang.KQREC_MSGUPFAIL, QString()};
    return {lang.KQREC_MSGUPOK, answer};
}

} // namespace KQUpload
