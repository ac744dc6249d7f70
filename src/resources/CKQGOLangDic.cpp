/*
 * Fills the language texts from an ini text, then answers look-ups by position, key or record
 * type. The ini is held in lang_res only while the three ini_ steps read through it; afterwards
 * the members and caption tables are the sole source. The kTexts table ties each section and key
 * to its member and serves loading, the look-ups and the list of keys, so its order also fixes the
 * positions. Chat and record keys come from small helpers shared by loading and all_Keys, which
 * keeps the two in step.
 */
#include "resources/CKQGOLangDic.h"

#include "platform/CKQIniFile.h"

#include <QDir>
#include <QFile>
#include <QtDebug>

namespace {

struct TextEntry
{
    const char* section;
    const char* key;
    const char* name; // the member's name; differs from the key for two texts
    QString TKQGOLangDic::*member;
};

// The first three entries must be the application texts, because get_TextByPos finds them by
// index; moving an entry shifts the position of every text behind it.
const TextEntry kTexts[] = {
#define KQ_LANG_ENTRY(section, member, key) {section, key, #member, &TKQGOLangDic::member},
    KQ_LANG_TEXTS(KQ_LANG_ENTRY)
#undef KQ_LANG_ENTRY
};
static_assert(std::size(kTexts) == KQ_LANG_TEXT_COUNT);

// Texts added after language files were shipped: an older file, or one made for a test,
// lacks their keys, and the user reads the English text rather than an empty message.
struct BuiltInText
{
    QString TKQGOLangDic::*member;
    const char* text;
};
const BuiltInText kBuiltIn[] = {
#define KQ_LANG_BUILTIN_ENTRY(member, text) {&TKQGOLangDic::member, text},
    KQ_LANG_BUILTIN(KQ_LANG_BUILTIN_ENTRY)
#undef KQ_LANG_BUILTIN_ENTRY
};

// A member without a built-in text gives an empty string, so its absence from the file stays
// visible as an empty message.
QString builtInText(QString TKQGOLangDic::*member)
{
    for (const BuiltInText& b : kBuiltIn)
        if (b.member == member)
            return QString::fromUtf8(b.text);
    return QString();
}

constexpr int kAppTexts = 3; // APP_TITLE, APP_CAP, APP_LV at 200-202
constexpr int kFirstAppPos = 200;
// The six record heads fill 203 to 208, between the application texts and the rest.
constexpr int kFirstTextPos = 209;
constexpr int kFirstChatPos = 2;
const char kChatSection[] = "CHAT";
const char kRecSection[] = "KQREC";

// One game's record types: key prefix, level count, code base.
struct RecGame
{
    const char* prefix;
    int levels;
    int base;
};
const RecGame kRecGames[3] = {{"KQGO", TKQGOLangDic::GoLevels, 10000},
                              {"KQCC", TKQGOLangDic::ChessLevels, 20000},
                              {"KQIC", TKQGOLangDic::ChessLevels, 30000}};

QString chatKey(int g, int i)
{
    return QStringLiteral("CHAT_%1_%2").arg(g).arg(i);
}
QString headKey(const RecGame& g, bool collection)
{
    return QString::fromLatin1(g.prefix) + (collection ? "_QPUNSL_KEY" : "_RECSL_KEY");
}
// Levels count from 0 in the code and from 1 in the keys: level 0 of KQGO reads "KQGO_RECLV_1".
QString levelKey(const RecGame& g, int level)
{
    return QString::fromLatin1(g.prefix) + "_RECLV_" + QString::number(level + 1);
}
QString subTypeKey(const RecGame& g, int s)
{
    return QString::fromLatin1(g.prefix) + "_RECSD_" + QString::number(s);
}

const QHash<QString, int>& keyIndex()
{
    // Built once, on first use. Each text is entered under its key and its member name, both in
    // upper case, so either spelling finds it in any letter case.
    static const QHash<QString, int> index = [] {
        QHash<QString, int> h;
        for (int i = 0; i < int(std::size(kTexts)); ++i) {
            h.insert(QString::fromLatin1(kTexts[i].key).toUpper(), i);
            h.insert(QString::fromLatin1(kTexts[i].name).toUpper(), i);
        }
        return h;
    }();
    return index;
}

} // namespace

