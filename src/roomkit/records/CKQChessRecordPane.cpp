/*
 * Answers layout and enabling questions from the arguments alone. Nothing is remembered between
 * calls, so the caller holds the mode, the shown page and the margin and passes them in each time.
 */
#include "roomkit/records/CKQChessRecordPane.h"

namespace KQChessRecordPane {

namespace {
const QString kRule = QStringLiteral(" ==============");

bool isBack(Nav step)
{
    return step == GoStart || step == GoPres5 || step == GoPres;
}
} // namespace

Buttons buttonsFor(int mode)
{
    // A mode other than record or study, such as ModeEmpty, returns with every flag false.
    Buttons b;
    if (mode == ModeRecord) {
        for (bool& n : b.nav)
            n = true;
        b.study = true;
        b.flip = true;
    } else if (mode == ModeStudy) {
        b.nav[GoStart] = b.nav[GoPres5] = b.nav[GoPres] = true;
        b.restore = true;
        b.flip = true;
    }
    return b;
}

bool followsStep(int mode, Nav step)
{
    return !isBack(step) || mode == ModeRecord;
}

int doubleClickRuns(Nav step)
{
    return step == GoStart ? 1 : 2;
}

bool diagramPageTurns(bool withDiagrams, int index, int shown)
{
    return withDiagrams && index >= 0 && index != shown;
}

QStringList recordInfoLines(const QStringList& info)
{
    QStringList lines{kRule};
    for (const QString& l : info)
        if (!l.isEmpty())
            lines << QLatin1Char(' ') + l;
    return lines;
}

QStringList studyNoteLines(const QString& note)
{
    if (note.isEmpty())
        return {};
    return {QStringLiteral(" "), kRule, note, kRule};
}

int nextCoordMargin(int margin)
{
    // Any value but 8 gives 8, so an unexpected margin falls back into the cycle.
    return margin == 8 ? 20 : 8;
}

ToolPlaces toolPlaces(QSize panel, bool broadcast)
{
    const int x = panel.width() - 20;
    ToolPlaces p;
    p.fullScreen = {x, 3};
    p.showTools = {x, panel.height() - 20};
    if (broadcast) {
        p.showCoord = {x, p.showTools.y() - 25};
        p.flip = {-1, -1};
    } else {
        // Stacks upwards with gaps of 8: in a panel 400 high, showTools is at 380, showCoord at
        // 354 and flip at 328.
        p.showCoord = {x, p.showTools.y() - 8 - kToolSize};
        p.flip = {x, p.showCoord.y() - 8 - kToolSize};
    }
    return p;
}

ToolBarLook toolBarLook(bool toolbarShown)
{
    return toolbarShown ? ToolBarLook{1, true} : ToolBarLook{0, false};
}

int centredLeft(int outer, int inner)
{
    // 100 around 40 gives 30; an inner panel wider than the outer gives 0.
    return qMax(0, (outer - inner) / 2);
}

} // namespace KQChessRecordPane
