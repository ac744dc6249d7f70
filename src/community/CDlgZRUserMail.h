#pragma once
// The mail box: the six boxes of the mail model, a reading page for one mail at a
// time, a write page, and the box operations. It holds no mail of its own: every list
// item names a record of the model by its id, and every change comes back from the
// server through the model, which calls the reply handlers here.
#include "controls/CKQPagedDlg.h"
#include "groups/CKQMailBoxRules.h"
#include "groups/CKQUsMailMng.h"

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QTreeWidget;
class QTreeWidgetItem;
class TKQGOLangDic;
class TKQGnrlTrsBean;
class TKQGoUserInfo;

class TDlgZRUserMail : public TKQPagedDlg, public IKQMailBoxView
{
    Q_OBJECT
public:
    // Dialog type id in the main window's registry.
    static constexpr qint32 DlgTypeId = 100;

    struct THost
    {
        std::function<const TKQGoUserInfo*()> self; // the own record
        std::function<TKQGnrlTrsBean*()> bean;      // the senders (none: nothing is sent)
        std::function<bool()> autoOpen;             // the setting "new mail opens the mail box"
        std::function<void(bool)> setAutoOpen;      // stores and saves it
        std::function<void()> closed;               // the dialog has closed (the registry frees it)
    };
    TDlgZRUserMail(const TKQGOLangDic& lang, TKQUsMailMng& model, THost host, QWidget* parent = nullptr);

    void doShow_WriteToUser(const QString& nickname);
    void doShow_WriteToUser(const QString& nickname, const QString& title);

    // ---- replies of the mail model ----
    void dNtRec_NewMail(TKQUsMailInfo* mail) override;
    void dNtRec_MoreMailLst(qint32 box, const QList<TKQUsMailInfo*>& mails) override;
    void dNtRec_MailContInfo(TKQUsMailInfo* mail) override;
    void dNtRec_MailContInfo(qint32 code) override;
    void dNtRec_WritMail(TKQUsMailInfo* mail) override;
    void dNtRec_WritMail(qint32 code) override;
    void dNtRec_FavMail(qint32 box, TKQUsMailInfo* mail) override;
    void dNtRec_FavMail(qint32 code) override;
    void dNtRec_RptMail(qint32 box, TKQUsMailInfo* mail) override;
    void dNtRec_RptMail(qint32 code) override;
    void dNtRec_DelMailSel(qint32 box, const QStringList& ids) override;
    void dNtRec_DelMailSel(qint32 code) override;
    void dNtRec_DelMailAll(qint32 box) override;
    void dNtRec_DelMailAllErr(qint32 code) override;

    // ---- requests ----
    void dNtSnd_MoreMailLst(qint32 box);
    void dNtSnd_WritMail();
    void dNtSnd_FavMail();
    void dNtSnd_RptMail();
    void dNtSnd_DelMailNVw();
    void dNtSnd_DelMailSel(qint32 box);
    void dNtSnd_DelMailAll(qint32 box);

    // ---- navigation ----
    void doShow_MailDir(qint32 box);
    void doShow_MailClr(TKQUsMailInfo* mail);
    void doSet_NowMailIdx(qint32 box, const QString& id);
    void doShow_NowIdxMail();
    void doShow_NowIdxMail_Next();
    void doShow_NowIdxMail_Pres();
    QTreeWidget* get_MailDirListVw(qint32 box) const;
    void reLoad_MailLstNote(qint32 box);
    void ini_AllMailLst();
    // The pages (showPage): 0 the write page, 1..6 the boxes, and the reading page,
    // which has no button.
    static constexpr int ReadPage = 7;
    // Shows the reading page, emptied unless keep.
    void set_ToolsBtnAllUp(bool keep);
    void doLstVw_SelAll(QTreeWidget* list, bool ticked);
    // Opens the selected mail of a box's list (its double click).
    void openSelected(QTreeWidget* list);
    bool waiting() const;

    QCheckBox* Chk_AutoDlg = nullptr;
    QLabel* Lbl_AutoDlg = nullptr;
    QWidget* Pnl_WtInfoBase = nullptr;
    QLabel* Lbl_WtMsg = nullptr;
    QLineEdit *Edt_Sd_Us = nullptr, *Edt_Sd_Title = nullptr;
    QTextEdit* RhEdt_WrtMail = nullptr;
    QPushButton *SBtn_Sd_Clr = nullptr, *SBtn_Sd_Send = nullptr;
    // Per box 1..6 (index box - 1).
    QTreeWidget* LstVw[6] = {};
    QLabel* Lbl_CtNt[6] = {};
    QCheckBox* ChkBx_SelAll[6] = {};
    QLabel* Lbl_SelAll[6] = {};
    QPushButton *SBtn_DelSel[6] = {}, *SBtn_DelAll[6] = {}, *SBtn_ReqMore[6] = {};
    // The reading page.
    QLabel *Lbl_Mct_Us = nullptr, *Lbl_Mct_UsRpt = nullptr, *Lbl_Mct_UsRptNt = nullptr;
    QLineEdit *Edt_Mct_Us = nullptr, *Edt_Mct_DT = nullptr, *Edt_Mct_Title = nullptr, *Edt_Mct_UsRpt = nullptr;
    QTextEdit* RhEdt_Mct = nullptr;
    QPushButton *SBtn_Mct_Pres = nullptr, *SBtn_Mct_Next = nullptr, *SBtn_Mct_Del = nullptr, *SBtn_Mct_Fav = nullptr,
                *SBtn_Mct_Rpt = nullptr, *SBtn_Mct_Reply = nullptr;

    QTreeWidget* nmail_lstvwctrl = nullptr;
    qint32 nmail_dir = 0;
    int nmail_idx = -1;
    QString nmail_id;
    bool nmail_idx_full = true;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // A deletion question with its buttons; true when the user chose to delete.
    bool askDeletion(const QString& question, KQMailBoxRules::TDeletion what);
    void set_OpeEnabled(bool enabled);
    void doOpen_LstItemMail(QTreeWidgetItem* item);
    void doShow_MailCont(TKQUsMailInfo* mail);
    void set_NowMailLstVw();
    void doReq_MoreMailWithNowDir();
    void addItem(qint32 box, TKQUsMailInfo* mail, bool atTop);
    void paintItem(QTreeWidgetItem* item, const TKQUsMailInfo& mail);
    TKQUsMailInfo* recordOf(const QTreeWidgetItem* item) const;
    void removeItems(qint32 box, const QStringList& ids);
    void message(const QString& text);
    bool isManager() const;
    TKQGnrlTrsBean* bean() const;

    const TKQGOLangDic& m_lang;
    TKQUsMailMng& m_model;
    THost m_host;
    QWidget* m_left = nullptr;
    bool m_shown = false; // filled at the first showing
};
