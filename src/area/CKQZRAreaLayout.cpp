#include "area/CKQZRAreaLayout.h"

#include <algorithm>

#include "contest/CKQZRContestOBJ.h"

namespace {

struct TTab
{
    const char* button;
    const char* sheet;
    const char* list;
    const char* buttonKey;
    const char* sheetKey;
    int icon;
};

constexpr TTab kTabs[TKQZRAreaLayout::kSheets] = {
    {"SBtn_CsmCt_1", "TbSht_CsmCnt_All", "LstVw_CsmCnt_All", "ZRCSMCT_CAP_N", "ZRCSMCT_TP_GENRALCAP", 10},
    {"SBtn_CtGmAll_2", "TbSht_GmInfoList_All", "LstVw_GmInfoList_All", "ZRCNT_TBCAP_GMALL", "ZRCNT_TBCAP_GMALL", 7},
    {"SBtn_CtRgsIfl_3", "TbSht_RgsIf", "LstVw_RgsIf_All", "ZRCNT_LVCLM_RGSSTSIFCAP", "ZRCNT_LVCLM_RGSSTSIFCAP", 6},
    {"SBtn_CtGmGO_4", "TbSht_GmInfoList_GO", "LstVw_GmInfoList_GO", "ZRCNT_TBCAP_GMGO", "ZRCNT_TBCAP_GMGO", 0},
    {"SBtn_CtGmCC_5", "TbSht_GmInfoList_CC", "LstVw_GmInfoList_CC", "ZRCNT_TBCAP_GMCC", "ZRCNT_TBCAP_GMCC", 1},
    {"SBtn_CtGmIC_6", "TbSht_GmInfoList_IC", "LstVw_GmInfoList_IC", "ZRCNT_TBCAP_GMIC", "ZRCNT_TBCAP_GMIC", 2},
};

const TTab* tab(int sheet)
{
    return sheet >= 0 && sheet < TKQZRAreaLayout::kSheets ? &kTabs[sheet] : nullptr;
}

TKQZRAreaColumn column(const char* key, int width, bool centred = true)
{
    return {key ? kqCntText(key) : QString(), width, centred};
}

constexpr int kFirstLeft = 4;
constexpr int kGap = 2;
constexpr TKQColor kMaroon = 0x000080; // red 128
constexpr TKQColor kGrey = 0x808080;

} // namespace

const char* TKQZRAreaLayout::buttonName(int sheet)
{
    return tab(sheet) ? tab(sheet)->button : "";
}
const char* TKQZRAreaLayout::sheetName(int sheet)
{
    return tab(sheet) ? tab(sheet)->sheet : "";
}
const char* TKQZRAreaLayout::listName(int sheet)
{
    return tab(sheet) ? tab(sheet)->list : "";
}
QString TKQZRAreaLayout::buttonCaption(int sheet)
{
    return tab(sheet) ? kqCntText(tab(sheet)->buttonKey) : QString();
}
QString TKQZRAreaLayout::sheetCaption(int sheet)
{
    return tab(sheet) ? kqCntText(tab(sheet)->sheetKey) : QString();
}
int TKQZRAreaLayout::buttonIcon(int sheet)
{
    return tab(sheet) ? tab(sheet)->icon : -1;
}

QList<int> TKQZRAreaLayout::buttonLefts(const QList<int>& widths)
{
    QList<int> lefts;
    int left = kFirstLeft;
    for (int w : widths) {
        lefts << left;
        left += w + kGap;
    }
    return lefts;
}

QRect TKQZRAreaLayout::buttonRect(int left, int width, int stripHeight, bool pressed)
{
    const int top = pressed ? 1 : 3;
    return {left, top, width, stripHeight + 2 - top};
}

QList<TKQZRAreaColumn> TKQZRAreaLayout::gameColumns(qint32 chstype)
{
    const bool all = chstype < 0;
    // The Chinese-chess list keeps its columns left-aligned.
    const bool centred = chstype != 1;
    const int nickWidth = all ? 75 : 80;
    QList<TKQZRAreaColumn> c{column(nullptr, 1, centred), column("ZRCNT_LVCLM_RMNUM", 40, centred)};
    if (all)
        c << column("ZRCNT_LVCLM_CHSTP", 30);
    c << column("ZRCNT_LVCLM_CNTTP", all ? 60 : 80, centred) << column("ZRCNT_LVCLM_STAGE", 50, centred)
      << column("ZRCNT_LVCLM_LEVEL", 40, centred) << column("ZRCNT_LVCLM_GMUSCAP", nickWidth, centred)
      << column("ZRCNT_LVCLM_SCORE", 40, centred) << column("ZRCNT_LVCLM_GMUSCAP", nickWidth, centred)
      << column("ZRCNT_LVCLM_SCORE", 40, centred) << column("ZRCNT_LVCLM_STATS", 50, centred);
    c << TKQZRAreaColumn{QStringLiteral("    ") + kqCntText("ZRCNT_LVCLM_CTIFN"), 80, false};
    return c;
}

QList<TKQZRAreaColumn> TKQZRAreaLayout::csmColumns()
{
    return {column(nullptr, 1),
            column("ZRCNT_LVCLM_CHSTP", 30),
            column("ZRCNT_LVCLM_CNTTP", 85),
            column("ZRCSMCT_OWNUSER", 90),
            column("ZRCNT_LVCLM_USERCOUNT", 55),
            column("ZRCNT_LVCLM_CNTNAME", 90),
            column("ZRCNT_LVCLM_STGRNDCP", 55),
            column("ZRCNT_LVCLM_GMOTHINFO", 50)};
}

int TKQZRAreaLayout::sheetOfChessType(qint32 chstype)
{
    switch (chstype) {
    case 0:
        return shGo;
    case 1:
        return shCC;
    case 2:
        return shIC;
    default:
        return -1;
    }
}

int TKQZRAreaLayout::roomInfoWidth(int sheetWidth, int widened)
{
    const int extra = sheetWidth - 600 - 20 - std::max(0, widened);
    return extra < 0 ? 80 : 80 + extra;
}

TKQZRAreaCellLook TKQZRAreaLayout::csmCellLook(const TKQZRContestInfo& c, int col, const QString& ownid)
{
    if (c.zrcnt_tplevel == -1)
        return {kMaroon, true};
    if (c.get_CsmCtSStr_IsOver())
        return {kGrey, false};
    switch (col) {
    case 6:
        return {c.get_CtStage_Color(), false};
    case 2:
        return {c.get_CtType_Color(), false};
    case 3:
        // The owner is known by id alone.
        if (!ownid.isEmpty() && c.zrcnt_csm_ownusid == ownid)
            return {KQ_CLRED, true};
        return {};
    default:
        return {};
    }
}

TKQColor TKQZRAreaLayout::gameCellColor(const TKQZRGameInfo& g, int col)
{
    switch (col) {
    case 3:
        return g.getColor_CtType();
    case 4:
        return g.col_ctrndstg;
    case 5:
        return g.col_ctlevel;
    case 7:
        return g.col_usscr_1;
    case 9:
        return g.col_usscr_2;
    case 10:
        return g.getColor_GmStus();
    default:
        return KQ_CLDEFAULT;
    }
}
