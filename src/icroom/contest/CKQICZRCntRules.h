#pragma once
// What the chess contest game room decides beyond the rules both contest rooms share
// (roomkit/contest/CKQCntGmRules.h): the result texts and animations, the memo lines of move
// results and the title with the room's caption and colours (white moves first).
#include "roomkit/contest/CKQCntGmRules.h"

#include <QString>

class TKQGOLangDic;

namespace KQICCntRules {

// The rules both contest rooms share, under this room's name.
using namespace KQCntGmRules;

// The result text of an end: winner -1 none, 1 user 1, 2 user 2 (the record's text of
// the result code), 3 draw, 4 not valid.
QString resultText(const TKQGOLangDic& lang, qint32 winner, const QString& resultCode);
// The game-over animation: selfColour 0 a watcher or manager, 1 white, 2 black.
qint32 overFlashId(qint32 winner, bool user1IsWhite, qint32 selfColour);
// The memo line of a move result (empty for ordinary moves).
QString moveResultLine(const TKQGOLangDic& lang, qint32 result);
// The title with the chess room caption and colours.
QString title(const TKQGOLangDic& lang, const TitleInputs& in);

} // namespace KQICCntRules
