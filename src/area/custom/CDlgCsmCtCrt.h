#pragma once
// The creation wizards of the two-side custom contests: series match (11), personal
// two-side (12, a third page of rewards by rank and round) and group two-side (13,
// typed side names, a game count and two reward schemes). The pages' checks, the
// rewards and the request are TKQZRCsmCrtRules' and KQCsmCrtRequest's; the wizard
// reads its controls into the entries and shows what the rules answer. After sending
// it hides until the service answers: a refusal shows it again with every entry.
#include "contest/CKQZRCsmCrtRules.h"
#include "contest/CKQZRCsmCntDftTmSet.h"
#include "controls/CKQDlgRpSkinIntface.h"

#include <memory>

class IKQCsmCrtHost;
class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTreeWidget;
class QWidget;

class TDlgCsmCtCrtBase : public TKQDlgRpSkinIntface
{
    Q_OBJECT
public:
    ~TDlgCsmCtCrtBase() override;
    void to_PaintInnerBkImg(bool) override {}

    qint32 type() const { return m_type; }
    int opestep_idx = 1;

    // Validate one page: true when it may be left; on false a message was shown.
    bool chk_StpData_1();
    virtual bool chk_StpData_2();
    virtual bool chk_StpData_3() = 0;
    // Every check, then the request; the wizard hides until the answer.
    void do_CreateCnt();
    // Opens the limit editor of the limit's kind; its modal result (2 when none).
    int ShowDlg_CsmCtRgsAsg(TKQZRCsmCntRgsRstnInfo* rgsif);
    void set_OpeStepIdx(int page);
    // The service refused the request: the wizard comes back with the text.
    void refused(const QString& text);
    // The entries as the controls hold them.
    TKQZRCsmCrtEntries entries() const;

    TKQZRCsmCntRgsRstnInfo rgslmt_A, rgslmt_B;
    TKQZRCsmCntRwdMng rwd_mng;
    bool sent = false; // waiting for the service's answer

    // ---- page 1 ----
    QLineEdit *Edt_FQ_CtNm = nullptr, *Edt_FQ_SetA = nullptr, *Edt_FQ_SetB = nullptr;
    QLabel *Lbl_CtNameSgs = nullptr, *Lbl_SetA = nullptr, *Lbl_SetB = nullptr, *Img_ChsType = nullptr;
    QComboBox *Cbx_FQ_ChsTP = nullptr, *Cbx_FQ_RndTp = nullptr;
    QComboBox *Cbx_FQ_UsLmtA = nullptr, *Cbx_FQ_UsLmtB = nullptr;
    QPushButton *Btn_FQ_UsLmtA = nullptr, *Btn_FQ_UsLmtB = nullptr;
    QComboBox *Cbx_FQ_TmAll = nullptr, *Cbx_FQ_TmStep = nullptr, *Cbx_FQ_TmSnd = nullptr;
    QLabel *Lbl_TmStep = nullptr, *Lbl_TmSnd = nullptr;
    QComboBox* Cbx_FQ_SOffOpe = nullptr;
    QCheckBox* ChkBx_ChsFullScreen = nullptr;
    QLabel* Lbl_FullScrCap = nullptr;
    QLineEdit* LbEdt_MaxGmCt = nullptr;
    QLabel* Lbl_MaxGmCtNt = nullptr;
    QPlainTextEdit* Mo_FQ_Note = nullptr;
    // ---- page 2 ----
    QLineEdit *Edt_FQ_SfMny = nullptr, *Edt_FQ_RgsMny = nullptr, *Edt_FQ_IJtMny = nullptr;
    QCheckBox* CkBx_FQ_PJtMny = nullptr;
    QLabel* Lbl_FQ_PmtIjtMny = nullptr;
    QWidget* Pnl_IjtBase = nullptr;
    QRadioButton *Rdn_FQ_DtWinA = nullptr, *Rdn_FQ_DtWinB = nullptr, *Rdn_FQ_DtNone = nullptr;
    QLabel *Lbl_DtWinA = nullptr, *Lbl_DtWinB = nullptr, *Lbl_DtNone = nullptr;
    // Series match: the two reward fields; personal two-side: on page 3 with set buttons.
    QLineEdit *Edt_RwdMny_1 = nullptr, *Edt_RwdMny_2 = nullptr;
    QCheckBox* CkBx_RwdFbd = nullptr;
    QLabel* Lab_RwdFbd = nullptr;
    // ---- group two-side rewards ----
    QRadioButton *Rbtn_RwdGp = nullptr, *Rbtn_RwdPs = nullptr;
    QLineEdit *Edt_RwdGp_1 = nullptr, *Edt_RwdGp_2 = nullptr, *Edt_RwdPs_1 = nullptr, *Edt_RwdPs_2 = nullptr;
    QFrame *Frm_RwdGp = nullptr, *Frm_RwdPs = nullptr;
    // ---- personal two-side page 3 ----
    QPushButton *SBtn_RwdSet_1 = nullptr, *SBtn_RwdSet_2 = nullptr, *SBtn_RwdSet_Ord = nullptr;
    QComboBox* Cbx_RwdOrd = nullptr;
    QLineEdit* LbEdt_RwdOrd_Cut = nullptr;
    QTreeWidget* LstVw_RwdPrew = nullptr;
    // ---- the bar ----
    QPushButton *Btn_Help = nullptr, *Btn_Pres = nullptr, *Btn_Next = nullptr, *Btn_Cancel = nullptr;
    QStackedWidget* Pages = nullptr;

protected:
    TDlgCsmCtCrtBase(qint32 type, IKQCsmCrtHost& host, QWidget* parent);
    void closeEvent(QCloseEvent* e) override;
    // An ending without a close event lets the wizard go as well (once).
    void done(int r) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Builds the pages in order; derived wizards add their own.
    void build();
    virtual void buildRewards(QWidget* page2, QGridLayout* g, int row) = 0;
    // The pages after the second.
    virtual void addPages() = 0;
    // Shows a page's check result; false when it failed.
    bool shown(const TKQZRCsmCrtRules::TCheck& c);
    QLineEdit* moneyEdit(const QString& name, const QString& text, QWidget* parent);
    QLabel* clickLabel(const QString& name, const QString& text, QWidget* buddy, QWidget* parent);
    virtual void readRewards(TKQZRCsmCrtEntries& e) const = 0;
    virtual QString forfeitText() const;
    // The forfeit rule's text of the chess type chosen (the two-side contests of players).
    QString forfeitTextByChess() const;
    void addForfeitBox(const QString& name, QWidget* parent, QGridLayout* g, int row, int span);

