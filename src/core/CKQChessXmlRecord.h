#pragma once
// What the XML game records of both chess games share (Chinese chess ".ccf",
// international chess ".icf"); the record classes of src/cchess/ and src/chess/
// build on it and keep their own element names and rules.
//
// - parse_SafeXml: parses a record text that came from another user or the server.
//   Any DTD (and with it every entity declaration, internal or external) is refused,
//   as is an entity reference the parser cannot resolve, and a text nested more than
//   32 levels deep (records nest three), an element with more than 64 attributes
//   (parsing time grows with their square; records use four), and one element with two attributes whose
//   names differ only in letter case (their order is lost in the DOM, so they would
//   read differently from run to run); nothing is fetched. A caller may bound the
//   number of elements: a text with more is refused as soon as the reader meets one
//   too many, before the DOM holds them (tooLong). The
//   result carries the DOM and the value of the root's first attribute in document
//   order (the records read only that one). Every text node is kept, blanks-only ones
//   too; esc_XmlText writes a carriage return as a character reference, so notes
//   read back exactly as written.
// - read_RecordFileText: reads a record file whole and turns it into text: a byte
//   order mark decides UTF-8, UTF-16 LE or BE, otherwise UTF-8 or GB18030 (KQDecodeText); files
//   shorter than a minimum, longer than kMaxRecordFileBytes (refused before they are
//   read), unreadable files and conversion errors fail, each with its reason.
// - The reasons a record is refused, as the user reads them (refusal_*): the records
//   keep the reason of their last refused load in QP_Error.
// - write_RecordFile: writes a byte order mark and the UTF-8 bytes of a text,
//   replacing an existing file only once the new one is whole; save_RecordFile also
//   tells the user when the file could not be written (the old one stays).
// - esc_XmlText / esc_XmlAttr: the character escapes the record writers use
//   (& < > in texts, & < > " in attribute values), through core's KQXmlEscape.
// - elem_Name / attr_Map / child_Elements: lower-case names of an element and its
//   attributes, and the children of one name.
// - get_GameTypeText: the display text of a game-type code; the two games differ only
//   in the code of the score contest (11 Chinese chess, 10 international chess).
// - File names made from player names and levels go through the program's one
//   safe-file-name routine (core/CKQTextSafety.h: KQSafeFileName, KQIsPathInside).
//
// The record host (TKQChessRecordHost) is what the records need of the main window
// beyond the core services (texts, levels and the message box come from
// core/CKQCoreServices.h): the record folders and the save dialog. The main window
// implements it and registers it with set_Host; without a host the records still read
// and write texts and files, but do not save into the record folders.

#include <QDomDocument>
#include <QDomElement>
#include <QHash>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <array>
#include <utility>

class TKQChessXmlRecord
{
public:
    struct ParseResult
    {
        bool ok = false;      // a well-formed document with a root element
        bool tooLong = false; // refused for holding more elements than the caller allows
        QString error;        // why it was refused
        QDomDocument doc;
        bool rootHasAttr = false; // the root element has at least one attribute
        QString rootFirstAttr;    // the value of its first attribute, in document order
    };

    // Parses `text` (taken as it stands, whatever its declaration says) refusing DTDs
    // and unresolved entity references, and, when maxElements is above 0, a text of
    // more elements than that.
    static ParseResult parse_SafeXml(const QString& text, qsizetype maxElements = 0);

    // The most moves (plies) a record holds; a record of more is refused. No game of
    // chess is longer: its fifty-move count ends a game after 100 plies without a capture
    // or a pawn's step, and a game has at most 30 captures and 96 pawn steps, so at most
    // (30 + 96 + 1) * 100 plies. Chinese chess draws after 60 plies without a check or a
    // capture, 31 * 60 plies without checks; a check restarts the count too, but a side
    // that checks on and on loses, and the same bound leaves such games six times that.
    static constexpr qsizetype kMaxRecordPlies = (30 + 96 + 1) * 100;
    // The elements of the longest record: its moves, and the root, the head, the
    // sections, a set-up piece and a mark on every point of the larger board, with room
    // for elements the records do not read.
    static constexpr qsizetype kMaxRecordElements = kMaxRecordPlies + 256;
    // The largest record file read, refused before its bytes are read. The longest
    // game's record takes under 1 MiB, notes aside; the server carries no message
    // longer, so no record the service keeps is refused.
    static constexpr qint64 kMaxRecordFileBytes = 16 * 1024 * 1024;

    // Reads the whole file into `text`. False when the file cannot be read, holds
    // fewer than `minBytes` bytes or more than kMaxRecordFileBytes, or its bytes do
    // not convert without error; `error` (when given) then holds the reason.
    static bool read_RecordFileText(const QString& fileName, QString& text, qint64 minBytes, QString* error = nullptr);

