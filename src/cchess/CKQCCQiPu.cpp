/*
 * Holds one Chinese-chess game record and converts it from and to XML. Loading parses the text,
 * checks the game type on the root and reads each child element into a fresh record, which
 * replaces the current one only after all of it was accepted. Saving builds the lines from the
 * same members in a fixed section order and writes them to an automatic or a user-chosen file.
 * Both directions reach the header texts through head_Fields(), and the last part turns stored
 * codes into display texts.
 */
#include "cchess/CKQCCQiPu.h"

#include "core/CKQChessXmlRecord.h"
#include "core/CKQCoreServices.h"
#include "core/CKQGoUserInfo.h"
#include "core/CKQGoUtils.h"
#include "core/CKQTextSafety.h"
#include "resources/CKQGOLangDic.h"

#include <QDir>
#include <QSet>

namespace {

using Xml = TKQChessXmlRecord;

// The smallest file that can hold a record.
constexpr qint64 kMinRecordFileBytes = 10;

// On failure `*v` keeps its old value, so a caller's default survives. Empty text is not a number.
bool is_IntText(const QString& s, int* v = nullptr)
{
    bool ok = false;
    const int n = s.toInt(&ok);
    if (ok && v)
        *v = n;
    return ok;
}

} // namespace

TKQCCQiPu::TKQCCQiPu(QObject* owner) : p_owner(owner)
{
    initial_sgf();
}

void TKQCCQiPu::initial_sgf()
{
    free_CCStoneList(&add_stones);
    free_CCMovPsList(&stone_id);
    add_marks.clear();
    // The pointers lead to the members themselves, so a header text is reset here only if
    // head_Fields() lists it.
    for (QString* s : head_Fields())
        s->clear();
    qipu_cont.clear();
}

void TKQCCQiPu::addLastStep(const CSCCMovPs* adstp)
{
    // The list holds its own copy, rule fields included; later changes to `*adstp` don't reach the
    // record.
    if (adstp)
        stone_id.append(CSCCMovPs(adstp));
}

void TKQCCQiPu::removeLastStep()
{
    if (!stone_id.isEmpty())
        stone_id.removeLast();
}

void TKQCCQiPu::set_AddStList(const TKQCCStoneList* alst)
{
    // The old list goes first, so a null argument leaves it empty, and `alst` must not point to
    // add_stones itself. The mark and step setters work the same way.
    free_CCStoneList(&add_stones);
    if (alst)
        add_stones = *alst;
}

void TKQCCQiPu::set_AddMarkList(const TKQCCMarkList* alst)
{
    add_marks.clear();
    if (alst)
        add_marks = *alst;
}

void TKQCCQiPu::set_StepList(const TKQCCMovPsList* alst)
{
    free_CCMovPsList(&stone_id);
    if (alst)
        stone_id = *alst;
}

void TKQCCQiPu::set_QiPuRuleInfo(const TKQCChsGameRuleInfo* rf)
{
    Xml::put_RuleTexts(head_Fields(), rf);
}

void TKQCCQiPu::set_QiPuAttrInfo(const TKQCChsGameRuleInfo* rf, const QString& gmdt, const QString& gmlc,
                                 const QString& gmrdnk, const QString& gmrdlv, const QString& gmbknk,
                                 const QString& gmbklv, const QString& gmovrst, const QString& qptxtnote)
{
    set_QiPuRuleInfo(rf);
    // The eight texts are passed by position, in the order of head_Fields() without game_name and
    // the three time texts. Keep that order when changing either list.
    Xml::put_AttrTexts(head_Fields(), {&gmdt, &gmlc, &gmrdnk, &gmrdlv, &gmbknk, &gmbklv, &gmovrst, &qptxtnote});
}

// Copies header, source text, pieces, marks and steps. `qpobj` must be another record: given this
// one, the list setters would empty the lists they are meant to copy.
void TKQCCQiPu::set_QiPuAttrInfo(const TKQCCQiPu* qpobj)
{
    if (!qpobj)
        return;
    set_QiPuBaseInfo(qpobj);
    set_AddStList(&qpobj->add_stones);
    set_AddMarkList(&qpobj->add_marks);
    set_StepList(&qpobj->stone_id);
}

