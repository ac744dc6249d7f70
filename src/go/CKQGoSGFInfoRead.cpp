// The SGF reader and the record files of TKQGoSGFInfo.
#include "go/CKQGoSGFInfo.h"
#include "platform/CKQUserFile.h"

#include "platform/CKQTextDecode.h"

#include "core/CKQCoreServices.h"
#include "core/CKQGoUtils.h"
#include "core/CKQTextJoin.h"
#include "core/CKQTextLimits.h"
#include "core/CKQTextSafety.h"
#include "go/CKQGoRecordHost.h"
#include "resources/CKQGOLangDic.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace {

bool isSpace(QChar ch)
{
    return ch == QChar(9) || ch == QChar(10) || ch == QChar(13) || ch == QChar(32);
}

bool isUpper(QChar ch)
{
    return ch >= u'A' && ch <= u'Z';
}

} // namespace

bool TKQGoSGFInfo::is_SgfValueEnd(QStringView text, qsizetype at)
{
    qsizetype j = at + 1;
    while (j < text.size() && isSpace(text[j]))
        ++j;
    if (j >= text.size() || text[j] == u';' || text[j] == u'(' || text[j] == u')')
        return true;
    if (!isUpper(text[j]))
        return false;
    while (j < text.size() && isUpper(text[j]))
        ++j;
    return j < text.size() && text[j] == u'[';
}

bool TKQGoSGFInfo::read_SgfValue(QStringView text, qsizetype& i, QString& value, bool strict)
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
        i = j + 1; // just after the backslash
        if (i >= text.size()) {
            if (!strict)
                value += u'\\';
            return false;
        }
        const QChar next = text[i];
        if (next == u'\r' || next == u'\n') {
            // An escaped line break is dropped (with the other half of CR LF or LF CR).
            ++i;
            if (i < text.size() && (text[i] == u'\r' || text[i] == u'\n') && text[i] != next)
                ++i;
        } else if (strict || next == u'\\') {
            // The standard form: a backslash escapes whatever follows it.
            value += next;
            ++i;
        } else if (next == u']') {
            if (is_SgfValueEnd(text, i)) {
                // A value of the service's own form ending in "\": the bracket closes it.
                value += u'\\';
                i = i + 1;
                return true;
            }
            value += next;
            ++i;
        } else {
            value += u'\\'; // before any other character it stands for itself
        }
    }
}

namespace {
QString rootValueOf(QStringView text, QLatin1String name);

// A text of the language file with its "%1%" and "%2%" filled in.
QString langText(const QString& text, const QString& first, const QString& second = QString())
{
    return QString(text).replace(QLatin1String("%1%"), first).replace(QLatin1String("%2%"), second);
}
} // namespace

QString TKQGoSGFInfo::get_SgfPropertyName(const QString& name)
{
    // The older form of the standard writes names in mixed case ("PlayerBlack", "SiZe"),
    // the lower-case letters being ignored; some programs wrote those long names all in
    // lower case ("black"), which stand for the same short names. Any other name without
    // capitals is kept as it is.
    if (std::none_of(name.begin(), name.end(), [](QChar ch) { return ch.isUpper(); })) {
        static const std::pair<QLatin1StringView, QLatin1StringView> kLongNames[] = {
            {QLatin1StringView("black"), QLatin1StringView("B")},
            {QLatin1StringView("white"), QLatin1StringView("W")},
            {QLatin1StringView("addblack"), QLatin1StringView("AB")},
            {QLatin1StringView("addwhite"), QLatin1StringView("AW")},
            {QLatin1StringView("addempty"), QLatin1StringView("AE")},
            {QLatin1StringView("size"), QLatin1StringView("SZ")},
            {QLatin1StringView("handicap"), QLatin1StringView("HA")},
            {QLatin1StringView("komi"), QLatin1StringView("KM")},
            {QLatin1StringView("label"), QLatin1StringView("LB")},
            {QLatin1StringView("gamename"), QLatin1StringView("GN")},
            {QLatin1StringView("rules"), QLatin1StringView("RU")},
            {QLatin1StringView("date"), QLatin1StringView("DT")},
            {QLatin1StringView("result"), QLatin1StringView("RE")},
            {QLatin1StringView("place"), QLatin1StringView("PC")},
            {QLatin1StringView("playerblack"), QLatin1StringView("PB")},
            {QLatin1StringView("blackrank"), QLatin1StringView("BR")},
            {QLatin1StringView("playerwhite"), QLatin1StringView("PW")},
            {QLatin1StringView("whiterank"), QLatin1StringView("WR")},
            {QLatin1StringView("time"), QLatin1StringView("TM")},
        };
        for (const auto& [longName, shortName] : kLongNames)
            if (name == longName)
                return shortName;
        return name;
    }
    if (std::none_of(name.begin(), name.end(), [](QChar ch) { return ch.isLower(); }))
        return name;
    QString capitals;
    for (QChar ch : name)
        if (!ch.isLower())
            capitals += ch;
    return capitals;
}