    // The reasons of a refused record, from the language file: the parser's refusal
    // (more elements than the longest record, or a text that is no record), a value
    // that is neither a point nor a number (name="value", the value cut when long), a
    // record of another game, more moves than kMaxRecordPlies.
    static QString refusal_Parse(const ParseResult& parsed);
    static QString refusal_Value(const QString& name, const QString& value);
    static QString refusal_OtherGame();
    static QString refusal_TooLong();
    // Writes EF BB BF and the UTF-8 bytes of `text`; an existing file is replaced.
    static bool write_RecordFile(const QString& fileName, const QString& text, QString* error = nullptr);
    static bool save_RecordFile(const QString& fileName, const QString& text);

    static QString esc_XmlText(const QString& s);
    static QString esc_XmlAttr(const QString& s);
    // `name="value"` with the value escaped.
    static QString xml_Attr(const QString& name, const QString& value);

    // The head elements of both records, in the order they are written; a record gives
    // its text fields in the same order (the last, the note, is written only when it is
    // not empty). The red player of Chinese chess stands in the "white" elements.
    static constexpr int kHeadCount = 12;
    using HeadFields = std::array<QString*, kHeadCount>;
    using ConstHeadFields = std::array<const QString*, kHeadCount>;
    static const std::array<QLatin1StringView, kHeadCount>& head_Names();
    // One line per head element: start tag, escaped text, end tag.
    static void put_HeadLines(QStringList& lines, const ConstHeadFields& fields);
    // The field of a head element of that lower-case name; none for other names.
    static QString* head_Field(const HeadFields& fields, const QString& lowerName);
    // Copies every head text from one record's fields to another's.
    static void copy_Head(const HeadFields& to, const ConstHeadFields& from);

    // Game type and the three times of a rule record (either game's) into the head texts
    // gmname, totaltime, steptime and sectime; nothing for an absent record.
    template <class Rule>
    static void put_RuleTexts(const HeadFields& fields, const Rule* rf)
    {
        if (!rf)
            return;
        *fields[0] = QString::number(rf->game_type);
        *fields[3] = QString::number(rf->time_base);
        *fields[4] = QString::number(rf->time_step);
        *fields[5] = QString::number(rf->time_sec);
    }
    // Date-time, place, first player's name and level, black's name and level, result
    // and note, in this order, into the head texts.
    static void put_AttrTexts(const HeadFields& fields, const std::array<const QString*, 8>& texts);

    // The eight information lines of a record; `captions` false gives the short form.
    // The level and result texts come ready from the record's own game.
    struct InfoTexts
    {
        QString firstCaption;          // the red or the white player's caption
        QString firstName, firstLevel; // red or white
        QString blackName, blackLevel;
        QString gameName, typeText; // game_name and the text of its game type
        QString dateTime, allTime, stepTime, secTime;
        QString resultText;
    };
    static QStringList info_Lines(const InfoTexts& t, bool captions);

    // "XY" of a point whose file and rank are single digits; empty for any other point.
    static QString coord_Text(const QPoint& p);
    // "XY" to a point: exactly two decimal digits, file then rank; false for anything
    // else. The digits are not compared with a board size.
    static bool coord_Point(const QString& txt, QPoint& pt);
    // The first character of a text (a surrogate pair counts as one).
    static QString first_Char(const QString& s);
    // One item line of a record section: two blanks, "<" and the tag, then two blanks and
    // name="value" for each attribute. An attribute without a value is left out: a point
    // the format cannot hold is not written, so the record stays readable.
    static QString item_Start(QLatin1StringView tag, const QList<std::pair<QLatin1StringView, QString>>& attrs);
    // The start tag, the items and the end tag of a section; nothing without items
    // unless `always` (a mark list whose marks all have empty values keeps its tags).
    static void put_Section(QStringList& lines, QLatin1StringView tag, const QStringList& items, bool always = false);

    // Display text of a game-type code (1, 2, 3, the score contest, 12 to 16, 20); empty
    // for any other code.
    static QString get_GameTypeText(int gmtype, int scoreContestCode);

    static QString elem_Name(const QDomElement& e); // tag name in lower case
    // The child elements of `e` named `lowerName` (letter case ignored), in order.
    static QList<QDomElement> child_Elements(const QDomElement& e, const QString& lowerName);
    // Attributes of `e` keyed by lower-case name (parse_SafeXml refuses names that differ
    // only in letter case on one element).
    static QHash<QString, QString> attr_Map(const QDomElement& e);
};

// What the records ask of the main window.
class TKQChessRecordHost
{
public:
    virtual ~TKQChessRecordHost() = default;
    // The Chinese-chess and the international-chess record folders, ending with "/".
    virtual QString get_QiPuRtPath_CChs() = 0;
    virtual QString get_QiPuRtPath_IChs() = 0;
    // A save dialog opened in `folder`, with a filter "caption(*.ext)|*.ext", a default
    // extension and a proposed name; the chosen path, or empty when cancelled.
    virtual QString ask_SaveFileName(const QString& folder, const QString& filter, const QString& defExt,
                                     const QString& proposedName) = 0;

    // The one host of the program; none until the main window registers itself.
    static TKQChessRecordHost* host();
    static void set_Host(TKQChessRecordHost* h);
    // The text of a language-dictionary key (KQLang().get_TextByKey); empty for a key
    // the dictionary lacks.
    static QString lang(const QString& key);
};