// Takes over the header and the source text only; pieces, marks and steps of this record stay as
// they are.
void TKQCCQiPu::set_QiPuBaseInfo(const TKQCCQiPu* qpobj)
{
    if (!qpobj)
        return;
    qipu_cont = qpobj->qipu_cont;
    Xml::copy_Head(head_Fields(), qpobj->head_Fields());
}

// This overload and the const one must name the same members in the same order, since
// set_QiPuBaseInfo hands one of each to copy_Head. The pointers belong to this object and are of
// no use once it is gone.
TKQChessXmlRecord::HeadFields TKQCCQiPu::head_Fields()
{
    return {&game_name, &game_datetime, &game_location, &game_alltime,    &game_steptime, &game_sectime,
            &game_red,  &game_redlevel, &game_black,    &game_blacklevel, &game_result,   &qp_note};
}

TKQChessXmlRecord::ConstHeadFields TKQCCQiPu::head_Fields() const
{
    return {&game_name, &game_datetime, &game_location, &game_alltime,    &game_steptime, &game_sectime,
            &game_red,  &game_redlevel, &game_black,    &game_blacklevel, &game_result,   &qp_note};
}

// ---- reading ----------------------------------------------------------------------

int TKQCCQiPu::refuse(int code, const QString& why)
{
    // Returning the code lets a caller record the reason and leave in one statement.
    QP_Error = why;
    return code;
}

int TKQCCQiPu::loadFromFile(const QString& filname)
{
    QString text;
    QString why;
    // A file that can't be read, or that the reader refuses, leaves the record untouched apart
    // from QP_Error.
    if (!Xml::read_RecordFileText(filname, text, kMinRecordFileBytes, &why))
        return refuse(LOAD_FAILED, why);
    return loadFromString(text, true);
}

