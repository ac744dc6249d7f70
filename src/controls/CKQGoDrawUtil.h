#pragma once
// The small drawing and dressing routines the windows share: skins of the image
// buttons, clock styles, background copies and tiling, centring one control in
// another, clearing list views and colour conversion. Pictures come from the
// resource holder of the controls host, fonts from the host.

#include "core/CKQColor.h"

#include <QColor>
#include <QFont>
#include <QImage>

class QTreeWidget;
class QWidget;
class TKQImage;
class TKQImgGdiBitBtn;
class TKQTimeShow;

class TKQGoDrawUtil
{
public:
    TKQGoDrawUtil() = delete;

    // ---- base skins ----
    static void set_GdiBtnSkin_Dark(TKQImgGdiBitBtn* btn, const QFont& btnfont, bool isTransparent);
    static void set_GdiBtnSkin_LightA(TKQImgGdiBitBtn* btn, const QFont& btnfont, bool isTransparent);
    static void set_GdiBtnSkin_LightB(TKQImgGdiBitBtn* btn, const QFont& btnfont, bool isTransparent);
    static void set_GdiBtnSkin_SmBtnA(TKQImgGdiBitBtn* btn, const QFont& btnfont, bool isTransparent);
    static void set_GdiBtnSkin_SmBtnB(TKQImgGdiBitBtn* btn, const QFont& btnfont, bool isTransparent);
    // The same with an icon and its disabled form (glyph left); without both icons
    // only the base skin.
    static void set_GdiBtnSkin_LightA(TKQImgGdiBitBtn* btn, const QImage& shicon, const QImage& shdsicon,
                                      const QFont& btnfont, bool isTransparent);
    static void set_GdiBtnSkin_LightB(TKQImgGdiBitBtn* btn, const QImage& shicon, const QImage& shdsicon,
                                      const QFont& btnfont, bool isTransparent);
    static void set_GdiBtnSkin_SmBtnA(TKQImgGdiBitBtn* btn, const QImage& shicon, const QImage& shdsicon,
                                      const QFont& btnfont, bool isTransparent);
    static void set_GdiBtnSkin_SmBtnB(TKQImgGdiBitBtn* btn, const QImage& shicon, const QImage& shdsicon,
                                      const QFont& btnfont, bool isTransparent);

    // ---- composite skins ----
    static void set_GdiBtnSkin_BKTransPnt(TKQImgGdiBitBtn* btn, const QFont& btnfont, const QImage& icpic,
                                          const QImage& icnopic, QWidget* bakimg, bool isbt_blue);
    static void set_RgtTools_Btn(TKQImgGdiBitBtn* btn, const QFont& btnfont, const QImage& icpic, const QImage& icnopic,
                                 QWidget* bakimg);
    static void set_GdiBtnSkin_DwToolsBtn(TKQImgGdiBitBtn* btn, const QImage& shicon, const QImage& shdsicon,
                                          const QFont& btnfont);
    static void set_GdiBtnSkin_DwToolsBtn_B(TKQImgGdiBitBtn* btn, const QImage& shicon, const QImage& shdsicon,
                                            const QFont& btnfont);
    static void set_GdiBtnSkin_DwToolsBtn(TKQImgGdiBitBtn* btn, const QFont& btnfont, bool adicon);
    static void set_GdiBtnSkin_DwToolsBtn_B(TKQImgGdiBitBtn* btn, const QFont& btnfont, bool adicon);
    static void set_GdiBtnSkin_TabNm(TKQImgGdiBitBtn* btn, const QFont& btnfont, QWidget* bkimgctrl, bool isdown);
    static void set_GdiBtnSkin_TabNm(TKQImgGdiBitBtn* btn, const QFont& btnfont, const QImage& shicon,
                                     const QImage& shdsicon, QWidget* bkimgctrl, bool isdown);
    static void set_GdiBtnSkin_TabNm(TKQImgGdiBitBtn* btn, const QFont& btnfont, bool isdown);
    static void set_GdiBtnSkin_TabNm_Dk(TKQImgGdiBitBtn* btn, const QFont& btnfont, QWidget* bkimgctrl, bool isdown);
    static void set_GdiBtnSkin_TabNm_Dk(TKQImgGdiBitBtn* btn, const QFont& btnfont, const QImage& shicon,
                                        const QImage& shdsicon, QWidget* bkimgctrl, bool isdown);
    static void set_BetPanelGdiBtn(TKQImgGdiBitBtn* betass, TKQImgGdiBitBtn* betinfo, TKQImgGdiBitBtn* betto,
                                   QWidget* bkimg = nullptr);

    // ---- clock styles ----
    static void set_GameTimeShow(TKQTimeShow* tmctrl, const QFont* sfnt, bool isBlue);
    static void set_DisCNetTimeShow(TKQTimeShow* tmctrl, const QFont* sfnt);
    static void set_GmRdyTimeShow(TKQTimeShow* tmctrl);

    // ---- backgrounds ----
    // Paints into dstimg the part of srcimg that lies under it, then washes it: no
    // wash for dw_alpha < 0; a vertical gradient from white (dw_alpha) to dwcolor
    // (dst_alpha) when is_linegd and dw_alpha < 230; else dwcolor at dw_alpha.
    static void copy_BakImg_WCol(const TKQImage* srcimg, TKQImage* dstimg, const QColor& dwcolor, int dw_alpha,
                                 int dst_alpha, bool is_linegd);
    static void copy_BakImg_WCol(const TKQImage* srcimg, TKQImage* dstimg, const QColor& dwcolor, int dw_alpha,
                                 bool is_linegd);
    static void copy_BakImg(const TKQImage* srcimg, TKQImage* dstimg, int dw_alpha, int dst_alpha, bool is_linegd);
    static void copy_BakImg(const TKQImage* srcimg, TKQImage* dstimg, int dw_alpha, bool is_linegd);
    // The wash alone, on a picture.
    static void washImage(QImage& img, const QColor& dwcolor, int dw_alpha, int dst_alpha, bool is_linegd);
    static void copy_Img(const TKQImage* srcimg, TKQImage* dstimg);
    // Tiling: the image control's picture sized to it and tiled with bk_bmp; a picture
    // tiled over another at its size; stretched instead when setstch and big enough.
    static void draw_BakImg(TKQImage* bk_img, const QImage& bk_bmp);
    static int draw_BakImg(QImage& bk_bmp, const QImage& bk_dwimg);
    static void draw_BakImg(TKQImage* bk_img, const QImage& bk_dwimg, bool setstch);
    static void toDraw_GdixToImg(TKQImage* imgctrl, const QImage& dwimg);

    // ---- layout ----
    // Centres dstctrl horizontally (vertically) on srcctrl; both share a parent.
    static void set_CtrlHor_InCntr(const QWidget* srcctrl, QWidget* dstctrl);
    static void set_CtrlTop_InCntr(const QWidget* srcctrl, QWidget* dstctrl);

    // ---- lists ----
    static void clrAllItem_InListView(QTreeWidget* lstvw);
    static void clrAllCpImg_InListView(QTreeWidget* lstvw);

    // ---- colours ----
    static TKQColor trs_DfColorToDepper(TKQColor col);
    static QColor trs_DfColorToGDIColor(int alphaval, TKQColor col);
};
