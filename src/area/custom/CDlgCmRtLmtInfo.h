#pragma once
// The read-only popups of a custom contest's registration limit: a grade range, a set
// of user groups, or named users. Each shows the limit and whether the signed-in user
// falls inside it (TKQZRCsmInfoRules); each acts on its own mark only.
#include "contest/CKQZRCsmInfoRules.h"
#include "controls/CSPanelSkinForm.h"

#include <QImage>
#include <functional>

class QLabel;
class QLineEdit;
class QToolButton;
class QTreeWidget;
class QVBoxLayout;
class TKQGOLangDic;

class TDlgCmRtLmtInfoBase : public TSPanelSkinForm
{
    Q_OBJECT
public:
    using TIcon = std::function<QImage(qint32 idx)>;
    TDlgCmRtLmtInfoBase(const TKQGOLangDic& lang, const TKQGoUserInfo* self, const QString& title);
    virtual void to_ShowData(const TKQZRCsmCntClrInfo* csmobj, const TKQZRCsmCntRgsRstnInfo* lmobj) = 0;
    void SBtnOKClick() { done(1); }

    // The popup of the limit's mark (1 grade range, 2 groups, 3 named users) for contest
    // c, modal, on top and centred; nothing for another mark. Tests replace the run.
    static void showLimit(const TKQGOLangDic& lang, const TKQGoUserInfo* self, TKQZRCsmInfoRules::TGroupOf groupOf,
                          TIcon icon, const TKQZRCsmCntClrInfo& c, const TKQZRCsmCntRgsRstnInfo& l);
    using Runner = void (*)(TDlgCmRtLmtInfoBase& dlg);
    static void setRunner(Runner r);

    QLabel* Lbl_Note = nullptr;
    QToolButton* SBtnOK = nullptr;

protected:
    // The note: maroon when the user is inside, blue when not.
    void setNote(const QString& text, bool inside);
    const TKQGOLangDic& m_lang;
    const TKQGoUserInfo* m_self;
    QVBoxLayout* m_body = nullptr;
};

class TDlgCmRtLmtScrInfo : public TDlgCmRtLmtInfoBase
{
    Q_OBJECT
public:
    TDlgCmRtLmtScrInfo(const TKQGOLangDic& lang, const TKQGoUserInfo* self);
    void to_ShowData(const TKQZRCsmCntClrInfo* csmobj, const TKQZRCsmCntRgsRstnInfo* lmobj) override;

    QLabel* Lbl_Cap = nullptr;
    QLineEdit *LbEdt_MinLev = nullptr, *LbEdt_MaxLev = nullptr, *LbEdt_Self = nullptr;
};

// The group and the named-user popups: three entries a row.
class TDlgCmRtLmtListInfo : public TDlgCmRtLmtInfoBase
{
    Q_OBJECT
public:
    TDlgCmRtLmtListInfo(const TKQGOLangDic& lang, const TKQGoUserInfo* self, const QString& title,
                        const QString& columnCaption, const char* listName, const char* captionName);
    QLabel* Lbl_List = nullptr;
    QTreeWidget* LstVw_List = nullptr;

protected:
    // Fills the list; returns whether the user is among the entries.
    bool addToList(const TKQZRCsmInfoRules::TListLimit& l, const TIcon& icon);
    void showLimit(const TKQZRCsmInfoRules::TListLimit& l, const TIcon& icon);
};

class TDlgCmRtLmtGrpInfo : public TDlgCmRtLmtListInfo
{
    Q_OBJECT
public:
    TDlgCmRtLmtGrpInfo(const TKQGOLangDic& lang, const TKQGoUserInfo* self, TKQZRCsmInfoRules::TGroupOf groupOf,
                       TIcon icon);
    void to_ShowData(const TKQZRCsmCntClrInfo* csmobj, const TKQZRCsmCntRgsRstnInfo* lmobj) override;

private:
    TKQZRCsmInfoRules::TGroupOf m_groupOf;
    TIcon m_icon;
};

class TDlgCmRtLmtUIdInfo : public TDlgCmRtLmtListInfo
{
    Q_OBJECT
public:
    TDlgCmRtLmtUIdInfo(const TKQGOLangDic& lang, const TKQGoUserInfo* self);
    void to_ShowData(const TKQZRCsmCntClrInfo* csmobj, const TKQZRCsmCntRgsRstnInfo* lmobj) override;
};
