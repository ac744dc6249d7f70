/*
 * Holds one international chess game and moves it between three forms: the XML text of an .icf
 * file, display lines, and PGN text. Loading parses into a working copy that replaces the record
 * only on success. PGN export replays the stored moves on a fresh board to obtain their notation,
 * then joins tags, numbered moves and the result into pgn_filecont; saving as PGN builds that text
 * only when it is empty. One table of result codes feeds the display, black's outcome and the PGN
 * result alike.
 */
#include "chess/CKQICQiPu.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>

#include <algorithm>
#include <iterator>

#include "chess/CKQICBoard.h"
#include "core/CKQCoreServices.h"
#include "core/CKQGoUserInfo.h"
#include "core/CKQGoUtils.h"
#include "core/CKQTextSafety.h"
#include "platform/CKQUserFile.h"
#include "resources/CKQGOLangDic.h"

namespace {

// Line end of both the XML record and the PGN text.
const QString kCrLf = QStringLiteral("\r\n");

// Null when no host is registered and also when the host lacks the chess interface, so callers
// must test the pointer.
TKQIChsRecordHost* icHost() { return dynamic_cast<TKQIChsRecordHost*>(TKQChessRecordHost::host()); }

// Writes v only on success, so a failed parse keeps the caller's earlier value. Empty text fails.
bool toInt(const QString& s, int& v) {
  bool ok = false;
  const int n = s.toInt(&ok);
  if (ok) v = n;
  return ok;
}

// Result codes: display key, black's outcome, PGN value.
struct ResultCode {
  const char* code;
  // A pointer to a dictionary member, not a text: the table holds no language, and the wording is
  // read from KQLang() at each lookup.
  QString TKQGOLangDic::*key;
  // 1 when black won, 2 when black lost, 3 for a draw; NOUSE and REVOKE also carry 2.
  int black;
  // A KQIC_RST code, which counts the other way round from the field above: a white win is black =
  // 2 but pgn = 1.
  int pgn;
};
// A trailing + means that white won and a trailing - that black won, except for the WH pair, where
// both are draws and just the text differs.
const ResultCode kResults[] = {
    {"NOUSE", &TKQGOLangDic::MSG_GAMINGNOTVLD, 2, -1},
    {"REVOKE", &TKQGOLangDic::MSG_GAMINGNOTVLD, 2, -1},
    {"ST", &TKQGOLangDic::MSG_GAMESTANDOFF, 3, 3},
    {"SJT", &TKQGOLangDic::MSG_NTMNGSTANDOFF, 3, 3},
    {"SEQ", &TKQGOLangDic::MSG_CGMRULESEQ, 3, 3},
    {"WH+", &TKQGOLangDic::MSG_GMOVBIHE_W, 3, 3},
    {"WH-", &TKQGOLangDic::MSG_GMOVBIHE_B, 3, 3},
    {"WL+", &TKQGOLangDic::MSG_GMOVWTW_L, 2, 1},
    {"WM+", &TKQGOLangDic::MSG_GMOVWTW_M, 2, 1},
    {"WT+", &TKQGOLangDic::MSG_GMOVWTW_T, 2, 1},
    {"WR+", &TKQGOLangDic::MSG_GMOVWTW_R, 2, 1},
    {"WE+", &TKQGOLangDic::MSG_GMOVESC_WW, 2, 1},
    {"WJ+", &TKQGOLangDic::MSG_NTMNGBLACKMIDLOSS, 2, 1},
    {"WL-", &TKQGOLangDic::MSG_GMOVWTF_L, 1, 2},
    {"WM-", &TKQGOLangDic::MSG_GMOVWTF_M, 1, 2},
    {"WT-", &TKQGOLangDic::MSG_GMOVWTF_T, 1, 2},
    {"WR-", &TKQGOLangDic::MSG_GMOVWTF_R, 1, 2},
    {"WE-", &TKQGOLangDic::MSG_GMOVESC_BW, 1, 2},
    {"WJ-", &TKQGOLangDic::MSG_NTMNGBLACKMIDWIN, 1, 2},
};

// Ignores case. Null means that the text is no known code; callers then fall back to the raw text
// or to a default.
const ResultCode* findResult(const QString& code) {
  for (const ResultCode& r : kResults)
    if (code.compare(QLatin1String(r.code), Qt::CaseInsensitive) == 0) return &r;
  return nullptr;
}

// Takes off trailing spaces alone; tabs and line ends stay.
QString chopBlanks(QString s) {
  while (s.endsWith(QLatin1Char(' '))) s.chop(1);
  return s;
}

// A tag pair; the value with "\\" and "\"" escaped by a backslash, as PGN readers expect.
QString pgnTag(const char* name, const QString& value) {
  QString v;
  v.reserve(value.size());
  for (const QChar c : value) {
    if (c == u'\\' || c == u'"') v += u'\\';
    v += c;
  }
  return QLatin1Char('[') + QLatin1String(name) + QStringLiteral(" \"") + v +
         QStringLiteral("\"]") + kCrLf;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Content

void TKQICQiPu::initial_sgf() {
  // The head texts are cleared through head_Fields(), so a field added to that list is covered
  // here without further change.
  add_stones.clear();
  add_marks.clear();
  stone_id.clear();
  for (QString* s : head_Fields()) s->clear();
  qipu_cont.clear();
}

void TKQICQiPu::removeLastStep() {
  // removeLast() needs a non-empty list, so taking back a step from an empty record does nothing.
  if (!stone_id.isEmpty()) stone_id.removeLast();
}

void TKQICQiPu::set_AddStList(const QList<KQIC_Stone>* lst) {
  // A null list empties the set-up rather than leaving it alone; the setters for marks and steps
  // below do the same.
  add_stones = lst ? *lst : QList<KQIC_Stone>();
}
void TKQICQiPu::set_AddMarkList(const QList<KQIC_MARK>* lst) {
  add_marks = lst ? *lst : QList<KQIC_MARK>();
}
void TKQICQiPu::set_StepList(const QList<KQIC_MOVPOS>* lst) {
  stone_id = lst ? *lst : QList<KQIC_MOVPOS>();
}

void TKQICQiPu::set_QiPuRuleInfo(const TKQIChsGameRuleInfo* rule) {
  // The head goes over as pointers to the members, so the shared record code writes straight into
  // this object.
  TKQChessXmlRecord::put_RuleTexts(head_Fields(), rule);
}

void TKQICQiPu::set_QiPuAttrInfo(const TKQIChsGameRuleInfo* rule, const QString& dt,
                                 const QString& location, const QString& wname,
                                 const QString& wlevel, const QString& bname, const QString& blevel,
                                 const QString& result, const QString& note) {
  // The rule texts come first, then eight texts passed by address. They are told apart by
  // position, so their order must not change, and the pointers last no longer than this call.
  set_QiPuRuleInfo(rule);
  TKQChessXmlRecord::put_AttrTexts(
      head_Fields(), {&dt, &location, &wname, &wlevel, &bname, &blevel, &result, &note});
}

void TKQICQiPu::set_QiPuBaseInfo(const TKQICQiPu* other) {
  if (!other) return;
  // Copies the raw text and the head alone; pieces, marks and steps are added by set_QiPuAttrInfo.
  qipu_cont = other->qipu_cont;
  TKQChessXmlRecord::copy_Head(head_Fields(), other->head_Fields());
}

// The order of these twelve pointers matters: copy_Head receives one list from each overload, so
// both must name the same members in the same places.
TKQChessXmlRecord::HeadFields TKQICQiPu::head_Fields() {
  return {&game_name,     &game_datetime,   &game_location, &game_alltime,
          &game_steptime, &game_sectime,    &game_white,    &game_whitelevel,
          &game_black,    &game_blacklevel, &game_result,   &qp_note};
}

TKQChessXmlRecord::ConstHeadFields TKQICQiPu::head_Fields() const {
  return {&game_name,     &game_datetime,   &game_location, &game_alltime,
          &game_steptime, &game_sectime,    &game_white,    &game_whitelevel,
          &game_black,    &game_blacklevel, &game_result,   &qp_note};
}

// Adds the set-up pieces, marks and steps to what set_QiPuBaseInfo copies; null is ignored.
void TKQICQiPu::set_QiPuAttrInfo(const TKQICQiPu* other) {
  if (!other) return;
  set_QiPuBaseInfo(other);
  add_stones = other->add_stones;
  add_marks = other->add_marks;
  stone_id = other->stone_id;
}

// ---------------------------------------------------------------------------------------
// XML text

QString TKQICQiPu::get_SaveQiPuString() const {
  using X = TKQChessXmlRecord;
  // The root's type "2" is what parse_Record demands when the text is read back, so the two must
  // change together.
  QStringList lines{QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"),
                    QStringLiteral("<qipu type=\"2\">")};
  X::put_HeadLines(lines, head_Fields());
  QStringList items;
  // Colour and type are written as bare codes, a white rook as color 1 and type 5. Renumbering the
  // piece or colour constants would change the meaning of files already saved.
  for (const KQIC_Stone& st : add_stones)
    items << X::item_Start(QLatin1StringView("sstn"),
                           {{QLatin1StringView("cdnt"), X::coord_Text(st.c_pos)},
                            {QLatin1StringView("color"), QString::number(st.c_col)},
                            {QLatin1StringView("type"), QString::number(st.c_type)}}) +
                 QStringLiteral("  />");
  X::put_Section(lines, QLatin1StringView("addst"), items);
  items.clear();
  // Marks with no text are left out.
  for (const KQIC_MARK& mk : add_marks)
    if (!mk.mk_val.isEmpty())
      items << X::item_Start(QLatin1StringView("admk"),
                             {{QLatin1StringView("mkpos"), X::coord_Text(mk.mk_pos)},
                              {QLatin1StringView("mkval"), X::first_Char(mk.mk_val)}}) +
                   QStringLiteral(" />");
  // The last argument looks at the marks, not at the written items, so it is true even when all
  // marks were skipped for having no text.
  X::put_Section(lines, QLatin1StringView("addmark"), items, !add_marks.isEmpty());
  items.clear();
  // The check and castling flags are not written. The PGN replay needs only the squares and the
  // promotion code, and the board works out the rest.
  for (const KQIC_MOVPOS& mv : stone_id) {
    QString l = X::item_Start(QLatin1StringView("step"),
                              {{QLatin1StringView("prev"), X::coord_Text(mv.src_pos)},
                               {QLatin1StringView("next"), X::coord_Text(mv.dst_pos)},
                               {QLatin1StringView("pwchg"), QString::number(mv.pwn_chg)}});
    // item_Start leaves the tag open, so a step ends either as a self-closed tag or as an element
    // around its note. The note is escaped because a raw "&" or an opening angle bracket in it
    // would break the XML.
    l += mv.stp_note.isEmpty()
             ? QStringLiteral(" />")
             : QLatin1Char('>') + X::esc_XmlText(mv.stp_note) + QStringLiteral("</step>");
    items << l;
  }
  X::put_Section(lines, QLatin1StringView("steplist"), items);
  // Every line ends with CR LF but the last.
  return lines.join(kCrLf) + kCrLf + QStringLiteral("</qipu>");
}

int TKQICQiPu::loadFromString(const QString& text, bool fromfile) {
  // Read into a copy, so that a refused text leaves the record as it was.
  TKQICQiPu work(*this);
  // parse_Record appends to the lists, so they must be empty by now. With fromfile set the caller
  // has already cleared the record, as loadFromFile does.
  if (!fromfile) work.initial_sgf();
  // Has to follow the clearing, which would wipe this text.
  work.qipu_cont = text;
  work.QP_Error.clear();
  // A refusal passes just its reason on to this record.
  const int r = work.parse_Record(text);
  if (r == LOAD_OK)
    *this = std::move(work);
  else
    QP_Error = work.QP_Error;
  return r;
}

// Fills the members while it walks the tree, so a refusal can leave them half filled. That is why
// it runs on a working copy and not on the live record.
int TKQICQiPu::parse_Record(const QString& text) {
  using X = TKQChessXmlRecord;
  const X::ParseResult pr = X::parse_SafeXml(text, X::kMaxRecordElements);
  if (!pr.ok) return refuse(LOAD_UNREADABLE, X::refusal_Parse(pr));
  // The game type is judged by the root's first attribute: "2" goes on, "1" ends as LOAD_CCHESS,
  // another value as LOAD_OTHERTYPE, and a root without attributes is unreadable.
  if (!pr.rootHasAttr) return refuse(LOAD_UNREADABLE, X::refusal_OtherGame());
  if (pr.rootFirstAttr == QLatin1String("1")) return refuse(LOAD_CCHESS, X::refusal_OtherGame());
  if (pr.rootFirstAttr != QLatin1String("2")) return refuse(LOAD_OTHERTYPE, X::refusal_OtherGame());

  // Each section reuses one record, so a missing attribute keeps the previous element's value.
  auto eachChild = [](const QDomElement& sect, const char* name, const auto& fn) {
    // The first handler that returns false ends the section, and that false then refuses the whole
    // record.
    for (const QDomElement& c : X::child_Elements(sect, QLatin1String(name)))
      if (!fn(X::attr_Map(c), c)) return false;
    return true;
  };
  // A value that is no point or number refuses the record, naming it.
  auto bad = [this](const QHash<QString, QString>& a, const QString& attr) {
    // Returning false lets a handler store the reason and stop the walk in one statement.
    QP_Error = X::refusal_Value(attr, a.value(attr));
    return false;
  };
  const QDomElement root = pr.doc.documentElement();
  // Sections may come in any order. A repeated section adds to its list, a repeated head field
  // overwrites the earlier text, and an element that matches neither a section nor a head field is
  // skipped.
  for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
    const QString name = X::elem_Name(e);
    bool ok = true;
    if (name == QLatin1String("addst")) {
      // Lives outside the handler on purpose: if the first sstn has color 1 and the second has no
      // color, the second piece is white too.
      KQIC_Stone st;
      ok = eachChild(e, "sstn", [&](const QHash<QString, QString>& a, const QDomElement&) {
        if (a.contains(QStringLiteral("cdnt")) &&
            !X::coord_Point(a[QStringLiteral("cdnt")], st.c_pos))
          return bad(a, QStringLiteral("cdnt"));
        if (a.contains(QStringLiteral("color")) && !toInt(a[QStringLiteral("color")], st.c_col))
          return bad(a, QStringLiteral("color"));
        if (a.contains(QStringLiteral("type")) && !toInt(a[QStringLiteral("type")], st.c_type))
          return bad(a, QStringLiteral("type"));
        add_stones.append(st);
        return true;
      });
    } else if (name == QLatin1String("addmark")) {
      KQIC_MARK mk;
      ok = eachChild(e, "admk", [&](const QHash<QString, QString>& a, const QDomElement&) {
        if (a.contains(QStringLiteral("mkpos")) &&
            !X::coord_Point(a[QStringLiteral("mkpos")], mk.mk_pos))
          return bad(a, QStringLiteral("mkpos"));
        // Any text is accepted here, so this attribute cannot refuse the record.
        if (a.contains(QStringLiteral("mkval"))) mk.mk_val = a[QStringLiteral("mkval")];
        add_marks.append(mk);
        return true;
      });
    } else if (name == QLatin1String("steplist")) {
      KQIC_MOVPOS mv;
      ok = eachChild(e, "step", [&](const QHash<QString, QString>& a, const QDomElement& c) {
        // Set for each step, so unlike the attributes a note does not carry over: a step without
        // text gets an empty one.
        mv.stp_note = c.text();
        if (a.contains(QStringLiteral("prev")) &&
            !X::coord_Point(a[QStringLiteral("prev")], mv.src_pos))
          return bad(a, QStringLiteral("prev"));
        if (a.contains(QStringLiteral("next")) &&
            !X::coord_Point(a[QStringLiteral("next")], mv.dst_pos))
          return bad(a, QStringLiteral("next"));
        // Any whole number passes here; the range 10..13 is tested when the move is replayed for
        // PGN.
        if (a.contains(QStringLiteral("pwchg")) && !toInt(a[QStringLiteral("pwchg")], mv.pwn_chg))
          return bad(a, QStringLiteral("pwchg"));
        stone_id.append(mv);
        return true;
      });
    } else if (QString* field = X::head_Field(head_Fields(), name)) {
      *field = e.text();
    }
    // The reason is already in QP_Error, set by the handler that failed.
    if (!ok) return LOAD_UNREADABLE;
  }
  // Counted after all sections, since several steplist elements add up. Exactly kMaxRecordPlies
  // steps still pass.
  if (stone_id.size() > X::kMaxRecordPlies) return refuse(LOAD_UNREADABLE, X::refusal_TooLong());
  return LOAD_OK;
}

int TKQICQiPu::loadFromFile(const QString& filname) {
  QString text;
  QString why;
  if (!TKQChessXmlRecord::read_RecordFileText(filname, text, 10, &why))
    return refuse(LOAD_UNREADABLE, why);
  // Cleared here because the true passed below tells loadFromString not to do it. A refused file
  // leaves this record's content alone and sets QP_Error.
  TKQICQiPu work(*this);
  work.initial_sgf();
  const int r = work.loadFromString(text, true);
  if (r == LOAD_OK)
    *this = std::move(work);
  else
    QP_Error = work.QP_Error;
  return r;
}

// ---------------------------------------------------------------------------------------
// Display

QString TKQICQiPu::get_GameOverString(const QString& code) {
  // An unknown code comes back unchanged, so a result entered as free text is still shown.
  const ResultCode* r = findResult(code);
  return r ? KQLang().*(r->key) : code;
}

int TKQICQiPu::get_GMBKResultInteger(const QString& code) {
  const ResultCode* r = findResult(code);
  // An unknown code counts as 2, the same number as a loss for black.
  return r ? r->black : 2;
}

QString TKQICQiPu::get_GMTypeString(int gmtype) {
  // The score contest is type 10 in international chess.
  return TKQChessXmlRecord::get_GameTypeText(gmtype, 10);
}

QString TKQICQiPu::get_QPSvStr_GmName() const {
  int t = 0;
  // A name that reads as a whole number is taken for a game type and shown as that type's text;
  // other names are shown as they are.
  return toInt(game_name, t) ? get_GMTypeString(t) : game_name;
}

QString TKQICQiPu::get_QPSvStr_UsLev(const QString& lev) {
  int n = 0;
  // Works like the game name: a number is looked up as a level, other text passes through.
  return toInt(lev, n) ? TKQGoUserInfo::getUserICHSLevelString(n) : lev;
}

// The list is positional, so the order of the entries is fixed. The game name goes in twice, first
// raw and then as display text.
TKQChessXmlRecord::InfoTexts TKQICQiPu::info_Texts() const {
  return {KQLang().GAME_WHITE,
          game_white,
          get_QPSvStr_UsLev(game_whitelevel),
          game_black,
          get_QPSvStr_UsLev(game_blacklevel),
          game_name,
          get_QPSvStr_GmName(),
          game_datetime,
          game_alltime,
          game_steptime,
          game_sectime,
          get_GameOverString(game_result)};
}

QStringList TKQICQiPu::get_QPInfoShowStrList() const {
  return TKQChessXmlRecord::info_Lines(info_Texts(), true);
}

QStringList TKQICQiPu::get_QPInfoShowStrListSimple() const {
  return TKQChessXmlRecord::info_Lines(info_Texts(), false);
}

QString TKQICQiPu::get_QPDate() const {
  // Five characters or fewer count as no date. Otherwise the part before the first blank is the
  // date, which drops the time; without a blank the whole text is taken.
  if (game_datetime.size() <= 5) return {};
  const int blank = game_datetime.indexOf(QLatin1Char(' '));
  return blank < 0 ? game_datetime : game_datetime.left(blank);
}

QString TKQICQiPu::get_QPDate_Pgn() const {
  return get_QPDate().replace(QLatin1Char('-'), QLatin1Char('.'));
}

// ---------------------------------------------------------------------------------------
// Files

QString TKQICQiPu::get_SvFileBaseName(const QString& datepart) const {
  // Player names and levels come from other users: the name is made safe for any file system.
  return KQSafeFileName(game_white + QLatin1Char('(') + get_QPSvStr_UsLev(game_whitelevel) +
                        QStringLiteral(")vs") + game_black + QLatin1Char('(') +
                        get_QPSvStr_UsLev(game_blacklevel) + QLatin1Char(')') + datepart);
}

// Saves without asking, into a folder for the current year and month below the host's record path.
bool TKQICQiPu::saveToFile() const {
  TKQChessRecordHost* h = TKQChessRecordHost::host();
  if (!h) return false;
  // The folder is joined on without a separator, so this path has to end with one.
  const QString root = h->get_QiPuRtPath_IChs();
  const QString folder = root + TKQGoUtils::get_SysYearAndMonthStr() + QLatin1Char('/');
  if (!QDir().mkpath(folder)) return false;
  const QString path =
      folder + get_SvFileBaseName(TKQGoUtils::trimDtStr(game_datetime)) + QStringLiteral(".icf");
  // The file name contains player names, so the finished path is tested against the record root
  // before anything is written.
  if (!KQIsPathInside(root, path)) return false;
  return TKQChessXmlRecord::save_RecordFile(path, get_SaveQiPuString());
}

bool TKQICQiPu::saveToFileByNODate() const {
  TKQChessRecordHost* h = TKQChessRecordHost::host();
  if (!h) return false;
  // Tested before the dialog, so that nobody picks a name for a record with nothing to save.
  if (is_Empty()) {
    KQCoreSvc().Show_KQFMsgDlg(KQLang().ERR_NOSGFINFOTOSAVE);
    return false;
  }
  // The suggested name carries the date without the time. An empty answer ends the save with no
  // message.
  const QString name = h->ask_SaveFileName(h->get_QiPuRtPath_IChs(),
                                           KQLang().CAP_SGFCAP + QStringLiteral("(*.icf)|*.icf"),
                                           QStringLiteral("icf"), get_SvFileBaseName(get_QPDate()));
  if (name.isEmpty()) return false;
  return TKQChessXmlRecord::save_RecordFile(name, get_SaveQiPuString());
}

bool TKQICQiPu::saveToFile_AllFmt() {
  TKQChessRecordHost* h = TKQChessRecordHost::host();
  if (!h) return false;
  if (is_Empty()) {
    KQCoreSvc().Show_KQFMsgDlg(KQLang().ERR_NOSGFINFOTOSAVE);
    return false;
  }
  // The two filter entries stand in the same order as the extensions "pgn|icf" passed below;
  // change both together.
  const QString filter = KQLang().CAP_QPFMT_PGN + QStringLiteral("(*.pgn)|*.pgn|") +
                         KQLang().CAP_QPFMT_SYS + QStringLiteral("(*.icf)|*.icf");
  const QString name =
      h->ask_SaveFileName(h->get_QiPuRtPath_IChs(), filter, QStringLiteral("pgn|icf"),
                          get_SvFileBaseName(get_QPDate()));
  if (name.isEmpty()) return false;
  if (QFile::exists(name)) {
    // Without a way to ask, an existing file is kept; the old file goes only when the
    // new one is whole.
    TKQIChsRecordHost* ih = icHost();
    // Only the answer 1 allows overwriting.
    if (!ih || ih->Show_SSFMsgDlg_UsSure(KQLang().DTT_MSG_FRPSE, 20) != 1) return false;
  }
  // The format follows from the ending of the chosen name, not from the filter: without .pgn the
  // XML record is written.
  if (!is_FilsSvFmt_Pgn(name))
    return TKQChessXmlRecord::save_RecordFile(name, get_SaveQiPuString());
  // A text that is already there, say one built by PgnFile_DoCreate_Boc or edited by
  // PgnFile_ChgRstClrDsc, is written as it stands.
  if (pgn_filecont.isEmpty()) PgnFile_DoCreate_FromSteps();
  // PGN goes out in the system's encoding, unlike the XML record, which declares utf-8.
  QStringEncoder enc(QStringConverter::System);
  QString error;
  if (KQWriteUserFile(name, enc.encode(pgn_filecont), &error)) return true;
  KQCoreSvc().Show_KQFMsgDlg(error);
  return false;
}

// ---------------------------------------------------------------------------------------
// PGN

bool TKQICQiPu::is_FilsSvFmt_Pgn(const QString& filename) {
  // Case does not matter, so "GAME.PGN" counts too.
  return filename.endsWith(QLatin1String(".pgn"), Qt::CaseInsensitive);
}

void TKQICQiPu::get_PgnRstItVal(int& rstval, QString& rstdsc) const {
  // Begins with the answer for an unknown code. "WR+" gives 1 and the dictionary text in braces, a
  // free text such as abc gives -1 and "{abc}", and an empty result gives -1 and no comment.
  rstval = KQIC_RST_NONE;
  rstdsc = game_result.isEmpty() ? QString() : QLatin1Char('{') + game_result + QLatin1Char('}');
  if (const ResultCode* r = findResult(game_result)) {
    rstval = r->pgn;
    rstdsc = QLatin1Char('{') + KQLang().*(r->key) + QLatin1Char('}');
  }
}

namespace {
// The result tokens of a PGN move text (and of its Result tag).
const char* const kResultTokens[] = {"*", "1-0", "0-1", "1/2-1/2"};
}  // namespace

// Rebuilds the last move so that it ends in one comment and one result token. "Qxf7# 1-0" with
// "{mate}" and 1 is cut to "Qxf7#", becomes "Qxf7#{mate}" and ends as "Qxf7#{mate}  1-0".
QString TKQICQiPu::get_PgnLstMvRstStr(const QString& mvstr, const QString& rstdsc, int rstval) {
  QString s = mvstr;
  // An existing comment is kept and no second one is added, so a text that has been through here
  // once does not collect comments on a second pass.
  if (!s.contains(QLatin1Char('{'))) {
    for (const char* tok : kResultTokens) {
      const int at = s.indexOf(QLatin1String(tok));
      if (at >= 0) {
        s.truncate(at);
        break;
      }
    }
    s = chopBlanks(s) + rstdsc;
  }
  // Takes old tokens out of the whole text, comment included, before the token for rstval goes to
  // the end.
  for (const char* tok : kResultTokens) s.remove(QLatin1String(tok), Qt::CaseInsensitive);
  return chopBlanks(s) + QStringLiteral("  ") + get_PgnResultStr(rstval);
}

namespace {
// Numbered move text; the last move is `last` in place of its own text.
QString numberedMoves(const QList<KQIC_PGNMOV>& m, bool iswfst, const QString& last) {
  const int n = m.size();
  if (n == 0) return {};
  QString s;
  int k = 0;
  if (iswfst) {
    // j is white's move and j + 1 black's reply. The last move is left to the code after the loop:
    // three moves give "1. e4 e5 " here and "2. Nf3" there.
    for (int j = 0; j <= n - 2; j += 2) {
      k = j / 2 + 1;
      s += QString::number(k) + QStringLiteral(". ") + m[j].pgn_dsc + QLatin1Char(' ');
      // When the reply is the last move it is skipped, but its blank is still written, so two
      // blanks stand before it.
      if (j + 1 != n - 1) s += m[j + 1].pgn_dsc;
      s += QLatin1Char(' ');
    }
    // An odd last index is black's reply and needs no number; an even one opens move k + 1. With a
    // single move k is still 0, which gives "1. ".
    s += (n - 1) % 2 == 1 ? last : QString::number(k + 1) + QStringLiteral(". ") + last;
    return s;
  }
  // Black moves first: "1... " stands for the missing white move, and from here on odd indexes
  // belong to white.
  s = QStringLiteral("1... ");
  if (n == 1) return s + last;
  s += m[0].pgn_dsc + QLatin1Char(' ');
  // Covers two moves, where the loop does not run and the last one must be numbered k + 1 = 2.
  k = 1;
  for (int i = 1; i <= n - 2; i += 2) {
    // Index 1 gives move 2 and index 3 gives move 3.
    k = (i + 1) / 2 + 1;
    s += QString::number(k) + QStringLiteral(". ") + m[i].pgn_dsc + QLatin1Char(' ');
    if (i + 1 != n - 1) s += m[i + 1].pgn_dsc;
    s += QLatin1Char(' ');
  }
  s += (n - 1) % 2 == 1 ? QString::number(k + 1) + QStringLiteral(". ") + last : last;
  return s;
}
}  // namespace

QString TKQICQiPu::PgnFile_CrtMvStr(QList<KQIC_PGNMOV>& mvlist, const QString& rstdsc, bool iswfst,
                                    int rstval) {
  if (mvlist.isEmpty()) return {};
  const QString f = get_PgnLstMvRstStr(mvlist.last().pgn_dsc, rstdsc, rstval);
  // Changes the caller's list: its last entry now carries the comment and the result token.
  mvlist.last().pgn_dsc = f;
  return numberedMoves(mvlist, iswfst, f);
}

// Leaves the list as it is, counts white as the first to move and adds no result token, just the
// raw game_result as a comment.
QString TKQICQiPu::PgnFile_CrtMvStr_Boc(const QList<KQIC_PGNMOV>& mvlist) const {
  if (mvlist.isEmpty()) return {};
  QString s = numberedMoves(mvlist, true, mvlist.last().pgn_dsc);
  if (!game_result.isEmpty()) s += QLatin1Char('{') + game_result + QLatin1Char('}');
  return s;
}

QString TKQICQiPu::PgnFile_SevenTags(const QString& white, const QString& black,
                                     const QString& result) const {
  // The seven tags every PGN reader wants, in their order; "?" where unknown.
  auto known = [](const QString& v, const char* unknown) {
    return v.isEmpty() ? QString::fromLatin1(unknown) : v;
  };
  // The tags come out in the order they are joined here. The round is "?" throughout, as no field
  // is read for it.
  return pgnTag("Event", known(get_QPSvStr_GmName(), "?")) +
         pgnTag("Site", known(game_location, "?")) +
         pgnTag("Date", known(get_QPDate_Pgn(), "????.??.??")) +
         pgnTag("Round", QStringLiteral("?")) + pgnTag("White", white) + pgnTag("Black", black) +
         pgnTag("Result", result);
}

QString TKQICQiPu::PgnFile_PgnPreMkFileStr(int rstval, int plycount) const {
  // Levels pass through the lookup here, while the _Boc variant below writes them as stored.
  return PgnFile_SevenTags(game_white + QStringLiteral(" (") + get_QPSvStr_UsLev(game_whitelevel) +
                               QLatin1Char(')'),
                           game_black + QStringLiteral(" (") + get_QPSvStr_UsLev(game_blacklevel) +
                               QLatin1Char(')'),
                           get_PgnResultStr(rstval)) +
         pgnTag("PlyCount", QString::number(plycount));
}

QString TKQICQiPu::PgnFile_PgnPreMkFileStr_Boc(int plycount) const {
  // The Result tag holds a result token only; other result texts go in the comment
  // after the last move.
  const QString result = game_result.trimmed();
  // The whole text must match: "1-0" is kept, "1-0 on time" turns into "*".
  const bool token = std::any_of(std::begin(kResultTokens), std::end(kResultTokens),
                                 [&](const char* tok) { return result == QLatin1String(tok); });
  return PgnFile_SevenTags(game_white + QStringLiteral(" (") + game_whitelevel + QLatin1Char(')'),
                           game_black + QStringLiteral(" (") + game_blacklevel + QLatin1Char(')'),
                           token ? result : QStringLiteral("*")) +
         pgnTag("PlyCount", QString::number(plycount));
}

QString TKQICQiPu::PgnFile_WrapMoves(const QString& moves) {
  // Lines of at most 79 characters, broken at blanks (a longer word stands alone).
  constexpr qsizetype kWidth = 79;
  QStringList lines;
  // A view into moves, so text is copied only when a line is stored.
  QStringView rest(moves);
  while (rest.size() > kWidth) {
    // Looks at 80 characters, because a blank right after the 79th still allows a full line.
    qsizetype cut = rest.left(kWidth + 1).lastIndexOf(u' ');
    // No usable blank within the width: the line runs on to the first blank after the long word.
    if (cut <= 0) cut = rest.indexOf(u' ');
    // Without a blank further on, the rest becomes the last line, whatever its length.
    if (cut <= 0) break;
    lines << rest.left(cut).toString();
    // The blanks at the break are dropped by the loop below, including the doubled ones
    // numberedMoves can leave.
    rest = rest.mid(cut);
    while (rest.startsWith(u' ')) rest = rest.mid(1);
  }
  if (!rest.isEmpty()) lines << rest.toString();
  return lines.join(kCrLf);
}

QString TKQICQiPu::PgnFile_Join(const QString& tags, const QString& moves) {
  // A blank line after the tags, the move text wrapped, a line end after it.
  return tags + kCrLf + PgnFile_WrapMoves(moves) + kCrLf;
}

// The other two overloads end here. It reads the result, numbers the moves and puts the tags in
// front; the last entry of mvlist receives the result on the way.
void TKQICQiPu::PgnFile_DoCreate(const QString& fenstr, QList<KQIC_PGNMOV>& mvlist, bool iswfst) {
  int v = KQIC_RST_NONE;
  QString c;
  get_PgnRstItVal(v, c);
  const QString moves = PgnFile_CrtMvStr(mvlist, c, iswfst, v);
  QString tags = PgnFile_PgnPreMkFileStr(v, mvlist.size());
  // Readers take the FEN only with the SetUp tag before it.
  if (fenstr.size() > 1) tags += pgnTag("SetUp", QStringLiteral("1")) + pgnTag("FEN", fenstr);
  pgn_filecont = PgnFile_Join(tags, moves);
}

void TKQICQiPu::PgnFile_DoCreate(QList<KQIC_PGNMOV>& mvlist, bool iswfst) {
  // An empty FEN leaves out the SetUp and FEN tags, so readers assume the standard starting
  // position.
  PgnFile_DoCreate(QString(), mvlist, iswfst);
}

void TKQICQiPu::PgnFile_DoCreate(const QString& placement, const QString& sidestr,
                                 const QString& kcmvstr, QList<KQIC_PGNMOV>& mvlist, bool iswfst) {
  Q_UNUSED(kcmvstr);
  // Without a placement there is no position to describe, so the game is written as one from the
  // standard start.
  if (placement.isEmpty()) {
    PgnFile_DoCreate(mvlist, iswfst);
    return;
  }
  // The castling letters say where kings and rooks stand; a board built from set-up
  // pieces never allows castling, so the FEN grants none.
  const QString fen = placement + sidestr + QStringLiteral("- - 0 1");
  PgnFile_DoCreate(fen, mvlist, iswfst);
}

void TKQICQiPu::PgnFile_DoCreate_FromSteps() {
  // Replaying on a board of its own yields the notation without touching the stored steps.
  TKQICBoard b;
  if (add_stones.isEmpty())
    b.ini_StoneToBoard();
  else
    b.ini_BoardByAddStones(&add_stones);
  // Stays true for a game from the standard start, as the side lookup below is made only for
  // set-up pieces.
  bool iswfst = true;
  // Later joined between the placement and the castling field with nothing added, so it has to
  // bring its own blanks.
  QString side;
  if (!add_stones.isEmpty())
    side = b.get_StoneColStr_Pgn(stone_id.isEmpty() ? QPoint(-1, -1) : stone_id.first().src_pos,
                                 iswfst);
  // Copied before the first move is played, because the tags describe the starting position and
  // the replay changes the board.
  const QString placement = b.PgnStr_Fen, castling = b.PgnStr_Fen_KCMV;
  // Indexed by promotion code minus 10: code 12 gives entry 2, the knight.
  static const int kPromoted[] = {KQIC_QUEEN, KQIC_ROOK, KQIC_KNIGHT, KQIC_BISHOP};
  // Moves are played as far as the board accepts them, with the marks a playing board adds.
  for (const KQIC_MOVPOS& mv : stone_id) {
    // Must come before the cell lookup: with x * 8 + y the invalid square (0, 9) would give cell
    // 9, which is really (1, 1).
    if (!is_ICPosValid(mv.src_pos)) break;
    // Read before go_Stone changes the board; the promotion and the final marks below need the
    // mover's colour.
    const int col = b.the_borad[mv.src_pos.x() * 8 + mv.src_pos.y()].c_col;
    KQIC_Stone eat;
    const int r = b.go_Stone(mv.src_pos, mv.dst_pos, eat);
    // The replay ends at the first move the board does not take; the moves before it are still
    // exported.
    if (r == KQIC_MV_REFUSED || r == KQIC_MV_KINGTAKEN) break;
    const int opp = get_OppositeICCol(col);
    if (r == KQIC_MV_PROMOTING) {
      // A code outside 10..13, such as 0 for none recorded, promotes to a queen.
      const int t = mv.pwn_chg >= KQIC_MV_PRO_QUEEN && mv.pwn_chg <= KQIC_MV_PRO_BISHOP
                        ? kPromoted[mv.pwn_chg - KQIC_MV_PRO_QUEEN]
                        : KQIC_QUEEN;
      // The pawn is still waiting for its piece, so the exchange has to happen before the tests
      // for check and for the end of the game.
      b.do_PawnChange(mv.dst_pos, KQIC_Stone{t, mv.dst_pos, col});
      if (b.is_WillLose(opp)) b.do_PawnChange_Chk(KQIC_MV_CHECK);
    }
    // is_BiHe(opp) holds for mate and stalemate alike; is_WillLose(opp) tells them apart, and both
    // flags passed on are true for stalemate.
    if (b.is_BiHe(opp)) {
      const bool mate = b.is_WillLose(opp);
      b.do_PgnLastMove_Rst(col, !mate, !mate);
    }
  }
  // The list belongs to the local board, so writing the result into its last entry does not reach
  // stone_id.
  PgnFile_DoCreate(placement, side, castling, b.play_history.stone_movs_pgn, iswfst);
}

void TKQICQiPu::PgnFile_DoCreate_Boc(const QList<KQIC_PGNMOV>& mvlist) {
  // An empty list leaves pgn_filecont as it was.
  if (mvlist.isEmpty()) return;
  pgn_filecont =
      PgnFile_Join(PgnFile_PgnPreMkFileStr_Boc(mvlist.size()), PgnFile_CrtMvStr_Boc(mvlist));
}

// Replaces or removes the last comment of the finished PGN text, which is where the result stands,
// without building the text again.
void TKQICQiPu::PgnFile_ChgRstClrDsc(const QString& text) {
  QString t = text;
  // Braces do not nest in PGN, so one inside the new text would end the comment early.
  t.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
  t = t.trimmed();
  const int open = pgn_filecont.lastIndexOf(QLatin1Char('{'));
  // With no opening brace, or one as the very last character, there is no comment to change.
  if (open < 0 || open == pgn_filecont.size() - 1) return;
  const int close = pgn_filecont.indexOf(QLatin1Char('}'), open + 1);
  if (close < 0) return;
  // An empty text removes the braces as well: in "Qh5#{abc}" open is 4 and close is 8, so five
  // characters go. Otherwise the three between the braces are replaced.
  if (t.isEmpty())
    pgn_filecont.remove(open, close - open + 1);
  else
    pgn_filecont.replace(open + 1, close - open - 1, t);
}
