#pragma once
// One international-chess game record: header texts, set-up pieces, letter marks and the
// moves with their notes; its XML text (".icf"), its PGN text, display lines, result texts
// and saving. Runs on the GUI thread; widget-free (dialogs go through the record host).

#include <QStringList>

#include "core/CKQChessXmlRecord.h"
#include "chess/CKQICLogicDef.h"
#include "chess/CKQIChsGameRuleInfo.h"

// What the international-chess records need of the main window beyond the shared host.
class TKQIChsRecordHost : public TKQChessRecordHost {
 public:
  // A modal yes/no question whose "no" counts the seconds down and answers by itself;
  // 1 for yes, 2 for no or time-out.
  virtual int Show_SSFMsgDlg_UsSure(const QString& text, int seconds) = 0;
};

class TKQICQiPu {
 public:
  // Load results.
  static constexpr int LOAD_OK = 1;
  static constexpr int LOAD_UNREADABLE = -1;
  static constexpr int LOAD_CCHESS = -2;  // a Chinese-chess record
  static constexpr int LOAD_OTHERTYPE = -3;

  TKQICQiPu() = default;

  // Empties the lists, every header text, the note and qipu_cont; the PGN text stays.
  void initial_sgf();
  void addLastStep(const KQIC_MOVPOS& stp) { stone_id.append(stp); }
  void removeLastStep();
  // Replace one list by copies of the given one (none: the list stays empty).
  void set_AddStList(const QList<KQIC_Stone>* lst);
  void set_AddMarkList(const QList<KQIC_MARK>* lst);
  void set_StepList(const QList<KQIC_MOVPOS>* lst);
  // Game type, main time, time per move and seconds after the main time, as decimal texts.
  void set_QiPuRuleInfo(const TKQIChsGameRuleInfo* rule);
  void set_QiPuAttrInfo(const TKQIChsGameRuleInfo* rule, const QString& dt, const QString& location,
                        const QString& wname, const QString& wlevel, const QString& bname,
                        const QString& blevel, const QString& result, const QString& note);
  // Copies qipu_cont, the header texts and the note, with (AttrInfo) or without (BaseInfo)
  // the three lists.
  void set_QiPuAttrInfo(const TKQICQiPu* other);
  void set_QiPuBaseInfo(const TKQICQiPu* other);

  // The XML text of the record.
  QString get_SaveQiPuString() const;
  // Reads an XML record text: 1, or -1 unreadable (damaged, or more moves than any game
  // has: TKQChessXmlRecord::kMaxRecordPlies), -2 Chinese chess, -3 another type. A refused
  // text leaves the record as it was, QP_Error telling why. Without fromfile the record
  // is cleared before a text is taken.
  int loadFromString(const QString& text, bool fromfile = false);
  // Reads a record file (byte-order mark decides the encoding) into the cleared record;
  // -1 for every file error; a refused file leaves the record as it was.
  int loadFromFile(const QString& filname);

  // Readable text of a result code (the code itself for an unknown one).
  static QString get_GameOverString(const QString& code);
  // Black's outcome of a result code: 1 won, 3 drawn, 2 otherwise.
  static int get_GMBKResultInteger(const QString& code);
  // Display text of a game type; empty for other types.
  static QString get_GMTypeString(int gmtype);

  // The eight information lines of the record (long and short form).
  QStringList get_QPInfoShowStrList() const;
  QStringList get_QPInfoShowStrListSimple() const;
  // The date part of game_datetime (empty unless longer than 5 characters); with "." for "-".
  QString get_QPDate() const;
  QString get_QPDate_Pgn() const;
  // The game type text when game_name is a number, else game_name.
  QString get_QPSvStr_GmName() const;
  // The level text of a numeric level, else the text unchanged.
  static QString get_QPSvStr_UsLev(const QString& lev);

  // Saves into the record folder's year-month folder without asking; false when not saved.
  bool saveToFile() const;
  // Asks for a file name and saves as XML; false when empty, cancelled or not written.
  bool saveToFileByNODate() const;
  // Asks for a file name and saves as PGN or XML; false when nothing was saved.
  bool saveToFile_AllFmt();