bool TKQGoSGFInfo::is_SgfNameSpace(QChar ch)
{
    // The standard counts every control character as white space.
    return ch.unicode() < 0x20 || ch.unicode() == 0x7F || ch == QChar(32);
}

bool TKQGoSGFInfo::is_SgfName(const QString& name)
{
    return std::all_of(name.begin(), name.end(), [](QChar ch) { return ch.isLetter(); });
}

bool TKQGoSGFInfo::is_ServiceText(QStringView text)
{
    const QString app = rootValueOf(text, QLatin1String("AP"));
    if (!app.isEmpty())
        return app.startsWith(QLatin1String("KQGO"), Qt::CaseInsensitive);
    // Without an application: the service's result codes tell its records apart.
    static const QRegularExpression code(QStringLiteral("^(ST|SJT|NOUSE|RK|B[CMTJ][+-].*)$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QString result = rootValueOf(text, QLatin1String("RE"));
    return !result.isEmpty() && code.match(result).hasMatch();
}

namespace {

// Reads the properties of one node: names are the non-blank characters outside
// brackets; a property with several values gives each further value trimmed, empty
// ones skipped. Returns false when a value lacks its "]" (reading stops there).
// property returns false to stop the node at once (readNode then returns false too).
template <typename PropertyFn>
bool readNode(QStringView node, bool strict, PropertyFn&& property)
{
    QString name;
    QString value;
    qsizetype i = 0;
    while (i < node.size()) {
        const QChar ch = node[i++];
        if (ch != u'[') {
            if (!TKQGoSGFInfo::is_SgfNameSpace(ch))
                name += ch;
            continue;
        }
        name = TKQGoSGFInfo::get_SgfPropertyName(name);
        if (!TKQGoSGFInfo::read_SgfValue(node, i, value, strict) || !property(name, value))
            return false;
        for (;;) {
            qsizetype j = i;
            while (j < node.size() && isSpace(node[j]))
                ++j;
            if (j >= node.size() || node[j] != u'[')
                break;
            i = j + 1;
            if (!TKQGoSGFInfo::read_SgfValue(node, i, value, strict))
                return false;
            value = value.trimmed();
            if (!value.isEmpty() && !property(name, value))
                return false;
        }
        name.resize(0);
    }
    return true;
}

// The pieces of the main line: first the text before its first node (normally just
// what precedes the first "("), then each node of the first game, taking the first
// variation at every branch. Other variations and further games are left out.
struct MainLine
{
    QList<QStringView> pieces;
    bool open = false;     // the text ends inside a value
    bool unclosed = false; // the text ends inside a game tree
    bool hasTree = false;  // a node (";") stands inside "(": the text holds a game tree
};

MainLine mainLineOf(QStringView text, bool strict)
{
    MainLine line;
    QList<QStringView>& pieces = line.pieces;
    qsizetype start = 0;
    bool inPiece = true;     // the piece being collected is on the main line
    qsizetype depth = 0;     // open "(" around the current character
    qsizetype mainDepth = 0; // the deepest level that is on the main line
    bool branched = false;   // that level has already had its first variation
    auto close = [&](qsizetype end) {
        if (inPiece)
            pieces << text.mid(start, end - start);
        inPiece = false;
    };
    QString scratch;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar ch = text[i++];
        if (ch == u'[') {
            if (!TKQGoSGFInfo::read_SgfValue(text, i, scratch, strict))
                line.open = true;
        } else if (ch == u';') {
            if (depth > 0)
                line.hasTree = true;
            close(i - 1);
            inPiece = depth == mainDepth && !branched;
            start = i;
        } else if (ch == u'(') {
            close(i - 1);
            ++depth;
            if (depth == mainDepth + 1 && !branched)
                mainDepth = depth;
        } else if (ch == u')') {
            close(i - 1);
            if (depth > 0) {
                if (depth == mainDepth) {
                    --mainDepth;
                    branched = true;
                }
                --depth;
            }
        }
    }
    close(text.size());
    line.unclosed = depth > 0;
    return line;
}

// The root node of the first game: from its first ";" to the next ";", "(" or ")"
// outside the values; empty when the text has no node.
QStringView rootNodeOf(QStringView text)
{
    QString scratch;
    qsizetype start = -1;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar ch = text[i++];
        if (ch == u'[') {
            if (!TKQGoSGFInfo::read_SgfValue(text, i, scratch, true))
                break;
        } else if (ch == u';' || ch == u'(' || ch == u')') {
            if (start >= 0)
                return text.mid(start, i - 1 - start);
            if (ch == u';')
                start = i;
        }
    }
    return start >= 0 ? text.mid(start) : QStringView();
}

// The first value of a property of the root node (its name in any letter case); empty
// when the root has none. Comments and later nodes are not looked at.
QString rootValueOf(QStringView text, QLatin1String name)
{
    QString found;
    readNode(rootNodeOf(text), true, [&](const QString& key, const QString& value) {
        if (key.compare(name, Qt::CaseInsensitive) != 0)
            return true;
        found = value.trimmed();
        return false;
    });
    return found;
}

} // namespace

