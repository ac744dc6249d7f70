// The SGF reader and the record files of TKQGoSGFInfo.
#include "go/CKQGoSGFInfo.h"

#include "platform/CKQTextDecode.h"

#include "core/CKQCoreServices.h"
#include "core/CKQGoUtils.h"
#include "core/CKQTextSafety.h"
#include "go/CKQGoRecordHost.h"
#include "resources/CKQGOLangDic.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

bool isSpace(QChar ch)
{
    return ch == QChar(9) || ch == QChar(10) || ch == QChar(13) || ch == QChar(32);
}

// Reads one value from text[i] (just after its "["); unescapes "\x" to x and drops an
// escaped line break. Returns false when the value has no closing "]".
bool readValue(QStringView text, qsizetype& i, QString& value)
{
    value.resize(0); // keeps the buffer
    for (;;) {
        qsizetype j = i;
        while (j < text.size() && text[j] != u']' && text[j] != u'\\')
            ++j;
        value.append(text.mid(i, j - i));
        if (j >= text.size()) {
            i = j;
            return false;
        }
        if (text[j] == u']') {
            i = j + 1;
            return true;
        }
        // A backslash: the next character stands for itself; a line break is dropped.
        i = j + 1;
        if (i >= text.size())
            return false;
        const QChar next = text[i++];
        if (next == u'\r' || next == u'\n') {
            if (i < text.size() && (text[i] == u'\r' || text[i] == u'\n') && text[i] != next)
                ++i;
        } else {
            value += next;
        }
    }
}

// Reads the properties of one node: names are the non-blank characters outside
// brackets; a property with several values gives each further value trimmed, empty
// ones skipped. Returns false when a value lacks its "]" (reading stops there).
// property returns false to stop the node at once (readNode then returns false too).
template <typename PropertyFn>
bool readNode(QStringView node, PropertyFn&& property)
{
    QString name;
    QString value;
    qsizetype i = 0;
    while (i < node.size()) {
        const QChar ch = node[i++];
        if (ch != u'[') {
            if (!isSpace(ch))
                name += ch;
            continue;
        }
        if (!readValue(node, i, value) || !property(name, value))
            return false;
        for (;;) {
            qsizetype j = i;
            while (j < node.size() && isSpace(node[j]))
                ++j;
            if (j >= node.size() || node[j] != u'[')
                break;
            i = j + 1;
            if (!readValue(node, i, value))
                return false;
            value = value.trimmed();
            if (!value.isEmpty() && !property(name, value))
                return false;
        }
        name.resize(0);
    }
    return true;
}

// Splits a text into nodes at every ";" outside property values.
QList<QStringView> splitNodes(QStringView text)
{
    QList<QStringView> nodes;
    qsizetype start = 0;
    bool inValue = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (inValue) {
            if (ch == u'\\')
                ++i;
            else if (ch == u']')
                inValue = false;
        } else if (ch == u';') {
            nodes << text.mid(start, i - start);
            start = i + 1;
        } else if (ch == u'[') {
            inValue = true;
        }
    }
    nodes << text.mid(start);
    return nodes;
}

} // namespace

bool TKQGoSGFInfo::is_SgfSpace(QChar ch)
{
    return isSpace(ch);
}

qint32 TKQGoSGFInfo::loadFromString(const QString& filecont, bool fromfile)
{
    if (!fromfile)
        initial_sgf();
    SGF_String = filecont;
    if (filecont.size() <= 7)
        return -1;
    const QList<QStringView> nodes = splitNodes(filecont);
    for (qsizetype k = 0; k < nodes.size(); ++k) {
        // The first two pieces (the text before the first ";" and the root) are root nodes.
        const bool ok = k < 2 ? read_RootNode(nodes[k]) : read_MoveNode(nodes[k]);
        if (!ok)
            return -1;
    }
    if (game_road == -1)
        game_road = 19;
    if (game_road < 9 || game_road > 19)
        return -1;
    const QString rule = game_rule.toLower();
    const qint32 ruleNumber = rule == QLatin1String("chn") || rule == QLatin1String("1") ? 1 : 2;
    read_ResultCode = game_result;
    game_result = get_GMResultString(game_result, ruleNumber);
    read_ResultText = game_result;
    return 1;
}

