/*
 * Dresses image buttons and clock controls in fixed sets of pictures, fonts and colours, and
 * renders background pictures for image controls. The public button methods lean on a few helpers
 * in the unnamed namespace: baseSkin does the common part, and the composite skins call it and
 * then overwrite single colours, pictures and margins, so those later lines must stay behind that
 * call. Pictures are fetched through the controls host on every call; if the holder is null, the
 * backgrounds become null pictures while fonts and colours still apply. Backgrounds are usually
 * painted into a fresh image of the control's size and handed over with set_Picture. No state is
 * kept here between calls.
 */
#include "controls/CKQGoDrawUtil.h"

#include "controls/CKQControlsHost.h"
#include "controls/CKQCtrlPaint.h"
#include "controls/CKQImage.h"
#include "controls/CKQImgGdiBitBtn.h"
#include "controls/CKQTimeShow.h"
#include "core/CKQCoreServices.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGoResourceMIX.h"

#include <QLinearGradient>
#include <QPainter>
#include <QTreeWidget>

namespace {
using Btn = TKQImgGdiBitBtn;
enum SkinId { Dark, LightA, LightB, SmBtnA, SmBtnB };

// The holder may be null, so callers test the result before they read a picture from it.
const TKQGoResourceMIX* res()
{
    return KQCtrlHost().RES_MIX();
}

// An index outside the list yields a null image, so a list shorter than expected costs a picture
// and not an invalid read.
QImage at(const QList<QImage>& l, int i)
{
    return i >= 0 && i < l.size() ? l[i] : QImage();
}

// Sets the four background pictures, the font and the text colours for one skin, then has the
// button lay itself out and repaint. Colours come after the font because set_S_Font also assigns
// the normal text colour.
void baseSkin(Btn* btn, SkinId id, const QFont& btnfont, bool isTransparent)
{
    if (!btn)
        return;
    const TKQGoResourceMIX* r = res();
    QImage nm, hot, prs, dsb;
    if (r) {
        // The disabled picture is the same for all skins; only the other three depend on id.
        dsb = r->BTNBKIMG_DSB;
        switch (id) {
        case Dark:
            nm = r->BTNBKDARK_NM, hot = r->BTNBKDARK_HOT, prs = r->BTNBKDARK_PRS;
            break;
        case LightA:
            nm = r->BTNBKLGTA_NM, hot = r->BTNBKLGTA_HOT, prs = r->BTNBKLGTA_PRS;
            break;
        case LightB:
            nm = r->BTNBKLGTB_NM, hot = r->BTNBKLGTB_HOT, prs = r->BTNBKLGTB_PRS;
            break;
        case SmBtnA:
            nm = at(r->SMBTNList_A, 0), hot = at(r->SMBTNList_A, 1), prs = at(r->SMBTNList_A, 2);
            break;
        case SmBtnB:
            nm = at(r->SMBTNList_B, 0), hot = at(r->SMBTNList_B, 1), prs = at(r->SMBTNList_B, 2);
            break;
        }
    }
    // Written straight to the field, without the repaint of set_S_IsDrawBoard3D; to_rePaint at the
    // end covers it. The other skins leave the flag as they find it.
    if (id == Dark)
        btn->Is_InLine3D = false;
    btn->set_S_BKNormPic(nm);
    btn->set_S_BKHotPic(hot);
    btn->set_S_BKPressPic(prs);
    btn->set_S_BKDisablePic(dsb);
    btn->set_S_bkTransparent(isTransparent);
    btn->set_S_Font(btnfont);
    // a hot colour that changes also sets the pressed colour
    auto hotColour = [btn](const QColor& c) {
        if (c != btn->S_HotFontColor())
            btn->set_S_HotFontColor(c);
    };
    switch (id) {
    case Dark:
        btn->set_S_FontColor(Qt::white);
        hotColour(QColor(254, 254, 175));
        break;
    case LightA:
    case LightB:
        btn->set_S_FontColor(Qt::black);
        hotColour(QColor(128, 0, 0));
        // Must follow hotColour, which may just have set the pressed colour to the dark red as
        // well.
        btn->set_S_PrsFontColor(Qt::black);
        break;
    // The small skins set no pressed colour of their own: when the hot colour changes, pressed
    // text takes it too, here 125,0,0.
    case SmBtnA:
        btn->set_S_FontColor(Qt::black);
        hotColour(QColor(125, 0, 0));
        break;
    case SmBtnB:
        btn->set_S_FontColor(Qt::black);
        hotColour(QColor(6, 81, 6));
        break;
    }
    btn->to_rePaint();
}

// Base skin first, then the icon pair to the left of the caption. If either icon is null, neither
// is set and an icon the button already had stays in place.
void iconSkin(Btn* btn, SkinId id, const QImage& shicon, const QImage& shdsicon, const QFont& f, bool tr)
{
    if (!btn)
        return;
    baseSkin(btn, id, f, tr);
    if (shicon.isNull() || shdsicon.isNull())
        return;
    btn->set_S_ShowPic(shicon);
    btn->set_S_DisableShowPic(shdsicon);
    btn->set_S_ShowPicLayout(Btn::blGlyphLeft);
    btn->set_S_IsShowIcon(true);
}

// Callers must pass a button that is not null. These flags concern the frame and the hot look; the
// transparent background itself comes from the isTransparent argument that the callers give to
// baseSkin.
void transparentBorders(Btn* btn)
{
    btn->set_DrawBoard(false);
    btn->set_OnlyBdInHot(true);
    btn->set_HotTransParent(true);
    btn->set_DrawRndRectBoard(true);
}

// Skin of a left-aligned button that can stay down. The callers pass LightA or LightB; the tests
// below treat every id other than LightA as LightB.
void dwTools(Btn* btn, SkinId id, const QImage& shicon, const QImage& shdsicon, const QFont& f)
{
    if (!btn)
        return;
    btn->set_DrawBoard(false);
    btn->set_OnlyBdInHot(true);
    btn->set_DrawRndRectBoard(true);
    btn->set_IsDownRaisedBd(true);
    btn->set_s_AlowDown(true);
    // Brings the button up again, so dressing it anew also drops an earlier down state.
    btn->set_Down(false);
    baseSkin(btn, id, f, true);
    const TKQGoResourceMIX* r = res();
    // Replaces the hot and pressed pictures of the base skin. The pressed one is the skin's normal
    // picture, so a button that is held down looks like an ordinary button of that skin.
    btn->set_S_BKHotPic(r ? (id == LightA ? r->BTNTABRP_HOT_2 : r->BTNTABRP_HOT_3) : QImage());
    btn->set_S_BKPressPic(r ? (id == LightA ? r->BTNBKLGTA_NM : r->BTNBKLGTB_NM) : QImage());
    // This call sets the pressed colour too; the next line states it explicitly, since baseSkin
    // had left black there.
    btn->set_S_HotFontColor(QColor(128, 0, 0));
    btn->set_S_PrsFontColor(QColor(128, 0, 0));
    btn->set_S_Spacing(12);
    btn->set_S_ShowPicLayout(Btn::blGlyphLeft);
    btn->set_S_TextAlignment(Btn::taLeftJustify);
    if (!shicon.isNull() && !shdsicon.isNull()) {
        btn->set_S_ShowPic(shicon);
        btn->set_S_DisableShowPic(shdsicon);
        btn->set_S_IconAlignment(Btn::taLeftJustify);
        // With the icon at margin 10 and text margin 6, a 16 pixel wide icon puts the caption at
        // 10 + 16 + 6 = 32. The spacing of 12 plays no part in that branch of set_LabelPos.
        btn->set_S_IconMargin(10);
        btn->set_S_TextMargin(6);
        btn->set_S_IsShowIcon(true);
    } else {
        // Without an icon the caption starts at 6, or at its centred position if that lies further
        // left.
        btn->set_S_TextMargin(6);
    }
}

// With adicon the button gets icon 15 of both lists and the full dwTools treatment in the skin
// given by id. Without it, the Dark skin serves as the base and is partly overwritten.
void dwToolsPlain(Btn* btn, SkinId id, const QFont& f, bool adicon)
{
    if (!btn)
        return;
    const TKQGoResourceMIX* r = res();
    if (adicon) {
        // If the holder is null, both icons are null and dwTools takes its branch without an icon.
        dwTools(btn, id, r ? at(r->SBtnIcnList, 15) : QImage(), r ? at(r->SBtnIcnAList, 15) : QImage(), f);
        return;
    }
    baseSkin(btn, Dark, f, true);
    btn->set_S_BKHotPic(r ? at(r->bak_bmpList, 1) : QImage());
    btn->set_S_BKPressPic(r ? r->BTNBKDARK_NM : QImage());
    // The Dark skin has just set white text, so black must be set after it; the pale yellow hot
    // colour of that skin remains.
    btn->set_S_FontColor(Qt::black);
    btn->set_s_AlowDown(true);
    btn->set_Down(false);
    btn->set_S_Spacing(12);
    btn->set_S_ShowPicLayout(Btn::blGlyphLeft);
    btn->set_S_TextAlignment(Btn::taLeftJustify);
    btn->set_S_TextMargin(6);
}

// Callers have already checked the button and both pictures for null.
void tabIcons(Btn* btn, const QImage& shicon, const QImage& shdsicon)
{
    btn->set_S_ShowPic(shicon);
    btn->set_S_DisableShowPic(shdsicon);
}

// Common part of the tab skins. It sets no normal or hot picture: the button shows the captured
// background of bkimgctrl with its own veil and gradient drawn over it. The normal text colour is
// all that differs between the plain and the Dk variants.
void tabNm(Btn* btn, const QFont& f, QWidget* bkimgctrl, bool isdown, const QColor& normal)
{
    if (!btn)
        return;
    // Captures the background at once, so the button should already have its final place and size.
    if (bkimgctrl)
        btn->set_S_BKTimageCtrl(bkimgctrl);
    const TKQGoResourceMIX* r = res();
    btn->set_S_BKPressPic(r ? r->BTNTABRP_PRS : QImage());
    // Must come before set_Down, which forces the button up as long as staying down is not
    // allowed; in the reverse order isdown = true would be lost.
    btn->set_s_AlowDown(true);
    btn->is_DownRaise = true;
    btn->set_S_IsDrawBoard3D(false);
    btn->set_DrawRndRectBoard(true);
    btn->set_HotTransParent_Only(true);
    btn->set_S_IsNmTransParent(true);
    btn->is_GduChgDraw = true;
    // Has no effect on a disabled button, which keeps the state it has.
    btn->set_Down(isdown);
    btn->set_S_Font(f);
    btn->set_S_FontColor(normal);
    btn->set_S_HotFontColor(Qt::black);
    // set_S_HotFontColor has just made pressed text black as well, so the dark red has to be set
    // after it.
    btn->set_S_PrsFontColor(QColor(128, 0, 0));
    btn->to_rePaint();
}
} // namespace