TKQGOLangDic::TKQGOLangDic(const QString& folder)
{
    const QString path = QDir(folder).filePath(QStringLiteral("lang.ini"));
    load(TKQIniFile(path));
    // The file goes only after load has read it; the constructor that takes an ini touches no
    // file.
    QFile::remove(path);
}

TKQGOLangDic::TKQGOLangDic(const TKQIniFile& ini)
{
    load(ini);
}

TKQGOLangDic::~TKQGOLangDic() = default;

void TKQGOLangDic::load(const TKQIniFile& ini)
{
    lang_res = std::make_unique<TKQIniFile>(ini);
    ini_LangTexts();
    ini_ChatPrMsg();
    ini_RecUNTypeCaps();
    // From here on read_LangStr returns an empty string, so every text must have been stored by
    // the steps above.
    lang_res.reset();
}

QString TKQGOLangDic::read_LangStr(const QString& section, const QString& key) const
{
    return lang_res ? lang_res->ReadString(section, key, QString()) : QString();
}

void TKQGOLangDic::ini_LangTexts()
{
    for (const TextEntry& e : kTexts) {
        this->*e.member = read_LangStr(QString::fromLatin1(e.section), QString::fromLatin1(e.key));
        // A key that is present but empty counts as missing and also gets the built-in text.
        if ((this->*e.member).isEmpty())
            this->*e.member = builtInText(e.member);
    }
}

void TKQGOLangDic::ini_ChatPrMsg()
{
    // Groups count from 1 and messages from 0, giving 8 * 7 = 56 texts.
    for (int g = 1; g <= 8; ++g)
        for (int i = 0; i <= 6; ++i)
            CHAT_PRMSG[g][i] = read_LangStr(kChatSection, chatKey(g, i));
}

void TKQGOLangDic::free_RecUNTypeLists()
{
    GORCUN_TPTEXTLIST.clear();
    CCRCUN_TPTEXTLIST.clear();
    ICRCUN_TPTEXTLIST.clear();
    GORCUN_TPCAP.clear();
    CCRCUN_TPCAP.clear();
    ICRCUN_TPCAP.clear();
}

void TKQGOLangDic::ini_RecUNTypeCaps()
{
    // The lists are appended to below, so a second load without this would double their levels.
    free_RecUNTypeLists();
    QString* heads[3][2] = {
        {&HDSTR_KQGOREC, &HDSTR_KQGOQPUN}, {&HDSTR_KQCCREC, &HDSTR_KQCCQPUN}, {&HDSTR_KQICREC, &HDSTR_KQICQPUN}};
    // All heads must be read before the next loop, which puts them in front of the codes to form
    // the caption keys.
    for (int g = 0; g < 3; ++g)
        for (int c = 0; c < 2; ++c)
            *heads[g][c] = read_LangStr(kRecSection, headKey(kRecGames[g], c == 1));

    QList<QStringList>* lists[3] = {&GORCUN_TPTEXTLIST, &CCRCUN_TPTEXTLIST, &ICRCUN_TPTEXTLIST};
    QHash<QString, QString>* caps[3] = {&GORCUN_TPCAP, &CCRCUN_TPCAP, &ICRCUN_TPCAP};
    for (int g = 0; g < 3; ++g) {
        const RecGame& game = kRecGames[g];
        if (*heads[g][0] == *heads[g][1])
            qWarning("lang.ini: the record and collection head strings of %s are equal; "
                     "the first caption of each type key is kept",
                     game.prefix);
        for (int level = 0; level < game.levels; ++level) {
            const QString levelCap = read_LangStr(kRecSection, levelKey(game, level));
            // Index 0 holds the level's caption, so the caption of sub-type s lies at index s.
            QStringList texts{levelCap};
            for (int s = 1; s <= SubTypes; ++s) {
                // For KQCC, level 1 and s 2 give 20000 + 100 + 2 = 20102. The step of 100 keeps
                // levels apart only while SubTypes stays below 100.
                const qint32 code = game.base + 100 * level + s;
                if (g == 0)
                    GORCUN_TPKEYLIST[level][s] = code;
                else if (g == 1)
                    CCRCUN_TPKEYLIST[level][s] = code;
                else
                    ICRCUN_TPKEYLIST[level][s] = code;
                // The key carries no level, so all levels of a game share the same sub-type
                // captions.
                const QString sub = read_LangStr(kRecSection, subTypeKey(game, s));
                texts << sub;
                const QString caption = levelCap + u'-' + sub;
                for (int c = 0; c < 2; ++c) {
                    const QString key = *heads[g][c] + QString::number(code);
                    // With equal heads the collection pass forms the key that the record pass has
                    // just inserted, and is skipped.
                    if (!caps[g]->contains(key))
                        caps[g]->insert(key, caption);
                }
            }
            lists[g]->append(texts);
        }
    }
}

