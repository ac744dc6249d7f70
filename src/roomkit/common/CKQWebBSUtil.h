#pragma once
// One chat or notice pane, the hall's and every room's: it shows the empty pane page,
// takes HTML lines at its end and scrolls to them, offers a menu for the text size and
// for clearing the pane, uses the program font when the user's setting asks for it, and
// turns the clicks on the links of its lines into calls: a user's name, a posted
// diagram, a room. Lines that arrive while the page is still loading are shown once it
// has loaded. A pane keeps its last kKeptLines lines; older ones go from the page.
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QStringList>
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
    // A user link (the user id) or a diagram link (the diagram id) was clicked.
    using TLinkClick = std::function<void(const QString& value)>;

    // Loads the empty page into pane (not owned); owner holds the menu.
    TKQWebBSUtil(QWidget* owner, TKQWebPane* pane);
    // The lines a chat pane keeps.
    static constexpr int kKeptLines = 500;
    ~TKQWebBSUtil() override;

    TKQWebPane* pane() const;
    QMenu* menu() const { return PopMenu_WBFontOpe; }

    // Appends a fragment at the end of the page and, while auto-scroll is on, scrolls
    // to it; an empty one does nothing.
    void add_WebShowMsg(const QString& html);
    // The lines shown since the page was last emptied (the last kKeptLines), as HTML and
    // as plain text.
    QString shownHtml() const { return m_lines.join(QLatin1Char('\n')); }
    QString shownText() const;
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
    // The font family the panes take by that setting; empty for the page's own.
    static QString webFontFamily();
    // Room links of the pane's lines ask to enter their room through enter.
    void add_CmimHook(TEnterRoom enter);
    // Room links ask the installed room host to enter their room.
    void add_CmimHookToHost();
    // User links call onUser with the user id, diagram links onDiagram with the
    // diagram id; empty values are dropped.
    void add_UserHook(TLinkClick onUser);
    void add_DgmHook(TLinkClick onDiagram);
    // Custom-contest links (a staged contest's notice) call onContest with the contest id.
    void add_PlgHook(TLinkClick onContest);
    // Lines that every loaded page shows at its end, after those given while it loaded
    // (asked anew at each loading, the first and every clearing).
    void set_PageTail(std::function<QStringList()> tail) { m_pageTail = std::move(tail); }
    // The room link's value as a room number; false for anything but a decimal integer.
    static bool roomOfLink(const QString& value, qint32& rmid);

    // Menu handlers.
    void MnWbOpe_incWbFtSizeClick() { inc_WbFtSize(); }
    void MnWbOpe_decWbFtSizeClick() { dec_WbFtSize(); }
    void MnWbOpe_dftWbFtSizeClick() { dft_WbFtSize(); }
    void MnWbOpe_clrAllWBInfoClick() { clr_AllWBInfo(); }

private:
    void loadEmptyPage();
    void pageFinished(bool ok);
    void hookLink(const char* eventId, const char* paramId, TDHTMLEvent* hook, TLinkClick click);

    QPointer<TKQWebPane> WebBs_SShow; // the pane, not owned; it may go first
    QWidget* Parnt_Owner;             // owner of the menu
    QMenu* PopMenu_WBFontOpe;         // owned through Parnt_Owner
    TDHTMLEvent* Hook_WBCmInRm;       // owned by this object
    TDHTMLEvent* Hook_WBChatInfo;     // user links, owned by this object
    TDHTMLEvent* Hook_WBScmDgmInfo;   // diagram links, owned by this object
    TDHTMLEvent* Hook_WBCsmCnt;       // custom-contest links, owned by this object
    TEnterRoom m_enterRoom;
    std::function<QStringList()> m_pageTail;
    QStringList m_lines;   // shown since the last clearing
    QStringList m_pending; // waiting for the page to finish loading
    QStringList m_hooked;  // the event elements this object hooked
    bool m_loaded = false;
    bool m_autoScroll = true;
    bool m_scrollAsked = false; // a scroll to the bottom waits for the end of this turn
};
