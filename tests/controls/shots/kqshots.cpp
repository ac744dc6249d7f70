// Renders every control and base of src/controls in its states to PNG files, so that
// they can be looked at: kqshots [out-folder] (default build/shots). Pictures come
// from the resource packs in the program folder when they are there.
#include "controls/CDialogFlashCtrl.h"
#include "controls/CDialogSysInfoQuery.h"
#include "controls/CFormShadow.h"
#include "controls/CKPopupWndBase.h"
#include "controls/CKQControlsHost.h"
#include "controls/CKQDlgRpSkinIntface.h"
#include "controls/CKQGoDrawUtil.h"
#include "controls/CKQImage.h"
#include "controls/CKQImgGdiBitBtn.h"
#include "controls/CKQTimeShow.h"
#include "controls/CKQTxtHoriScrollCtrl.h"
#include "controls/CKQWrdLabel.h"
#include "controls/CPlayProgress.h"
#include "controls/CSBevelButton.h"
#include "controls/CSPanelSkinForm.h"
#include "controls/CSShapeLabel.h"
#include "core/CKQCoreServices.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGoResourceMIX.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMovie>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace {

// Set once in main before the first picture is saved. It carries no slash at its end, as save adds
// one.
QString g_out;
// Counts the pictures that were really written; main turns it into the exit code.
int g_count = 0;

