#pragma once
// One Go game record: root information, setup stones, labels and the main line of
// moves; its SGF text (writer and reader), the record files, the result codes stored
// in records and the display texts made from them. Texts come from the language
// dictionary of the core services (KQLang()).
//
// SGF points are two lower-case letters, 'a' + column then 'a' + row; a pass is "tt".
// Values are written with "\" and "]" escaped as SGF requires and read back unescaped.
//
// The reader takes texts of the service and of other Go programs: the main line of the
// first game (the first variation at every branch; the record keeps no variations),
// passes written "tt" or as an empty value, point lists compressed as "cc:dd", and
// stones added or removed (AB, AW, AE) in the root or in nodes before the first move.
// A text that adds or removes stones after a move is refused: the record holds only
// the starting position. A text that ends inside a value is refused. The service's own
// records (is_ServiceText) may carry no escapes, so in them a value ending in "\" reads
// as written; other texts are read by the standard (see read_SgfValue).

#include "core/CKQGoLogicInfo.h"
#include "core/CKQGoStone.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class TKQGOLangDic;

class TKQGOGameRuleInfo;

class TKQGoSGFInfo
{
public:
    QList<QPoint> yield_stones;   // handicap points (setup black stones from a handicap)
    QList<TKQGoStone> stone_id;   // main-line moves in order; colour 1 or 2; a pass at (-1, -1)
    QList<TKQGoStone> add_stones; // setup stones, black and white
    QList<Stone_Mark> add_marks;  // labels
    qint32 game_road = -1;        // board size; -1 after creation, 19 after initial_sgf
    qint32 game_hate = 0;         // handicap stones, 0 none
    QString game_name;            // GN (often a game-type number)
    QString game_datetime;        // DT
    QString game_result;          // RE: a result code, or its display text after reading
    QString game_location;        // PC
    QString game_timelimit;       // TM
    QString game_black;           // PB
    QString game_blacklevel;      // BR
    QString game_white;           // PW
    QString game_whitelevel;      // WR
    QString game_bgmode;          // KM, the compensation text
    QString game_rule;            // RU, "chn" or "jpn"
    QString SGF_String;           // the last text read
    QString SGF_Error;            // why the last text or file was refused; empty after a good reading

    // ---- Record ----
    // Clears the record: lists empty, size 19, no handicap, every text empty.
    void initial_sgf();
    // The moves become copies of sts; nothing without a list.
    void setStones(const QList<TKQGoStone>* sts);
    // Appends a copy of one move; nothing without one.
    void setStone(const TKQGoStone* st);
    void removeLastStone();
    void setAddStones(const QList<TKQGoStone>& sts);
    // The labels become a copy of stmks when it is given and not empty.
    void setAddMarks(const QList<Stone_Mark>* stmks);
    // The handicap points become ydst and the setup stones one black stone per point.
    void setYieldStones(const QList<QPoint>& ydst);
    // initial_sgf, then a copy of everything but the handicap points.
    void setSGFObj(const TKQGoSGFInfo& sgfobj);
    // initial_sgf, then size, handicap and the root texts (not SGF_String, stones, labels).
    void setSGFObjBaseInfo(const TKQGoSGFInfo& sgfobj);
    // Name, time limit, players, levels and result from a game's information.
    void set_SGFGameInfo(const KQGO_GAMEINFO& gminfo);
    // Size, handicap, rule and time limit from a game rule; nothing without one.
    void setBaseInfoByRule(const TKQGOGameRuleInfo* gmrule);

    // ---- SGF writer ----
    // The record as one line of SGF.
    QString create_SgfString() const;
    // "LB" and one value per label; empty for a missing or empty list.
    static QString create_AdMkSgfString(const QList<Stone_Mark>* stmks);

