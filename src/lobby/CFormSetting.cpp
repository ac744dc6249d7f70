#include "lobby/CFormSetting.h"

#include "core/CKQCoreServices.h"
#include "lobby/CKQLobbyWidgets.h"
#include "resources/CKQGOLangDic.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace KQSetting {
int autoAppItem(qint32 value)
{
    return value == 0 || value == 1 ? value : 2;
}
qint32 autoAppValue(int item)
{
    return item == 0 || item == 1 ? item : 2;
}
int soundAffectItem(qint32 value)
{
    return value == 3 ? 0 : value == 2 ? 1 : 2;
}
qint32 soundAffectValue(int item)
{
    return item == 0 ? 3 : item == 1 ? 2 : 1;
}
} // namespace KQSetting

namespace {
// A titled group of radio buttons, ids 0, 1, ... in order.
QButtonGroup* choices(QWidget* parent, QVBoxLayout* into, const QString& title, const QStringList& items, bool across)
{
    auto* box = new QGroupBox(title, parent);
    QBoxLayout* row = across ? static_cast<QBoxLayout*>(new QHBoxLayout(box)) : new QVBoxLayout(box);
    auto* group = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items.at(i), box);
        group->addButton(b, i);
        row->addWidget(b);
    }
    if (across)
        row->addStretch();
    into->addWidget(box);
    return group;
}

void check(QButtonGroup* group, int id)
{
    if (QAbstractButton* b = group->button(id))
        b->setChecked(true);
}

// Yes (id 0) or no (id 1).
void setYes(QButtonGroup* group, bool yes)
{
    check(group, yes ? 0 : 1);
}
bool isYes(const QButtonGroup* group)
{
    return group->checkedId() == 0;
}
} // namespace

TFormSetting::TFormSetting(QWidget* parent) : QDialog(parent, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FormSetting"));
    setStyleSheet(QStringLiteral("QDialog#FormSetting { background: #fbf7f0; }"));
    const TKQGOLangDic& l = KQLang();
    setWindowTitle(l.CAP_SETTING);
    PageControl1 = new QTabWidget(this);
    auto* page = new QWidget(PageControl1);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    const QStringList yesNo{l.CAP_STPUS_YES, l.CAP_STPUS_NO};
    ShpGroup_IsGmInvate = choices(page, left, l.CAP_STPUS_ISGMINVATE, yesNo, true);
    ShpGroup_CChsIvt = choices(page, left, l.CAP_STPUS_ISCCHSGMINVATE, yesNo, true);
    ShpGroup_IChsIvt = choices(page, left, l.CAP_STPUS_ISICHSGMINVATE, yesNo, true);
    auto* rooms = new QGroupBox(l.CAP_STPUS_ISRMINVATE, page);
    auto* roomRow = new QHBoxLayout(rooms);
    CkBox_RmVtGo = new QCheckBox(l.CAP_CPGO, rooms);
    CkBox_RmVtCChs = new QCheckBox(l.CAP_CPCCHS, rooms);
    CkBox_RmVtIChs = new QCheckBox(l.CAP_CPICHS, rooms);
    for (QCheckBox* c : {CkBox_RmVtGo, CkBox_RmVtCChs, CkBox_RmVtIChs})
        roomRow->addWidget(c);
    roomRow->addStretch();
    left->addWidget(rooms);
    CkBox_IsOvFlash = new QCheckBox(l.CAP_STPUS_ISOVERFLASH, page);
    CkBox_IsWebFont = new QCheckBox(l.CAP_STPUS_WBFTEQPGFT, page);
    CkBox_IsRmOpeTip = new QCheckBox(l.CAP_STPUS_ENRMSHOWSYSTIPS, page);
    CkBox_RigorMousePosition = new QCheckBox(l.CAP_MOUSERIGOR, page);
    for (QCheckBox* c : {CkBox_IsOvFlash, CkBox_IsWebFont, CkBox_IsRmOpeTip, CkBox_RigorMousePosition})
        left->addWidget(c);
    left->addStretch();
    SGroup_SdAffect = choices(page, right, l.CAP_STPUS_ISSDAFFECT,
                              {l.CAP_STPUS_ALLROOM, l.CAP_STPUS_ONEROOM, l.CAP_STPUS_NOROOM}, false);
    CkBox_HdSndSound = new QCheckBox(l.CAP_STPUS_NOSDSD, page);
    CkBox_HdSndSound->setStyleSheet(QStringLiteral("font-weight: bold;"));
    right->addWidget(CkBox_HdSndSound);
    CkBox_GpCtRemind = new QCheckBox(l.USGP_MSG_URCRMD, page);
    CkBox_CntRemind = new QCheckBox(l.ZRCNT_MSG_SETCTSTRMD, page);
    CkBox_HdRgsRmd = new QCheckBox(l.KQR_STSGS, page);
    for (QCheckBox* c : {CkBox_GpCtRemind, CkBox_CntRemind, CkBox_HdRgsRmd})
        right->addWidget(c);
    ShpGroup_IsDrtMail = choices(page, right, l.UMIL_NT_ATDLG, yesNo, true);
    SGroup_AutoAppGm = choices(page, right, l.CAP_AUTOAPPLYGO,
                               {l.CAP_AUTOAPPLY_ALL, l.CAP_AUTOAPPLY_SAME, l.CAP_AUTOAPPLY_NTEQ}, false);
    right->addStretch();
    auto* columns = new QHBoxLayout(page);
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    PageControl1->addTab(page, l.CAP_STPUS_TITLE);
    SBtn_Default = new QPushButton(l.CAP_DFTSET, this);
    auto* ok = new QPushButton(l.CAP_OK, this);
    ok->setDefault(true);
    auto* cancel = new QPushButton(l.CAP_CANCEL, this);
    connect(SBtn_Default, &QPushButton::clicked, this, [this] {
        // The invitation flags are not stored and keep their values.
        const TKQGOSettingInfoDic now = create_SetInfo(m_defaults);
        TKQGOSettingInfoDic d = m_defaults;
        d.INFO_USER_IsGmInvate = now.INFO_USER_IsGmInvate;
        d.INFO_USER_CCHSInvate = now.INFO_USER_CCHSInvate;
        d.INFO_USER_ICHSInvate = now.INFO_USER_ICHSInvate;
        d.INFO_USER_IsRMInvate = now.INFO_USER_IsRMInvate;
        d.INFO_USER_IsRMInvate_CChs = now.INFO_USER_IsRMInvate_CChs;
        d.INFO_USER_IsRMInvate_IChs = now.INFO_USER_IsRMInvate_IChs;
        inictrl_BySetInfo(d);
    });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* box = new QVBoxLayout(this);
    box->addWidget(PageControl1, 1);
    box->addLayout(KQButtonRow({SBtn_Default, ok, cancel}));
    resize(620, 520);
    inictrl_BySetInfo(m_defaults);
}

