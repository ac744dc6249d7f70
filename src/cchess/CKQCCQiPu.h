#pragma once
// One Chinese-chess game record: head data, an optional set-up position, text marks and
// the moves with their notes; its XML text is the ".ccf" file format and the form in
// which records travel to and from the server.
//
// Check flags, captured and attacked ids and rule verdicts of the moves are not stored;
// a record is replayed on a TKQCCBoard to recover them.

#include "cchess/CKQCCDefine.h"
#include "cchess/CKQCCHistory.h"
#include "core/CKQChessXmlRecord.h"

#include <QDomDocument>
#include <QObject>
#include <QStringList>

class TKQCCQiPu
{
public:
    QObject* p_owner = nullptr;          // the owning component
    QString game_name;                   // game-type code as decimal text (element gmname)
    QString game_datetime;               // date and time, date first, separated by a blank
    QString game_location;               // the place
    QString game_alltime;                // basic time in minutes
    QString game_steptime;               // time per move in seconds
    QString game_sectime;                // seconds of the count-down period
    QString game_black, game_blacklevel; // black's name and level (normally a level number)
    QString game_red, game_redlevel;     // red's name and level
    QString game_result;                 // result code ("RL+", "ST", ...)
    QString qp_note;                     // note on the whole record
    TKQCCStoneList add_stones;           // set-up position; empty for a game from the opening
    TKQCCMarkList add_marks;             // text marks
    TKQCCMovPsList stone_id;             // the moves, first to last
    QString qipu_cont;                   // the last XML text loaded
    QDomDocument QiPu_XMLDoc;            // the document of the last text loaded
    QString QP_Error;                    // why the last load was refused; empty after a load

    // Load results.
    static constexpr int LOAD_OK = 1;
    static constexpr int LOAD_FAILED = -1;     // unreadable, not XML or a damaged record
    static constexpr int LOAD_OTHERCHESS = -2; // an international-chess record
    static constexpr int LOAD_OTHERTYPE = -3;  // a record of another type

    explicit TKQCCQiPu(QObject* owner = nullptr);

    // Empties the set-up pieces, marks, moves and every text field.
    void initial_sgf();
    // Appends a full copy of the move (nothing when absent).
    void addLastStep(const CSCCMovPs* adstp);
    // Removes the last move; nothing when there is none.
    void removeLastStep();
    // Replace the record's list by copies of the given one (absent: an empty list).
    void set_AddStList(const TKQCCStoneList* alst);
    void set_AddMarkList(const TKQCCMarkList* alst);
    void set_StepList(const TKQCCMovPsList* alst);
    // Game type and the three times from a rule record; nothing when it is absent.
    void set_QiPuRuleInfo(const TKQCChsGameRuleInfo* rf);
    // The rule, then date-time, place, red name and level, black name and level, result
    // code and note.
    void set_QiPuAttrInfo(const TKQCChsGameRuleInfo* rf, const QString& gmdt, const QString& gmlc,
                          const QString& gmrdnk, const QString& gmrdlv, const QString& gmbknk, const QString& gmbklv,
                          const QString& gmovrst, const QString& qptxtnote);
    // Copies qipu_cont, every text field and the three lists from another record.
    void set_QiPuAttrInfo(const TKQCCQiPu* qpobj);
    // The same without the lists.
    void set_QiPuBaseInfo(const TKQCCQiPu* qpobj);

    // Reads a record file (byte order mark or the system code page); LOAD_* results.
    int loadFromFile(const QString& filname);
    // Parses a record text; LOAD_* results. A text that fails in any way leaves the record
    // as it was: nothing of a damaged record is taken over; QP_Error tells why. A record
    // of more moves than any game has (TKQChessXmlRecord::kMaxRecordPlies) is refused.
    int loadFromString(const QString& filecont, bool fromfile = false);
    // The record as ".ccf" XML text (lines end with a lone carriage return).
    QString get_SaveQiPuString() const;

    // Saves into the year-and-month folder of the record folder under a name made from
    // the players and the date; false when no host is installed or the file cannot be
    // written.
    bool saveToFile();
    // Saves through the host's save dialog; false when there is nothing to save (the
    // host shows ERR_NOSGFINFOTOSAVE), the user cancels or the file cannot be written.
    bool saveToFileByNODate();
    // The path saveToFile writes to (folders not created); empty without a host.
    QString get_AutoSaveFileName() const;

    // The date part of game_datetime (text before its first blank when it is longer than
    // 5 characters), else empty.
    QString get_QPDate() const;

    // Display text of a result code (letter case ignored); any other text is itself.
    static QString get_GameOverString(const QString& rstcode);
    // Black's outcome of a result code: 1 wins, 2 does not win, 3 draw.
    static int get_GMBKResultInteger(const QString& rstcode);
    // Display text of a game-type code; empty for unknown codes.
    static QString get_GMTypeString(int gmtype);

    // Gives every set-up piece an id of its colour's range, unique on the board: ids
    // read are kept, missing or repeated ones are given anew in the pieces' order.
    static void give_AddStoneIds(TKQCCStoneList& stones);

    // Eight lines of record information, with and without captions.
    QStringList get_QPInfoShowStrList() const;
    QStringList get_QPInfoShowStrListSimple() const;

private:
    // "XY" to a point; false for anything but exactly two decimal digits.
    static bool get_QPCoordPt(const QString& txt, QPoint& pt);
    // The head texts in the order of the shared head elements.
    TKQChessXmlRecord::HeadFields head_Fields();
    TKQChessXmlRecord::ConstHeadFields head_Fields() const;
    TKQChessXmlRecord::InfoTexts info_Texts() const;
    void put_QPAddStones(QStringList& lines) const;
    void put_QPAddMarks(QStringList& lines) const;
    void put_QPStepList(QStringList& lines) const;
    int parseOneNode(const QDomElement& e);
    int parseHeadNode(const QDomElement& e);
    int parseAddStNode(const QDomElement& e);
    int parseAddMarkNode(const QDomElement& e);
    int parseStpListNode(const QDomElement& e);
    // A refused load: the reason kept, the code returned.
    int refuse(int code, const QString& why);
    // A value of that attribute that is no point or number: -1, the reason kept.
    int bad_Value(const QHash<QString, QString>& attrs, const QString& name);
    // A level field as display text: an integer text becomes the level's text.
    static QString level_Text(const QString& lv);
    // Red(level)vsBlack(level), the stem of record file names.
    QString players_Stem() const;
    bool write_To(const QString& fileName) const;
};
