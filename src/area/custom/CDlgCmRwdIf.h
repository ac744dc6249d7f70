#pragma once
// The reward popups of the two personal two-side contest types: the series match's
// two places, and the personal two-side table of places and rounds.
#include "controls/CSPanelSkinForm.h"

class QLabel;
class QLineEdit;
class QToolButton;
class QTreeWidget;
class QVBoxLayout;
class TKQGOLangDic;
struct TKQZRCsmCntRwdMng;

class TDlgCmRwdIfBase : public TSPanelSkinForm
{
    Q_OBJECT
public:
    explicit TDlgCmRwdIfBase(const TKQGOLangDic& lang);
    void Btn_OKClick() { done(1); }

    QLabel* Lab_RwdFbd = nullptr;
    QToolButton* Btn_OK = nullptr;

protected:
    const TKQGOLangDic& m_lang;
    QVBoxLayout* m_body = nullptr;
};

class TDlgCmRwdIfFq : public TDlgCmRwdIfBase
{
    Q_OBJECT
public:
    explicit TDlgCmRwdIfFq(const TKQGOLangDic& lang);
    void set_RwdInfo(const TKQZRCsmCntRwdMng* rwdmng);

    QLineEdit *Edt_FQ_RwdMny_1 = nullptr, *Edt_FQ_RwdMny_2 = nullptr;
};

class TDlgCmRwdIfPdb : public TDlgCmRwdIfBase
{
    Q_OBJECT
public:
    explicit TDlgCmRwdIfPdb(const TKQGOLangDic& lang);
    void set_RwdInfo(qint32 chstp, const TKQZRCsmCntRwdMng* rwdmng);

    QLabel* Lab_RwdPrew = nullptr;
    QTreeWidget* LstVw_RwdPrew = nullptr;
};
