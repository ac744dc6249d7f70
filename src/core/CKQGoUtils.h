#pragma once
// Stateless class operations used everywhere:
// - HTML pages and line fragments of the chat and message panes;
// - text forms of stones, marks, money and result digits, splitting, chat commands,
//   server addresses, counting captions and input checks;
// - clock, duration and date texts, the system version, file versions, the desktop
//   shortcut and the updater replacement;
// - export of a list view to an XML Spreadsheet 2003 file or a text file.
// The operations that take edit controls are TKQGoUtilsWidgets (controls/).
//
// HTML: texts from outside (nicknames, notes, user ids, diagram ids, variation ids)
// are escaped by these operations: KQHtmlEscape where they stand as text and
// KQScriptStringEscape where they stand inside onclick=set_xx("..."). Parameters
// named imgscr, uslevelstr, msg, tipshead, tipscont and a chat text passed with
// need_trs false are HTML built by the caller and inserted as they stand.

#include "core/CKQListData.h"
#include "core/CKQGoLogicInfo.h"
#include "core/CKQGoStone.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class TKQZerinSmcDgm;

using TKQGoDArray = QStringList;
using TKQGoDInteger = QList<qint32>;

class TKQGoUtils
{
public:
    // ---- HTML pages ----
    static QString get_HtmlPageString();
    // The broadcast page: caption of move stidx (when above 0), one block per diagram
    // (a null entry adds nothing but is counted), the notice BOC_VYIPTERROR when isregt.
    static QString get_HtmlPageString_Boc(int chesstype, int stidx, const QList<const TKQZerinSmcDgm*>* dgmlist,
                                          bool isregt);
    // The same for the diagrams of one move of a broadcast list (or none).
    static QString get_HtmlPageString_Boc(int chesstype, int stidx,
                                          const std::vector<std::unique_ptr<TKQZerinSmcDgm>>* dgmlist, bool isregt);
    static QString get_HtmlTextFromGMVaryInfo(const QString& varyhintstr, const QList<KQGO_VARYINFO>* varypmts);
    static QString get_HtmlPageBocRMHeadString();
    static QString get_HtmlPageBocRMBottomString();
    // The face picker: tbrownm rows of tbcolnm cells showing faces namebg + k.
    static QString get_HtmlPageFacesString(const QString& imgdir, int facecount, int namebg, int tbrownm, int tbcolnm);
    static QString get_HtmlPageFacesHeadString();
    static QString get_HtmlPageFacesBottomString();

    // ---- escaping of chat text: > < blank (and line feed) ----
    static QString get_HtmlTextFromMsgString(const QString& msgtext);
    static QString get_HtmlTextFromMsgString_New(const QString& msgtext);

    // ---- line fragments ----
    static QString get_HtmlTextMsgString(const QString& msgtext, bool need_trs);
    static QString get_HtmlUsTextMsgString(const QString& usid, const QString& usnick, const QString& uslevelstr,
                                           const QString& ustext, bool need_trs);
    static QString get_HtmlUsTextMsgString_InGroup(const QString& usid, const QString& usnick, const QString& ustext,
                                                   bool need_trs);
    static QString get_HtmlUsTextMsgString_New(const QString& usid, const QString& usnick, const QString& uslevelstr,
                                               const QString& ustext, bool ismng, const QString& imgscr, bool need_trs);
    static QString get_HtmlUsScmDgmMsgString(const QString& scmid, const QString& usid, const QString& usnick,
                                             const QString& uslevelstr, const QString& scmnote, bool issclRmOwner);
    static QString get_HtmlUsScmDgmMsgString_New(const QString& scmid, const QString& usid, const QString& usnick,
                                                 const QString& uslevelstr, const QString& scmnote,
                                                 const QString& imgscr, bool issclRmOwner);
    static QString get_HtmlUsScmDgmMsgString_InHaGp(const QString& scmid, const QString& usid, const QString& usnick,
                                                    const QString& scmnote, int chstype);
    static QString get_HtmlUsScmDgmMsgString_InHall(const QString& scmid, const QString& usid, const QString& usnick,
                                                    const QString& scmnote, int chstype, const QString& uslevelstr,
                                                    const QString& imgscr);
    static QString get_HtmlSystemInfoString(const QString& msg, const QString& msgcolor);
    static QString get_HtmlSystemInfoClipStr(const QString& msg, const QString& msgcolor, bool isbold);
    static QString get_HtmlSystemTipsString(const QString& tipshead, const QString& tipscont);
    static QString get_HtmlSplitLineStr();
    static QString get_HtmlOnlyIMGString(const QString& imgurl, bool noborder);
    static QString get_HtmlBocVYDgmNoteCap(int stidx, int chesstype);
    static QString get_HtmlBocVYDgmOnlyText(const QString& stxt);
    static QString get_HtmlBocVYDgmShow(int dgmidx, const QString& scmid, const QString& scmnote);

    // ---- stones and marks ----
    // (x & 0xFF) << 16 | (y & 0xFF) << 8 | (value & 0xFF).
    static qint32 get_GoStoneMsgLongInt(qint32 posx, qint32 posy, qint32 stcol);
    static qint32 get_GoMarkMsgLongInt(qint32 posx, qint32 posy, QChar mark);
    // The three bytes of a packed value, high to low.
    static void get_GoStoneMsgInfo(qint32 msg, int& posx, int& posy, int& stcol);
    static void get_GoMarkMsgInfo(qint32 msg, int& posx, int& posy, int& markcode);
    // "x,y,colour;" per stone.
    static QString to_getStringByStoneList(const QList<TKQGoStone>& strecd);
    // The stones of a stone list text; items of another number of pieces are skipped.
    // None for an empty text and for an item holding a piece that is not a decimal
    // integer (the text is refused whole).
    static std::optional<QList<TKQGoStone>> to_getStoneListByString(const QString& liststr);
    static QString to_getStringByMarkList(const QList<Stone_Mark>& mkrecd);
    static std::optional<QList<Stone_Mark>> to_getMarkListByString(const QString& liststr);
    // One integer per character: "2" 2, "1" 1, anything else 0; an empty text sets
    // arsize 0 and leaves res alone.
    static void to_getScrIDFromNetStr(const QString& netstr, int& arsize, TKQGoDInteger& res);