QStringList TKQGoSGFInfo::get_SgfGameTexts(const QString& text)
{
    QStringList games;
    qsizetype start = -1;
    qsizetype depth = 0;
    const bool strict = !is_ServiceText(text);
    QString scratch;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar ch = text[i++];
        if (ch == u'[') {
            read_SgfValue(text, i, scratch, strict);
        } else if (ch == u'(') {
            if (depth++ == 0)
                start = i - 1;
        } else if (ch == u')' && depth > 0 && --depth == 0) {
            games << text.mid(start, i - start);
            start = -1;
        }
    }
    if (start >= 0)
        games << text.mid(start);
    if (games.isEmpty())
        games << text;
    return games;
}

namespace {

// The colour of a setup stone that an AE took away; such entries are dropped at the end.
constexpr qint32 kRemoved = -100;

} // namespace

// Points are -1 to 18 in both directions (-1 for a pass-like value). A point keeps its
// one entry in add_stones and yield_stones while the text is read, so that a later AB,
// AW or AE there changes that entry in place and nothing grows without bound.
struct TKQGoSGFInfo::SetupGrid
{
    std::array<qsizetype, 20 * 20> slot; // index into add_stones, -1 for none
    std::array<bool, 20 * 20> inYield{}; // the point is among yield_stones
    bool removed = false;                // some entry holds kRemoved
    bool handicapGiven = false;          // the text says how many handicap stones (HA)

    static bool holds(qint32 x, qint32 y) { return x >= -1 && x <= 18 && y >= -1 && y <= 18; }
    static size_t key(const QPoint& p) { return size_t((p.x() + 1) * 20 + (p.y() + 1)); }

