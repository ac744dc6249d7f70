#pragma once
// The user's local settings: invitations, messages, sounds, reminders, automatic game
// requests, the hot key, the program font and a desktop shortcut; the boards, pieces
// and effects of the three games with previews; the main window's background skin.
// It never edits the program's settings while open: it is filled from a copy and
// hands back a new copy on OK.
#include "core/CKQHotKeySetting.h"
#include "lobby/CKQSettingRules.h"
#include "resources/CKQGOSettingInfoDic.h"

#include <QDialog>
#include <array>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TKQGoResourceMIX;

class TFormSetting : public QDialog
{
    Q_OBJECT
public:
    // The lists and previews come from the room host's resource object (empty without one).
    explicit TFormSetting(QWidget* parent = nullptr);
    ~TFormSetting() override;
    // Every control from settings; the previews are redrawn.
    void inictrl_BySetInfo(const TKQGOSettingInfoDic& settings);
    // settings with the values of the controls.
    TKQGOSettingInfoDic create_SetInfo(const TKQGOSettingInfoDic& settings) const;
    // The group-contest box is shown only to a member of a user group.
    void setGroupMember(bool member);

    // ---- hot key ----
    // The main window's hot key (not owned): shown on the label, set on OK.
    void setMainHotKey(TKQHotKeySetting* hotkey) { m_mainHotKey = hotkey; }
    // The key captured in the edit and not yet applied; none when nothing was pressed.
    const TKQHotKeySetting* pendingHotKey() const { return shotkey_objtp.get(); }
    // Starts capturing a key (a click on the label).
    void beginHotKeyEdit();
    // A key press in the hot-key edit (Qt key and modifiers); keys without a code are ignored.
    void hotKeyPressed(int qtKey, Qt::KeyboardModifiers modifiers);
    // Applies the captured key, if any, to the main window's hot key.
    void doSet_SysHotKey();
    // Shows the main window's hot key on the label and ends capturing.
    void reIni_MainFmHotKey();

    // ---- font and shortcut ----
    // The program font chosen (what the font dialog's confirmation does).
    void setChosenFont(const QFont& font);
    // The desktop shortcut that starts the updater of the program folder.
    void SBtn_CrtShtCutClick();

    // ---- skins ----
    // Fills the skin list and its pictures from the resource object; the skin page is
    // shown only when every picture loaded.
    void load_SkinPic(qint32 stored);
    bool skinsLoaded() const { return loadbkimg_sts; }
    // The Go preview's effective values.
    int goShadow() const { return Now_Showdow; }
    int goBoard3D() const { return Now_Board3d; }
    QImage goPreview() const { return m_goPreview; }
    QImage ccPreview() const { return m_ccPreview; }
    QImage icPreview() const { return m_icPreview; }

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
    QCheckBox* ChkBox_AcGrpCt = nullptr;
    QButtonGroup* ShpGroup_IsDrtMail = nullptr;
    QButtonGroup* SGroup_SdAffect = nullptr;
    QButtonGroup* SGroup_AutoAppGm = nullptr;
    QLabel* Lbl_HtKeyNote = nullptr;
    QLineEdit* Edt_HtKey = nullptr;
    QPushButton* SBtn_FontSet = nullptr;
    QPushButton* SBtn_CrtShtCut = nullptr;
    QComboBox* CmbBox_Board = nullptr;
    QComboBox* CmbBox_Stone = nullptr;
    QComboBox* CmbBox_Shadow = nullptr;
    QComboBox* CmbBox_Board3D = nullptr;
    QButtonGroup* SGroup_MsDmg = nullptr;
    QLabel* Image_Board = nullptr;
    QComboBox* CmbBox_CChsBoard = nullptr;
    QComboBox* CmbBox_CChsStone = nullptr;
    QComboBox* CmbBox_CChsShadow = nullptr;
    QComboBox* CmbBox_CChsBoard3D = nullptr;
    QCheckBox* CkBox_RuIfNote = nullptr;
    QLabel* Image_CChsBoard = nullptr;
    QRadioButton* Rbtn_IChs3DStone = nullptr;
    QRadioButton* Rbtn_IChs2DStone = nullptr;
    QComboBox* CmbBox_IChs3DStone = nullptr;
    QComboBox* CmbBox_IChs2DStone = nullptr;
    QComboBox* CmbBox_IChsBoard = nullptr;
    QCheckBox* ChkBox_IChsStMvShow = nullptr;
    QCheckBox* CkBox_RuIfNote_IC = nullptr;
    QLabel* Image_IChsBoard = nullptr;
    QWidget* Tab_SkinSet = nullptr;
    QComboBox* CBox_SkinSel = nullptr;
    QLabel* Image_SkinImg = nullptr;
    QPushButton* SBtn_Default = nullptr;
    QPushButton* SBtn_OK = nullptr;
    QPushButton* SBtn_Cnl = nullptr;

Q_SIGNALS:
    // The main window's background drawn with a skin picture (a preview, or the stored
    // skin again when the dialog is left without OK).
    void skinPreviewed(const QImage& picture);
    // Capturing a hot key began (true) or ended (false): the main window ignores its
    // hot key meanwhile.
    void hotKeyEditing(bool editing);
    // The defaults button: the main window resets its settings to the defaults (the
    // dialog shows them already) and closes the dialog.
    void defaultsChosen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    // The board, pieces, shadow and 3D lists of a game page (shadows: the shadow list's
    // length), each redrawing the page's preview.
    QFormLayout* effectLists(QWidget* page, const std::array<QComboBox**, 4>& lists,
                             const std::array<const char*, 4>& names, int shadows, void (TFormSetting::*redraw)());
    QWidget* buildUserPage();
    QWidget* buildGoPage();
    QWidget* buildCChsPage();
    QWidget* buildIChsPage();
    QWidget* buildSkinPage();
    void ini_SkinLists();
    void drawGoPreview();
    void drawCChsPreview();
    void drawIChsPreview();
    void showSkin(int index);
    TKQGoResourceMIX* res() const;
    // The values of a settings file without keys.
    static TKQGOSettingInfoDic factorySettings();

    TKQGOSettingInfoDic m_defaults = factorySettings();
    TKQGOSettingInfoDic m_shown;  // the values the controls were filled from
    bool m_ccBoardChosen = false; // the Chinese-chess board box changed since it was filled
    std::unique_ptr<TKQHotKeySetting> shotkey_objtp;
    TKQHotKeySetting* m_mainHotKey = nullptr;
    bool setok = false;
    int Now_Showdow = 0, Now_Board3d = 0;
    bool Is_NeedRepaint = false;
    QString stft_name;
    qint32 stft_chrst = 1, stft_size = 9, stft_height = -12;
    QList<QImage> skbkimg_lst;
    bool loadbkimg_sts = false;
    qint32 m_storedSkin = 0;
    QImage m_goPreview, m_ccPreview, m_icPreview;
};
