#pragma once
// One chat or notice pane: it shows the empty pane page, takes HTML lines at its end
// and scrolls to them, offers a menu for the text size and for clearing the pane, uses
// the program font when the user's setting asks for it, and turns a click on a room
// link of its lines into a request to enter that room.
#include <QObject>
#include <QPoint>
#include <functional>
#include <memory>

class QMenu;
class QAction;
class QWidget;
class TKQWebPane;
class TDHTMLEvent;

class TKQWebBSUtil : public QObject
{
    Q_OBJECT
public:
    // The room-entry request a room link makes (the main window's dotrs_AppComInRoom).
    using TEnterRoom = std::function<void(qint32 rmid)>;

    // Loads the empty page into pane (not owned); owner holds the menu.
    TKQWebBSUtil(QWidget* owner, TKQWebPane* pane);
    ~TKQWebBSUtil() override;

    TKQWebPane* pane() const { return WebBs_SShow; }
    QMenu* menu() const { return PopMenu_WBFontOpe; }

    // Appends a fragment at the end of the page and, while auto-scroll is on, scrolls
    // to it; an empty one does nothing.
    void add_WebShowMsg(const QString& html);
    // Auto-scroll (on at creation).
    void setAutoScroll(bool on) { m_autoScroll = on; }
    bool autoScroll() const { return m_autoScroll; }
    void scroll_AutoToBottom();
    // Text size one pixel up (at most 21), down (at least 9), back to 12 pixels.
    void inc_WbFtSize();
    void dec_WbFtSize();
    void dft_WbFtSize();
    // Empties the pane: the empty page again.
    void clr_AllWBInfo();
    // The page font: the program's when the user's setting says so, else the page's own.
    void reset_WebFont();
    // Room links of the pane's lines ask to enter their room through enter.
    void add_CmimHook(TEnterRoom enter);
    // The room link's value as a room number; false for anything but a decimal integer.
    static bool roomOfLink(const QString& value, qint32& rmid);

    // Menu handlers.
    void MnWbOpe_incWbFtSizeClick() { inc_WbFtSize(); }
    void MnWbOpe_decWbFtSizeClick() { dec_WbFtSize(); }
    void MnWbOpe_dftWbFtSizeClick() { dft_WbFtSize(); }
    void MnWbOpe_clrAllWBInfoClick() { clr_AllWBInfo(); }

private:
    void loadEmptyPage();

    TKQWebPane* WebBs_SShow;    // the pane, not owned
    QWidget* Parnt_Owner;       // owner of the menu
    QMenu* PopMenu_WBFontOpe;   // owned through Parnt_Owner
    TDHTMLEvent* Hook_WBCmInRm; // owned by this object
    TEnterRoom m_enterRoom;
    bool m_autoScroll = true;
};
