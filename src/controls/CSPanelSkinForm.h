#pragma once
// The frameless, skinned top-level window of the client: its own title bar (icon,
// caption, minimise, maximise/restore and close pictures), a skin picture as the
// background with a two-tone outline and cut corners, margins that act as resize
// borders, maximising inside the work area, and a drop shadow. Descendants put their
// controls on the content panel Panel_SPF_ContBase.

#include "controls/CKQControlsHost.h"

#include <QDialog>
#include <QImage>
#include <QPolygon>
#include <QRegion>
#include <memory>
#include <vector>

class QLabel;
class TFormShadow;
class TKQImage;

class TSPanelSkinForm : public QDialog
{
    Q_OBJECT
public:
    // Answers of the hit test (the system's codes).
    enum HitCode {
        HTTRANSPARENT = -1,
        HTNOWHERE = 0,
        HTLEFT = 10,
        HTRIGHT = 11,
        HTTOP = 12,
        HTTOPLEFT = 13,
        HTBOTTOM = 15,
        HTBOTTOMLEFT = 16,
        HTBOTTOMRIGHT = 17
    };
    static constexpr int kTitleHeight = 30;

    explicit TSPanelSkinForm(QWidget* parent = nullptr, Qt::WindowFlags extra = {});
    ~TSPanelSkinForm() override;

    // ---- properties ----
    QString S_Title() const { return FS_SSTitle; }
    void set_S_Title(const QString& v);
    TSPnlSkFmImgDwStyle S_SBkImgDwStyle() const { return FS_SBkImgDwStyle; }
    void set_S_SBkImgDwStyle(TSPnlSkFmImgDwStyle v);
    bool S_BoardSizeable() const { return FS_SBoardSizeable; }
    void set_S_BoardSizeable(bool v) { FS_SBoardSizeable = v; }
    bool S_WinIconMinEnable() const { return FS_BTENB_MIN; }
    void set_S_WinIconMinEnable(bool v);
    bool S_WinIconMaxEnable() const { return FS_BTENB_MAX; }
    void set_S_WinIconMaxEnable(bool v);
    bool S_WinIconCloseEnable() const { return FS_BTENB_CLOSE; }
    void set_S_WinIconCloseEnable(bool v);
    // The skin picture (shared with the dialogs that use it).
    TKQSkinPicture S_SkinBakGdiBmp() const { return pic_SkinBakImage; }
    // Uses a skin picture owned elsewhere (a null one is ignored).
    void set_S_SkinBakImg(const TKQSkinPicture& v);
    // Uses a copy of the picture; a null picture only drops the old skin.
    void set_MFormSkinPic(const QImage& pic);
    // The background of a window of that size (skin and outline) drawn from pic in that
    // style, maximised or not; any thread may draw it.
    static QImage drawnBackground(const QImage& pic, QSize size, TSPnlSkFmImgDwStyle style, bool maximised,
                                  int outerGrey = kOuterGrey, int innerGrey = kInnerGrey);
    // A background drawn before (on another thread) from pic: the next time the window's
    // background is drawn from that picture at that size, style and state, it takes this
    // one instead.
    void offer_DrawnBackground(const QImage& pic, QSize size, TSPnlSkFmImgDwStyle style, bool maximised, QImage drawn);

    // ---- operations ----
    void reset_TitleCapPos();
    void reset_CapTitlePos();
    void set_ToolIconPos();
    void to_maxWindow();
    void to_normWindow();
    void to_TrsMaxNormWindow();
    void to_ReSizeWindowDo() { to_ReAlign(); }
    // Outline, region, background and panel layout for the current size.
    void to_ReAlign();
    // Copies the background under the title bar into the title image.
    void to_ReDraw_TitleBak();
    // The answer of the hit test at a screen point.
    int WMNCHitTest(const QPoint& global) const;
    bool is_Maximized() const { return is_max; }
    // Where the window lies maximised: the work area of its screen.
    QRect maximisedGeometry() const;
    // Makes the window's native window and its backing store at the maximised size, and
    // has the store's memory given to it: the first paint of the window maximised finds
    // them made. For a window that is maximised before it is first shown.
    void prepare_MaximisedStore();
    // The painted background (skin and outline) of the whole window.
    const QImage& bakImage() const;
    // The window's outline: the cut-corner polygon, or the rectangle when maximised.
    QRegion windowRegion() const;

    // Centres a window on the work area of its screen (origin included).
    static void set_DlgInScreenCenter(QWidget* dlg);
    // Where a window of that size lands centred on the work area.
    static QPoint centredIn(const QRect& workArea, const QSize& size);

    // The 13 title-bar pictures (normal, hover, disabled of minimise, maximise,
    // restore, close, and the title icon), drawn by the program.
    static QImage titleButtonPicture(int id);

    // ---- controls ----
    TKQImage* Image_Bak = nullptr;
    QWidget* Panel_SPF_ContBase = nullptr;
    QWidget* Panel_SPF_TitlBase = nullptr;
    TKQImage* Image_TitlBak = nullptr;
    TKQImage* Img_Icon = nullptr;
    QLabel* Lab_Caption = nullptr;
    TKQImage* Img_Min = nullptr;
    TKQImage* Img_Norm = nullptr;
    TKQImage* Img_Close = nullptr;

    // ---- state read by others ----
    bool Resize_NeedHide = false;
    bool BkImg_IsLoad = false;
    bool self_isactive = true;
    TFormShadow* shadow() const { return shadow_windlg.get(); }

protected:
    void showEvent(QShowEvent*) override;
    void closeEvent(QCloseEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void changeEvent(QEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    // Paints the background into the background image.
    void draw_SkinBakImg();

private:
    void load_TitleBtnPics();
    void showBtnPicture(TKQImage* img, int kind);
    void setTitleButton(TKQImage* img, bool& flag, bool v);
    bool isDragSurface(QObject* o) const;
    void shadowActive(bool on);

    bool FS_BTENB_MIN = true, FS_BTENB_MAX = true, FS_BTENB_CLOSE = true;
    bool FS_SBoardSizeable = true;
    QString FS_SSTitle;
    TSPnlSkFmImgDwStyle FS_SBkImgDwStyle = spfdws_stretch;
    QPolygon fm_bdrnd;
    bool fst_show = true;
    bool is_mintorst = false;
    static constexpr int kInnerGrey = 232, kOuterGrey = 96;
    int incol_bd = kInnerGrey, outcol_bd = kOuterGrey;
    int RndRec_SZ = 11;
    bool is_max = false;
    QRect tpos;
    QImage pic_min_nm, pic_min_ps, pic_min_dsb, pic_nm_nm, pic_nm_ps, pic_nm_dsb, pic_max_nm, pic_max_ps, pic_max_dsb,
        pic_close_nm, pic_close_ps, pic_close_dsb, pic_titicon;
    TKQSkinPicture pic_SkinBakImage;
    // What the background image was last painted from: a window that is sized, maximised
    // and shown asks for it several times over before its first paint.
    struct TBakDrawn
    {
        TKQSkinPicture picture;
        QSize size;
        TSPnlSkFmImgDwStyle style = spfdws_stretch;
        bool maximized = false;
        bool operator==(const TBakDrawn&) const = default;
    } m_bakDrawn;
    struct TBakOffered
    {
        qint64 picture;
        QSize size;
        TSPnlSkFmImgDwStyle style;
        bool maximized;
        QImage drawn;
    };
    std::vector<TBakOffered> m_bakOffered;
    std::unique_ptr<TFormShadow> shadow_windlg;
};
