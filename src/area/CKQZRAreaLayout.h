#pragma once
// The contest area's layout rules: its six tabs (captions, icons, the order of their
// sheets, where each button sits), the columns of its lists, which list shows a game,
// the width of the room-information column, and the colours of a custom contest's row.
#include "contest/CKQZRContestInfo.h"
#include "core/CKQColor.h"

#include <QList>
#include <QRect>
#include <QString>

struct TKQZRAreaColumn
{
    QString caption;
    int width = 0;
    bool centred = true;
};

// One cell's look: its colour (KQ_CLDEFAULT for the list's own) and weight.
struct TKQZRAreaCellLook
{
    TKQColor color = KQ_CLDEFAULT;
    bool bold = false;
};

class TKQZRAreaLayout
{
public:
    TKQZRAreaLayout() = delete;

    // The sheets in the order of their buttons.
    enum TSheet { shCsm = 0, shAllGames, shRgs, shGo, shCC, shIC, kSheets };

    static const char* buttonName(int sheet);
    static const char* sheetName(int sheet);
    static const char* listName(int sheet);
    static QString buttonCaption(int sheet);
    static QString sheetCaption(int sheet);
    // The button's icon in the menu icon list.
    static int buttonIcon(int sheet);

    // The left edges of the tab buttons of the given widths: the first at 4, each next
    // 2 pixels after the one before.
    static QList<int> buttonLefts(const QList<int>& widths);
    // Where a tab button sits in a strip of the given height: the pressed one reaches
    // over the strip's lower edge into the page.
    static QRect buttonRect(int left, int width, int stripHeight, bool pressed);

    // The game lists: the all-games list (chstype -1) and the list of one chess type.
    static QList<TKQZRAreaColumn> gameColumns(qint32 chstype);
    static QList<TKQZRAreaColumn> csmColumns();
    // The sheet of a game's chess type, or -1 for a chess type without its own list.
    static int sheetOfChessType(qint32 chstype);
    // The room-information column: its index and its width for a sheet width, when the
    // columns before it were widened by `widened` pixels beyond their given widths to fit
    // their titles and texts (it gives up that much, down to its least).
    static int roomInfoColumn(bool allGames) { return allGames ? 11 : 10; }
    static int roomInfoWidth(int sheetWidth, int widened = 0);

    // The look of column col (0 the caption) of a custom contest's row; ownid the user.
    static TKQZRAreaCellLook csmCellLook(const TKQZRContestInfo& c, int col, const QString& ownid);
    // The colour of column col of a game's row in the all-games list.
    static TKQColor gameCellColor(const TKQZRGameInfo& g, int col);
};
