/*
 * Asks a question in a modal box and refuses by itself when the countdown runs out. The
 * constructor builds and skins the controls; after that the text decides the box's height
 * (set_ShowInfo) and the captions its width (fitButtons). Both finish by repainting the inner
 * background, which depends on the size. The countdown starts when the box is shown, and done(1)
 * or done(2) carries the answer.
 */
#include "controls/CDialogSysInfoQuery.h"
#include "controls/CKQPlainText.h"

#include "controls/CKQGoDrawUtil.h"
#include "controls/CKQImage.h"
#include "controls/CKQImgGdiBitBtn.h"
#include "controls/CKQWrdLabel.h"
#include "core/CKQCoreServices.h"
#include "core/CKQStrUtils.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGoResourceMIX.h"

#include <QFontMetrics>
#include <algorithm>

namespace {
// The box's own width and its buttons' place: the two side by side with a gap between.
constexpr int kBoxWidth = 522 + 10, kButtonLeft = 12, kButtonWidth = 212, kButtonGap = 64;
// Added to the caption's text width: a text of 180 pixels needs a button of 224, more than the
// standard 212.
constexpr int kButtonFrame = 44; // a button's picture, its gap to the caption and the margins
} // namespace

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

// A box with an owner is a dialog of the owner's window, so that the window manager
// keeps it above that window (a plain window may open behind it).
TDialogSysInfoQuery::TDialogSysInfoQuery(Kind kind, QWidget* parent)
    : TSPanelSkinForm(parent, parent ? Qt::Dialog : Qt::WindowFlags())
    , m_kind(kind)
{
    setObjectName(kind == Query1   ? QStringLiteral("DialogSysInfoQuery")
                  : kind == Query2 ? QStringLiteral("DialogSysInfoQuery2")
                                   : QStringLiteral("DialogSysInfoQuery3"));
    setModal(true);
    resize(522 + 10, 246 + 36);
    set_S_BoardSizeable(false);
    set_S_WinIconMaxEnable(false);
    set_S_WinIconMinEnable(false);
    const TKQControlsHost& host = KQCtrlHost();
    setFont(host.SFT_BIG());
    set_S_SBkImgDwStyle(host.mainSkinStyle());
    set_S_SkinBakImg(host.mainSkin());

    Img_AllBk = new TKQImage(Panel_SPF_ContBase);
    Img_AllBk->setObjectName(QStringLiteral("Img_AllBk"));
    Img_AllBk->setGeometry(Panel_SPF_ContBase->rect());
    Label_Info = new TKQWrdLabel(Panel_SPF_ContBase);
    Label_Info->setObjectName(QStringLiteral("Label_Info"));
    Label_Info->move(12, 18);
    Btn_OK = new TKQImgGdiBitBtn(Panel_SPF_ContBase);
    Btn_OK->setObjectName(QStringLiteral("Btn_OK"));
    Btn_OK->setGeometry(kButtonLeft, 150, kButtonWidth, 38);
    Btn_Cancel = new TKQImgGdiBitBtn(Panel_SPF_ContBase);
    Btn_Cancel->setObjectName(QStringLiteral("Btn_Cancel"));
    Btn_Cancel->setGeometry(kButtonLeft + kButtonWidth + kButtonGap, 150, kButtonWidth, 38);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TDialogSysInfoQuery::Timer1Timer);
    // The timer is stopped before the box is closed, so that no later tick can give a second
    // answer.
    connect(Btn_OK, &TKQImgGdiBitBtn::OnClick, this, [this] {
        Timer1->stop();
        done(1);
    });
    connect(Btn_Cancel, &TKQImgGdiBitBtn::OnClick, this, [this] {
        Timer1->stop();
        done(2);
    });

    // ini_QueryBoxLook
    const TKQGOLangDic& lang = KQLang();
    set_S_Title(lang.APP_TITLE);
    QFont tf = kind == Query3 ? host.SFT_BIG() : host.SFT_XBIG();
    tf.setBold(kind == Query3);
    Label_Info->set_Font(tf);
    Label_Info->set_S_LineSpace(12);
    Label_Info->set_S_MaxLineWidth(Panel_SPF_ContBase->width() - 30);
    // Only the second and third kinds hand the inner image to the label as its background control.
    if (kind != Query1)
        Label_Info->set_S_BKTimageCtrl(Img_AllBk);
    // The captions are also kept as strings without the countdown; every tick rebuilds the
    // button's text from them, otherwise the numbers would pile up.
    OKBtn_Caption = lang.GAME_AGREE;
    CanCelBtn_Caption = lang.CAP_REFUSE;
    Btn_OK->set_Caption(OKBtn_Caption);
    Btn_Cancel->set_Caption(CanCelBtn_Caption);
    const TKQGoResourceMIX* res = host.RES_MIX();
    for (int i = 0; i < 2; ++i) {
        TKQImgGdiBitBtn* b = i == 0 ? Btn_OK : Btn_Cancel;
        QImage icon, dsicon;
        // Entry 0 of each list belongs to OK and entry 1 to Cancel. An icon is taken only when
        // both lists reach that far; otherwise the button is skinned with null images.
        if (res && res->SBtnIcnList.size() > i && res->SBtnIcnAList.size() > i) {
            icon = res->SBtnIcnList[i];
            dsicon = res->SBtnIcnAList[i];
        }
        TKQGoDrawUtil::set_GdiBtnSkin_LightA(b, icon, dsicon, host.SFT_XBIG(), false);
        b->set_S_Spacing(8);
    }
    // Lays the box out once with an empty text. During this constructor the virtual layoutExtra is
    // still the base's empty one, so a derived class has to lay out its own line later.
    set_ShowInfo(QString());
}