    // ---- splitting ----
    // Parts between the separators; an empty part stays, a trailing one does not.
    static void to_getStrBySplit(const QString& orgstr, const QString& splitchar, int& arsize, TKQGoDArray& res);
    static QStringList to_getStrLstBySplit(const QString& orgstr, const QString& splitchar);
    static QStringList to_getStrLstBySplit(const QString& orgstr);

    // ---- money texts (the one money formatter) ----
    // The decimal text with "," between groups of three digits from the right; a
    // leading minus sign stands apart.
    static QString to_splitMoneyStr(qint32 intval);
    static QString to_splitMoneyStr(qint64 intval);
    static QString to_splitMoneyStr(const QString& orgstr);
    static bool to_GetIntValBySplitMny(const QString& spmystr, qint32& outval);
    static bool to_GetIntValBySplitMny(const QString& spmystr, qint64& outval);

    // ---- chat and addresses ----
    // "///n" gives n; 0 otherwise.
    static int parse_ChatMsgIsCmd(const QString& msgstr);
    // "///nnnnn text" gives nnnnn and chatmsg " text"; 0 otherwise.
    static int parse_ChatMsgIsCmd(const QString& msgstr, QString& chatmsg);
    // "/n" gives n; -1 otherwise.
    static int parse_ChatMsgIsToRoom(const QString& msgstr);
    // "host:port"; on failure an empty host and -1.
    static void get_HtmlSvAddAndPort(const QString& orgstr, QString& urlstr, int& urlport);
    static QString trimDtStr(const QString& dtstr);
    static QString cvtStringToUTF8String(const QString& srcstr);
    // Caption of a Chinese-rule margin in stones (quarters).
    // Scores come from records and the server: a value that is no number gives no text;
    // one too large for quarters to show is written as its whole number of stones.
    static QString get_ChineseResultCaption(double res);
    static bool chkUsNick_IsVid(const QString& usnick, QString& showmsg);

    // ---- time texts ----
    static QString get_TimeStringShow(int sectime);
    static QString get_TimeMidSecStringShow(int sectime);
    static int get_TimeStringToIntVal(const QString& tmshowstr);
    static QString get_TimeShowStr(int tmct);
    static QString get_NowDatetimeString();
    static QString get_SysNowDate();
    static QString get_SysYearAndMonthStr();
    static QString get_NowTimeString();
    static int get_NowSec();
    static int get_RandomInt();
    static int get_BoolRandomInt();
    // The clock the date texts read; tests set another (nullptr restores the system's).
    static void set_NowProvider(QDateTime (*provider)());

    // ---- system and files ----
    // The version code of a Windows platform id and version (1.0 Win32s ... 6.2).
    static double get_OsVersionCode(int platformId, int major, int minor);
    // This system counts as a Windows NT above 6.1: 6.2.
    static double get_NowOsVersion();
    static bool get_NowOsIsSuperXP();
    // The version our build wrote into a program or pack; empty when it has none.
    static QString get_FileVersion(const QString& AFileName);
    static QString get_FileNewLineStr();
    static void create_DesktopShotCut(const QString& titlename, const QString& filename);
    // Puts "KQGoUpGrade.bak" of the program folder in place of "KQGoUpGrade".
    static void doUpFile_Replace();
    static void doPageUrl_BuyGold();

    // ---- owned objects: frees every object (null entries skipped), then empties ----
    template <class L>
    static void clr_ListObj(L* listobj)
    {
        if (!listobj)
            return;
        for (auto& p : *listobj)
            freeOne(p);
        listobj->clear();
    }
    template <class M>
    static void clr_MapIntObj(M* mapobj)
    {
        clr_MapObj(mapobj);
    }
    template <class M>
    static void clr_MapStrObj(M* mapobj)
    {
        clr_MapObj(mapobj);
    }

    // ---- spreadsheet file tests ----
    static bool Is_XLSFileExist(const QString& filename);
    static bool Is_XLSOXFileExist(const QString& filename, QString& fn1, QString& fn2);

    // ---- export of a list view ----
    // False for no list, a name shorter than 8 characters, or a file that cannot be written.
    static bool LstData_ToXLSFile(const QString& filename, const TKQListData* lstctrl);
    static bool LstData_ToTxt(const QString& filename, const TKQListData* lstctrl);
    static QString LstData_XLSXML_HeaderStr();
    static QString LstData_OneLstWkSheetStr(const QString& wksheetname, const TKQListData* lstctrl);
    static QString LstData_XLSXML_EndStr();

private:
    template <class T>
    static void freeOne(T*& p)
    {
        try {
            delete p;
        } catch (...) {
        }
        p = nullptr;
    }
    template <class T>
    static void freeOne(std::unique_ptr<T>& p)
    {
        try {
            p.reset();
        } catch (...) {
        }
    }
    template <class M>
    static void clr_MapObj(M* mapobj)
    {
        if (!mapobj)
            return;
        for (auto it = mapobj->begin(); it != mapobj->end(); ++it)
            freeOne(mapValue(it));
        mapobj->clear();
    }
    template <class It>
    static auto& mapValue(It it)
    {
        if constexpr (requires { it->second; })
            return it->second;
        else
            return it.value();
    }
    static QDateTime nowLocal();
};
