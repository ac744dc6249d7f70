#pragma once
// The user's local settings: invitations, messages, sounds, reminders and automatic
// game requests. It never edits the program's settings while open: it is filled from
// a copy and hands back a new copy on OK.
#include "resources/CKQGOSettingInfoDic.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QPushButton;
class QTabWidget;

namespace KQSetting {
// Automatic requests: 0 any level, 1 the same level only, any other value the same
// level or one apart, shown as the third choice (as the hall treats it).
int autoAppItem(qint32 value);
qint32 autoAppValue(int item);
// Room sounds: 3 all rooms, 2 one room, anything else none.
int soundAffectItem(qint32 value);
qint32 soundAffectValue(int item);
} // namespace KQSetting

class TFormSetting : public QDialog
{
    Q_OBJECT
public:
    explicit TFormSetting(QWidget* parent = nullptr);
    // Every control from settings.
    void inictrl_BySetInfo(const TKQGOSettingInfoDic& settings);
    // settings with the values of the controls.
    TKQGOSettingInfoDic create_SetInfo(const TKQGOSettingInfoDic& settings) const;

    QTabWidget* PageControl1 = nullptr;
    QButtonGroup* ShpGroup_IsGmInvate = nullptr;
    QButtonGroup* ShpGroup_CChsIvt = nullptr;
    QButtonGroup* ShpGroup_IChsIvt = nullptr;
    QCheckBox* CkBox_RmVtGo = nullptr;
    QCheckBox* CkBox_RmVtCChs = nullptr;
    QCheckBox* CkBox_RmVtIChs = nullptr;
    QCheckBox* CkBox_IsOvFlash = nullptr;
    QCheckBox* CkBox_IsWebFont = nullptr;
    QCheckBox* CkBox_IsRmOpeTip = nullptr;
    QCheckBox* CkBox_RigorMousePosition = nullptr;
    QCheckBox* CkBox_HdSndSound = nullptr;
    QCheckBox* CkBox_GpCtRemind = nullptr;
    QCheckBox* CkBox_CntRemind = nullptr;
    QCheckBox* CkBox_HdRgsRmd = nullptr;
    QButtonGroup* ShpGroup_IsDrtMail = nullptr;
    QButtonGroup* SGroup_SdAffect = nullptr;
    QButtonGroup* SGroup_AutoAppGm = nullptr;
    QPushButton* SBtn_Default = nullptr;

private:
    TKQGOSettingInfoDic m_defaults;
};
