#pragma once
// The own virtual money dialog: shows the user's gold, silver and copper and moves
// copper: a transfer to another user, a donation to a user group, a conversion of gold
// into copper. It checks the inputs (TKQSelfMnyRules), sends through its host and
// keeps each action button disabled until the server's answer.
#include "controls/CKQPagedDlg.h"
#include "roomkit/money/CKQMoneyInterfaces.h"
#include "shell/rules/CKQSelfMnyRules.h"

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TKQGOLangDic;
class TKQGoUserInfo;
class TKQZRContestDftRuleObj;

class TDlgSelfMny : public TKQPagedDlg, public IKQSelfMnyAnswers
{
    Q_OBJECT
public:
    // Dialog type id in the main window's registry.
    static constexpr qint32 DlgTypeId = 102;

    struct THost
    {
        std::function<const TKQGoUserInfo*()> self;                 // the own record
        std::function<bool(const QString& usid)> receiverIsManager; // the hall lists usid as a manager
        TKQSelfMnyRules::TGroupName groupName;                      // the own groups by number
        std::function<const TKQZRContestDftRuleObj*()> rules;       // the contest rule defaults
        std::function<void(const QString& tousid, qint64 amount)> sendCopper;
        std::function<void(qint64 amount)> goldToCopper;
        std::function<void(qint32 gpid, const QString& amount, const QString& note)> donate;
        std::function<void()> closed; // the dialog has closed (the registry frees it)
    };
    TDlgSelfMny(const TKQGOLangDic& lang, THost host, QWidget* parent = nullptr);

    void reFresh_SelfMnyShow() override;
    void add_zrmnyInfoToMemo(const QString& showmsg);
    void add_zrmnyInfoToMemo(const QStringList& msglist);
    // The donation check; with ishowstr a passed check says so in the memo.
    bool chk_SdGrpInput(bool ishowstr, qint32& gpid, QString& sdcut);

    void dts_ToSndMny();
    void dts_ToTrsMny();
    void dts_ToSndMnyToGrp();

    // ---- answers ----
    void dts_Rec_SdMnyToUs_OK() override;
    void dts_Rec_SdMnyToUs_Err() override;
    void dts_Rec_TrsMny_OK() override;
    void dts_Rec_TrsMny_Err() override;
    // sdmobj: the money kind; nowfdct: the amount; opemark 2 (the own donation).
    void dts_Rec_SndMnyToGrp_OK(qint32 sdmobj, const QString& nowfdct, const QString& cmsnct, qint32 grpid,
                                qint32 opemark);
    void dts_Rec_SndMnyToGrp_Err(qint32 errcd);

    QLabel* Lbl_SfOwn_Cap = nullptr;
    QLineEdit *LbEdt_Gold = nullptr, *LbEdt_Silver = nullptr, *LbEdt_Copper = nullptr;
    QComboBox* Cbx_SdMny = nullptr;
    QLineEdit *LbEdt_SdUsid = nullptr, *LbEdt_SdCount = nullptr;
    QPushButton* Btn_SdMny = nullptr;
    QLineEdit *LbEdt_SMGp_GpID = nullptr, *LbEdt_SMGp_GpNm = nullptr, *LbEdt_SMGp_Cut = nullptr,
              *LbEdt_SMGp_Note = nullptr;
    QPushButton *SBtn_SdGpMny_Chk = nullptr, *SBtn_SdGpMny_OK = nullptr;
    QComboBox* Cbx_TsMny = nullptr;
    QLineEdit* LbEdt_TrsCount = nullptr;
    QPushButton* Btn_TrsMny = nullptr;
    QPlainTextEdit* Memo_ZrMnyInfo = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void message(const QString& text);

    const TKQGOLangDic& m_lang;
    THost m_host;
    QString m_lastNote; // the note of the donation waiting for its answer
};