void TKQGoDrawUtil::set_GdiBtnSkin_Dark(Btn* b, const QFont& f, bool t)
{
    baseSkin(b, Dark, f, t);
}
void TKQGoDrawUtil::set_GdiBtnSkin_LightA(Btn* b, const QFont& f, bool t)
{
    baseSkin(b, LightA, f, t);
}
void TKQGoDrawUtil::set_GdiBtnSkin_LightB(Btn* b, const QFont& f, bool t)
{
    baseSkin(b, LightB, f, t);
}
void TKQGoDrawUtil::set_GdiBtnSkin_SmBtnA(Btn* b, const QFont& f, bool t)
{
    baseSkin(b, SmBtnA, f, t);
}
void TKQGoDrawUtil::set_GdiBtnSkin_SmBtnB(Btn* b, const QFont& f, bool t)
{
    baseSkin(b, SmBtnB, f, t);
}

void TKQGoDrawUtil::set_GdiBtnSkin_LightA(Btn* b, const QImage& i, const QImage& d, const QFont& f, bool t)
{
    iconSkin(b, LightA, i, d, f, t);
}
void TKQGoDrawUtil::set_GdiBtnSkin_LightB(Btn* b, const QImage& i, const QImage& d, const QFont& f, bool t)
{
    iconSkin(b, LightB, i, d, f, t);
}
void TKQGoDrawUtil::set_GdiBtnSkin_SmBtnA(Btn* b, const QImage& i, const QImage& d, const QFont& f, bool t)
{
    iconSkin(b, SmBtnA, i, d, f, t);
}
void TKQGoDrawUtil::set_GdiBtnSkin_SmBtnB(Btn* b, const QImage& i, const QImage& d, const QFont& f, bool t)
{
    iconSkin(b, SmBtnB, i, d, f, t);
}

