#pragma once
// The push button of every window: four states (1 normal, 2 hot, 3 pressed or held
// down, 4 disabled), each composed from what lies behind the button, a background
// picture of the state, a border in one of several styles, an optional icon and an
// anti-aliased caption.

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointer>
#include <QPolygon>
#include <QRect>

class TKQImgGdiBitBtn : public QAbstractButton
{
    Q_OBJECT
public:
    enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
    enum TAlignment { taLeftJustify, taRightJustify, taCenter };

    explicit TKQImgGdiBitBtn(QWidget* parent = nullptr);
    ~TKQImgGdiBitBtn() override;

    // ---- properties (getters by name, setters set_<name>) ----
    QString Caption() const { return kq_capstr; }
    void set_Caption(const QString& v);
    bool S_Enabled() const { return m_enabled; }
    void set_S_Enabled(bool v);
    QFont S_Font() const { return btfont; }
    // Takes the font and colour (the caption's normal colour).
    void set_S_Font(const QFont& f, const QColor& color = QColor(Qt::black));
    QColor S_FontColor() const { return kq_colOk; }
    void set_S_FontColor(const QColor& c) { kq_colOk = c; }
    QColor S_HotFontColor() const { return kq_colHot; }
    // Also sets the pressed colour to the same value.
    void set_S_HotFontColor(const QColor& c);
    QColor S_PrsFontColor() const { return kq_colPrs; }
    void set_S_PrsFontColor(const QColor& c) { kq_colPrs = c; }
    QColor S_DisableFontColor() const { return kq_colNo; }
    void set_S_DisableFontColor(const QColor& c) { kq_colNo = c; }
    void set_S_BKHotPic(const QImage& v) { pic_bkhot = v; }
    void set_S_BKNormPic(const QImage& v) { pic_bknom = v; }
    void set_S_BKPressPic(const QImage& v) { pic_bkpress = v; }
    void set_S_BKDisablePic(const QImage& v) { pic_bkfalse = v; }
    const QImage& S_BKHotPic() const { return pic_bkhot; }
    const QImage& S_BKNormPic() const { return pic_bknom; }
    const QImage& S_BKPressPic() const { return pic_bkpress; }
    const QImage& S_BKDisablePic() const { return pic_bkfalse; }
    const QImage& S_ShowPic() const { return pic_sok; }
    void set_S_ShowPic(const QImage& v);
    const QImage& S_DisableShowPic() const { return pic_sno; }
    void set_S_DisableShowPic(const QImage& v);
    TButtonLayout S_ShowPicLayout() const { return m_layout; }
    void set_S_ShowPicLayout(TButtonLayout v);
    int S_Spacing() const { return m_spacing; }
    void set_S_Spacing(int v);
    bool S_bkTransparent() const { return m_bkTransparent; }
    void set_S_bkTransparent(bool v);
    bool S_IsShowIcon() const { return m_showIcon; }
    void set_S_IsShowIcon(bool v);
    bool s_AlowDown() const { return m_allowDown; }
    void set_s_AlowDown(bool v);
    TAlignment S_TextAlignment() const { return m_textAlign; }
    void set_S_TextAlignment(TAlignment v);
    int S_TextMargin() const { return m_textMargin; }
    void set_S_TextMargin(int v);
    TAlignment S_IconAlignment() const { return m_iconAlign; }
    void set_S_IconAlignment(TAlignment v);
    int S_IconMargin() const { return m_iconMargin; }
    void set_S_IconMargin(int v);
    bool Down() const { return m_down; }
    void set_Down(bool v);
    bool S_IsDrawBoard() const { return is_dwboard; }
    bool S_IsBoardRndRect() const { return is_bdRndRec; }
    bool S_IsNmTransParent() const { return m_nmTransparent; }
    void set_S_IsNmTransParent(bool v) { m_nmTransparent = v; }
    bool S_IsHotTransParent() const { return transparent_hot; }
    bool S_IsOnlyBdInHot() const { return only_hotboard; }
    bool S_IsDrawBoard3D() const { return Is_InLine3D; }
    void set_S_IsDrawBoard3D(bool v);
    // The widget whose picture lies behind the button (nullptr is ignored).
    QWidget* S_BKTimageCtrl() const { return m_bkctrl; }
    void set_S_BKTimageCtrl(QWidget* ctrl);

