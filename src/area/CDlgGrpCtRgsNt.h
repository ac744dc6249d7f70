#pragma once
// The notice that the user's group has registered him for a group score contest: the
// user may turn the notice off or decline group contests; the dialog closes by itself
// after its countdown (then nothing changes).
#include "controls/CKQDlgRpSkinIntface.h"

class QCheckBox;
class QLabel;
class QTimer;
class TKQImage;
class TKQImgGdiBitBtn;
class TKQWrdLabel;

class TDlgGrpCtRgsNt : public TKQDlgRpSkinIntface
{
    Q_OBJECT
public:
    explicit TDlgGrpCtRgsNt(QWidget* parent = nullptr);

    // The answers: keep showing the notice, accept group contests.
    bool act_note = true;
    bool act_gpct = true;
    int tmdw_ct = 30;

    TKQWrdLabel* Lbl_Note = nullptr;
    QCheckBox *Chk_NoNote = nullptr, *Chk_NoRgs = nullptr;
    QLabel *Lbl_noNote = nullptr, *Lbl_noRgsGpCt = nullptr;
    TKQImgGdiBitBtn* SBtn_Ok = nullptr;
    QTimer* Timer1 = nullptr;

    // No inner background picture.
    void to_PaintInnerBkImg(bool rpttsbtns) override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Timer1Timer();
    TKQImage *Img_BkBs = nullptr, *Img_BkBtm = nullptr;
};