void TDialogSysInfoQuery::set_ShowInfo(const QString& shifstr)
{
    Label_Info->set_Caption(QStringLiteral("    ") + KQTidySpaces(shifstr));
    // Everything below the text hangs on the label's height, so it is read after the caption is
    // set. A label 60 high gives a box of 186 with buttons at 96; the third kind adds 40 for its
    // check line, giving 226 and 136.
    const int lh = Label_Info->height();
    const int extra = m_kind == Query3 ? 40 : 0;
    resize(width(), lh + 126 + extra);
    Btn_OK->move(Btn_OK->x(), lh + 36 + extra);
    Btn_Cancel->move(Btn_Cancel->x(), Btn_OK->y());
    layoutExtra(lh);
    to_PaintInnerBkImg();
    update();
}

void TDialogSysInfoQuery::set_ShowTime(int showtm)
{
    // A negative value leaves Show_Time as it was. The timer is not started here but in showEvent,
    // so the countdown has to be switched on before the box is shown.
    Auto_TM_Refuse = showtm >= 0;
    if (showtm >= 0)
        Show_Time = showtm;
    fitButtons();
}

void TDialogSysInfoQuery::set_OkBtnCaption(const QString& okbtcap)
{
    OKBtn_Caption = okbtcap;
    Btn_OK->set_Caption(okbtcap);
    fitButtons();
}

void TDialogSysInfoQuery::set_CancelBtnCaption(const QString& cancelbtcap)
{
    CanCelBtn_Caption = cancelbtcap;
    Btn_Cancel->set_Caption(cancelbtcap);
    fitButtons();
}

void TDialogSysInfoQuery::set_OnlyShowQuitBtn(bool autosetcap)
{
    // Cancel must be hidden before the fitting, because fitButtons leaves a hidden button out of
    // the width and then centres OK.
    Btn_Cancel->hide();
    // Before the dictionary is read (a start-up failure) the button still reads OK.
    if (autosetcap)
        set_OkBtnCaption(KQLang().CAP_OK.isEmpty() ? QStringLiteral("OK") : KQLang().CAP_OK);
    fitButtons();
}

void TDialogSysInfoQuery::fitButtons()
{
    // The countdown's text is counted in for both buttons, so a caption still fits once the first
    // tick adds the number to it.
    const QString tail = Auto_TM_Refuse ? QStringLiteral(" (%1)").arg(Show_Time) : QString();
    const auto need = [&](const TKQImgGdiBitBtn* b, const QString& caption) {
        // the picture, the gap after it and a margin on both sides
        return QFontMetrics(b->S_Font(), b).horizontalAdvance(caption + tail) + kButtonFrame;
    };
    // Both buttons get the same width. isHidden() is true only for a button hidden on its own
    // account, not for one whose box is not shown yet, so this also works before showing.
    const int w = std::max(
        {kButtonWidth, need(Btn_OK, OKBtn_Caption), Btn_Cancel->isHidden() ? 0 : need(Btn_Cancel, CanCelBtn_Caption)});
    // The growth is measured against the width the box has now, so repeated calls do not add up.
    // For buttons of 250 the box needs 2 * 38 = 76 more, 608 in all; a second call finds 0, and a
    // return to 212 gives -76.
    const int grow = std::max(0, 2 * (w - kButtonWidth)) - (width() - kBoxWidth);
    if (grow != 0)
        resize(width() + grow, height());
    Btn_OK->resize(w, Btn_OK->height());
    Btn_Cancel->resize(w, Btn_Cancel->height());
    Btn_Cancel->move(Btn_OK->x() + w + kButtonGap, Btn_Cancel->y());
    // A lone OK button is centred: 212 wide in a box of 532, it starts at 160.
    if (Btn_Cancel->isHidden())
        Btn_OK->move((width() - w) / 2, Btn_OK->y());
    else
        Btn_OK->move(kButtonLeft, Btn_OK->y());
    to_PaintInnerBkImg();
}