// Transparent button with its icon above the caption. In the normal and disabled states it paints
// no background picture or frame, so what was captured from bakimg shows through; isbt_blue
// chooses between the LightA and LightB pictures for the other states.
void TKQGoDrawUtil::set_GdiBtnSkin_BKTransPnt(Btn* btn, const QFont& f, const QImage& icpic, const QImage& icnopic,
                                              QWidget* bakimg, bool isbt_blue)
{
    if (!btn)
        return;
    transparentBorders(btn);
    baseSkin(btn, isbt_blue ? LightA : LightB, f, true);
    if (!icpic.isNull() && !icnopic.isNull()) {
        btn->set_S_ShowPic(icpic);
        btn->set_S_DisableShowPic(icnopic);
        btn->set_S_IconAlignment(Btn::taCenter);
        btn->set_S_ShowPicLayout(Btn::blGlyphTop);
        btn->set_S_IsShowIcon(true);
    }
    // Comes last, so the capture and the final layout happen once icon and font are set. With
    // null, the button keeps the background control it had.
    if (bakimg)
        btn->set_S_BKTimageCtrl(bakimg);
}

// Like set_GdiBtnSkin_BKTransPnt on the LightB base, but with centred text, 3 pixels between icon
// and caption, and light text colours.
void TKQGoDrawUtil::set_RgtTools_Btn(Btn* btn, const QFont& f, const QImage& icpic, const QImage& icnopic,
                                     QWidget* bakimg)
{
    if (!btn)
        return;
    transparentBorders(btn);
    baseSkin(btn, LightB, f, true);
    if (!icpic.isNull() && !icnopic.isNull()) {
        btn->set_S_ShowPic(icpic);
        btn->set_S_DisableShowPic(icnopic);
        btn->set_S_TextAlignment(Btn::taCenter);
        btn->set_S_IconAlignment(Btn::taCenter);
        btn->set_S_ShowPicLayout(Btn::blGlyphTop);
        btn->set_S_Spacing(3);
        btn->set_S_IsShowIcon(true);
    }
    // Overrides the black text of the base skin. The hot colour on the next line becomes the
    // pressed colour too.
    btn->set_S_FontColor(Qt::white);
    btn->set_S_HotFontColor(QColor(255, 235, 172));
    if (bakimg)
        btn->set_S_BKTimageCtrl(bakimg);
}

