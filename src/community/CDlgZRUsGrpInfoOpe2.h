#pragma once
// The group information window behind the main window's group button: the list of all
// groups with their descriptions, the search for a group and the application to join
// it (for a user in no group), and the applications the own group received (for its
// founder and deputies). An answered application leaves the window and the main
// window's list at once; the server sends no answer to it.
#include "controls/CKQDlgRpSkinIntface.h"
#include "groups/CKQGrpInfoOpeRules.h"

#include <QPixmap>
#include <functional>

class QLabel;
class QLineEdit;
class QRadioButton;
class QStackedWidget;
class QTextEdit;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class TKQGOLangDic;
class TKQGnrlTrsBean;

class TDlgZRUsGrpInfoOpe2 : public TKQDlgRpSkinIntface
{
    Q_OBJECT
public:
    static constexpr qint32 DlgTypeId = 40;
    // Invitations of groups are not offered by the service.
    static constexpr bool Is_GrpVteOn = false;

    struct THost
    {
        std::function<TKQGnrlTrsBean*()> bean;
        std::function<TKQGrpInfoOpeRules::OpeType()> opeType;
        std::function<QString()> ownId, ownNick;
        std::function<QPixmap(qint32 logo)> logo; // a group's logo (none: null)
        std::function<void()> closed;
    };
    TDlgZRUsGrpInfoOpe2(const TKQGOLangDic& lang, const TKQZRGroupListMng& groups, TKQZRGroupOpeInfoList& apps,
                        THost host, QWidget* parent = nullptr);

    // Rebuilds everything from the main window's lists for the own user's role.
    void iniData_ToShow();
    void set_UserOpeTypeShow(int opetype);
    void ini_ZRGroupList(const QList<const KQUsGrp_GrpInfo*>& list);
    void ini_ZRGroupAppInfoList(const QList<const KQUsGrp_AppOrVteInfo*>& list);
    // An application arrived: a new row at the top, or the applicant's row updated.
    void add_OneNewAppInfo(const KQUsGrp_AppOrVteInfo& info);
    // The server answered for the applicant: his row goes.
    void del_AppInfoOf(const QString& usid);
    void clrAll_BeAppLstItem();
    void set_TopButtonAlign();

    void to_PaintInnerBkImg(bool) override {}
    int opeType() const { return m_opeType; }

    QToolButton* SBtn_Top[3] = {};
    QStackedWidget* PgCtrl = nullptr;
    // Page 1: received applications.
    QTreeWidget* LstVw_BeAppList = nullptr;
    QTextEdit* Memo_VtOrAppClrInfo = nullptr;
    QToolButton *Btn_AgreeVtOrApp = nullptr, *Btn_RjctVtOrApp = nullptr;
    // Page 2: all groups.
    QTreeWidget* LstVw_GrpList = nullptr;
    QLabel *Lbl_GpIf_GpNm = nullptr, *Lbl_GpIf_GpCrter = nullptr, *Lbl_GpIf_GpCtTm = nullptr, *Img_GrpIcon = nullptr;
    QTextEdit* Memo_ZRGrpClrInfo = nullptr;
    QWidget *Pnl_GpIf_Add = nullptr, *Pnl_GpIf_Dsc = nullptr;
    QTextEdit* Memo_AppInfo = nullptr;
    QToolButton* Btn_Gplist_AppJn = nullptr;
    // Page 3: search and apply.
    QLineEdit* Edit_GrpIdOrName = nullptr;
    QRadioButton *RBtn_SrGp_Name = nullptr, *RBtn_SrGp_ID = nullptr;
    QToolButton* Btn_SchGpInfo = nullptr;
    QLabel* SLbl_AppSrNote = nullptr;
    QTreeWidget* LstVw_GpSrchList = nullptr;
    QTextEdit* Memo_App_GpSchInfo = nullptr;
    QWidget* Pnl_SrGpIfBase = nullptr;
    QLabel *Lbl_GpSrch_GpName = nullptr, *Lbl_GpSrch_GpID = nullptr, *Lbl_GpSrch_GpCrt = nullptr,
           *Img_GpSrch_Icon = nullptr;
    QRadioButton *RdBtn_ApGpID = nullptr, *RdBtn_ApGpName = nullptr;
    QLineEdit* Edt_ApByNm = nullptr;
    QTextEdit* Memo_AppJnItd = nullptr;
    QToolButton* Btn_ToAppJn = nullptr;

    QString lastMessage; // the last message box (the tests read it)
    int cmp_srt = TKQGrpInfoOpeRules::HonourColumn;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void select(int page);
    void showMessage(const QString& text);
    void answer(bool agree);
    void showAppDetail();
    void showGroupDetail();
    void sortGroups();
    void search();
    void showFound();
    void applyFromList();
    void applyFromSearch();
    void appRow(QTreeWidgetItem* it, const KQUsGrp_AppOrVteInfo& info);
    const KQUsGrp_GrpInfo* rowGroup(QTreeWidgetItem* it) const;

    const TKQGOLangDic& m_lang;
    const TKQZRGroupListMng& m_groups;
    TKQZRGroupOpeInfoList& m_apps;
    THost m_host;
    TKQGrpInfoOpeRules m_rules;
    int m_opeType = TKQGrpInfoOpeRules::Viewer;
};
