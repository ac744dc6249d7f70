#pragma once
// The own group's money window: donations to the fund, the five fund histories, the
// money operator's distributions to members and to a user outside the group, and the
// founder's choice of the money operator. Amounts and histories come from the
// own-group model; every operation is a request, and the window changes only when the
// main window, after the model took the server's answer, calls one of its hooks.
#include "controls/CKQPagedDlg.h"
#include "groups/CKQGrpMnyRules.h"
#include "groups/CKQUserGroup.h"

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTextEdit;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class TKQGOLangDic;
class TKQGnrlTrsBean;
class TKQZRContestDftRuleObj;

class TDlgZRGrpMny : public TKQPagedDlg
{
    Q_OBJECT
public:
    static constexpr qint32 DlgTypeId = 42;

    struct THost
    {
        std::function<TKQGnrlTrsBean*()> bean;
        std::function<QString()> ownId;
        std::function<bool()> ownIsCreator;
        std::function<qint64()> ownCopper;
        std::function<const TKQZRContestDftRuleObj*()> rules;
    };
    TDlgZRGrpMny(const TKQGOLangDic& lang, TKQUserGroup& model, THost host, QWidget* parent = nullptr);

    // What the own user may see, from the current roles; page 1 selected.
    void iniData_ToShow();
    // The first page of every history, or the pages already fetched.
    void dReq_AllHisRcdFirst();
    // A history page arrived (after the fund-history manager stored it).
    void dRec_HisRcMnyRcd(const QList<TKQZRGroupRcMnyObj>& page);
    void dRec_HisWnCntRcd(const QList<TKQZRGroupWinCntObj>& page);
    void dRec_HisBetRsRcd(const QList<TKQZRGroupBetObj>& page);
    void dRec_HisCumstRcd(const QList<TKQZRGroupCstmObj>& page);
    void dRec_HisDpMnyRcd(const QList<TKQZRGroupDspMnyObj>& page);
    void addNew_WnCnt(const TKQZRGroupWinCntObj& r);
    void set_GrpMnyCunt(const QString& fund);
    void set_SelfOwnMny(const QString& text);
    void ini_GrpUserListData();
    void ini_GrpMngUsListData();
    // ---- answers ----
    void dRec_SdMnyToGrp(const TKQZRGroupRcMnyObj& r, const QString& fund);
    void dRec_SdMnyToGrp_Err(qint32 code);
    void dRec_DspMnyOpeOK(const TKQZRGroupDspMnyObj& r);
    void dRec_DspMnyOpeResult(bool ok, qint32 code);
    void dRec_DspMnyToOthUs_OK(const TKQZRGroupDspMnyObj& r);
    void dRec_DspMnyToOthUs_ERR(qint32 code);
    void dRec_VdMnyOpeUser(const QString& usid);
    void dRec_VdMnyOpeUser_Err(qint32 code);

    void to_PaintInnerBkImg(bool) override {}

    // The pages (showPage, tsbtn_list) are those of TKQGrpMnyRules::Page.
    QWidget* Panel_GrpMnyShow = nullptr;
    QLineEdit* LbEdt_GpNowOwn = nullptr;
    // Donation.
    QLineEdit *LbEdt_SelfNowOwn = nullptr, *LbEdt_SdGpCount = nullptr, *LbEdt_SdGrpNote = nullptr;
    QToolButton* SBtn_SdMnyToGrp = nullptr;
    QTextEdit* Memo_SdMnyRcd = nullptr;
    // The histories, in page order.
    struct THistory
    {
        QTreeWidget* list = nullptr;
        QLabel* waiting = nullptr;
        QToolButton* more = nullptr;
    };
    THistory His[5];
    // Distribution to members.
    QComboBox* CmBox_UsLstSel = nullptr;
    QTreeWidget *LstVw_GpUsLst = nullptr, *LstVw_DspUsLst = nullptr;
    QToolButton *SBtn_DsMny_TrsRight = nullptr, *SBtn_DsMny_TrsLeft = nullptr, *SBtn_DspMny = nullptr,
                *SBtn_SUser_DpMny = nullptr;
    QLineEdit *Edit_DspMnyCt = nullptr, *LbEdt_DspRemark = nullptr, *LbEdt_SUser_DpMny = nullptr;
    QLabel* Label_DspMnyOpeNote = nullptr;
    // Distribution to a user outside the group.
    QRadioButton *Rbn_DMyOtUs_NK = nullptr, *Rbn_DMyOtUs_ID = nullptr;
    QLineEdit *Edt_DMyOtUs_NK = nullptr, *Edt_DMyOtUs_ID = nullptr, *LbEdt_DMyOtUs_Cut = nullptr,
              *LbEdt_DMyOtUs_Note = nullptr;
    QToolButton* SBtn_DMyOtUs = nullptr;
    QLabel* SLbl_DMyOtUs_Note = nullptr;
    // The money operator.
    QTreeWidget *LstVw_DpMngLst = nullptr, *LstVw_MnyMngUs = nullptr;
    QToolButton *SBtn_OpMny_TsRight = nullptr, *SBtn_OpMny_TsLeft = nullptr, *SBtn_AuthMnyMng = nullptr;
    QLabel *Label_VdMnyMngNote = nullptr, *Label_VdMnyMk = nullptr;

    QString lastMessage; // the last message box (the tests read it)

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void showMessage(const QString& text);
    void ini_GrpUserLstByIdx(int index);
    void addMember(QTreeWidget* list, const KQUsGrp_GUser& u, bool atTop = false);
    static void moveSelected(QTreeWidget* from, QTreeWidget* to);
    void add_SdMnyNote(const QString& text);
    void more(int kind);
    void pageArrived(int kind, bool complete, const QList<QStringList>& rows);
    QStringList receiversShown(const TKQZRGroupDspMnyObj& r) const;
    void dReq_SdMnyToGrp();
    void dReq_DspMnyToUser();
    void dReq_DspMnyToOthUs();
    void dReq_ChgFndMnger();
    void searchMember();
    bool ownIsOperator() const;

    const TKQGOLangDic& m_lang;
    TKQUserGroup& m_model;
    THost m_host;
    TKQGrpMnyRules m_rules;
    QList<qint32> gpallbh_list;
};
