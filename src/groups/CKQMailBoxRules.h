#pragma once
// The mail box's decisions without a window: the checks of the write page, what the
// reading page shows for a mail, where the box opens, and the question before a box
// is emptied.
#include "protocol/CKQUsMailInfo.h"

#include <QString>

class TKQGOLangDic;
class TKQUsMailMng;

namespace KQMailBoxRules {

constexpr int TitleMax = 30;
constexpr int ContentMax = 300;

// The message that refuses a mail, or empty when it may go. contentHasText: the
// content holds a non-blank line.
QString writeError(const TKQGOLangDic& lang, const QString& dest, const QString& ownNick, const QString& title,
                   bool contentHasText);

struct TReading
{
    bool report = false;           // the report button
    bool favourite = false;        // the favourite button
    bool reply = false;            // the reply button
    bool reportFields = false;     // the reported user's fields (reports box)
    bool senderIsReceiver = false; // sent box: the field shows the receiver
    bool senderBold = false;       // system mail: the sender in bold maroon
    int titleWidth = 307;
};
// What the reading page shows for a mail; manager: the user may handle reports.
TReading reading(const TKQUsMailInfo& mail, bool manager);

// The page the mail box opens on: a box code 1..6, TKQUsMailMng::OpenNewMail for the
// waiting pushed mail, else the write page (TKQUsMailMng::OpenWrite).
qint32 openAt(const TKQUsMailMng& model);

// The caption of a box's button (1..6), empty for other codes.
QString boxCaption(const TKQGOLangDic& lang, qint32 box);
// Asked before a whole box is deleted.
QString deleteAllQuestion(const TKQGOLangDic& lang, qint32 box);
// The questions before mails go: the ticked mails of a box (their count), and the
// mail open in the reader (its title).
QString deleteSelectedQuestion(const TKQGOLangDic& lang, qint32 box, int count);
QString deleteOpenQuestion(const TKQGOLangDic& lang, const QString& title);
// The buttons of those questions: the deletion as its button is named (the reader's
// remove, delete selected, delete all), and cancel.
enum class TDeletion { OpenMail, Ticked, WholeBox };
struct TButtons
{
    QString ok, cancel;
    bool operator==(const TButtons&) const = default;
};
TButtons deleteButtons(const TKQGOLangDic& lang, TDeletion what);

} // namespace KQMailBoxRules