bool TKQGoSGFInfo::read_RootNode(QStringView node)
{
    // A value without its closing bracket ends the root; what was read stays. A bad
    // number fails the reading there, keeping what was read before it.
    bool ok = true;
    readNode(node, [&](const QString& name, const QString& value) { return ok = set_RootProperty(name, value); });
    return ok;
}

bool TKQGoSGFInfo::set_RootProperty(const QString& name, const QString& value)
{
    const QString key = name.toLower();
    bool ok = true;
    for (const TextProperty& prop : textProperties()) {
        if (key.compare(QLatin1String(prop.name), Qt::CaseInsensitive) == 0) {
            this->*prop.field = value;
            return true;
        }
    }
    if (key == QLatin1String("sz") || key == QLatin1String("ha")) {
        const qint32 number = value.trimmed().toInt(&ok);
        if (ok)
            (key == QLatin1String("sz") ? game_road : game_hate) = number;
    } else if (key == QLatin1String("ab") || key == QLatin1String("aw")) {
        const QPoint p = read_SgfPoint(value);
        if (p.x() >= -1) {
            const bool black = key == QLatin1String("ab");
            if (black)
                yield_stones.append(p);
            add_stones.append(TKQGoStone(p.x(), p.y(), black ? 1 : 2));
        }
    } else if (key == QLatin1String("lb")) {
        const Stone_Mark mark = read_SgfLabel(value);
        if (mark.x >= -1)
            add_marks.append(mark);
    }
    return ok;
}

bool TKQGoSGFInfo::read_MoveNode(QStringView node)
{
    TKQGoStone move;
    bool hasMove = false;
    readNode(node, [&](const QString& name, const QString& value) {
        read_MoveProperty(name, value, move, hasMove);
        return true;
    });
    if (hasMove) {
        move.st_num = qint32(stone_id.size());
        stone_id.append(move);
    }
    return true;
}

void TKQGoSGFInfo::read_MoveProperty(const QString& name, const QString& value, TKQGoStone& move, bool& hasMove)
{
    if (name.size() != 1)
        return;
    const QChar key = name[0].toLower();
    if (key != u'b' && key != u'w')
        return;
    const QPoint p = read_SgfPoint(value);
    if (p.x() < -1)
        return;
    move = TKQGoStone(p.x(), p.y(), key == u'b' ? 1 : 2);
    hasMove = true;
}

QPoint TKQGoSGFInfo::read_SgfPoint(QStringView value)
{
    // The first two characters that are not blanks, in lower case.
    QChar c[2];
    int found = 0;
    for (qsizetype i = 0; i < value.size() && found < 2; ++i)
        if (!isSpace(value[i]))
            c[found++] = value[i].toLower();
    if (found < 2)
        return QPoint(-2, -2);
    if (c[0].unicode() <= 96 || c[1].unicode() <= 96)
        return QPoint(-1, -1);
    const int x = c[0].unicode() - 97;
    const int y = c[1].unicode() - 97;
    if (x > 18 || y > 18)
        return QPoint(-1, -1);
    return QPoint(x, y);
}

Stone_Mark TKQGoSGFInfo::read_SgfLabel(const QString& value)
{
    Stone_Mark mark;
    mark.x = -2;
    mark.y = -2;
    mark.adchr = QLatin1Char('A');
    mark.imgindex = 0;
    QString v;
    for (QChar ch : value)
        if (!isSpace(ch))
            v += ch;
    if (v.size() > 3) {
        const QPoint p = read_SgfPoint(QStringView(v).left(2));
        mark.x = p.x();
        mark.y = p.y();
        mark.adchr = v[3];
    }
    return mark;
}