void TFormSetting::inictrl_BySetInfo(const TKQGOSettingInfoDic& s)
{
    setYes(ShpGroup_IsGmInvate, s.INFO_USER_IsGmInvate);
    setYes(ShpGroup_CChsIvt, s.INFO_USER_CCHSInvate);
    setYes(ShpGroup_IChsIvt, s.INFO_USER_ICHSInvate);
    CkBox_RmVtGo->setChecked(s.INFO_USER_IsRMInvate);
    CkBox_RmVtCChs->setChecked(s.INFO_USER_IsRMInvate_CChs);
    CkBox_RmVtIChs->setChecked(s.INFO_USER_IsRMInvate_IChs);
    CkBox_IsOvFlash->setChecked(s.INFO_USER_IsOverFlash);
    CkBox_IsWebFont->setChecked(s.INFO_USER_IsWebFontEqPrgFont);
    CkBox_IsRmOpeTip->setChecked(s.INFO_USER_IsRmOpeTips);
    CkBox_RigorMousePosition->setChecked(s.INFO_SYS_MOUSECRT);
    CkBox_HdSndSound->setChecked(s.INFO_CLOSESNDSD);
    CkBox_GpCtRemind->setChecked(s.INFO_USER_IsGrpCtRmd);
    CkBox_CntRemind->setChecked(s.INFO_SYS_CNTSTARTREMIND);
    CkBox_HdRgsRmd->setChecked(s.INFO_SYS_HDRGSREMIND);
    setYes(ShpGroup_IsDrtMail, s.INFO_SYS_NMAILADLG);
    check(SGroup_SdAffect, KQSetting::soundAffectItem(s.INFO_STSDAFFECT));
    check(SGroup_AutoAppGm, KQSetting::autoAppItem(s.INFO_SYS_AUTOAPPGM));
}

TKQGOSettingInfoDic TFormSetting::create_SetInfo(const TKQGOSettingInfoDic& settings) const
{
    TKQGOSettingInfoDic s = settings;
    s.INFO_USER_IsGmInvate = isYes(ShpGroup_IsGmInvate);
    s.INFO_USER_CCHSInvate = isYes(ShpGroup_CChsIvt);
    s.INFO_USER_ICHSInvate = isYes(ShpGroup_IChsIvt);
    s.INFO_USER_IsRMInvate = CkBox_RmVtGo->isChecked();
    s.INFO_USER_IsRMInvate_CChs = CkBox_RmVtCChs->isChecked();
    s.INFO_USER_IsRMInvate_IChs = CkBox_RmVtIChs->isChecked();
    s.INFO_USER_IsOverFlash = CkBox_IsOvFlash->isChecked();
    s.INFO_USER_IsWebFontEqPrgFont = CkBox_IsWebFont->isChecked();
    s.INFO_USER_IsRmOpeTips = CkBox_IsRmOpeTip->isChecked();
    s.INFO_SYS_MOUSECRT = CkBox_RigorMousePosition->isChecked();
    s.INFO_CLOSESNDSD = CkBox_HdSndSound->isChecked();
    s.INFO_USER_IsGrpCtRmd = CkBox_GpCtRemind->isChecked();
    s.INFO_SYS_CNTSTARTREMIND = CkBox_CntRemind->isChecked();
    s.INFO_SYS_HDRGSREMIND = CkBox_HdRgsRmd->isChecked();
    s.INFO_SYS_NMAILADLG = isYes(ShpGroup_IsDrtMail);
    s.INFO_STSDAFFECT = KQSetting::soundAffectValue(SGroup_SdAffect->checkedId());
    s.INFO_SYS_AUTOAPPGM = KQSetting::autoAppValue(SGroup_AutoAppGm->checkedId());
    return s;
}