void TKQGoDrawUtil::set_GdiBtnSkin_DwToolsBtn(Btn* b, const QImage& i, const QImage& d, const QFont& f)
{
    dwTools(b, LightA, i, d, f);
}
void TKQGoDrawUtil::set_GdiBtnSkin_DwToolsBtn_B(Btn* b, const QImage& i, const QImage& d, const QFont& f)
{
    dwTools(b, LightB, i, d, f);
}
void TKQGoDrawUtil::set_GdiBtnSkin_DwToolsBtn(Btn* b, const QFont& f, bool adicon)
{
    dwToolsPlain(b, LightA, f, adicon);
}
void TKQGoDrawUtil::set_GdiBtnSkin_DwToolsBtn_B(Btn* b, const QFont& f, bool adicon)
{
    dwToolsPlain(b, LightB, f, adicon);
}

void TKQGoDrawUtil::set_GdiBtnSkin_TabNm(Btn* btn, const QFont& f, QWidget* bkimgctrl, bool isdown)
{
    tabNm(btn, f, bkimgctrl, isdown, Qt::black);
}

void TKQGoDrawUtil::set_GdiBtnSkin_TabNm(Btn* btn, const QFont& f, const QImage& shicon, const QImage& shdsicon,
                                         QWidget* bkimgctrl, bool isdown)
{
    tabNm(btn, f, bkimgctrl, isdown, Qt::black);
    // tabNm has returned quietly for a null button, so the button has to be tested again before
    // the icons are set.
    if (!btn || shicon.isNull() || shdsicon.isNull())
        return;
    tabIcons(btn, shicon, shdsicon);
    btn->set_S_TextAlignment(Btn::taCenter);
    // A centred icon makes icon and caption one group. At width 120 with a 16 pixel icon and 50
    // pixel text, 120 - 16 - 50 - 8 leaves 46: the icon goes to 23 and the caption to 47, 8 pixels
    // after the icon ends.
    btn->set_S_IconAlignment(Btn::taCenter);
    btn->set_S_ShowPicLayout(Btn::blGlyphLeft);
    btn->set_S_Spacing(8);
    btn->set_S_IconMargin(6);
    btn->set_S_TextMargin(6);
    btn->set_S_IsShowIcon(true);
}

