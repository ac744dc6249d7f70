/*
 * Turns a board mode into the set of enabled teacher buttons, and a count of shown marks into the
 * next letter; both functions work from their arguments alone and keep no state.
 */
#include "roomkit/lesson/CKQChessLessonRules.h"

namespace KQScl {

QString markText(int shown)
{
    if (shown < 0 || shown >= MaxMarks)
        return {};
    // The count is the offset from A: 2 marks shown give "C", 25 give "Z".
    return QString(QChar(char16_t(u'A' + shown)));
}

Buttons buttonsFor(qint32 mode, bool addChecked)
{
    // Each flag starts false, so a case names only what it enables, and an unknown mode leaves the
    // whole set off.
    Buttons b;
    auto back = [&b] { b.goPres = b.goPres5 = b.goStart = true; };
    switch (mode) {
    case SCLMD_NONE:
        b.addCheck = b.uncheckAdd = true;
        b.newBoard = b.loadRecord = b.clearMark = b.clearBoard = true;
        break;
    case SCLMD_CBDADD:
        b.addCheck = b.addMark = b.addRed = b.addBlack = true;
        b.newBoard = b.loadRecord = b.clearMark = b.clearBoard = true;
        back();
        break;
    case SCLMD_CBDPLAY:
    case SCLMD_NBDPLAY:
        b.newBoard = b.loadRecord = b.clearBoard = b.study = true;
        back();
        break;
    case SCLMD_QPPLAY:
        b.newBoard = b.loadRecord = b.clearBoard = b.study = true;
        b.goNext = b.goNext5 = b.goEnd = true;
        back();
        break;
    case SCLMD_CBDSTUDY:
    case SCLMD_NBDSTUDY:
    case SCLMD_QPSTUDY:
        b.addCheck = true;
        b.addMark = addChecked;
        b.newBoard = b.loadRecord = b.clearBoard = b.restore = b.clearMark = true;
        back();
        break;
    default:
        break;
    }
    return b;
}

} // namespace KQScl