QList<Stone_Mark> TKQGoSGFInfo::get_AddMkByMkSgfString(const QString& mkstr)
{
    QList<Stone_Mark> marks;
    if (mkstr.size() <= 7 || !mkstr.startsWith(QLatin1String("lb"), Qt::CaseInsensitive))
        return marks;
    qsizetype i = 2;
    QString value;
    while (i < mkstr.size()) {
        if (mkstr[i++] != QLatin1Char('['))
            continue;
        if (!readValue(mkstr, i, value))
            break;
        marks.append(read_SgfLabel(value));
    }
    return marks;
}

qint32 TKQGoSGFInfo::loadFromFile(const QString& filname)
{
    QFile file(filname);
    if (!file.open(QIODevice::ReadOnly)) {
        SGF_String.clear();
        return -1;
    }
    const QByteArray bytes = file.readAll();
    if (bytes.size() <= 9) {
        SGF_String.clear();
        return -1;
    }
    const std::optional<QString> text = KQDecodeText(bytes);
    if (!text) {
        SGF_String.clear();
        return -1;
    }
    initial_sgf();
    return loadFromString(*text, true);
}

QString TKQGoSGFInfo::get_SgfDate() const
{
    if (game_datetime.size() <= 5)
        return QString();
    const qsizetype blank = game_datetime.indexOf(QLatin1Char(' '));
    return blank < 0 ? game_datetime : game_datetime.left(blank);
}

QString TKQGoSGFInfo::get_SgfFileDate(const QString& dt)
{
    return TKQGoUtils::trimDtStr(dt);
}

bool TKQGoSGFInfo::writeRecordFile(const QString& path, const QString& text, QString* error)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write("\xEF\xBB\xBF");
        file.write(text.toUtf8());
        if (file.commit())
            return true;
    }
    if (error)
        *error = QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
    return false;
}

bool TKQGoSGFInfo::saveToFile(QString* error) const
{
    TKQGoRecordHost* host = TKQGoRecordHost::host();
    if (!host) {
        if (error)
            *error = QStringLiteral("No records folder.");
        return false;
    }
    const QString folder = host->get_QiPuRtPath_Go() + TKQGoUtils::get_SysYearAndMonthStr() + QLatin1Char('/');
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("Cannot create %1.").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    // Player names go into the file name: made safe, and the file stays in the folder.
    const QString name = KQSafeFileName(game_black + QLatin1Char('-') + game_white + QLatin1Char('-') +
                                        get_SgfFileDate(game_datetime) + QStringLiteral(".sgf"));
    const QString path = folder + name;
    if (!KQIsPathInside(folder, path)) {
        if (error)
            *error = QStringLiteral("Bad record file name %1.").arg(name);
        return false;
    }
    return writeRecordFile(path, create_SgfString(), error);
}

bool TKQGoSGFInfo::saveToFileByNODate(QString* error) const
{
    const TKQGOLangDic& lang = KQLang();
    const QString text = create_SgfString();
    if ((stone_id.isEmpty() && add_stones.isEmpty()) || text.size() <= 9) {
        KQCoreSvc().Show_KQFMsgDlg(lang.ERR_NOSGFINFOTOSAVE);
        return false;
    }
    TKQGoRecordHost* host = TKQGoRecordHost::host();
    if (!host) {
        if (error)
            *error = QStringLiteral("No records folder.");
        return false;
    }
    const QString proposed =
        KQSafeFileName(game_black + QLatin1Char('(') + game_blacklevel + QStringLiteral(")vs") + game_white +
                       QLatin1Char('(') + game_whitelevel + QLatin1Char(')') + get_SgfDate());
    const QString path = host->ask_SaveFileName(
        host->get_QiPuRtPath_Go(), lang.CAP_SGFCAP + QStringLiteral("(*.sgf)|*.sgf"), QStringLiteral("sgf"), proposed);
    if (path.isEmpty())
        return false;
    return writeRecordFile(path, text, error);
}