// Tab skin with real pictures in place of a captured background. Normal and hot share one picture
// and one text colour, so the two states differ neither in background nor in text.
void TKQGoDrawUtil::set_GdiBtnSkin_TabNm(Btn* btn, const QFont& f, bool isdown)
{
    if (!btn)
        return;
    const TKQGoResourceMIX* r = res();
    btn->set_S_BKNormPic(r ? r->BTNTABRP_NM : QImage());
    btn->set_S_BKHotPic(r ? r->BTNTABRP_NM : QImage());
    btn->set_S_BKPressPic(r ? r->BTNTABRP_PRS : QImage());
    btn->set_s_AlowDown(true);
    btn->is_DownRaise = true;
    btn->set_S_IsDrawBoard3D(false);
    btn->set_Down(isdown);
    btn->set_S_Font(f);
    btn->set_S_FontColor(Qt::black);
    btn->set_S_HotFontColor(Qt::black);
    btn->set_S_PrsFontColor(QColor(128, 0, 0));
    btn->to_rePaint();
}

void TKQGoDrawUtil::set_GdiBtnSkin_TabNm_Dk(Btn* btn, const QFont& f, QWidget* bkimgctrl, bool isdown)
{
    tabNm(btn, f, bkimgctrl, isdown, QColor(8, 8, 8));
}

void TKQGoDrawUtil::set_GdiBtnSkin_TabNm_Dk(Btn* btn, const QFont& f, const QImage& shicon, const QImage& shdsicon,
                                            QWidget* bkimgctrl, bool isdown)
{
    tabNm(btn, f, bkimgctrl, isdown, QColor(8, 8, 8));
    if (!btn || shicon.isNull() || shdsicon.isNull())
        return;
    tabIcons(btn, shicon, shdsicon);
    btn->set_S_ShowPicLayout(Btn::blGlyphLeft);
    // Icon and caption both start from the left: margin 8, a 16 pixel icon and text margin 6 put
    // the caption at 30.
    btn->set_S_IconAlignment(Btn::taLeftJustify);
    btn->set_S_TextAlignment(Btn::taLeftJustify);
    btn->set_S_IconMargin(8);
    btn->set_S_TextMargin(6);
    btn->set_S_IsShowIcon(true);
}