int TKQCCQiPu::loadFromString(const QString& filecont, bool fromfile)
{
    Q_UNUSED(fromfile); // the record is replaced whole either way
    Xml::ParseResult parsed = Xml::parse_SafeXml(filecont, Xml::kMaxRecordElements);
    if (!parsed.ok)
        return refuse(LOAD_FAILED, Xml::refusal_Parse(parsed));
    // The first root attribute tells the game: "1" is read on, "2" gives LOAD_OTHERCHESS, and any
    // other value or no attribute gives LOAD_OTHERTYPE. This matches the type attribute that
    // get_SaveQiPuString writes, which must therefore stay the first one.
    if (!parsed.rootHasAttr || parsed.rootFirstAttr != QLatin1String("1"))
        return refuse(parsed.rootHasAttr && parsed.rootFirstAttr == QLatin1String("2") ? LOAD_OTHERCHESS
                                                                                       : LOAD_OTHERTYPE,
                      Xml::refusal_OtherGame());

    // Read into a fresh record; only a record read to the end replaces this one.
    TKQCCQiPu rd(p_owner);
    // 1 means the element was accepted; any other result ends the load. The reason sits in the
    // temporary record and has to be carried over to this one, or it would vanish with `rd`.
    for (QDomElement e = parsed.doc.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        if (rd.parseOneNode(e) != 1)
            return refuse(LOAD_FAILED, rd.QP_Error);
    if (rd.stone_id.size() > Xml::kMaxRecordPlies)
        return refuse(LOAD_FAILED, Xml::refusal_TooLong());
    // The text is kept exactly as it was loaded, not as get_SaveQiPuString would write it.
    rd.qipu_cont = filecont;
    rd.QiPu_XMLDoc = parsed.doc;
    *this = rd;
    return LOAD_OK;
}

int TKQCCQiPu::parseOneNode(const QDomElement& e)
{
    const QString n = Xml::elem_Name(e);
    if (n == QLatin1String("addst"))
        return parseAddStNode(e);
    if (n == QLatin1String("addmark"))
        return parseAddMarkNode(e);
    if (n == QLatin1String("steplist"))
        return parseStpListNode(e);
    // Everything that isn't one of the three lists is treated as a header text; a name without a
    // field is ignored, so an unknown element doesn't stop the load.
    return parseHeadNode(e);
}

int TKQCCQiPu::parseHeadNode(const QDomElement& e)
{
    // When a header element occurs twice, the later text wins.
    if (QString* field = Xml::head_Field(head_Fields(), Xml::elem_Name(e)))
        *field = e.text();
    return 1;
}

int TKQCCQiPu::parseAddStNode(const QDomElement& e)
{
    for (const QDomElement& c : Xml::child_Elements(e, QStringLiteral("sstn"))) {
        CSCCStone st;
        const auto a = Xml::attr_Map(c);
        // A missing attribute keeps the default of an empty piece, but one that is present and
        // unreadable refuses the whole load. Without "id" the piece keeps 0 and gets its id below.
        if (a.contains(QStringLiteral("cdnt")) && !get_QPCoordPt(a.value(QStringLiteral("cdnt")), st.c_pos))
            return bad_Value(a, QStringLiteral("cdnt"));
        if (a.contains(QStringLiteral("color")) && !is_IntText(a.value(QStringLiteral("color")), &st.c_col))
            return bad_Value(a, QStringLiteral("color"));
        if (a.contains(QStringLiteral("type")) && !is_IntText(a.value(QStringLiteral("type")), &st.c_type))
            return bad_Value(a, QStringLiteral("type"));
        if (a.contains(QStringLiteral("id")) && !is_IntText(a.value(QStringLiteral("id")), &st.c_id))
            return bad_Value(a, QStringLiteral("id"));
        add_stones.append(st);
    }
    // Runs after all pieces are in, because a free id can only be chosen once the written ones are
    // known. A second list element runs it over the whole list again, and ids already valid stay.
    give_AddStoneIds(add_stones);
    return 1;
}

void TKQCCQiPu::give_AddStoneIds(TKQCCStoneList& stones)
{
    // The draw rules follow pieces by their ids: every set-up piece needs one of its
    // colour's range (101.. red, 201.. black), and no two the same. Records written
    // without ids get them in the order of their pieces.
    QSet<qint32> used;
    QList<qsizetype> lacking;
    // The first pass reserves the usable written ids and the second fills the gaps, so a new id
    // can't collide with one written further down. Red pieces with ids 0, 101 and 101 end as 102,
    // 101 and 103: the first 101 keeps its id, the repeated one is replaced.
    for (qsizetype i = 0; i < stones.size(); ++i) {
        CSCCStone& st = stones[i];
        // The base is 200 for black and 100 for every other colour value, so the valid ranges are
        // 201..216 and 101..116.
        const qint32 base = st.c_col == KQCC_COL_BLACK ? 200 : 100;
        if (st.c_id > base && st.c_id <= base + 16 && !used.contains(st.c_id))
            used.insert(st.c_id);
        else
            lacking << i;
    }
    for (const qsizetype i : std::as_const(lacking)) {
        CSCCStone& st = stones[i];
        const qint32 base = st.c_col == KQCC_COL_BLACK ? 200 : 100;
        qint32 id = base + 1;
        while (used.contains(id))
            ++id;
        st.c_id = id;
        used.insert(id);
    }
}

int TKQCCQiPu::parseAddMarkNode(const QDomElement& e)
{
    for (const QDomElement& c : Xml::child_Elements(e, QStringLiteral("admk"))) {
        const auto a = Xml::attr_Map(c);
        KQCC_MARK mk;
        // An unreadable point refuses the load, even when the value is missing too; a mark that
        // merely lacks one of the two attributes is skipped.
        if (a.contains(QStringLiteral("mkpos")) && !get_QPCoordPt(a.value(QStringLiteral("mkpos")), mk.mk_pos))
            return bad_Value(a, QStringLiteral("mkpos"));
        // A mark without a point or a value has nothing to show.
        if (!a.contains(QStringLiteral("mkpos")) || !a.contains(QStringLiteral("mkval")))
            continue;
        mk.mk_val = a.value(QStringLiteral("mkval"));
        add_marks.append(mk);
    }
    return 1;
}

int TKQCCQiPu::bad_Value(const QHash<QString, QString>& attrs, const QString& name)
{
    // The -1 only has to differ from 1: loadFromString turns it into LOAD_FAILED and keeps the
    // reason.
    return refuse(-1, Xml::refusal_Value(name, attrs.value(name)));
}

int TKQCCQiPu::parseStpListNode(const QDomElement& e)
{
    for (const QDomElement& c : Xml::child_Elements(e, QStringLiteral("step"))) {
        CSCCMovPs mv;
        // The note is the text inside the element. Only the note and the two points are read;
        // check, capture and attacked ids keep the defaults of an empty move.
        mv.stp_note = c.text();
        const auto a = Xml::attr_Map(c);
        if (a.contains(QStringLiteral("prev")) && !get_QPCoordPt(a.value(QStringLiteral("prev")), mv.src_pos))
            return bad_Value(a, QStringLiteral("prev"));
        if (a.contains(QStringLiteral("next")) && !get_QPCoordPt(a.value(QStringLiteral("next")), mv.dst_pos))
            return bad_Value(a, QStringLiteral("next"));
        stone_id.append(mv);
    }
    return 1;
}

bool TKQCCQiPu::get_QPCoordPt(const QString& txt, QPoint& pt)
{
    return Xml::coord_Point(txt, pt);
}

// ---- writing ----------------------------------------------------------------------

void TKQCCQiPu::put_QPAddStones(QStringList& lines) const
{
    QStringList items;
    for (const CSCCStone& st : add_stones) {
        QList<std::pair<QLatin1StringView, QString>> attrs{{QLatin1StringView("cdnt"), Xml::coord_Text(st.c_pos)},
                                                           {QLatin1StringView("color"), QString::number(st.c_col)},
                                                           {QLatin1StringView("type"), QString::number(st.c_type)}};
        // The piece's id, which the draw rules follow the piece by.
        if (is_CCStoneId(st.c_id))
            attrs.append({QLatin1StringView("id"), QString::number(st.c_id)});
        items << Xml::item_Start(QLatin1StringView("sstn"), attrs) + QLatin1String("  />");
    }
    Xml::put_Section(lines, QLatin1StringView("addst"), items);
}

void TKQCCQiPu::put_QPAddMarks(QStringList& lines) const
{
    QStringList items;
    for (const KQCC_MARK& mk : add_marks)
        if (!mk.mk_val.isEmpty())
            items << Xml::item_Start(QLatin1StringView("admk"),
                                     {{QLatin1StringView("mkpos"), Xml::coord_Text(mk.mk_pos)},
                                      {QLatin1StringView("mkval"), Xml::first_Char(mk.mk_val)}}) +
                         QLatin1String(" />");
    // The last argument looks at add_marks rather than at `items`. The two differ when every mark
    // has an empty value and was skipped above.
    Xml::put_Section(lines, QLatin1StringView("addmark"), items, !add_marks.isEmpty());
}

void TKQCCQiPu::put_QPStepList(QStringList& lines) const
{
    QStringList items;
    for (const CSCCMovPs& mv : stone_id) {
        QString l =
            Xml::item_Start(QLatin1StringView("step"), {{QLatin1StringView("prev"), Xml::coord_Text(mv.src_pos)},
                                                        {QLatin1StringView("next"), Xml::coord_Text(mv.dst_pos)}});
        // A note is free text, so it is escaped: a "<" or "&" in it would otherwise break the XML.
        // A step without a note closes itself.
        if (!mv.stp_note.isEmpty())
            l += QLatin1Char('>') + Xml::esc_XmlText(mv.stp_note) + QLatin1String("</step>");
        else
            l += QLatin1String(" />");
        items << l;
    }
    Xml::put_Section(lines, QLatin1StringView("steplist"), items);
}

QString TKQCCQiPu::get_SaveQiPuString() const
{
    QStringList lines;
    // The declaration has to be the very first line, and the root line must carry type 1, or
    // loadFromString refuses the record.
    lines << QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>");
    lines << QStringLiteral("<qipu type=\"1\">");
    Xml::put_HeadLines(lines, head_Fields());
    put_QPAddStones(lines);
    put_QPAddMarks(lines);
    put_QPStepList(lines);
    lines << QStringLiteral("</qipu>");
    return lines.join(TKQGoUtils::get_FileNewLineStr());
}

// ---- saving -----------------------------------------------------------------------

QString TKQCCQiPu::level_Text(const QString& lv)
{
    int n = 0;
    // A level stored as a number is turned into its name; any other text is shown as it stands.
    return is_IntText(lv, &n) ? TKQGoUserInfo::getUserCCHSLevelString(n) : lv;
}

QString TKQCCQiPu::players_Stem() const
{
    // Gives red(level)vsblack(level) from the raw player texts, which may hold characters that a
    // file name can't. Both callers pass the result through KQSafeFileName.
    return game_red + QLatin1Char('(') + level_Text(game_redlevel) + QLatin1String(")vs") + game_black +
           QLatin1Char('(') + level_Text(game_blacklevel) + QLatin1Char(')');
}

bool TKQCCQiPu::write_To(const QString& fileName) const
{
    return Xml::save_RecordFile(fileName, get_SaveQiPuString());
}

QString TKQCCQiPu::get_AutoSaveFileName() const
{
    TKQChessRecordHost* h = TKQChessRecordHost::host();
    if (!h)
        return QString();
    // Records are grouped in one folder for each year and month under the host's record path.
    const QString folder =
        QDir::cleanPath(h->get_QiPuRtPath_CChs() + QLatin1Char('/') + TKQGoUtils::get_SysYearAndMonthStr());
    // Player names and levels come from other users: one safe name inside the folder.
    const QString name = KQSafeFileName(players_Stem() + TKQGoUtils::trimDtStr(game_datetime)) + QLatin1String(".ccf");
    const QString path = folder + QLatin1Char('/') + name;
    // An empty result, here or without a host, makes saveToFile return false before it creates a
    // folder.
    return KQIsPathInside(folder, path) ? path : QString();
}

bool TKQCCQiPu::saveToFile()
{
    const QString path = get_AutoSaveFileName();
    if (path.isEmpty())
        return false;
    // The folder of a new month may not exist yet; mkpath also succeeds when it is already there.
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    return write_To(path);
}

bool TKQCCQiPu::saveToFileByNODate()
{
    TKQChessRecordHost* h = TKQChessRecordHost::host();
    if (!h)
        return false;
    // Header texts alone don't count as content: without a set-up piece, mark or step the user
    // gets a message instead of the file dialog.
    if (add_stones.isEmpty() && add_marks.isEmpty() && stone_id.isEmpty()) {
        KQCoreSvc().Show_KQFMsgDlg(KQLang().ERR_NOSGFINFOTOSAVE);
        return false;
    }
    // The player names and the date are only a proposal; the file is written under the name that
    // the host returns, and an empty one ends the save.
    const QString fn =
        h->ask_SaveFileName(h->get_QiPuRtPath_CChs(), KQLang().CAP_SGFCAP + QLatin1String("(*.ccf)|*.ccf"),
                            QStringLiteral("ccf"), KQSafeFileName(players_Stem() + get_QPDate()));
    if (fn.isEmpty())
        return false;
    return write_To(fn);
}

QString TKQCCQiPu::get_QPDate() const
{
    // Text of up to five characters is not taken for a date. Otherwise the part before the first
    // space is used: "yyyy-mm-dd hh:mm" gives "yyyy-mm-dd", and text without a space comes back
    // whole.
    if (game_datetime.size() <= 5)
        return QString();
    return game_datetime.section(QLatin1Char(' '), 0, 0);
}

// ---- display texts ----------------------------------------------------------------

namespace {

// Result codes with their display text and black's outcome (1 wins, 2 does not win,
// 3 draw). A code ending in "+" is a red win, in "-" a black win.
struct ResultRow
{
    const char* code;
    // A member pointer instead of a text, so the wording is taken from the dictionary at each call
    // and not fixed when the table is built.
    const QString TKQGOLangDic::*text;
    int black;
};
// NOUSE and REVOKE carry 2 just as the red wins do, so a 2 alone doesn't prove that red has won.
const ResultRow kResults[] = {
    {"NOUSE", &TKQGOLangDic::MSG_GAMINGNOTVLD, 2}, {"REVOKE", &TKQGOLangDic::MSG_GAMINGNOTVLD, 2},
    {"ST", &TKQGOLangDic::MSG_GAMESTANDOFF, 3},    {"SJT", &TKQGOLangDic::MSG_NTMNGSTANDOFF, 3},
    {"SEQ", &TKQGOLangDic::MSG_CGMRULESEQ, 3},     {"RL+", &TKQGOLangDic::MSG_GMOVRDW_L, 2},
    {"RM+", &TKQGOLangDic::MSG_GMOVRDW_M, 2},      {"RT+", &TKQGOLangDic::MSG_GMOVRDW_T, 2},
    {"RR+", &TKQGOLangDic::MSG_GMOVRDW_R, 2},      {"RJ+", &TKQGOLangDic::MSG_GMOVRDW_J, 2},
    {"RE+", &TKQGOLangDic::MSG_GMOVESC_RW, 2},     {"RL-", &TKQGOLangDic::MSG_GMOVRDF_L, 1},
    {"RM-", &TKQGOLangDic::MSG_GMOVRDF_M, 1},      {"RT-", &TKQGOLangDic::MSG_GMOVRDF_T, 1},
    {"RR-", &TKQGOLangDic::MSG_GMOVRDF_R, 1},      {"RJ-", &TKQGOLangDic::MSG_GMOVRDF_J, 1},
    {"RE-", &TKQGOLangDic::MSG_GMOVESC_BW, 1},
};

// The whole code must match, in any letter case: "rl+" finds RL+, while "RL" finds nothing.
const ResultRow* find_Result(const QString& code)
{
    for (const ResultRow& r : kResults)
        if (code.compare(QLatin1String(r.code), Qt::CaseInsensitive) == 0)
            return &r;
    return nullptr;
}

} // namespace

QString TKQCCQiPu::get_GameOverString(const QString& rstcode)
{
    const ResultRow* r = find_Result(rstcode);
    // An unknown code is shown as it stands, so a result written as plain text stays readable.
    return r ? KQLang().*(r->text) : rstcode;
}

int TKQCCQiPu::get_GMBKResultInteger(const QString& rstcode)
{
    const ResultRow* r = find_Result(rstcode);
    // An unknown or empty code counts as 2, the same as a game that black did not win.
    return r ? r->black : 2;
}

QString TKQCCQiPu::get_GMTypeString(int gmtype)
{
    // The score-contest type is 11 in Chinese-chess records.
    return TKQChessXmlRecord::get_GameTypeText(gmtype, 11);
}

TKQChessXmlRecord::InfoTexts TKQCCQiPu::info_Texts() const
{
    // game_name holds either the number of a game type or free text. "10" is shown as the text of
    // type 10, other text unchanged; the raw value goes along as an entry of its own. The entries
    // are positional, so their order must stay.
    int gt = 0;
    return {KQLang().GAME_RED,
            game_red,
            level_Text(game_redlevel),
            game_black,
            level_Text(game_blacklevel),
            game_name,
            is_IntText(game_name, &gt) ? get_GMTypeString(gt) : game_name,
            game_datetime,
            game_alltime,
            game_steptime,
            game_sectime,
            get_GameOverString(game_result)};
}

QStringList TKQCCQiPu::get_QPInfoShowStrList() const
{
    // Both info lists start from the same texts; only this flag separates the full form from the
    // simple one.
    return Xml::info_Lines(info_Texts(), true);
}

QStringList TKQCCQiPu::get_QPInfoShowStrListSimple() const
{
    return Xml::info_Lines(info_Texts(), false);
}
