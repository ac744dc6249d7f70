#include "lobby/CDlgCrtNewRm.h"

#include "lobby/CKQLobbyWidgets.h"

#include "core/CKQCoreServices.h"
#include "controls/CKQControlsHost.h"
#include "controls/CKQGoUtilsWidgets.h"
#include "core/CKQGoRoomInfo.h"
#include "resources/CKQGOLangDic.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
constexpr int kMaxMsg = 60;

// The room kinds side by side at an even spacing, not in the columns of the rows below.
QHBoxLayout* kindRow(std::initializer_list<QRadioButton*> kinds)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(18);
    for (QRadioButton* b : kinds)
        row->addWidget(b);
    row->addStretch();
    return row;
}
} // namespace

TDlgCrtNewRm::TDlgCrtNewRm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DlgCrtNewRm"));
    const TKQGOLangDic& l = KQLang();
    setStyleSheet(QStringLiteral("QDialog#DlgCrtNewRm { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                                 "stop:0 #fbf7f0, stop:1 #ece3d3); }"
                                 "QLabel#Lbl_RmTp_1 { color: #5a1a00; font-weight: bold; }"));
    auto* heading = new QLabel(l.CAP_RMSELTYPE, this);
    heading->setObjectName(QStringLiteral("Lbl_RmTp_1"));
    RdBtn_RmGm = new QRadioButton(l.CAP_RMNORMGM, this);
    RdBtn_RmCls = new QRadioButton(l.CAP_RMSTUDY, this);
    RdBtn_RmBdBoc = new QRadioButton(l.VRGM_GMBOCRM, this);
    RdBtn_RmGm->setChecked(true);
    CkBox_Pwd = new QCheckBox(l.CAP_RMNOTPMT, this);
    auto* pwdLabel = new QLabel(l.CAP_PWD + QStringLiteral(" : "), this);
    Edit_Pwd = new QLineEdit(this);
    Edit_Pwd->setMaxLength(8);
    Edit_Pwd->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,8}")), this));
    Edit_Pwd->setEnabled(false);
    CkBox_IsSound = new QCheckBox(l.CAP_STDYSOUND, this);
    CkBox_IsSound->setChecked(true);
    auto* vrLabel = new QLabel(l.VRGM_GMBOCSELCAP, this);
    CmBox_AllVRRm_1 = new QComboBox(this);
    auto* msgLabel = new QLabel(l.CAP_RMMSG, this);
    REdt_RmMsg_1 = new QPlainTextEdit(this);
    REdt_RmMsg_1->setFixedHeight(64);
    KQLimitPlainText(REdt_RmMsg_1, kMaxMsg);
    connect(CkBox_Pwd, &QCheckBox::toggled, this, [this](bool on) {
        Edit_Pwd->setEnabled(on);
        if (!on)
            Edit_Pwd->clear();
    });
    for (QRadioButton* b : {RdBtn_RmGm, RdBtn_RmCls, RdBtn_RmBdBoc})
        connect(b, &QRadioButton::toggled, this, &TDlgCrtNewRm::applyVisibility);

    PgNorm = new QWidget(this);
    PgNorm->setObjectName(QStringLiteral("PgNorm"));
    for (QWidget* w :
         std::initializer_list<QWidget*>{heading, RdBtn_RmGm, RdBtn_RmCls, RdBtn_RmBdBoc, CkBox_Pwd, pwdLabel, Edit_Pwd,
                                         CkBox_IsSound, vrLabel, CmBox_AllVRRm_1, msgLabel, REdt_RmMsg_1})
        w->setParent(PgNorm);
    auto* grid = new QGridLayout(PgNorm);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(heading, 0, 0, 1, 3);
    grid->addLayout(kindRow({RdBtn_RmGm, RdBtn_RmCls, RdBtn_RmBdBoc}), 1, 0, 1, 3);
    grid->addWidget(CkBox_Pwd, 2, 0);
    grid->addWidget(pwdLabel, 2, 1, Qt::AlignRight);
    grid->addWidget(Edit_Pwd, 2, 2);
    grid->addWidget(CkBox_IsSound, 3, 0, 1, 3);
    grid->addWidget(vrLabel, 4, 0);
    grid->addWidget(CmBox_AllVRRm_1, 4, 1, 1, 2);
    grid->addWidget(msgLabel, 5, 0, 1, 3);
    grid->addWidget(REdt_RmMsg_1, 6, 0, 1, 3);
    m_pwdRow = {CkBox_Pwd, pwdLabel, Edit_Pwd};
    m_soundRow = {CkBox_IsSound};
    m_vrRow = {vrLabel, CmBox_AllVRRm_1};
    m_msgRow = {msgLabel, REdt_RmMsg_1};

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(l.CAP_OK, QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("Btn_Ok"));
    buttons->addButton(l.CAP_CANCEL, QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("Btn_Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (to_CrtRmOK())
            accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    build_MngPage();
    m_pages = new QStackedWidget(this);
    m_pages->addWidget(PgNorm);
    m_pages->addWidget(PgMnger);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(18, 16, 18, 14);
    box->addWidget(m_pages);
    box->addWidget(buttons);
    setFixedWidth(540);
    applyVisibility();
}

void TDlgCrtNewRm::build_MngPage()
{
    const TKQGOLangDic& l = KQLang();
    PgMnger = new QWidget(this);
    PgMnger->setObjectName(QStringLiteral("PgMnger"));
    auto named = [](QWidget* w, const char* name) {
        w->setObjectName(QLatin1String(name));
        return w;
    };
    auto* heading = named(new QLabel(l.CAP_RMSELTYPE, PgMnger), "Lbl_RmTp_2");
    heading->setStyleSheet(QStringLiteral("color: #5a1a00; font-weight: bold;"));
    RdBtn_CRm_Boc_2 = new QRadioButton(l.VRGM_GMBOCRM, PgMnger);
    RdBtn_CRm_NtBoc = new QRadioButton(l.ROOM_NTBCCP, PgMnger);
    RdBtn_CRm_VrGm = new QRadioButton(l.CAP_RMBOCGM, PgMnger);
    named(RdBtn_CRm_Boc_2, "RdBtn_CRm_Boc_2");
    named(RdBtn_CRm_NtBoc, "RdBtn_CRm_NtBoc");
    named(RdBtn_CRm_VrGm, "RdBtn_CRm_VrGm");
    RdBtn_CRm_Boc_2->setChecked(true);
    auto* vrLabel = named(new QLabel(l.VRGM_GMBOCSELCAP, PgMnger), "Lbl_RmAgn_2");
    CmBox_AllVRRm_2 = new QComboBox(PgMnger);
    named(CmBox_AllVRRm_2, "CmBox_AllVRRm_2");
    CkBox_PrGuess = new QCheckBox(l.ROOM_GSBCNT, PgMnger);
    named(CkBox_PrGuess, "CkBox_PrGuess");
    QFont guess = KQCtrlHost().SFT_XBIG();
    guess.setBold(true);
    CkBox_PrGuess->setFont(guess);
    CkBox_PrGuess->setStyleSheet(QStringLiteral("color: red;"));
    auto* urlLabel = named(new QLabel(l.ROOM_NTBCUR, PgMnger), "Lbl_NtBcUrl");
    Edt_NtBcUrl = new QLineEdit(PgMnger);
    named(Edt_NtBcUrl, "Edt_NtBcUrl");
    auto* msgLabel = named(new QLabel(l.CAP_RMMSG, PgMnger), "Lbl_RmMsg_2");
    REdt_RmMsg_2 = new QPlainTextEdit(PgMnger);
    named(REdt_RmMsg_2, "REdt_RmMsg_2");
    REdt_RmMsg_2->setFixedHeight(64);
    KQLimitPlainText(REdt_RmMsg_2, kMaxMsg);
    for (QRadioButton* b : {RdBtn_CRm_Boc_2, RdBtn_CRm_NtBoc, RdBtn_CRm_VrGm})
        connect(b, &QRadioButton::toggled, this, &TDlgCrtNewRm::applyVisibility);
    auto* grid = new QGridLayout(PgMnger);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(heading, 0, 0, 1, 3);
    grid->addLayout(kindRow({RdBtn_CRm_Boc_2, RdBtn_CRm_NtBoc, RdBtn_CRm_VrGm}), 1, 0, 1, 3);
    grid->addWidget(vrLabel, 2, 0);
    grid->addWidget(CmBox_AllVRRm_2, 2, 1, 1, 2);
    grid->addWidget(CkBox_PrGuess, 3, 0, 1, 3);
    grid->addWidget(urlLabel, 4, 0);
    grid->addWidget(Edt_NtBcUrl, 4, 1, 1, 2);
    grid->addWidget(msgLabel, 5, 0, 1, 3);
    grid->addWidget(REdt_RmMsg_2, 6, 0, 1, 3);
    m_vrRow2 = {vrLabel, CmBox_AllVRRm_2, CkBox_PrGuess};
    m_urlRow = {urlLabel, Edt_NtBcUrl};
    m_msgRow2 = {msgLabel, REdt_RmMsg_2};
}

bool TDlgCrtNewRm::on_MngPage() const
{
    return m_pages && m_pages->currentWidget() == PgMnger;
}

void TDlgCrtNewRm::set_ChsType(int chstp, const QList<const TKQGoRoomInfo*>& vrrooms, bool manager,
                               const QString& nturl)
{
    const TKQGOLangDic& l = KQLang();
    c_chstp = (chstp == 1 || chstp == 2) ? chstp : 0;
    const QString game = c_chstp == 1 ? l.CAP_CPCCHS : (c_chstp == 2 ? l.CAP_CPICHS : l.CAP_CPGO);
    setWindowTitle(l.CAP_CREATEROOM + QStringLiteral(" ( ") + game + QStringLiteral(" ) "));
    VRRm_List.clear();
    CmBox_AllVRRm_1->clear();
    CmBox_AllVRRm_2->clear();
    for (const TKQGoRoomInfo* r : vrrooms) {
        VRRm_List << r->room_num;
        for (QComboBox* list : {CmBox_AllVRRm_1, CmBox_AllVRRm_2})
            list->addItem(QString::number(r->room_num) + QStringLiteral(" - ") + r->room_msg);
    }
    for (QComboBox* list : {CmBox_AllVRRm_1, CmBox_AllVRRm_2})
        list->setCurrentIndex(VRRm_List.isEmpty() ? -1 : 0);
    Edt_NtBcUrl->setText(nturl);
    m_pages->setCurrentWidget(manager ? PgMnger : PgNorm);
    applyVisibility();
}

void TDlgCrtNewRm::applyVisibility()
{
    const bool bc = RdBtn_RmBdBoc->isChecked();
    for (QWidget* w : m_pwdRow)
        w->setVisible(!bc);
    for (QWidget* w : m_soundRow)
        w->setVisible(RdBtn_RmCls->isChecked());
    for (QWidget* w : m_vrRow)
        w->setVisible(bc);
    for (QWidget* w : m_msgRow)
        w->setVisible(!bc);
    Edit_Pwd->setEnabled(CkBox_Pwd->isChecked());
    if (CmBox_AllVRRm_2) {
        for (QWidget* w : m_vrRow2)
            w->setVisible(RdBtn_CRm_Boc_2->isChecked());
        for (QWidget* w : m_urlRow)
            w->setVisible(RdBtn_CRm_NtBoc->isChecked());
        for (QWidget* w : m_msgRow2)
            w->setVisible(!RdBtn_CRm_Boc_2->isChecked());
    }
    if (m_pages)
        m_pages->setFixedHeight(m_pages->currentWidget()->sizeHint().height());
    adjustSize();
}

int TDlgCrtNewRm::get_SelVRGmRmNum() const
{
    const bool mng = on_MngPage();
    const int i = (mng ? CmBox_AllVRRm_2 : CmBox_AllVRRm_1)->currentIndex();
    if (!(mng ? RdBtn_CRm_Boc_2 : RdBtn_RmBdBoc)->isChecked() || i < 0 || i >= VRRm_List.size())
        return -1;
    return VRRm_List[i];
}

bool TDlgCrtNewRm::to_CrtRmOK()
{
    c_islock = c_issound = c_isbcogs = false;
    c_pwd.clear();
    c_rmnturl.clear();
    c_rmmsg.clear();
    c_alrmnum = 0;
    c_ismnger = on_MngPage();
    if (c_ismnger) {
        bool hasText = false;
        c_rmmsg = TKQGoUtilsWidgets::get_MemoLinesString(REdt_RmMsg_2, hasText);
        if (RdBtn_CRm_Boc_2->isChecked()) {
            if (CmBox_AllVRRm_2->count() == 0) {
                KQCoreSvc().Show_KQFMsgDlg(KQLang().ERR_NOVRGMRM);
                return false;
            }
            c_rmtp = 2;
            c_alrmnum = get_SelVRGmRmNum();
            c_isbcogs = CkBox_PrGuess->isChecked();
            return true;
        }
        if (RdBtn_CRm_NtBoc->isChecked()) {
            c_rmtp = 24;
            c_rmnturl = Edt_NtBcUrl->text().trimmed();
            if (c_rmnturl.size() < 12) {
                KQCoreSvc().Show_KQFMsgDlg(KQLang().ROOM_NTURLC);
                return false;
            }
            return true;
        }
        c_rmtp = 9;
        return true;
    }
    if (RdBtn_RmBdBoc->isChecked()) {
        if (CmBox_AllVRRm_1->count() == 0) {
            KQCoreSvc().Show_KQFMsgDlg(KQLang().ERR_NOVRGMRM);
            return false;
        }
        c_rmtp = 2;
        c_alrmnum = get_SelVRGmRmNum();
        return true;
    }
    c_pwd = Edit_Pwd->text().trimmed();
    c_islock = CkBox_Pwd->isChecked() && !c_pwd.isEmpty();
    if (!c_islock)
        c_pwd.clear();
    // The lines joined with CR LF; empty when every line is blank.
    bool hasText = false;
    c_rmmsg = TKQGoUtilsWidgets::get_MemoLinesString(REdt_RmMsg_1, hasText);
    if (RdBtn_RmCls->isChecked()) {
        c_rmtp = 1;
        c_issound = CkBox_IsSound->isChecked();
    } else {
        c_rmtp = 3;
    }
    return true;
}

QPair<KQTrs, QStringList> TDlgCrtNewRm::request() const
{
    auto flag = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
    // Transactions of the three games, in Go, Chinese-chess, chess order.
    auto pick = [this](KQTrs go, KQTrs cc, KQTrs ic) { return c_chstp == 1 ? cc : (c_chstp == 2 ? ic : go); };
    switch (c_rmtp) {
    case 1:
        return {pick(KQTrs::TKQGONTAct_SCLCRTRoom, KQTrs::TKQAct_CCHSCRTSCLRM, KQTrs::TKQAct_ICHSCRTSCLRM),
                {c_rmmsg, flag(c_issound), flag(c_islock), c_pwd}};
    case 2:
        return {pick(KQTrs::TSAct_GOBocCrtRM, KQTrs::TSAct_CCBocCrtRM, KQTrs::TSAct_ICBocCrtRM),
                {QString::number(c_alrmnum), flag(c_isbcogs), c_rmmsg, flag(false), QString()}};
    case 9:
        return {pick(KQTrs::TKQGONTAct_CrtVirGmRm, KQTrs::TKQAct_CCCrtVRGmRm, KQTrs::TKQAct_ICCrtVRGmRm),
                {c_rmmsg, QString()}};
    case 24:
        return {KQTrs::TSAct_CrtNetBocRm, {QString::number(c_chstp), c_rmnturl, c_rmmsg}};
    default:
        return {pick(KQTrs::TKQGONTAct_CRTGMRoom, KQTrs::TKQAct_CCHSCRTGMRM, KQTrs::TKQAct_ICHSCRTGMRM),
                {c_rmmsg, flag(c_islock), c_pwd}};
    }
}