    SetupGrid(const QList<TKQGoStone>& stones, const QList<QPoint>& yield)
    {
        slot.fill(-1);
        for (qsizetype k = 0; k < stones.size(); ++k)
            if (holds(stones[k].pos_x, stones[k].pos_y))
                slot[key(QPoint(stones[k].pos_x, stones[k].pos_y))] = k;
        for (const QPoint& p : yield)
            if (holds(p.x(), p.y()))
                inYield[key(p)] = true;
    }
};

void TKQGoSGFInfo::apply_Setup(SetupGrid& grid, const QPoint& p, qint32 colour)
{
    const size_t k = SetupGrid::key(p);
    qsizetype& at = grid.slot[k];
    if (colour == kRemoved) {
        if (at >= 0 && add_stones[at].st_color != kRemoved) {
            add_stones[at].st_color = kRemoved;
            grid.removed = true;
        }
        return;
    }
    if (colour == 1 && !grid.inYield[k]) {
        grid.inYield[k] = true;
        yield_stones.append(p);
    }
    if (at >= 0) {
        add_stones[at].st_color = colour;
        return;
    }
    at = add_stones.size();
    add_stones.append(TKQGoStone(p.x(), p.y(), colour));
}

void TKQGoSGFInfo::end_Setup(const SetupGrid& grid)
{
    if (grid.removed)
        add_stones.removeIf([](const TKQGoStone& st) { return st.st_color == kRemoved; });
    // A handicap point is one that still holds a black setup stone.
    std::array<bool, 20 * 20> black{};
    for (const TKQGoStone& st : std::as_const(add_stones))
        if (st.st_color == 1 && SetupGrid::holds(st.pos_x, st.pos_y))
            black[SetupGrid::key(QPoint(st.pos_x, st.pos_y))] = true;
    yield_stones.removeIf([&](const QPoint& p) { return SetupGrid::holds(p.x(), p.y()) && !black[SetupGrid::key(p)]; });
    // Where the text says how many there are, only that many black stones are handicap
    // stones (none for HA[0]); the others are set up.
    if (grid.handicapGiven && yield_stones.size() > std::max(game_hate, 0))
        yield_stones.resize(std::max(game_hate, 0));
}

bool TKQGoSGFInfo::is_SgfSpace(QChar ch)
{
    return isSpace(ch);
}

qint32 TKQGoSGFInfo::loadFromString(const QString& filecont, bool fromfile)
{
    if (!fromfile)
        initial_sgf();
    SGF_String = filecont;
    SGF_Error.clear();
    if (filecont.size() <= 7) {
        SGF_Error = KQLang().ERR_SGF_TOOSHORT;
        return -1;
    }
    // Texts of the service read in its own form; all others as the standard says.
    read_Strict = !is_ServiceText(filecont);
    const MainLine line = mainLineOf(filecont, read_Strict);
    const QList<QStringView>& pieces = line.pieces;
    if (line.open) {
        // A value without its "]": the text was cut short (or, in a text of another
        // program, a backslash before the last "]" escapes it); nothing of it is shown.
        SGF_Error = KQLang().ERR_SGF_OPENVALUE;
        return -1;
    }
    if (!line.hasTree) {
        // some other text: no node inside a game tree
        SGF_Error = KQLang().ERR_SGF_NOGAME;
        return -1;
    }
    if (line.unclosed) {
        // cut after a node, inside a property name or inside a variation, whoever wrote
        // it: what was read would pass for the whole game
        SGF_Error = KQLang().ERR_SGF_OPENTREE;
        return -1;
    }
    SetupGrid grid(add_stones, yield_stones);
    bool ok = true;
    for (qsizetype k = 0; k < pieces.size() && ok; ++k) {
        // The text before the first node and the root node are root nodes.
        ok = k < 2 ? read_RootNode(pieces[k], grid) : read_MoveNode(pieces[k], grid);
    }
    end_Setup(grid);
    if (!ok) {
        if (SGF_Error.isEmpty())
            SGF_Error = KQLang().ERR_SGF_NOTNUMBER;
        return -1;
    }
    if (game_road == -1)
        game_road = 19;
    if (game_road < 9 || game_road > 19) {
        SGF_Error = langText(KQLang().ERR_SGF_BOARDSIZE, QString::number(game_road));
        return -1;
    }
    const QString rule = game_rule.toLower();
    const qint32 ruleNumber = rule == QLatin1String("chn") || rule == QLatin1String("1") ? 1 : 2;
    read_ResultCode = game_result;
    game_result = get_GMResultString(game_result, ruleNumber);
    read_ResultText = game_result;
    return 1;
}

