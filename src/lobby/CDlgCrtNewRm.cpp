#include "lobby/CDlgCrtNewRm.h"

#include "lobby/CKQLobbyWidgets.h"

#include "core/CKQCoreServices.h"
#include "controls/CKQGoUtilsWidgets.h"
#include "core/CKQGoRoomInfo.h"
#include "resources/CKQGOLangDic.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {
constexpr int kMaxMsg = 60;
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

    auto* grid = new QGridLayout;
    grid->addWidget(heading, 0, 0, 1, 3);
    grid->addWidget(RdBtn_RmGm, 1, 0);
    grid->addWidget(RdBtn_RmCls, 1, 1);
    grid->addWidget(RdBtn_RmBdBoc, 1, 2);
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
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(18, 16, 18, 14);
    box->addLayout(grid);
    box->addWidget(buttons);
    setFixedWidth(540);
    applyVisibility();
}

void TDlgCrtNewRm::set_ChsType(int chstp, const QList<const TKQGoRoomInfo*>& vrrooms)
{
    const TKQGOLangDic& l = KQLang();
    c_chstp = (chstp == 1 || chstp == 2) ? chstp : 0;
    const QString game = c_chstp == 1 ? l.CAP_CPCCHS : (c_chstp == 2 ? l.CAP_CPICHS : l.CAP_CPGO);
    setWindowTitle(l.CAP_CREATEROOM + QStringLiteral(" ( ") + game + QStringLiteral(" ) "));
    VRRm_List.clear();
    CmBox_AllVRRm_1->clear();
    for (const TKQGoRoomInfo* r : vrrooms) {
        VRRm_List << r->room_num;
        CmBox_AllVRRm_1->addItem(QString::number(r->room_num) + QStringLiteral(" - ") + r->room_msg);
    }
    CmBox_AllVRRm_1->setCurrentIndex(VRRm_List.isEmpty() ? -1 : 0);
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
    adjustSize();
}

int TDlgCrtNewRm::get_SelVRGmRmNum() const
{
    const int i = CmBox_AllVRRm_1->currentIndex();
    if (!RdBtn_RmBdBoc->isChecked() || i < 0 || i >= VRRm_List.size())
        return -1;
    return VRRm_List[i];
}

bool TDlgCrtNewRm::to_CrtRmOK()
{
    c_islock = c_issound = false;
    c_pwd.clear();
    c_rmmsg.clear();
    c_alrmnum = 0;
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
                {QString::number(c_alrmnum), flag(false), QString(), flag(false), QString()}};
    default:
        return {pick(KQTrs::TKQGONTAct_CRTGMRoom, KQTrs::TKQAct_CCHSCRTGMRM, KQTrs::TKQAct_ICHSCRTGMRM),
                {c_rmmsg, flag(c_islock), c_pwd}};
    }
}
