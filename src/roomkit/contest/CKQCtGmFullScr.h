#pragma once
// The window in which a player's contest game runs full screen, apart from the room it
// holds: it covers the first screen and stays on top while the game runs, turns into an
// ordinary window after the game and back at the next start, and shows every question,
// notice and guess of its room owned by itself, so that no box is ever hidden behind it
// (also where the window manager refuses to keep a window on top). It never closes on
// request: the request goes to the room, which decides. The registry of these windows
// finds them by room number or contest game id.
#include "controls/CSPanelSkinForm.h"

#include <QMap>
#include <QPointer>
#include <functional>

class TKQGoFrameInterface;

class TDlgCtGmFullScrInterface : public TSPanelSkinForm
{
    Q_OBJECT
public:
    static constexpr qint32 NoRoom = -10000;
    // The seconds after which the message box closes by itself.
    static constexpr int MessageSeconds = 20;

    TDlgCtGmFullScrInterface();
    ~TDlgCtGmFullScrInterface() override;

    qint32 get_RoomNum() const { return room_num; }
    virtual void set_RoomNum(qint32 rmid) { room_num = rmid; }
    const QString& get_RoomCtGmId() const { return rm_ctgmid; }
    void set_RoomCtGmId(const QString& gmid) { rm_ctgmid = gmid; }

    // After the game: an ordinary window as high as the work area.
    void reStore_DlgNorm();
    // At a game start: full screen and on top again (nothing when it already is).
    void reStore_DlgFullScreen();
    bool is_FullScreenState() const { return m_fullScreen; }
    // The first screen's geometry, which the window covers.
    static QRect firstScreen();

    // A question: 1 yes. Captions left empty keep the box's own.
    int showModelDlg_InCenter(const QString& title, const QString& text, const QString& cancelCap = QString(),
                              const QString& okCap = QString());
    // A notice with a do-not-show-again box, only a close button, closing by itself.
    int showModelDlg_InCenter(const QString& title, const QString& text, bool& checked, int seconds,
                              const QString& checkText);
    // The first-move guess of a chess type: 0 the first option, 1 the second.
    int show_GuessFstDlg(int chessType, bool flag);
    // A message that closes by itself.
    void Show_KQFMsgDlg(const QString& text);

    virtual void upd_AllDlgTitle(const QString& prefix) = 0;
    virtual TKQGoFrameInterface* get_GmRmFrame() const = 0;

    // How a box is run: shown modally unless a test replaces it (the box is owned by this
    // window and freed after the call).
    std::function<int(QDialog& box)> runBox;

protected:
    // A request to close the window: the room's closing procedure.
    virtual void to_CloseRoom() = 0;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    // A box of this window: owned by it, on top, centred, modal (runBox in tests).
    int run(QDialog& box);

private:
    void cover_FirstScreen();

    qint32 room_num = NoRoom;
    QString rm_ctgmid;
    bool m_fullScreen = true;
};

// The main window's full-screen contest windows by room number.
class TKQGmFullScrDlgMng
{
public:
    // -1 when the room already has a window (the new one is not registered), else 0.
    int add_Dlg(TDlgCtGmFullScrInterface* dlg);
    TDlgCtGmFullScrInterface* get_OneDlg(qint32 rmid) const;
    TDlgCtGmFullScrInterface* get_OneDlg_WithGmID(const QString& gmid) const;
    int get_DlgCount() const;
    QList<qint32> rooms() const { return Dlg_ListMap.keys(); }
    // Frees the room's window (later, so that its own handlers may still return).
    void del_Dlg(qint32 rmid);
    void del_AllDlg();
    // Every window's title from the prefix; a failing window does not stop the others.
    void upd_AllDlgTitle(const QString& prefix);

private:
    QMap<qint32, QPointer<TDlgCtGmFullScrInterface>> Dlg_ListMap;
};