bool TKQGoSGFInfo::read_RootNode(QStringView node, SetupGrid& grid)
{
    // A value without its closing bracket ends the root; what was read stays. A bad
    // number fails the reading there, keeping what was read before it.
    bool ok = true;
    readNode(node, read_Strict, [&](const QString& name, const QString& value) {
        return ok = is_ReadableName(name) && set_RootProperty(name, value, grid);
    });
    return ok;
}

bool TKQGoSGFInfo::set_RootProperty(const QString& name, const QString& value, SetupGrid& grid)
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
        if (ok && key == QLatin1String("ha"))
            grid.handicapGiven = true;
    } else if (const qint32 colour = setup_Colour(key)) {
        for (const QPoint& p : read_SgfPoints(value))
            apply_Setup(grid, p, colour);
    } else if (key == QLatin1String("lb")) {
        const Stone_Mark mark = read_SgfLabel(value);
        if (mark.x >= -1)
            add_marks.append(mark);
    }
    return ok;
}

bool TKQGoSGFInfo::is_ReadableName(const QString& name)
{
    // Another program's name of other characters than letters is no property of the
    // standard: what it holds (a move perhaps) cannot be told, and the record is refused
    // rather than read without it. The service's own texts keep their old reading.
    if (!read_Strict || is_SgfName(name))
        return true;
    SGF_Error = langText(KQLang().ERR_SGF_BADNAME, KQCutText(name, 20));
    return false;
}

qint32 TKQGoSGFInfo::setup_Colour(const QString& lowerName)
{
    if (lowerName == QLatin1String("ab"))
        return 1;
    if (lowerName == QLatin1String("aw"))
        return 2;
    if (lowerName == QLatin1String("ae"))
        return kRemoved;
    return 0;
}

bool TKQGoSGFInfo::read_MoveNode(QStringView node, SetupGrid& grid)
{
    TKQGoStone move;
    bool hasMove = false;
    bool refused = false;
    readNode(node, read_Strict, [&](const QString& name, const QString& value) {
        if (!is_ReadableName(name)) {
            refused = true;
            return false;
        }
        if (const qint32 colour = setup_Colour(name.toLower())) {
            // Stones set up before the first move belong to the starting position; the
            // record holds no position after a move, so such a text is refused.
            if (!stone_id.isEmpty()) {
                refused = true;
                return false;
            }
            for (const QPoint& p : read_SgfPoints(value))
                apply_Setup(grid, p, colour);
            return true;
        }
        read_MoveProperty(name, value, move, hasMove);
        return true;
    });
    if (refused) {
        if (SGF_Error.isEmpty())
            SGF_Error = langText(KQLang().ERR_SGF_SETUPAFTER, QString::number(stone_id.size()));
        return false;
    }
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
    QPoint p = read_SgfPoint(value);
    if (p.x() < -1) {
        // An empty value is a pass as well; a lone letter is no point.
        if (std::any_of(value.begin(), value.end(), [](QChar ch) { return !isSpace(ch); }))
            return;
        p = QPoint(-1, -1);
    }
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

QList<QPoint> TKQGoSGFInfo::read_SgfPoints(const QString& value)
{
    // "cc:dd" stands for the rectangle with those two corners.
    const qsizetype colon = value.indexOf(u':');
    if (colon > 0) {
        const QPoint a = read_SgfPoint(QStringView(value).left(colon));
        const QPoint b = read_SgfPoint(QStringView(value).mid(colon + 1));
        if (a.x() >= 0 && b.x() >= 0) {
            QList<QPoint> points;
            for (int x = std::min(a.x(), b.x()); x <= std::max(a.x(), b.x()); ++x)
                for (int y = std::min(a.y(), b.y()); y <= std::max(a.y(), b.y()); ++y)
                    points << QPoint(x, y);
            return points;
        }
    }
    // A single point is kept when its x is -1 or more (a pass-like value too).
    const QPoint p = read_SgfPoint(value);
    return p.x() >= -1 ? QList<QPoint>{p} : QList<QPoint>{};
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
        if (!read_SgfValue(mkstr, i, value, false))
            break;
        marks.append(read_SgfLabel(value));
    }
    return marks;
}