// Dresses the three buttons in one loop; the position in the arrays ties each button to its
// caption and icon. A null button is skipped without shifting the others.
void TKQGoDrawUtil::set_BetPanelGdiBtn(Btn* betass, Btn* betinfo, Btn* betto, QWidget* bkimg)
{
    const TKQGOLangDic& lang = KQLang();
    const QString caps[3] = {lang.CAP_BETASSHINT, lang.CAP_BETINFOHINT, lang.CAP_ROOMBET};
    Btn* btns[3] = {betass, betinfo, betto};
    const TKQGoResourceMIX* r = res();
    // A copy of the host's font, so setting it bold here leaves the shared one as it was.
    QFont f = KQCtrlHost().SFT_NORM();
    f.setBold(true);
    for (int i = 0; i < 3; ++i) {
        Btn* b = btns[i];
        if (!b)
            continue;
        b->set_DrawBoard(false);
        b->set_Caption(caps[i]);
        baseSkin(b, LightA, f, false);
        // LightA has set black text; this and the next line replace its normal, hot and pressed
        // colours.
        b->set_S_FontColor(QColor(255, 255, 182));
        b->set_S_HotFontColor(QColor(128, 0, 0));
        // Normal and disabled get the same picture, while hot and pressed keep those of LightA.
        const QImage bak = r ? at(r->bak_bmpList, 1) : QImage();
        b->set_S_BKNormPic(bak);
        b->set_S_BKDisablePic(bak);
        if (r) {
            // The icons are entries 3, 4 and 5 of both lists, in the order of the parameters.
            // Without the holder the icons already set are left alone.
            b->set_S_ShowPic(at(r->SBtnIcnList, 3 + i));
            b->set_S_DisableShowPic(at(r->SBtnIcnAList, 3 + i));
        }
        b->set_S_ShowPicLayout(Btn::blGlyphTop);
        b->set_S_IsShowIcon(true);
        b->set_DrawBoard(false);
        b->set_OnlyBdInHot(true);
        b->set_DrawRndRectBoard(true);
        b->set_S_Spacing(1);
        if (bkimg)
            b->set_S_BKTimageCtrl(bkimg);
    }
}

// ---- clocks ----------------------------------------------------------------------------

namespace {
// The font comes by value, so bold is set on a copy. The colours and the size are plain fields,
// hence the explicit repaint at the end. The clock must not be null.
void clockStyle(TKQTimeShow* t, QFont f, const QColor& sup, const QColor& zero, const QColor& sfalse, int size)
{
    f.setBold(true);
    t->SColor_TmSup = sup;
    t->SColor_TmZero = zero;
    t->SColor_SFalse = sfalse;
    t->FntCol_Actv = t->FntCol_DisEnb = Qt::white;
    t->TmShow_Size = size;
    t->set_S_Font(f);
    t->to_Repaint();
}
} // namespace

void TKQGoDrawUtil::set_GameTimeShow(TKQTimeShow* tmctrl, const QFont* sfnt, bool isBlue)
{
    if (!tmctrl)
        return;
    // Without a font from the caller the host's extra large one is used. isBlue changes just the
    // first colour: 159,0,0 when true, 7,66,124 otherwise.
    clockStyle(tmctrl, sfnt ? *sfnt : KQCtrlHost().SFT_XBIG(), isBlue ? QColor(159, 0, 0) : QColor(7, 66, 124),
               QColor(128, 0, 0), QColor(128, 128, 128), 3);
}

void TKQGoDrawUtil::set_DisCNetTimeShow(TKQTimeShow* tmctrl, const QFont* sfnt)
{
    if (!tmctrl)
        return;
    QFont f = sfnt ? *sfnt : KQCtrlHost().SFT_XBIG();
    // A QFont is sized either in pixels or in points and reports -1 for the other, so the 3 must
    // be added in the unit in use: 20 pixels become 23, 12 points become 15.
    if (f.pixelSize() > 0)
        f.setPixelSize(f.pixelSize() + 3);
    else
        f.setPointSizeF(f.pointSizeF() + 3);
    const QColor red(159, 0, 0);
    clockStyle(tmctrl, f, red, red, red, 2);
}

void TKQGoDrawUtil::set_GmRdyTimeShow(TKQTimeShow* tmctrl)
{
    if (!tmctrl)
        return;
    QFont f = KQCtrlHost().SFT_XBIG();
    // For a font sized in points its line height serves as the pixel size.
    const int px = f.pixelSize() > 0 ? f.pixelSize() : QFontMetrics(f).height();
    // Six pixels smaller, for example 24 to 18. The lower bound of 1 matters because Qt rejects a
    // pixel size of zero or less.
    f.setPixelSize(qMax(1, px - 6));
    const QColor red(159, 0, 0);
    clockStyle(tmctrl, f, red, red, red, 1);
}

// ---- backgrounds -------------------------------------------------------------------------