QString TKQGOLangDic::get_RecUNTypeCaption(const QString& typeKey) const
{
    return GORCUN_TPCAP.value(typeKey);
}

QString TKQGOLangDic::get_CCRecUNTypeCaption(const QString& typeKey) const
{
    return CCRCUN_TPCAP.value(typeKey);
}

QString TKQGOLangDic::get_ICRecUNTypeCaption(const QString& typeKey) const
{
    return ICRCUN_TPCAP.value(typeKey);
}

QString TKQGOLangDic::get_TextByPos(int pos) const
{
    if (pos >= kFirstChatPos && pos < kFirstChatPos + 8 * 7) {
        // Position 10 gives n = 8, which is group 1 + 8 / 7 = 2 and message 8 % 7 = 1.
        const int n = pos - kFirstChatPos;
        return CHAT_PRMSG[1 + n / 7][n % 7];
    }
    if (pos >= kFirstAppPos && pos < kFirstAppPos + kAppTexts)
        return this->*kTexts[pos - kFirstAppPos].member;
    // This order must match positions 203 to 208: record head, then collection head, game by game.
    const QString* heads[6] = {&HDSTR_KQGOREC,  &HDSTR_KQGOQPUN, &HDSTR_KQCCREC,
                               &HDSTR_KQCCQPUN, &HDSTR_KQICREC,  &HDSTR_KQICQPUN};
    if (pos >= kFirstAppPos + kAppTexts && pos < kFirstTextPos)
        return *heads[pos - kFirstAppPos - kAppTexts];
    // Position 209 gives index 3, the first entry behind the application texts. Positions in no
    // range, such as 58 to 199, end in the empty string.
    const int i = pos - kFirstTextPos + kAppTexts;
    if (pos >= kFirstTextPos && i < int(std::size(kTexts)))
        return this->*kTexts[i].member;
    return QString();
}

QString TKQGOLangDic::get_TextByKey(const QString& key) const
{
    // The upper case matches how the index was built; an unknown key gives -1 and so an empty
    // string.
    const int i = keyIndex().value(key.toUpper(), -1);
    return i < 0 ? QString() : this->*kTexts[i].member;
}

QList<std::pair<QString, QString>> TKQGOLangDic::all_Keys()
{
    QList<std::pair<QString, QString>> keys;
    for (const TextEntry& e : kTexts)
        keys.append({QString::fromLatin1(e.section), QString::fromLatin1(e.key)});
    for (int g = 1; g <= 8; ++g)
        for (int i = 0; i <= 6; ++i)
            keys.append({kChatSection, chatKey(g, i)});
    for (const RecGame& game : kRecGames) {
        keys.append({kRecSection, headKey(game, false)});
        keys.append({kRecSection, headKey(game, true)});
        for (int level = 0; level < game.levels; ++level)
            keys.append({kRecSection, levelKey(game, level)});
    }
    // Sub-type keys run by number first and then by game, unlike the head and level keys, which
    // are grouped by game.
    for (int s = 1; s <= SubTypes; ++s)
        for (const RecGame& game : kRecGames)
            keys.append({kRecSection, subTypeKey(game, s)});
    return keys;
}