  // --- PGN ---
  // Builds pgn_filecont from the board's move texts, with no FEN tag.
  void PgnFile_DoCreate(QList<KQIC_PGNMOV>& mvlist, bool iswfst);
  // With a set-up position: placement, side text (" w " / " b ") and castling letters;
  // the FEN written grants no castling, as the board never does in a set-up position.
  void PgnFile_DoCreate(const QString& placement, const QString& sidestr, const QString& kcmvstr,
                        QList<KQIC_PGNMOV>& mvlist, bool iswfst);
  // The worker: a FEN text of more than one character becomes the FEN tag, with the
  // SetUp tag before it.
  void PgnFile_DoCreate(const QString& fenstr, QList<KQIC_PGNMOV>& mvlist, bool iswfst);
  // Builds pgn_filecont by playing the record's own moves on a board (from its set-up
  // when it has one); used when no PGN text was built before a PGN save.
  void PgnFile_DoCreate_FromSteps();
  // The broadcast form; an empty list leaves pgn_filecont as it was.
  void PgnFile_DoCreate_Boc(const QList<KQIC_PGNMOV>& mvlist);
  // Replaces the text of the last comment of pgn_filecont; an empty text removes it.
  void PgnFile_ChgRstClrDsc(const QString& text);
  // The result value (1, 2, 3, -1) and its comment in braces.
  void get_PgnRstItVal(int& rstval, QString& rstdsc) const;
  static QString get_PgnLstMvRstStr(const QString& mvstr, const QString& rstdsc, int rstval);
  // The move text; the last move's final text is written back into the list.
  static QString PgnFile_CrtMvStr(QList<KQIC_PGNMOV>& mvlist, const QString& rstdsc, bool iswfst,
                                  int rstval);
  QString PgnFile_CrtMvStr_Boc(const QList<KQIC_PGNMOV>& mvlist) const;
  QString PgnFile_PgnPreMkFileStr(int rstval, int plycount) const;
  QString PgnFile_PgnPreMkFileStr_Boc(int plycount) const;
  // The seven tags of every PGN file in their order (Event, Site, Date, Round, White,
  // Black, Result), "?" for what is unknown.
  QString PgnFile_SevenTags(const QString& white, const QString& black,
                            const QString& result) const;
  // The move text in lines of at most 79 characters, broken at blanks.
  static QString PgnFile_WrapMoves(const QString& moves);
  // The file: the tags, a blank line, the wrapped move text and a line end.
  static QString PgnFile_Join(const QString& tags, const QString& moves);
  // True when the name ends in ".pgn" in any letter case.
  static bool is_FilsSvFmt_Pgn(const QString& filename);

  QString game_name;  // game type as a decimal number, or a free name
  QString game_datetime;
  QString game_location;
  QString game_alltime;   // main time in minutes
  QString game_steptime;  // time per move in seconds
  QString game_sectime;   // seconds per move after the main time
  QString game_black;
  QString game_blacklevel;
  QString game_white;
  QString game_whitelevel;
  QString game_result;  // result code or any other text
  QString qp_note;
  QList<KQIC_Stone> add_stones;  // set-up pieces; empty: the start position
  QList<KQIC_MARK> add_marks;
  QList<KQIC_MOVPOS> stone_id;  // the moves in playing order
  QString qipu_cont;            // the XML text last handed to loadFromString
  QString pgn_filecont;         // the PGN text last built
  QString QP_Error;             // why the last load was refused; empty after a load

 private:
  bool is_Empty() const {
    return add_stones.isEmpty() && add_marks.isEmpty() && stone_id.isEmpty();
  }
  int parse_Record(const QString& text);
  // A refused load: the reason kept, the code returned.
  int refuse(int code, const QString& why) {
    QP_Error = why;
    return code;
  }
  // The header texts in the order of the shared head elements.
  TKQChessXmlRecord::HeadFields head_Fields();
  TKQChessXmlRecord::ConstHeadFields head_Fields() const;
  TKQChessXmlRecord::InfoTexts info_Texts() const;
  // The record's base file name (no folder, no extension), made safe.
  QString get_SvFileBaseName(const QString& datepart) const;
};
