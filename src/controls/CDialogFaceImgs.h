#pragma once
// The two face pickers. TDialogFaceImgs, the chat-face picker, shows the face groups
// of the resource holder and a page of 24 faces of the chosen group; the main window
// keeps one for every chat input. TDlgUsFaceSel, the avatar picker, shows the avatar
// page of the resource pack. Both learn the click through the page's "hd_event" and
// "hd_pmt" elements and answer OK (1) with the choice in sel_img; leaving the popup
// answers Cancel. Their pages show no context menu and cannot be reloaded.

#include "controls/CKPopupWndBase.h"

#include <QString>

class QEvent;
class QHBoxLayout;
class QLineEdit;
class QListWidget;
class TDHTMLEvent;
class TKQGoResourceMIX;
class TKQWebPane;

// The pickers' rules, free of windows.
class TKQFacePickRules
{
public:
    TKQFacePickRules() = delete;
    static constexpr int Rows = 4, Cols = 6;
    // The number of the first face of a group: 1100 + 100 * group.
    static qint64 firstFaceNum(int group) { return 1100 + 100 * qint64(group); }
    // The page of a group: at most 24 of its count faces, pictures under imgdir.
    static QString facesPage(const QString& imgdir, int count, int group);
    // A chat input's text with a chosen face appended.
    static QString withFace(const QString& text, const QString& facecode);
    // Whether an avatar choice is taken: not empty and a face the holder knows.
    static bool takesAvatar(const QString& sel, const TKQGoResourceMIX* res);
    // Whether an event inside a picker's browser is dropped: a right-button press or
    // double-click, a context menu, F5 pressed or released.
    static bool dropsInBrowser(const QEvent* e);
};

// What a chat input needs of the face picker; a room's chat input calls it through
// the main window.
class IKQChatFacePicker
{
public:
    virtual ~IKQChatFacePicker() = default;
    // Opens the picker at the control; true with the chosen face code.
    virtual bool pick_ChatFace(QWidget* at, QString& facecode) = 0;
    // Opens the picker at the control and, when a face was chosen, appends it to the
    // input (putFace); true when one was.
    bool pickInto(QWidget* at, QLineEdit* edit);
    // Appends a chosen face to a chat input, which takes the focus with the caret at the end.
    static void putFace(QLineEdit* edit, const QString& facecode);
};

// What both pickers share: the page, its click hook, and the choice.
class TKQFacePickerBase : public TKPopupWndBase
{
    Q_OBJECT
public:
    explicit TKQFacePickerBase(QWidget* parent = nullptr);
    ~TKQFacePickerBase() override;
    // Opens at the control (size from the picker).
    int to_Show(QWidget* ctrl) { return ShowModalAt(ctrl, 0, 0); }
    // Sets the modal result to OK.
    void to_SureSetImgs() { done(1); }
    TKQWebPane* pane() const { return m_pane; }

    // The chosen face number or avatar id; empty until one is clicked.
    QString sel_img;

protected:
    // The page's pick: the value of "hd_pmt" becomes the choice and the popup ends OK.
    void Hook_WBFaceEvent();
    bool eventFilter(QObject* watched, QEvent* e) override;
    // The panel filling the picker (object name, its style, inner margin); returns its row.
    QHBoxLayout* framePanel(const char* name, const char* style, int margin);
    TKQWebPane* m_pane = nullptr;
    TDHTMLEvent* Hook_WBFaces = nullptr;
};

class TDialogFaceImgs : public TKQFacePickerBase, public IKQChatFacePicker
{
    Q_OBJECT
public:
    // res: the resource holder of the face groups (not owned; none shows no group).
    explicit TDialogFaceImgs(const TKQGoResourceMIX* res, QWidget* parent = nullptr);

    // Shows group g (an index of the holder's groups).
    void to_NavigateFaces(int g);
    // The list's click: a group other than the one shown is navigated to.
    void LstBox_ImgTypesClick();
    int ori_index = -1; // the group shown, -1 for none
    QString img_dir;    // the faces folder
    QListWidget* LstBox_ImgTypes = nullptr;

    // ---- IKQChatFacePicker ----
    bool pick_ChatFace(QWidget* at, QString& facecode) override;

private:
    void ini_FaceNames();
    const TKQGoResourceMIX* m_res;
};

class TDlgUsFaceSel : public TKQFacePickerBase
{
    Q_OBJECT
public:
    // res: the resource holder of the avatar page (not owned).
    explicit TDlgUsFaceSel(const TKQGoResourceMIX* res, QWidget* parent = nullptr);

private:
    void to_IniWebHtml(const TKQGoResourceMIX* res);
};