std::optional<QString> TKQGoSGFInfo::decode_SgfBytes(const QByteArray& bytes, QString& error)
{
    auto decode = [&](const QByteArray& name) -> std::optional<QString> {
        QStringDecoder dec(name.constData(), QStringConverter::Flag::Stateless);
        if (!dec.isValid()) {
            error = langText(KQLang().ERR_SGF_CHARSET, QString::fromLatin1(name));
            return std::nullopt;
        }
        QString text = dec.decode(bytes);
        if (dec.hasError()) {
            error = langText(KQLang().ERR_SGF_BADTEXT, QString::fromLatin1(name));
            return std::nullopt;
        }
        return text;
    };
    // A byte-order mark decides.
    if (bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        std::optional<QString> text = KQDecodeText(bytes);
        if (!text)
            error = KQLang().ERR_SGF_ENCODING;
        return text;
    }
    // Else the character set the record names (CA); its name is plain ASCII.
    const QString ascii = QString::fromLatin1(bytes);
    const QString named = rootValueOf(ascii, QLatin1String("CA")).toUpper().remove(u' ');
    if (!named.isEmpty()) {
        if (named == QLatin1String("UTF-8") || named == QLatin1String("UTF8"))
            return decode("UTF-8");
        if (named == QLatin1String("ISO-8859-1") || named == QLatin1String("ISO8859-1") ||
            named == QLatin1String("LATIN1") || named == QLatin1String("LATIN-1"))
            return QString::fromLatin1(bytes);
        // GB2312 and GBK texts are GB18030 texts too.
        if (named == QLatin1String("GB2312") || named == QLatin1String("GBK") || named == QLatin1String("GB18030") ||
            named == QLatin1String("CP936") || named == QLatin1String("EUC-CN"))
            return decode("GB18030");
        if (named == QLatin1String("BIG5") || named == QLatin1String("BIG-5") || named == QLatin1String("CP950"))
            return decode("Big5");
        return decode(named.toLatin1());
    }
    // Without one: UTF-8 where the bytes are UTF-8; else the service's records are in
    // its Chinese code page, and other texts in ISO-8859-1, the standard's default.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    if (is_ServiceText(ascii))
        return decode("GB18030");
    return QString::fromLatin1(bytes);
}

qint32 TKQGoSGFInfo::loadFromFile(const QString& filname)
{
    QFile file(filname);
    if (!file.open(QIODevice::ReadOnly)) {
        SGF_String.clear();
        SGF_Error = langText(KQLang().ERR_SGF_CANTREAD, QDir::toNativeSeparators(filname), file.errorString());
        return -1;
    }
    // The text's own length rule refuses what cannot hold a game; a short file of a valid
    // game ("(;SZ[19])") is read.
    const QByteArray bytes = file.readAll();
    const std::optional<QString> text = decode_SgfBytes(bytes, SGF_Error);
    if (!text) {
        SGF_String.clear();
        return -1;
    }
    initial_sgf();
    return loadFromString(*text, true);
}

QString TKQGoSGFInfo::get_RefusalText(const QString& caption, const QString& reason)
{
    return KQJoin::refusal(caption, reason);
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
    return KQWriteUserFile(path, QByteArray("\xEF\xBB\xBF") + text.toUtf8(), error);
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