void TDialogSysInfoQuery::to_PaintInnerBkImg()
{
    // The order matters: the image first takes the panel's present size, then the background is
    // copied into it, and only then are the label and buttons lying over it refreshed.
    Img_AllBk->setGeometry(Panel_SPF_ContBase->rect());
    TKQGoDrawUtil::copy_BakImg(Image_Bak, Img_AllBk, 208, true);
    Label_Info->to_CapImgCtrlBk();
    Label_Info->update();
    Btn_OK->reDraw_BkChanged();
    Btn_Cancel->reDraw_BkChanged();
}

void TDialogSysInfoQuery::showEvent(QShowEvent* e)
{
    TSPanelSkinForm::showEvent(e);
    // A box that asks comes to the front, over any window that was there first.
    raise();
    activateWindow();
    // Show_Time is not reset here, so a box shown again goes on from the seconds left unless
    // set_ShowTime is called in between.
    if (Auto_TM_Refuse)
        Timer1->start();
    to_PaintInnerBkImg();
}

void TDialogSysInfoQuery::keyPressEvent(QKeyEvent* e)
{
    // Enter does nothing in the box
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Accepted and not passed on, as QDialog would otherwise press a default button on Enter
        // and answer the question unintentionally.
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        // QDialog turns Esc into reject(), which this class answers with 2; the skin form's own
        // key handling is bypassed.
        QDialog::keyPressEvent(e);
        return;
    }
    TSPanelSkinForm::keyPressEvent(e);
}

void TDialogSysInfoQuery::Timer1Timer()
{
    // With 3 seconds the ticks show 2, 1 and 0, and the fourth one refuses. The number first
    // appears after one second, since the caption is changed only here.
    --Show_Time;
    if (Show_Time < 0) {
        Timer1->stop();
        done(2);
        return;
    }
    const QString tail = QStringLiteral(" (") + QString::number(Show_Time) + QStringLiteral(")");
    // The number stands on the button that remains: on OK when Cancel is hidden, though running
    // out still gives 2.
    if (!Btn_Cancel->isHidden())
        Btn_Cancel->set_Caption(CanCelBtn_Caption + tail);
    else
        Btn_OK->set_Caption(OKBtn_Caption + tail);
}

// ---- with the do-not-remind line ----------------------------------------------------------

TDialogSysInfoQuery3::TDialogSysInfoQuery3() : TDialogSysInfoQuery2(Query3)
{
    ChkBox_NotRmd = new QCheckBox(Panel_SPF_ContBase);
    ChkBox_NotRmd->setObjectName(QStringLiteral("ChkBox_NotRmd"));
    ChkBox_NotRmd->adjustSize();
    Lbl_NotRmd = new QLabel(Panel_SPF_ContBase);
    Lbl_NotRmd->setObjectName(QStringLiteral("Lbl_NotRmd"));
    QFont f = KQCtrlHost().SFT_BIG();
    f.setBold(true);
    Lbl_NotRmd->setFont(f);
    // A QLabel has no click signal, so its mouse events are caught by this object to make the text
    // act as part of the check box.
    Lbl_NotRmd->installEventFilter(this);
    set_NotNtChkStr(KQLang().USGP_MSG_URNTNT);
    // The base constructor's layout ran before the check box and its label existed; this second
    // call places them.
    set_ShowInfo(QString());
}

void TDialogSysInfoQuery3::set_NotNtChkStr(const QString& chkstr)
{
    KQSetPlainText(Lbl_NotRmd, chkstr);
    // The label is in no layout, so it has to be resized by hand after each change of text.
    Lbl_NotRmd->adjustSize();
}

void TDialogSysInfoQuery3::layoutExtra(int lh)
{
    if (!Lbl_NotRmd)
        return;
    ChkBox_NotRmd->move(12, 0);
    // The line takes the place the buttons have in the other kinds; the extra 40 in set_ShowInfo
    // has moved them down.
    Lbl_NotRmd->move(ChkBox_NotRmd->x() + ChkBox_NotRmd->width() + 4, lh + 36);
    TKQGoDrawUtil::set_CtrlTop_InCntr(Lbl_NotRmd, ChkBox_NotRmd);
}

bool TDialogSysInfoQuery3::eventFilter(QObject* o, QEvent* e)
{
    // The toggle comes on release of the left button, and the event ends here; everything else
    // takes the usual way.
    if (o == Lbl_NotRmd && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        ChkBox_NotRmd->toggle();
        return true;
    }
    return TDialogSysInfoQuery2::eventFilter(o, e);
}