// Writes one picture as PNG into the output folder. A failure is reported and not counted, but the
// run goes on, so one bad file does not cost the remaining pictures.
void save(const QImage& img, const QString& name)
{
    const QString path = g_out + QLatin1Char('/') + name + QStringLiteral(".png");
    if (img.save(path))
        ++g_count;
    else
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

// A top-level window as the screen shows it: its outline cuts the corners.
QImage grabWindow(QWidget* w)
{
    // The format needs an alpha channel, because the loop below cuts pixels out by writing 0.
    // Without alpha the corners would come out black and not transparent.
    QImage img = w->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // Windows of another class are returned whole, since the cast gives null for them.
    if (auto* f = qobject_cast<TSPanelSkinForm*>(w)) {
        // The region is in window coordinates and is compared with image pixels directly, which
        // fits as long as the window is grabbed at a scale of one pixel per unit.
        const QRegion keep = f->windowRegion();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (!keep.contains(QPoint(x, y)))
                    img.setPixel(x, y, 0);
    }
    return img;
}

// Stands in for the main program in two roles. The controls ask it for resources and skin once
// main has registered it, and load_bkimgs gets it as the main skin to hand the background to. Both
// roles work on the same skin and style members, so a skin set through one is what the other
// returns.
class ShotHost : public TKQControlsDefaults, public IKQMainSkin
{
public:
    // Null when the packs were not found, so users of it have to check, as shotButtons and
    // shotFlash do.
    const TKQGoResourceMIX* RES_MIX() const override { return res.get(); }
    TKQSkinPicture mainSkin() const override { return skin; }
    TSPnlSkFmImgDwStyle mainSkinStyle() const override { return style; }
    // Two enumerations share the name spfdws_title. The plain name is the one known inside this
    // class, and the leading :: picks the global one that style is made of. Styles other than
    // title end up as stretch.
    void set_SkinBkImgDwStyle(DrawStyle s) override { style = s == spfdws_title ? ::spfdws_title : ::spfdws_stretch; }
    // Makes a new shared picture and does not change the old one, so a control that still holds
    // the former skin keeps a valid image.
    void set_MFormSkinPic(const QImage& p) override { skin = std::make_shared<const QImage>(p); }

    std::unique_ptr<TKQGoResourceMIX> res;
    TKQSkinPicture skin;
    TSPnlSkFmImgDwStyle style = ::spfdws_stretch;
};

// The texts of the language pack (when the packs have written it out).
class ShotServices : public TKQCoreDefaults
{
public:
    // lang stays empty until main has found a language text; until then the dictionary of the base
    // class answers.
    const TKQGOLangDic& LANG_DIC() const override { return lang ? *lang : TKQCoreDefaults::LANG_DIC(); }
    std::unique_ptr<TKQGOLangDic> lang;
};

// A plain skin for when the packs are not there.
QImage fallbackSkin()
{
    QImage img(400, 300, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, 300);
    g.setColorAt(0, QColor(58, 110, 165));
    g.setColorAt(1, QColor(160, 196, 226));
    p.fillRect(img.rect(), g);
    return img;
}

// Builds a widget that shows the skin stretched over its whole area, to serve as the ground behind
// a button. It has no parent, so the caller owns it and has to delete it, which also deletes the
// controls placed on it.
QWidget* backdrop(int w, int h, const QImage& skin)
{
    auto* host = new TKQImage;
    host->resize(w, h);
    host->set_Stretch(true);
    host->set_Picture(skin);
    return host;
}

// ---- the image button ----

void shotButtons(const ShotHost& host)
{
    // One line of the sheet. dress gives the button its look and also gets the backdrop, which
    // some styles need; icon marks the styles that use the taller button.
    struct Row
    {
        QString name;
        std::function<void(TKQImgGdiBitBtn*, QWidget* bk)> dress;
        bool icon;
    };
    const QFont f = host.SFT_BIG();
    const TKQGoResourceMIX* r = host.res.get();
    // Returns an empty picture when the packs are absent or the list is too short, so the icon
    // styles can still be drawn without resources.
    auto icon = [r](int i, bool dis) {
        if (!r)
            return QImage();
        const QList<QImage>& l = dis ? r->SBtnIcnAList : r->SBtnIcnList;
        return i < l.size() ? l[i] : QImage();
    };
    // The lambdas refer to f, icon and host by reference. That is fine because the list is used up
    // within this function; it must not be stored beyond it.
    const QList<Row> rows = {
        {"No pictures", [](TKQImgGdiBitBtn*, QWidget*) {}, false},
        {"Light A", [&](TKQImgGdiBitBtn* b, QWidget*) { TKQGoDrawUtil::set_GdiBtnSkin_LightA(b, f, false); }, false},
        {"Light A icon",
         [&](TKQImgGdiBitBtn* b, QWidget*) {
             TKQGoDrawUtil::set_GdiBtnSkin_LightA(b, icon(0, false), icon(0, true), f, false);
         },
         true},
        {"Light B", [&](TKQImgGdiBitBtn* b, QWidget*) { TKQGoDrawUtil::set_GdiBtnSkin_LightB(b, f, false); }, false},
        {"Dark", [&](TKQImgGdiBitBtn* b, QWidget*) { TKQGoDrawUtil::set_GdiBtnSkin_Dark(b, f, false); }, false},
        {"Small A", [&](TKQImgGdiBitBtn* b, QWidget*) { TKQGoDrawUtil::set_GdiBtnSkin_SmBtnA(b, f, false); }, false},
        {"Small B", [&](TKQImgGdiBitBtn* b, QWidget*) { TKQGoDrawUtil::set_GdiBtnSkin_SmBtnB(b, f, false); }, false},
        {"Tab", [&](TKQImgGdiBitBtn* b, QWidget* bk) { TKQGoDrawUtil::set_GdiBtnSkin_TabNm(b, f, bk, false); }, false},
        {"Tool (down)",
         [&](TKQImgGdiBitBtn* b, QWidget*) {
             TKQGoDrawUtil::set_GdiBtnSkin_DwToolsBtn(b, icon(2, false), icon(2, true), f);
         },
         true},
        {"Right tools",
         [&](TKQImgGdiBitBtn* b, QWidget* bk) {
             TKQGoDrawUtil::set_RgtTools_Btn(b, host.SFT_NORM(), icon(6, false), icon(6, true), bk);
         },
         true},
    };
    const int W = 120, H = 34, gap = 10, left = 110;
    const QStringList states = {"normal", "hot", "pressed", "disabled"};
    const int tall = 56;
    // Four columns and one line per style: with the ten styles above this gives 110 + 4 * 130 + 10
    // = 640 by 30 + 10 * 66 = 690 pixels. A new style makes the sheet taller by itself.
    QImage sheet(left + 4 * (W + gap) + gap, 30 + rows.size() * (tall + gap), QImage::Format_ARGB32_Premultiplied);
    QPainter p(&sheet);
    if (host.skin)
        p.drawImage(sheet.rect(), *host.skin);
    else
        p.fillRect(sheet.rect(), QColor(200, 210, 220));
    p.setPen(Qt::white);
    QFont lf = host.SFT_NORM();
    lf.setBold(true);
    p.setFont(lf);
    for (int s = 0; s < 4; ++s)
        p.drawText(left + s * (W + gap), 20, states[s]);
    for (int i = 0; i < rows.size(); ++i) {
        // The backdrop has the size of the sheet and shows what has been painted so far. A
        // position on it is thus the same place on the sheet, and a button that takes over its
        // background fits in. A new one is made per line, and the button goes with it at the end
        // of the round.
        std::unique_ptr<QWidget> bk(backdrop(sheet.width(), sheet.height(), sheet));
        auto* b = new TKQImgGdiBitBtn(bk.get());
        const int h = rows[i].icon ? tall : H;
        // The button sits at the place of the first column. Its pictures for the other columns are
        // made from there too and just drawn further to the right.
        b->setGeometry(left, 30 + i * (tall + gap), W, h);
        b->set_Caption(QStringLiteral("Agree"));
        // Size and caption are set before the style is applied, and the repaint follows last, so
        // the state pictures below are made from the finished setup.
        rows[i].dress(b, bk.get());
        b->to_rePaint();
        if (qEnvironmentVariableIsSet("KQSHOTS_DEBUG"))
            std::fprintf(stderr, "%s: normal picture %dx%d\n", qPrintable(rows[i].name), b->S_BKNormPic().width(),
                         b->S_BKNormPic().height());
        p.drawText(8, 30 + i * (tall + gap) + h / 2 + 5, rows[i].name);
        // States count from 1 while columns and their headings count from 0, hence the s - 1:
        // state 4 is drawn below "disabled".
        for (int s = 1; s <= 4; ++s) {
            // This style has a look for being held down, so the button is switched to it before
            // its pressed picture is made. It remains down for the disabled picture that follows.
            if (s == 3 && rows[i].name == QLatin1String("Tool (down)"))
                b->set_Down(true);
            p.drawImage(left + (s - 1) * (W + gap), 30 + i * (tall + gap), b->crt_DwDrctBmp(s));
        }
    }
    // The painter has to let go of the sheet before the picture is saved.
    p.end();
    save(sheet, QStringLiteral("imgbutton_states"));
}

// ---- labels, clocks, shapes, bevel button ----

void shotSmallControls(const ShotHost& host)
{
    // The panel lives on the stack and owns the controls created below with it as parent, so none
    // of them is deleted by hand.
    QWidget panel;
    panel.resize(520, 330);
    panel.setAutoFillBackground(true);
    QPalette pal = panel.palette();
    pal.setColor(QPalette::Window, QColor(236, 240, 246));
    panel.setPalette(pal);

    auto* wl = new TKQWrdLabel(&panel);
    wl->move(12, 10);
    QFont f = host.SFT_BIG();
    wl->set_Font(f);
    wl->set_S_MaxLineWidth(240);
    wl->set_S_LineSpace(6);
    wl->set_Caption(QStringLiteral("A long notice wraps by characters into lines of the label's maximum width, "
                                   "and the label grows downwards."));

    // Each entry gives a time, whether the clock is enabled, and a style that selects the dressing
    // function in the switch. Styles 0 and 3 share the default branch and differ just in the last
    // argument, which is true for 3.
    const struct
    {
        int t;
        bool en;
        int style;
    } clocks[] = {{3661, true, 0}, {0, true, 0}, {125, false, 0}, {75, true, 1}, {9, true, 2}, {45296, true, 3}};
    for (int i = 0; i < 6; ++i) {
        auto* c = new TKQTimeShow(&panel);
        c->setGeometry(280 + (i % 2) * 110, 10 + (i / 2) * 34, 100, 28);
        switch (clocks[i].style) {
        case 1:
            TKQGoDrawUtil::set_DisCNetTimeShow(c, nullptr);
            break;
        case 2:
            TKQGoDrawUtil::set_GmRdyTimeShow(c);
            break;
        default:
            TKQGoDrawUtil::set_GameTimeShow(c, nullptr, clocks[i].style == 3);
        }
        c->set_S_Time(clocks[i].t);
        c->set_S_Enabled(clocks[i].en);
    }

    auto* sl = new TSShapeLabel(&panel);
    sl->setGeometry(12, 150, 160, 30);
    sl->set_OutShape(TKQShape::stRoundRect);
    sl->set_OutBrush(QColor(255, 244, 214));
    sl->set_OutPen(QPen(QColor(190, 150, 80)));
    sl->set_Caption(QStringLiteral("Shape label"));
    auto* sl2 = new TSShapeLabel(&panel);
    // No outline shape is set for this label, so it shows the default one next to the round
    // rectangle beside it.
    sl2->setGeometry(190, 150, 160, 30);
    sl2->set_OutBrush(QColor(220, 236, 255));
    sl2->set_OutPen(QPen(QColor(90, 130, 190)));
    sl2->set_S_Alignment(TSShapeLabel::taLeftJustify);
    sl2->set_Caption(QStringLiteral("Left aligned"));

    auto* g = new TSShapeGroup(&panel);
    g->setGeometry(12, 195, 250, 120);
    // The same colour as the panel's ground, so the two have to be changed together.
    g->set_Label_Color(QColor(236, 240, 246));
    g->set_Caption(QStringLiteral(" Sound settings "));
    auto* inside = new QLabel(QStringLiteral("Controls of the group go here."), g);
    inside->move(16, 40);

    const char* caps[] = {"Normal", "Hover", "Pressed", "Disabled"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new TSBevelButton(&panel);
        b->setGeometry(290 + (i % 2) * 110, 200 + (i / 2) * 40, 100, 30);
        b->set_KQ_BBtnColor(QColor(70, 120, 180));
        b->set_KQ_EnterColor(QColor(95, 150, 215));
        b->set_KQ_DownColor(QColor(45, 85, 135));
        b->set_KQ_Font(host.SFT_NORM(), Qt::white);
        b->set_Caption(QString::fromLatin1(caps[i]));
        // There is no real mouse here, so the hover state is produced by sending the enter event
        // straight to the button.
        if (i == 1) {
            QEnterEvent e(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
            QApplication::sendEvent(b, &e);
        } else if (i == 2)
            QTest::mousePress(b, Qt::LeftButton);
        else if (i == 3)
            b->set_Enabled(false);
    }
    panel.show();
    // Lets the events that showing has queued run first, so the controls have settled before they
    // are grabbed.
    QApplication::processEvents();
    save(panel.grab().toImage(), QStringLiteral("labels_clocks_shapes"));
}

// ---- the skinned bases ----

class SampleDlg : public TKQDlgRpSkinIntface
{
public:
    // A small dialog on the skinned base, with an image, text and a button in the content panel.
    // The resize comes first because the children take their width from the panel.
    SampleDlg()
    {
        resize(460, 300);
        set_S_Title(QStringLiteral("User information"));
        // Created before the label and the button, since later siblings lie on top. The image
        // covers the panel from y = 10 to 210, so the text is on it and the button at y = 220 lies
        // below it.
        Img_In = new TKQImage(Panel_SPF_ContBase);
        Img_In->setGeometry(10, 10, Panel_SPF_ContBase->width() - 20, 200);
        auto* l = new QLabel(QStringLiteral("Name:  stone_lover\nLevel:  9 dan\nGames:  1203"), Panel_SPF_ContBase);
        l->move(30, 30);
        QFont f = l->font();
        f.setPixelSize(14);
        l->setFont(f);
        Btn = new TKQImgGdiBitBtn(Panel_SPF_ContBase);
        Btn->setGeometry(Panel_SPF_ContBase->width() - 140, 220, 120, 32);
        Btn->set_Caption(QStringLiteral("Close"));
        // Takes its font from the registered controls host, so main must have called
        // KQSetControlsHost before a dialog of this class is built.
        TKQGoDrawUtil::set_GdiBtnSkin_LightA(Btn, KQCtrlHost().SFT_BIG(), false);
    }
    // Renews the inner picture when the background changes. The image is first fitted to the
    // current panel width, then filled from the dialog's background picture, and the button is
    // told to redraw because the ground behind it is a different one now.
    void to_PaintInnerBkImg(bool) override
    {
        Img_In->setGeometry(10, 10, Panel_SPF_ContBase->width() - 20, 200);
        TKQGoDrawUtil::copy_BakImg(Image_Bak, Img_In, 200, true);
        Btn->reDraw_BkChanged();
    }
    TKQImage* Img_In;
    TKQImgGdiBitBtn* Btn;
};

void shotForms(const ShotHost& host)
{
    {
        // Each window has its own block, so it is closed and destroyed before the next one is
        // shown.
        TSPanelSkinForm f;
        f.set_S_SkinBakImg(host.skin);
        f.set_S_SBkImgDwStyle(host.style);
        f.set_S_Title(QStringLiteral("KQGo - skinned window"));
        f.resize(480, 300);
        f.show();
        QApplication::processEvents();
        save(grabWindow(&f), QStringLiteral("skinform_normal"));
        // hover pictures of the three buttons, and the disabled pictures
        QImage sheet(300, 80, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&sheet);
        p.drawImage(sheet.rect(), host.skin ? *host.skin : fallbackSkin());
        // One line per kind of title picture, with the three numbers of its buttons. They are
        // drawn below each other at y = 4, 29 and 54, which the 80 pixels of the sheet have room
        // for.
        const int ids[4][3] = {{6000, 6001, 6002}, {6010, 6011, 6012}, {6020, 6021, 6022}, {6030, 6031, 6032}};
        int x = 6;
        for (const auto& kind : ids) {
            for (int s = 0; s < 3; ++s)
                p.drawImage(x, 4 + s * 25, TSPanelSkinForm::titleButtonPicture(kind[s]));
            // Moves on by the width of the first picture plus a gap of 8, so the three pictures of
            // a kind are expected to be equally wide.
            x += TSPanelSkinForm::titleButtonPicture(kind[0]).width() + 8;
        }
        p.drawImage(x + 4, 4, TSPanelSkinForm::titleButtonPicture(6050));
        p.end();
        save(sheet, QStringLiteral("skinform_titlebuttons"));
        // The same window is used again with two buttons switched off. The events have to run
        // before the second grab so that the change is visible.
        f.set_S_WinIconMinEnable(false);
        f.set_S_WinIconMaxEnable(false);
        QApplication::processEvents();
        save(grabWindow(&f), QStringLiteral("skinform_closeonly"));
    }
    {
        SampleDlg d;
        d.show();
        // Called by hand so that the inner picture is surely filled before the grab.
        d.to_PaintInnerBkImg(true);
        QApplication::processEvents();
        save(grabWindow(&d), QStringLiteral("dialogbase"));
    }
    {
        TDialogSysInfoQuery q;
        q.set_ShowInfo(QStringLiteral("Black (5 dan) asks you for a game of Go, 19 x 19, 30 minutes. Do you accept?"));
        q.show();
        // Runs one timer step directly, so the picture shows the dialog after a tick without
        // waiting for the real timer.
        q.Timer1Timer();
        QApplication::processEvents();
        save(grabWindow(&q), QStringLiteral("query1"));
    }
    {
        TDialogSysInfoQuery2 q;
        q.set_ShowInfo(QStringLiteral("The record was saved."));
        q.set_OnlyShowQuitBtn(true);
        q.set_ShowTime(20);
        q.show();
        q.Timer1Timer();
        QApplication::processEvents();
        save(grabWindow(&q), QStringLiteral("query2_quitonly"));
    }
    {
        TDialogSysInfoQuery3 q;
        q.set_ShowInfo(QStringLiteral("Your group has a new message from the manager. Read it now?"));
        q.show();
        QApplication::processEvents();
        save(grabWindow(&q), QStringLiteral("query3_remind"));
    }
}

void shotShadow(const ShotHost& host)
{
    const int W = 300, H = 180;
    const QImage sh = TFormShadow::buildShadow(W, H, 2, Qt::black);
    QImage canvas(W + 80, H + 80, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(QColor(236, 236, 236));
    QPainter p(&canvas);
    // The shadow belongs to a body that starts 2 pixels right of and below the window. Its picture
    // extends kMargin beyond that body, so it is drawn that much further up and left. The window
    // is painted afterwards and covers the middle, leaving the edge of the shadow visible.
    p.drawImage(40 + 2 - TFormShadow::kMargin, 40 + 2 - TFormShadow::kMargin, sh);
    p.drawImage(QRect(40, 40, W, H), host.skin ? *host.skin : fallbackSkin());
    p.end();
    save(canvas, QStringLiteral("formshadow"));
}

class SamplePopup : public TKPopupWndBase
{
public:
    SamplePopup()
    {
        resize(180, 120);
        setAutoFillBackground(true);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, QColor(250, 250, 244));
        setPalette(pal);
        auto* l = new QLabel(QStringLiteral("Volume\n\n  Speakers      70 %\n  Microphone  40 %"), this);
        l->move(10, 8);
    }
    void paintEvent(QPaintEvent* e) override
    {
        // The base class paints first; the frame drawn afterwards would otherwise be painted over.
        TKPopupWndBase::paintEvent(e);
        QPainter p(this);
        p.setPen(QColor(120, 120, 120));
        // An outline one pixel wide reaches one pixel further than the given width and height, so
        // 1 is taken off to keep the right and lower edges inside the window.
        p.drawRect(0, 0, width() - 1, height() - 1);
    }
};

void shotPopupAndBars(const ShotHost& host)
{
    {
        SamplePopup pop;
        pop.show();
        QApplication::processEvents();
        save(pop.grab().toImage(), QStringLiteral("popup"));
    }
    QWidget panel;
    panel.resize(420, 150);
    panel.setAutoFillBackground(true);
    QPalette pal = panel.palette();
    pal.setColor(QPalette::Window, QColor(40, 44, 52));
    panel.setPalette(pal);
    // Makes a small tile with a vertical gradient from a lighter to a darker shade of the given
    // colour. The bar uses it for the loaded and for the played part.
    auto barPic = [](const QColor& c) {
        QImage img(8, 6, QImage::Format_RGB32);
        QPainter p(&img);
        QLinearGradient g(0, 0, 0, 6);
        g.setColorAt(0, c.lighter(140));
        g.setColorAt(1, c.darker(120));
        p.fillRect(img.rect(), g);
        return img;
    };
    QImage thumb(14, 16, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. Without this fill the area around the round thumb would
    // show garbage.
    thumb.fill(Qt::transparent);
    {
        // The block ends the painter before the thumb is handed to the bars.
        QPainter p(&thumb);
        p.setRenderHint(QPainter::Antialiasing);
        QRadialGradient g(QPointF(5, 5), 9);
        g.setColorAt(0, Qt::white);
        g.setColorAt(1, QColor(170, 180, 195));
        p.setBrush(g);
        p.setPen(QColor(90, 90, 100));
        p.drawEllipse(QRectF(0.5, 1.5, 13, 13));
    }
    const int plays[3] = {0, 35, 80};
    for (int i = 0; i < 3; ++i) {
        auto* bar = new TPlayProgress(&panel);
        bar->setGeometry(20, 20 + i * 40, 380, 16);
        bar->set_PictureThumbNormal(thumb);
        bar->set_PictureLoad(barPic(QColor(120, 130, 150)));
        bar->set_PicturePlay(barPic(QColor(60, 150, 230)));
        bar->set_Max(100);
        // The loaded part runs 15 ahead of the played part. With the largest value, 80, it reaches
        // 95 and so stays within the maximum of 100.
        bar->set_PosLoad(plays[i] + 15);
        bar->set_PosPlay(plays[i]);
    }
    panel.show();
    QApplication::processEvents();
    save(panel.grab().toImage(), QStringLiteral("playprogress"));

    QWidget strip;
    strip.resize(640, 30);
    strip.setAutoFillBackground(true);
    pal.setColor(QPalette::Window, QColor(248, 244, 230));
    strip.setPalette(pal);
    // The timer and the strip are declared before the ticker that uses them, so the ticker is
    // destroyed first.
    QTimer tm;
    TKQTxtHoriScrollCtrl ticker(&strip, &tm);
    ticker.setUsrCount(0, 1324, true);
    ticker.setUsrCount(1, 587, true);
    ticker.setUsrCount(2, 96, true);
    ticker.setUsrCount(0, 212, false);
    strip.show();
    QApplication::processEvents();
    save(strip.grab().toImage(), QStringLiteral("countstrip_start"));
    // Steps the strip 900 times by hand, which brings it past its start without depending on the
    // timer or on real time.
    for (int i = 0; i < 900; ++i)
        ticker.scrollStep();
    save(strip.grab().toImage(), QStringLiteral("countstrip_wrapped"));
    Q_UNUSED(host);
}

// Shows the first flash file over a coloured ground. Without the packs or that file it returns
// without a picture, which is no error, so the total count is then one lower.
void shotFlash(const ShotHost& host)
{
    const TKQGoResourceMIX* r = host.res.get();
    const QString file = r ? r->file_path + RESDIR_FLASH + FLASH_FILES[0] : QString();
    if (file.isEmpty() || !QFile::exists(file))
        return;
    TDialogFlashCtrl fl;
    fl.to_Show(file);
    // Runs at most five steps and stops early once Ctrl_Flash returns false. qWait keeps the event
    // loop going meanwhile, so the animation can move on between steps.
    for (int i = 0; i < 5 && fl.Ctrl_Flash(); ++i) {
        QTest::qWait(120);
    }
    QImage canvas(500, 360, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(QColor(60, 90, 130));
    QPainter p(&canvas);
    // The overlay is painted onto the coloured canvas so that its transparent parts can be told
    // from its picture.
    p.drawImage(0, 0, fl.grab().toImage());
    p.end();
    save(canvas, QStringLiteral("flash_overlay"));
    fl.to_Close();
}

} // namespace

int main(int argc, char** argv)
{
    // The platform is chosen when QApplication is created, so the variable has to be set before
    // that. A value given by the user is kept; otherwise no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    g_out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(KQ_BUILD_DIR "/shots");
    // Creates missing parent folders too and does no harm when the folder is already there.
    QDir().mkpath(g_out);

    ShotHost host;
    const QString bin = QStringLiteral(KQ_BIN_DIR "/");
    // The button pack decides whether resources are used at all. Without it host.res stays null
    // and the drawing functions get along with plain looks.
    if (QFile::exists(bin + KQPacks::ButtonBacks)) {
        host.res = std::make_unique<TKQGoResourceMIX>(
            bin, [](const QString& t) { std::fprintf(stderr, "packs: %s\n", qPrintable(t)); });
        host.res->load_bkimgs(0, &host);
    }
    ShotServices svc;
    // The dictionary is created just when the packs delivered a language text; otherwise svc
    // answers with the default one.
    if (host.res && !host.res->Lang_Ini.isEmpty())
        svc.lang = std::make_unique<TKQGOLangDic>(TKQGoResourceMIX::iniText(host.res->Lang_Ini));
    KQSetCoreServices(&svc);
    // Comes after loading the packs, so the plain skin steps in just when no background has
    // arrived. From here on host.skin is set for the functions below.
    if (!host.skin)
        host.skin = std::make_shared<const QImage>(fallbackSkin());
    // Services and host are both registered before the first control is created, since controls
    // and dialogs ask for them while being built.
    KQSetControlsHost(&host);

    shotButtons(host);
    shotSmallControls(host);
    shotForms(host);
    shotShadow(host);
    shotPopupAndBars(host);
    shotFlash(host);

    // Both objects live on the stack of main, so the registered pointers are cleared before the
    // objects go away.
    KQSetControlsHost(nullptr);
    KQSetCoreServices(nullptr);
    std::printf("%d pictures in %s\n", g_count, qPrintable(g_out));
    // One written picture is enough for success; single failures are seen just in the error
    // output.
    return g_count > 0 ? 0 : 1;
}
