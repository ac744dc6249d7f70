/*
 * Builds a modal notice with two check boxes and one button, then counts down on that button until
 * the user presses it or the time runs out. The press turns each ticked box into a false answer in
 * act_note or act_gpct and ends with Accepted; running out ends with Rejected and touches neither.
 * The timer is made in the constructor but starts when the dialog is shown, so a caller who wants
 * another countdown sets tmdw_ct before that.
 */
#include "area/CDlgGrpCtRgsNt.h"

#include "area/CKQZRGrpRgsNotice.h"
#include "contest/CKQZRContestOBJ.h"
#include "controls/CKQControlsHost.h"
#include "controls/CKQGoDrawUtil.h"
#include "controls/CKQImage.h"
#include "controls/CKQImgGdiBitBtn.h"
#include "controls/CKQWrdLabel.h"

#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

TDlgGrpCtRgsNt::TDlgGrpCtRgsNt(QWidget* parent) : TKQDlgRpSkinIntface(parent)
{
    setObjectName(QStringLiteral("DlgGrpCtRgsNt"));
    setModal(true);
    resize(440, 250);
    set_S_BoardSizeable(false);
    set_S_WinIconMaxEnable(false);
    set_S_WinIconMinEnable(false);
    const TKQControlsHost& host = KQCtrlHost();
    setFont(host.SFT_BIG());
    set_S_SBkImgDwStyle(host.mainSkinStyle());
    set_S_SkinBakImg(host.mainSkin());
    set_S_Title(kqCntText("CAP_SYSTIPSHEAD"));

    QWidget* base = Panel_SPF_ContBase;
    Img_BkBs = new TKQImage(base);
    Img_BkBs->setObjectName(QStringLiteral("Img_BkBs"));
    Img_BkBs->setGeometry(8, 8, base->width() - 16, 96);
    Img_BkBtm = new TKQImage(base);
    Img_BkBtm->setObjectName(QStringLiteral("Img_BkBtm"));
    Img_BkBtm->setGeometry(0, base->height() - 52, base->width(), 52);

    Lbl_Note = new TKQWrdLabel(base);
    Lbl_Note->setObjectName(QStringLiteral("Lbl_Note"));
    QFont note = host.SFT_XBIG();
    note.setBold(true);
    Lbl_Note->set_Font(note);
    Lbl_Note->set_S_LineSpace(8);
    Lbl_Note->set_S_MaxLineWidth(base->width() - 40);
    Lbl_Note->set_S_BKTimageCtrl(Img_BkBs);
    Lbl_Note->move(16, 18);
    Lbl_Note->set_Caption(QStringLiteral("    ") + kqCntText("USGP_MSG_URCTNT"));

    // The box has no text of its own, so adjustSize shrinks it to the bare tick mark and the label
    // can stand 4 pixels to the right of its real edge. Returning both as a pair lets std::tie
    // fill two members at once.
    const auto line = [&](const char* chk, const char* lbl, const QString& text, int top, bool warn) {
        auto* box = new QCheckBox(base);
        box->setObjectName(QLatin1String(chk));
        box->adjustSize();
        box->move(16, top);
        auto* label = new QLabel(text, base);
        label->setObjectName(QLatin1String(lbl));
        QFont f = host.SFT_BIG();
        f.setBold(warn);
        label->setFont(f);
        if (warn)
            label->setStyleSheet(QStringLiteral("color: red;"));
        label->adjustSize();
        label->move(box->x() + box->width() + 4, top);
        TKQGoDrawUtil::set_CtrlTop_InCntr(box, label);
        // Each label toggles its own box.
        label->installEventFilter(this);
        return std::pair{box, label};
    };
    std::tie(Chk_NoNote, Lbl_noNote) = line("Chk_NoNote", "Lbl_noNote", kqCntText("USGP_MSG_URNTNT"), 118, false);
    std::tie(Chk_NoRgs, Lbl_noRgsGpCt) = line("Chk_NoRgs", "Lbl_noRgsGpCt", kqCntText("USGP_MSG_URNTRS"), 148, true);

    SBtn_Ok = new TKQImgGdiBitBtn(base);
    SBtn_Ok->setObjectName(QStringLiteral("SBtn_Ok"));
    SBtn_Ok->setGeometry((base->width() - 180) / 2, base->height() - 46, 180, 36);
    TKQGoDrawUtil::set_GdiBtnSkin_LightB(SBtn_Ok, host.SFT_BIG(), false);
    SBtn_Ok->set_Caption(kqCntText("CAP_CLOSE"));
    // The answers can go from true to false here, not back. Stopping the timer first keeps a late
    // tick from ending the dialog a second time.
    connect(SBtn_Ok, &TKQImgGdiBitBtn::OnClick, this, [this] {
        Timer1->stop();
        if (Chk_NoNote->isChecked())
            act_note = false;
        if (Chk_NoRgs->isChecked())
            act_gpct = false;
        done(QDialog::Accepted);
    });

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TDlgGrpCtRgsNt::Timer1Timer);
}

void TDlgGrpCtRgsNt::to_PaintInnerBkImg(bool) {}

void TDlgGrpCtRgsNt::showEvent(QShowEvent* e)
{
    TKQDlgRpSkinIntface::showEvent(e);
    TKQGoDrawUtil::copy_BakImg(Image_Bak, Img_BkBs, 208, true);
    TKQGoDrawUtil::copy_BakImg(Image_Bak, Img_BkBtm, 208, true);
    Timer1->start();
}

bool TDlgGrpCtRgsNt::eventFilter(QObject* o, QEvent* e)
{
    // The type is tested before the cast, so events of other kinds are not read as mouse events.
    // Returning true ends the handling of that release at the label.
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        if (o == Lbl_noNote) {
            Chk_NoNote->toggle();
            return true;
        }
        if (o == Lbl_noRgsGpCt) {
            Chk_NoRgs->toggle();
            return true;
        }
    }
    return TKQDlgRpSkinIntface::eventFilter(o, e);
}

void TDlgGrpCtRgsNt::Timer1Timer()
{
    // The count drops before the test, so 0 is still shown for a second: from 30 the first tick
    // shows 29, the thirtieth shows 0 and the thirty-first closes the dialog.
    if (--tmdw_ct < 0) {
        Timer1->stop();
        done(QDialog::Rejected);
        return;
    }
    SBtn_Ok->set_Caption(TKQZRGrpRgsNotice::closeCaption(tmdw_ct));
}