    // ---- operations ----
    // Toggles the held-down state when allowed, then fires OnClick.
    void Click();
    void set_DrawBoard(bool v);
    void set_DrawRndRectBoard(bool v);
    void set_Is3DInBoard(bool v) { set_S_IsDrawBoard3D(v); }
    void set_OnlyBdInHot(bool v) { only_hotboard = v; }
    void set_HotTransParent_Only(bool v) { transparent_hot = v; }
    void set_HotTransParent(bool v) { transparent_hot = transparent_prs = v; }
    void set_IsDownRaisedBd(bool v) { is_DownRaise = v; }
    // Captures the background again and repaints.
    void reSet_BakImg();
    void reDraw_BkChanged();
    // Copies what the background widget shows under the button into the snapshot.
    void capt_ImgCtrlBk();
    void setBmpPic_Norm(const QImage& bmp);
    // Layout and redraw; redraw only; one state's picture (1 ... 4).
    void to_rePaint();
    void to_drawBaseImg();
    QImage crt_DwDrctBmp(int state) const;
    void set_LabelPos();

    // ---- public state the skin routines set directly ----
    bool Is_InLine3D = true;
    bool is_DownRaise = false;
    bool is_GduChgDraw = false;
    // Layout result and the state last composed.
    int cap_left = 0, cap_top = 0, icon_left = 0, icon_top = 0;
    int now_img = 1;

Q_SIGNALS:
    void OnClick();
    // A left double click.
    void OnDBClick();

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void keyReleaseEvent(QKeyEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void changeEvent(QEvent*) override;
    QSize sizeHint() const override { return QSize(120, 28); }

private:
    // Stores a changed value, then repaints or redraws.
    template <class T>
    void change(T& field, const T& v, void (TKQImgGdiBitBtn::*then)())
    {
        if (field == v)
            return;
        field = v;
        (this->*then)();
    }
    void compose(int state);
    void draw_BtnBkImgWithBoard(QPainter& p, const QImage& img, int state) const;
    void draw_BtnBoardLine(QPainter& p, int state) const;
    void draw_BtnRndRectBoard(QPainter& p, const QImage& img, int state) const;
    void draw_BtnRndRectBoard_HotTransParent(QPainter& p, int state) const;
    void draw_OnlyImg_HotTransParent(QPainter& p) const;
    void draw_OnlyBoard_HotTransParent(QPainter& p, int state) const;
    void draw_GduChgBkImg(QPainter& p, int state) const;
    void drawVeilCase(QPainter& p, int state) const;
    void edges3D(QPainter& p, bool raised, const QColor& light, const QColor& dark) const;
    void cornerPixels(QPainter& p, int grey) const;
    void drawPicture(QPainter& p, const QImage& img) const;
    bool raisedToggle() const { return m_allowDown && m_down && is_DownRaise; }
    int stateNow() const;

    QString kq_capstr;
    bool m_enabled = true;
    QFont btfont;
    QColor kq_colOk, kq_colNo{128, 128, 128}, kq_colHot, kq_colPrs;
    QImage pic_bkhot, pic_bknom, pic_bkpress, pic_bkfalse, pic_sok, pic_sno;
    TButtonLayout m_layout = blGlyphLeft;
    int m_spacing = 4;
    bool m_bkTransparent = false;
    bool m_showIcon = false;
    bool m_allowDown = false;
    TAlignment m_textAlign = taCenter;
    int m_textMargin = 3;
    TAlignment m_iconAlign = taCenter;
    int m_iconMargin = 3;
    bool m_down = false;
    bool is_dwboard = true, is_bdRndRec = true, only_hotboard = false;
    bool transparent_hot = false, transparent_prs = false;
    bool m_nmTransparent = false;
    bool m_pressedByMouse = false;
    QPointer<QWidget> m_bkctrl;
    QImage img_trsptbk; // what the background widget shows under the button
    // Outline geometry of the current size (recomputed when the size changes).
    void ensureGeometry() const;
    mutable QSize m_geomSize;
    mutable QPolygon rndtpt_out, rndtpt_out_grp, rndtpt_in;
    mutable QRect grct_gdchg_1, grct_gdchg_2;
};