    // ---- SGF reader and files ----
    // Reads an SGF text into the record (cleared first unless fromfile); 1, or -1 on failure.
    qint32 loadFromString(const QString& filecont, bool fromfile);
    // The texts of the games of a collection ("(;...)(;...)"), in order, each to be read
    // with loadFromString (which reads only the first game of a text); a text without
    // any "(" gives itself as its one entry, and a last game left open runs to the end.
    static QStringList get_SgfGameTexts(const QString& text);
    // Reads a record file; 1, or -1 on failure (with the reason in SGF_Error).
    qint32 loadFromFile(const QString& filname);
    // The text of a record file's bytes: by its byte-order mark (UTF-8, UTF-16); else by
    // the character set it names (CA: UTF-8, ISO-8859-1, GB2312, GBK, GB18030, Big5 and
    // whatever else the text codecs know); else UTF-8 when the bytes are UTF-8, GB18030
    // for the service's own records, ISO-8859-1 for the others. None (with the reason
    // in error) for bytes the encoding does not hold or an unknown character set.
    static std::optional<QString> decode_SgfBytes(const QByteArray& bytes, QString& error);
    // Writes the record into the month's folder of the Go records folder under a name
    // made from the players and the date; false (with a message in error) on failure.
    bool saveToFile(QString* error = nullptr) const;
    // Asks the user for a file name and writes the record there; false when cancelled,
    // when there is nothing to save (after telling the user) or on failure.
    bool saveToFileByNODate(QString* error = nullptr) const;
    // What the user is told of a refused record: the caption, then the reason when
    // the reader gave one.
    static QString get_RefusalText(const QString& caption, const QString& reason);
    // The date part of game_datetime (before the first blank); empty when 5 characters or fewer.
    QString get_SgfDate() const;
    // Labels read from an "LB" text as create_AdMkSgfString writes it.
    static QList<Stone_Mark> get_AddMkByMkSgfString(const QString& mkstr);
    // Reads one value from text[i] (just after its "[") up to its "]"; false when the
    // text ends first. An escaped line break is dropped. strict (texts of other
    // programs): a "\" escapes the next character. Otherwise (the service's own texts)
    // "\\" and "\]" are escapes, a "\" before any other character stands for itself,
    // and so does one before a "]" that is followed by what follows a value's end
    // (is_SgfValueEnd).
    static bool read_SgfValue(QStringView text, qsizetype& i, QString& value, bool strict);
    // Whether a text is one of the service's own records, read in its own form: its
    // application (AP) is the service's, or, without one, its result (RE) is one of
    // the service's codes.
    static bool is_ServiceText(QStringView text);
    // Whether what follows text[at] (after blanks) is the end of the text, ";", "(",
    // ")" or a property name in capitals with its "[": what follows the end of a value.
    static bool is_SgfValueEnd(QStringView text, qsizetype at);
    // Tab, line feed, carriage return and blank.
    static bool is_SgfSpace(QChar ch);
    // A property name as read: a name in mixed case (the standard's older form) is its
    // capital letters, "PlayerBlack" "PB", "SiZe" "SZ", "Black" "B"; one of those long
    // names in lower case is the same ("black" "B", "playerblack" "PB"); others stay as
    // written.
    static QString get_SgfPropertyName(const QString& name);
    // Characters that are no part of a property name: blanks and control characters
    // (a NUL before a name reads as a blank).
    static bool is_SgfNameSpace(QChar ch);
    // A name of letters only, as the standard's names are.
    static bool is_SgfName(const QString& name);

    // ---- Result codes and display texts (no record needed) ----
    // Result code from the winner ("B" black, else white) and the score text.
    static QString get_GMResultSaveString(const QString& winner, const QString& winsco);
    // Winner of a result code: 1 black, 2 white, 3 draw, 9 draw by decision.
    static qint32 get_GMBKResultInteger(const QString& gmresult);
    // Display text of a result code under rule gmrule (1 Chinese); other texts as given.
    static QString get_GMResultString(const QString& gmresult, qint32 gmrule);
    // The same in the texts of lang.
    static QString get_GMResultString(const TKQGOLangDic& lang, const QString& gmresult, qint32 gmrule);
    // Display text of this record's result.
    QString get_ResultString() const;
    // A count result in stones with its quarters and halves.
    static QString get_ChineseResultCaption(double res);
    // Result text of a contest game (gmwn: -1 none, 1 first user, 2 second, 3 draw, 4 not valid).
    static QString get_CntGmRstShowStr(qint32 gmwn, const QString& rsscr, bool User1_IsFst, bool IsChsRule);
    static QString get_GMRuleString(qint32 gmrule);
    static QString get_GMRuleShowString(const QString& gmrulestr);
    static QString get_GMTypeString(qint32 gmtype);
    static QString get_GMModeString(qint32 gmmode);
    // The record's handicap line: no handicap, or "Handicap : n stones".
    static QString get_HandicapLine(qint32 hate);
    static QString get_GmYieldShowStr(qint32 ydcount);
    // Eight description lines of the record.
    QStringList get_SGFBaseInfoList() const;

    // ---- Courseware texts (several SGF texts in one) ----
    // The separator: the characters with codes 1 to 9.
    static QString get_SGFUNSpitString();
    static QString get_SGFToSGFUNStr(const QStringList& sgfstrs);
    static QStringList get_SGFUNListSGF(const QString& sgnstr);

private:
    // The text properties of the root in the order the writer puts them, with their fields.
    struct TextProperty
    {
        const char* name;
        QString TKQGoSGFInfo::*field;
    };
    static const std::array<TextProperty, 11>& textProperties();

    QString read_ResultCode; // the RE code last read, written back while game_result
    QString read_ResultText; // still holds the display text made from it
    bool read_Strict = true; // the text being read is another program's (standard escapes)

    struct SetupGrid;
    bool read_RootNode(QStringView node, SetupGrid& grid);
    bool set_RootProperty(const QString& name, const QString& value, SetupGrid& grid);
    bool read_MoveNode(QStringView node, SetupGrid& grid);
    // Whether a property of that name is read; another program's name that is not made
    // of letters refuses the record (SGF_Error says so).
    bool is_ReadableName(const QString& name);
    static void read_MoveProperty(const QString& name, const QString& value, TKQGoStone& move, bool& hasMove);
    // AB 1, AW 2, AE the removal mark, any other name 0 (names in lower case).
    static qint32 setup_Colour(const QString& lowerName);
    // Puts a setup stone of that colour on the point, replacing one there, or removes it.
    void apply_Setup(SetupGrid& grid, const QPoint& p, qint32 colour);
    // Drops removed setup stones; the handicap points become those still black, once each.
    void end_Setup(const SetupGrid& grid);
    static QPoint read_SgfPoint(QStringView value);
    // The points of an AB, AW or AE value: one point, or every point of a "cc:dd" rectangle.
    static QList<QPoint> read_SgfPoints(const QString& value);
    static Stone_Mark read_SgfLabel(const QString& value);
    static QString get_SgfFileDate(const QString& dt);
    static bool writeRecordFile(const QString& path, const QString& text, QString* error);
};