    const qint32 m_type;
    IKQCsmCrtHost& m_host;
    const TKQGOLangDic& m_lang;
    TKQZRCsmCrtRules m_rules;
    std::unique_ptr<TKQZRCsmCntDftTmSet> m_times;

private:
    void chessChanged(int idx);
    void timeChanged();
    void limitChanged(QComboBox* box, TKQZRCsmCntRgsRstnInfo& lim, QPushButton* edit);
    void next();
    void fillTimeBox(QComboBox* box, const QString* texts, int n, int initial);
    // Tells the host once that the wizard ended.
    void release();

    bool m_released = false;
};

class TDlgCsmCtCrtFQ : public TDlgCsmCtCrtBase
{
    Q_OBJECT
public:
    static constexpr qint32 DlgId = 60;
    explicit TDlgCsmCtCrtFQ(IKQCsmCrtHost& host, QWidget* parent = nullptr);
    // Two pages: nothing beyond the second to check.
    bool chk_StpData_3() override { return true; }

protected:
    void addPages() override {}
    void buildRewards(QWidget* page2, QGridLayout* g, int row) override;
    void readRewards(TKQZRCsmCrtEntries& e) const override;
};

class TDlgCsmCtCrtPdb : public TDlgCsmCtCrtBase
{
    Q_OBJECT
public:
    static constexpr qint32 DlgId = 61;
    explicit TDlgCsmCtCrtPdb(IKQCsmCrtHost& host, QWidget* parent = nullptr);
    bool chk_StpData_2() override;
    bool chk_StpData_3() override;
    // A set button: rank 1 or 2, or a round key -R..-1, with the amount typed.
    void toSet_RwdInfo(qint32 seqno, const QString& rwdstr);
    void refreshPreview();

protected:
    void buildRewards(QWidget* page2, QGridLayout* g, int row) override;
    void addPages() override;
    void readRewards(TKQZRCsmCrtEntries& e) const override;
    QString forfeitText() const override;
};

class TDlgCsmCtCrtGdb : public TDlgCsmCtCrtBase
{
    Q_OBJECT
public:
    static constexpr qint32 DlgId = 62;
    explicit TDlgCsmCtCrtGdb(IKQCsmCrtHost& host, QWidget* parent = nullptr);
    // Two pages: nothing beyond the second to check.
    bool chk_StpData_3() override { return true; }
    void selectScheme(bool group);

protected:
    void addPages() override {}
    void buildRewards(QWidget* page2, QGridLayout* g, int row) override;
    void readRewards(TKQZRCsmCrtEntries& e) const override;
    QString forfeitText() const override;
};
