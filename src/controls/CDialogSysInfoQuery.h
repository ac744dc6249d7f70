#pragma once
// The three small modal question boxes: a text, an OK and a Cancel button, and a
// countdown on a button that answers Cancel (2) when nobody answers. OK gives 1.
//   TDialogSysInfoQuery   owned by a window of the program, extra-big text;
//   TDialogSysInfoQuery2  a top-level window of its own, extra-big text over the inner image;
//   TDialogSysInfoQuery3  as 2, big bold text, with a do-not-remind box.

#include "controls/CSPanelSkinForm.h"

class QCheckBox;
class QLabel;
class QTimer;
class TKQImage;
class TKQImgGdiBitBtn;
class TKQWrdLabel;

class TDialogSysInfoQuery : public TSPanelSkinForm
{
    Q_OBJECT
public:
    enum Kind { Query1 = 1, Query2 = 2, Query3 = 3 };
    explicit TDialogSysInfoQuery(QWidget* parent = nullptr) : TDialogSysInfoQuery(Query1, parent) {}

    void set_ShowInfo(const QString& shifstr);
    // Seconds of the countdown; a negative value switches it off.
    void set_ShowTime(int showtm);
    void set_OkBtnCaption(const QString& okbtcap);
    void set_CancelBtnCaption(const QString& cancelbtcap);
    // Hides Cancel and centres OK; with autosetcap OK reads CAP_OK.
    void set_OnlyShowQuitBtn(bool autosetcap);
    // Copies the form's background under the inner image, with a white veil.
    void to_PaintInnerBkImg();
    // One second of the countdown.
    void Timer1Timer();

    TKQImage* Img_AllBk = nullptr;
    TKQWrdLabel* Label_Info = nullptr;
    TKQImgGdiBitBtn* Btn_OK = nullptr;
    TKQImgGdiBitBtn* Btn_Cancel = nullptr;
    QTimer* Timer1 = nullptr;
    int Show_Time = 24;
    QString OKBtn_Caption, CanCelBtn_Caption;
    bool Auto_TM_Refuse = true;

public Q_SLOTS:
    // The close button and Esc answer Cancel.
    void reject() override { done(2); }

protected:
    TDialogSysInfoQuery(Kind kind, QWidget* parent);
    void showEvent(QShowEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    virtual void layoutExtra(int) {}

    Kind m_kind;

private:
    // Both buttons as wide as the wider caption needs, its countdown after it; the box
    // grows to hold them, never below its own size.
    void fitButtons();
};

class TDialogSysInfoQuery2 : public TDialogSysInfoQuery
{
    Q_OBJECT
public:
    TDialogSysInfoQuery2() : TDialogSysInfoQuery(Query2, nullptr) {}

protected:
    TDialogSysInfoQuery2(Kind kind) : TDialogSysInfoQuery(kind, nullptr) {}
};

class TDialogSysInfoQuery3 : public TDialogSysInfoQuery2
{
    Q_OBJECT
public:
    TDialogSysInfoQuery3();
    void set_NotNtChkStr(const QString& chkstr);

    QCheckBox* ChkBox_NotRmd = nullptr;
    QLabel* Lbl_NotRmd = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void layoutExtra(int labelHeight) override;
};
