#pragma once
// What the Chinese-chess contest game room decides beyond the rules both contest rooms
// share (roomkit/contest/CKQCntGmRules.h): the result texts and animations, the memo lines of move
// results and the title with the room's caption and colours.
#include "roomkit/contest/CKQCntGmRules.h"

#include <QString>

class TKQGOLangDic;

namespace KQCCCntRules {

// The rules both contest rooms share, under this room's name.
using namespace KQCntGmRules;

// The result text of an end: winner -1 none, 1 user 1, 2 user 2, 3 draw, 4 not valid.
QString resultText(const TKQGOLangDic& lang, qint32 winner, const QString& resultCode);
// The game-over animation: selfColour 0 a watcher or manager, 1 red, 2 black.
qint32 overFlashId(qint32 winner, bool user1IsRed, qint32 selfColour);
// The memo line of a move result (empty for ordinary moves).
QString moveResultLine(const TKQGOLangDic& lang, qint32 result);
// The title with the Chinese-chess room caption and colours (red moves first).
QString title(const TKQGOLangDic& lang, const TitleInputs& in);

} // namespace KQCCCntRules