void TKQGoDrawUtil::washImage(QImage& img, const QColor& dwcolor, int dw_alpha, int dst_alpha, bool is_linegd)
{
    // A negative alpha is the caller's way to ask for no wash; it has to be tested before the
    // clamp below, which limits just the upper end.
    if (dw_alpha < 0 || img.isNull())
        return;
    dw_alpha = qMin(dw_alpha, 255);
    QPainter p(&img);
    const int W = img.width(), H = img.height();
    // From 230 on the flat fill is used even if a gradient was asked for. Below that the top is
    // white at dw_alpha and the bottom dwcolor at dst_alpha: with 100 and 255 the lower edge is
    // almost pure dwcolor.
    if (is_linegd && dw_alpha < 230) {
        QLinearGradient g(0, 0, 0, H);
        g.setColorAt(0, QColor(255, 255, 255, dw_alpha));
        QColor c = dwcolor;
        c.setAlpha(qBound(0, dst_alpha, 255));
        g.setColorAt(1, c);
        p.fillRect(0, 0, W, H, g);
    } else {
        QColor c = dwcolor;
        c.setAlpha(dw_alpha);
        p.fillRect(0, 0, W, H, c);
    }
}

void TKQGoDrawUtil::copy_BakImg_WCol(const TKQImage* srcimg, TKQImage* dstimg, const QColor& dwcolor, int dw_alpha,
                                     int dst_alpha, bool is_linegd)
{
    if (!srcimg || !dstimg)
        return;
    // A control without width or height still gets one pixel, as a QImage of size zero is null and
    // cannot be painted on.
    const int W = qMax(1, dstimg->width()), H = qMax(1, dstimg->height());
    QImage out(W, H, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    // Global coordinates make this work for controls with different parents. With the source at
    // 100,100 and the target at 130,150 the offset is 30,50. It is used in picture pixels, so it
    // matches the screen when the source shows its picture at natural size.
    const QPoint off = dstimg->mapToGlobal(QPoint(0, 0)) - srcimg->mapToGlobal(QPoint(0, 0));
    {
        // The block ends this painter before washImage opens its own, since an image can have one
        // active painter at a time. Where the target reaches past the source picture, the pixels
        // stay transparent until the wash.
        QPainter p(&out);
        p.drawImage(QPoint(0, 0), srcimg->Picture(), QRect(off, QSize(W, H)));
    }
    washImage(out, dwcolor, dw_alpha, dst_alpha, is_linegd);
    dstimg->set_Picture(out);
}

void TKQGoDrawUtil::copy_BakImg_WCol(const TKQImage* s, TKQImage* d, const QColor& c, int a, bool g)
{
    // Without a dst_alpha the gradient ends in the fully opaque colour.
    copy_BakImg_WCol(s, d, c, a, 255, g);
}
void TKQGoDrawUtil::copy_BakImg(const TKQImage* s, TKQImage* d, int a, int da, bool g)
{
    // With white as the colour, the gradient changes in opacity alone.
    copy_BakImg_WCol(s, d, Qt::white, a, da, g);
}
void TKQGoDrawUtil::copy_BakImg(const TKQImage* s, TKQImage* d, int a, bool g)
{
    copy_BakImg_WCol(s, d, Qt::white, a, 255, g);
}

// Scales the whole source picture to the target's size, ignoring its proportions; a null source
// picture clears the target.
void TKQGoDrawUtil::copy_Img(const TKQImage* srcimg, TKQImage* dstimg)
{
    if (!srcimg || !dstimg)
        return;
    const QSize sz(qMax(1, dstimg->width()), qMax(1, dstimg->height()));
    dstimg->set_Picture(srcimg->Picture().isNull()
                            ? QImage()
                            : srcimg->Picture().scaled(sz, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

// Tiles over what bk_bmp already holds and returns the result of KQPaint::tile, or 0 for a null
// target.
int TKQGoDrawUtil::draw_BakImg(QImage& bk_bmp, const QImage& bk_dwimg)
{
    if (bk_bmp.isNull())
        return 0;
    QPainter p(&bk_bmp);
    return KQPaint::tile(p, bk_dwimg, bk_bmp.width(), bk_bmp.height());
}

void TKQGoDrawUtil::draw_BakImg(TKQImage* bk_img, const QImage& bk_bmp)
{
    if (!bk_img)
        return;
    QImage out(qMax(1, bk_img->width()), qMax(1, bk_img->height()), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it is cleared first; places the tiles leave uncovered
    // then stay transparent.
    out.fill(Qt::transparent);
    draw_BakImg(out, bk_bmp);
    bk_img->set_Picture(out);
}

void TKQGoDrawUtil::draw_BakImg(TKQImage* bk_img, const QImage& bk_dwimg, bool setstch)
{
    if (!bk_img)
        return;
    // The picture must be at least as large in both directions: for a 200 x 100 control, 300 x 150
    // is handed over as it is, while 300 x 80 is tiled. Scaling it down is then up to the
    // control's Stretch flag.
    if (setstch && bk_dwimg.width() >= bk_img->width() && bk_dwimg.height() >= bk_img->height())
        bk_img->set_Picture(bk_dwimg);
    else
        draw_BakImg(bk_img, bk_dwimg);
}

void TKQGoDrawUtil::toDraw_GdixToImg(TKQImage* imgctrl, const QImage& dwimg)
{
    if (!imgctrl)
        return;
    QImage out(qMax(1, imgctrl->width()), qMax(1, imgctrl->height()), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(out.rect(), dwimg);
    // Ends painting before the image is passed on; copying a QImage with an active painter makes a
    // deep copy instead of sharing the data.
    p.end();
    imgctrl->set_Picture(out);
}

// ---- layout, lists, colours ------------------------------------------------------------------

void TKQGoDrawUtil::set_CtrlHor_InCntr(const QWidget* srcctrl, QWidget* dstctrl)
{
    if (!srcctrl || !dstctrl)
        return;
    // Source at 100 with width 200 and target width 50 gives 100 + 75 = 175. A target wider than
    // the source gets a negative half and sticks out equally on both sides.
    dstctrl->move(srcctrl->x() + (srcctrl->width() - dstctrl->width()) / 2, dstctrl->y());
}

void TKQGoDrawUtil::set_CtrlTop_InCntr(const QWidget* srcctrl, QWidget* dstctrl)
{
    if (!srcctrl || !dstctrl)
        return;
    dstctrl->move(dstctrl->x(), srcctrl->y() + (srcctrl->height() - dstctrl->height()) / 2);
}

void TKQGoDrawUtil::clrAllItem_InListView(QTreeWidget* lstvw)
{
    if (!lstvw)
        return;
    // takeTopLevelItem hands ownership to the caller, so the item is deleted here, its children
    // with it. Going from the end keeps the remaining indices valid.
    for (int i = lstvw->topLevelItemCount() - 1; i >= 0; --i)
        delete lstvw->takeTopLevelItem(i);
    lstvw->clear();
}

void TKQGoDrawUtil::clrAllCpImg_InListView(QTreeWidget* lstvw)
{
    if (!lstvw)
        return;
    // Holds back repainting while the icons go one by one; it must be switched on again below.
    // Column 0 of the top-level items is cleared, child items keep their icons.
    lstvw->setUpdatesEnabled(false);
    for (int i = lstvw->topLevelItemCount() - 1; i >= 0; --i)
        lstvw->topLevelItem(i)->setIcon(0, QIcon());
    lstvw->setUpdatesEnabled(true);
}

// Darkens a colour by 6 per channel. Values up to 12 stay as they are, which also keeps the
// unsigned subtraction from wrapping: 200 becomes 194, 13 becomes 7, 12 stays 12. Bits above the
// third byte are dropped.
TKQColor TKQGoDrawUtil::trs_DfColorToDepper(TKQColor col)
{
    auto ch = [](quint32 v) { return v > 12 ? v - 6 : v; };
    const quint32 r = ch(col & 0xFF), g = ch((col >> 8) & 0xFF), b = ch((col >> 16) & 0xFF);
    return r | (g << 8) | (b << 16);
}

QColor TKQGoDrawUtil::trs_DfColorToGDIColor(int alphaval, TKQColor col)
{
    return KQPaint::fromKQColor(col, alphaval);
}
