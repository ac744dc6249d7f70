#pragma once
// The reward popups of the group two-side (TDlgCmRwdIfGdp), group relay
// (TDlgCmRwdIfGpg) and multi-round (TDlgCmRwdIfPrt) contests: the amounts of the
// reward table with the rule note, shown modally and closed with OK. Texts from
// TKQZRCsmGrpInfoRules; the frame (title, rule note, close button) is TDlgCmRwdIfBase's.
#include "area/custom/CDlgCmRwdIf.h"

class QLabel;
class QLineEdit;
class QTreeWidget;
class TKQGOLangDic;
struct TKQZRCsmCntRwdMng;

class TDlgCmRwdIfGdp : public TDlgCmRwdIfBase
{
    Q_OBJECT
public:
    explicit TDlgCmRwdIfGdp(const TKQGOLangDic& lang);
    void set_RwdInfo(qint32 chstype, const TKQZRCsmCntRwdMng* rwdmng);
    QLabel *Lab_Gdb_RwdIsGp = nullptr, *Lab_Gdb_RwdMny_1 = nullptr, *Lab_Gdb_RwdMny_2 = nullptr;
    QLineEdit *Edt_Gdb_RwdMny_1 = nullptr, *Edt_Gdb_RwdMny_2 = nullptr;
};

class TDlgCmRwdIfGpg : public TDlgCmRwdIfBase
{
    Q_OBJECT
public:
    explicit TDlgCmRwdIfGpg(const TKQGOLangDic& lang);
    void set_RwdInfo(qint32 chstype, qint32 gpcut, const TKQZRCsmCntRwdMng* rwdmng);
    QLabel* Lab_Gpg_RwdMny[4] = {};
    QLineEdit* Edt_Gpg_RwdMny[4] = {};
};

class TDlgCmRwdIfPrt : public TDlgCmRwdIfBase
{
    Q_OBJECT
public:
    explicit TDlgCmRwdIfPrt(const TKQGOLangDic& lang);
    void set_RwdInfo(qint32 chstype, const TKQZRCsmCntRwdMng* rwdmng);
    QTreeWidget* LstVw_RwdInfo = nullptr;
};
