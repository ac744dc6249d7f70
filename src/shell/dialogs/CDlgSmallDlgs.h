#pragma once
// The main window's small windows: the notice input, the volume popup, the user search,
// the contest-start reminder, the close query and the wait-for-server window (the
// web-jump window is CDlgToZRNet.h). Their texts come from the language dictionary.
#include "controls/CKPopupWndBase.h"
#include "controls/CSPanelSkinForm.h"

#include <functional>

class QCheckBox;
class QLabel;
class QMovie;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QLineEdit;
class QSlider;
class TACMWaveOut;
class TKQGOLangDic;
class TKQGoResourceMIX;

// Notice input: a note above a memo of limited length and the "system games" check box;
// OK gives 1. However it closes, msg_note holds the memo's lines.
class TDlgMsgNtInput : public TSPanelSkinForm
{
    Q_OBJECT
public:
    explicit TDlgMsgNtInput(const TKQGOLangDic& lang, QWidget* parent = nullptr);
    void setNoteMsg(int maxsz, const QString& notestr);

    QLabel* Lbl_Note = nullptr;
    QPlainTextEdit* Memo_Msg = nullptr;
    QCheckBox* ChkBox_SysAutoGm = nullptr;
    QLabel* Lbl_SysAutoGm = nullptr;
    QPushButton* Btn_OK = nullptr;
    QString msg_note;

protected:
    void done(int r) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int m_maxsz = 0;
};

// The stored volumes of the main window (0 .. 100).
struct TKQSoundVolumes
{
    qint32 sdvol_wave = 80;
    qint32 sdvol_mic = 90;
};

// Where the volume popup of size goes for the point (x, y): its left at x kept within the
// work area's width, its bottom at y (its top not above 0).
QPoint KQVolumePopupAt(int x, int y, const QSize& size, int workWidth);

// Volume popup: a vertical track bar, loudest at the top, for the playback device or
// the microphone; it closes when it loses the focus.
class TDlgSdMVolCtrl : public TKPopupWndBase
{
    Q_OBJECT
public:
    // micSetter sets the system's microphone level in percent (none: only stored).
    TDlgSdMVolCtrl(TKQSoundVolumes& volumes, std::function<void(int)> micSetter, QWidget* parent = nullptr);
    // The playback device whose volume is set; switches microphone mode off.
    void set_WaveOutCtrl(TACMWaveOut* wotctrl);
    void set_IsMicroPhoneSet(bool isset);
    bool is_setMicrophone = false;

    QSlider* TrackBar1 = nullptr;
    QLabel* Img_Wave = nullptr;
    QLabel* Img_Micro = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void onChange(int position);
    TKQSoundVolumes& m_volumes;
    std::function<void(int)> m_micSetter;
    TACMWaveOut* waveout_ctrl = nullptr;
};

// User search by nickname, or (contest managers only) by user id.
class TDlgToSrchUser : public TSPanelSkinForm
{
    Q_OBJECT
public:
    static constexpr qint32 DlgTypeId = 101;
    struct THost
    {
        bool contestManager = false;
        std::function<void(const QString& text, bool isusid)> request; // asks the server
        std::function<void(const QString& text)> notify;               // the message box
        std::function<void()> closed;                                  // the registry frees it
    };
    TDlgToSrchUser(const TKQGOLangDic& lang, THost host, QWidget* parent = nullptr);
    void Btn_ToSrChClick();

    QLabel* Lbl_Note = nullptr;
    QLineEdit* Edit_SData = nullptr;
    QPushButton *Btn_ToSrCh = nullptr, *Btn_Close = nullptr;
    QRadioButton *RdBtn_UsNick = nullptr, *RdBtn_UsId = nullptr;
    QLabel *Lbl_UsNick = nullptr, *Lbl_UsID = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const TKQGOLangDic& m_lang;
    THost m_host;
};

// Contest-start reminder: the text, an OK ("enter the room") and "do not remind".
class TDlgCntRemind : public TSPanelSkinForm
{
    Q_OBJECT
public:
    TDlgCntRemind(const TKQGOLangDic& lang, const TKQGoResourceMIX* res, QWidget* parent = nullptr);
    void Set_ShowMsg(const QString& smsg);

    QLabel* Label_Info = nullptr;
    QPushButton* Btn_OK = nullptr;
    QCheckBox* ChkBx_NotRmd = nullptr;
    QLabel* Lbl_NotRmd = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const TKQGoResourceMIX* m_res;
};

// Close query: 1 quit (close_sel 0), 2 cancel (1, also the title bar's close), 3 log in
// again (2).
class TDlgWinCloseQuery : public TSPanelSkinForm
{
    Q_OBJECT
public:
    explicit TDlgWinCloseQuery(const TKQGOLangDic& lang, QWidget* parent = nullptr);
    int close_sel = 1;

    QLabel* Label_Info = nullptr;
    QPushButton *SBtn_Ok = nullptr, *SBtn_Cancel = nullptr, *SBtn_ReLogin = nullptr;
};

// Wait for the server: a text and an animated picture; the hidden button gives 1.
class TDialogWaitSvInfo : public QDialog
{
    Q_OBJECT
public:
    TDialogWaitSvInfo(const TKQGOLangDic& lang, const TKQGoResourceMIX* res, QWidget* parent = nullptr);
    void set_ShowMsg(const QString& msgstr);

    QLabel* Image_Bg = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Image1 = nullptr;
    QPushButton* Btn_Ok = nullptr;
};
