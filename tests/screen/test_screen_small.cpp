// The windows on a small screen: a full-HD screen drawn at twice the size leaves them
// 960 by 540. Run with --scale-2 (the test program's screen is then that one). Each window
// lies on the screen, its controls lie inside it (or in a part that scrolls), and their
// captions read whole.
#include "CKQLookCheck.h"
#include "CKQScreenFixture.h"
#include "beans/CKQCChsTrsBean.h"
#include "beans/CKQIChsTrsBean.h"
#include "ccroom/play/CKQFrameCCHSPlayRoom.h"
#include "goroom/play/CKQFramePlayGoRoom.h"
#include "goroom/records/CDialogServItemList.h"
#include "goroom/records/CFMGOQPPc.h"
#include "goroom/records/CKQGoRecordListDlg.h"
#include "icroom/play/CKQFrameICHSPlayRoom.h"
#include "lobby/CFrameHall.h"
#include "roomkit/records/CKQChessReviewRoom.h"
#include "roomkit/records/CKQServerRecordsDlg.h"
#include "shell/links/CKQServListLink.h"
#include "support/KQShot.h"
#include "support/KQMenuItems.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QScrollArea>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <functional>

namespace {

// Whether the player can see all of w in top: no panel between them cuts it off (a
// scroll area's contents scroll into sight, and a border's pixels may reach over, as a
// selected tab's over its page); the panel that cuts it off otherwise.
bool inSight(QWidget* w, QWidget* top, QWidget** by)
{
    QRect r = w->rect();
    for (QWidget* c = w; c != top && c->parentWidget(); c = c->parentWidget()) {
        QWidget* p = c->parentWidget();
        r.translate(c->pos());
        if (auto* area = qobject_cast<QScrollArea*>(p->parentWidget()); area && area->viewport() == p)
            return true;
        if (!p->rect().adjusted(-2, -2, 2, 2).contains(r)) {
            *by = p;
            return false;
        }
    }
    return true;
}

// What of top a player on the small screen misses: the window reaching past the screen,
// a named control not shown, a control cut off by the window or its panel, a caption cut.
QStringList smallScreenFaults(QWidget* top, const QStringList& named)
{
    using namespace KQLookDetail;
    QStringList faults;
    const QRect screen = top->screen()->availableGeometry();
    if (!screen.contains(top->frameGeometry()))
        faults << QStringLiteral("the window (%1,%2 %3x%4) reaches past the screen (%5x%6)")
                      .arg(top->frameGeometry().x())
                      .arg(top->frameGeometry().y())
                      .arg(top->frameGeometry().width())
                      .arg(top->frameGeometry().height())
                      .arg(screen.width())
                      .arg(screen.height());
    QList<QWidget*> controls;
    for (const QString& name : named) {
        QWidget* found = nullptr;
        for (QWidget* w : top->findChildren<QWidget*>(name))
            if (seen(w, top))
                found = w;
        if (!found)
            faults << name + QStringLiteral(" is not shown");
        else
            controls << found;
        // a named list shows its column titles whole
        if (auto* view = qobject_cast<QAbstractItemView*>(found))
            faults << kqColumnFaults(view);
    }
    // Every button and edit the window shows, besides the named controls.
    for (QWidget* w : top->findChildren<QWidget*>())
        if ((qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w)) && seen(w, top) && !isPart(w) &&
            !controls.contains(w))
            controls << w;
    for (QWidget* w : controls) {
        QWidget* by = nullptr;
        if (!inSight(w, top, &by))
            faults << nameOf(w) +
                          QStringLiteral(" (%1,%2 %3x%4 in the window) is cut off by ")
                              .arg(w->mapTo(top, QPoint(0, 0)).x())
                              .arg(w->mapTo(top, QPoint(0, 0)).y())
                              .arg(w->width())
                              .arg(w->height()) +
                          nameOf(by) + QStringLiteral(" (%1x%2)").arg(by->width()).arg(by->height());
        QFont font;
        const QString caption = captionOf(w, &font);
        auto* label = qobject_cast<QLabel*>(w);
        if (!caption.isEmpty() && !(label && label->wordWrap()) && widest(caption, font) > roomFor(w) + 1)
            faults << nameOf(w) + QStringLiteral(": \"%1\" cut off (%2 px wide in %3)")
                                      .arg(caption)
                                      .arg(widest(caption, font))
                                      .arg(roomFor(w));
        if (!caption.isEmpty() && (label || qobject_cast<QAbstractButton*>(w)) && !(label && label->wordWrap()) &&
            QFontMetrics(font).height() > w->height() + 2)
            faults << nameOf(w) + QStringLiteral(": \"%1\" cut off below").arg(caption);
    }
    return faults;
}

class SmallScreenTest : public TKQScreenFixture
{
protected:
    void SetUp() override
    {
        const QSize screen = QGuiApplication::primaryScreen()->size();
        if (screen != QSize(960, 540))
            GTEST_SKIP() << "the screen is not the small one (run with --scale-2)";
        TKQScreenFixture::SetUp();
        // the window fills the screen, as the client's start leaves it
        if (form)
            form->to_maxWindow();
    }

    // The window on the screen as its widgets draw it, and nothing of it cut off.
    void lookAt(QWidget* top, const QString& picture, const QStringList& named)
    {
        const QPointer<QWidget> alive(top);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(top)) << picture.toStdString();
        QTest::qWait(200);
        ASSERT_TRUE(alive) << picture.toStdString() << " closed before it was looked at";
        expectDrawn(top, QStringLiteral("small/%1.png").arg(picture), {}, 1);
        if (!alive)
            return;
        const QStringList faults = smallScreenFaults(top, named);
        EXPECT_TRUE(faults.isEmpty()) << picture.toStdString() << ":\n  "
                                      << faults.join(QStringLiteral("\n  ")).toStdString();
    }

    // The window that open() brings up beside the main window (modal or not), looked at
    // once it shows and closed.
    void lookAtNew(const std::function<void()>& open, const QString& picture)
    {
        const QList<QWidget*> before = shownWindows();
        bool looked = false;
        QTimer poll;
        poll.setInterval(100);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QPointer<QWidget> w = newWindow(before);
            if (!w)
                return;
            poll.stop();
            lookAt(w, picture, {});
            looked = true;
            if (auto* d = qobject_cast<QDialog*>(w.data()))
                d->reject();
            if (w)
                w->close();
        });
        poll.start();
        open();
        EXPECT_TRUE(QTest::qWaitFor([&] { return looked; }, 15000)) << picture.toStdString() << " did not open";
    }

    // The main window once open() has opened a room of the kind Room.
    template <class Room>
    QWidget* inRoom(const std::function<void()>& open)
    {
        open();
        return QTest::qWaitFor([&] { return firstRoom<Room>() != nullptr; }, 5000) ? form.get() : nullptr;
    }
    template <class Room>
    void leaveRoom()
    {
        if (auto* room = firstRoom<Room>())
            room->exit_Room();
        (void)QTest::qWaitFor([&] { return firstRoom<Room>() == nullptr; }, 5000);
    }

    QToolButton* tool(int number) const
    {
        return form->findChild<QToolButton*>(QStringLiteral("Btn_BaseTools_%1").arg(number));
    }
};

TEST_F(SmallScreenTest, WindowsFitTheScreen)
{
    ASSERT_FALSE(HasFatalFailure());
    // The login window first.
    lookAt(form.get(), QStringLiteral("login"),
           {"ComboBox_ServList", "Edit_UserID", "Edit_UserPWD", "CheckBox_SavePwd", "Btn_Login", "SBtn_HttpRegst",
            "SBtn_HttpFdPwd"});
    logInLocal(*local, QStringLiteral("alice"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(kqWaitForWebPages(form.get()));

    const QStringList chat = {"ListView_RoomUser", "Btn_ChatImgs", "Btn_PreChatMsg", "Btn_FullScreenP",
                              "Btn_ShowTools"};
    struct TCase
    {
        const char* name;
        std::function<QWidget*()> open; // the window to look at
        QStringList named;
        std::function<void(QWidget*)> close;
    };
    const auto mainWindow = [this] { return static_cast<QWidget*>(form.get()); };
    const TCase cases[] = {
        {"hall",
         mainWindow,
         {"SBtn_HallRm_All", "SBtn_HallRm_GO", "SBtn_HallRm_CC", "SBtn_HallRm_IC", "Btn_CreateRoom", "SBtn_TBSht_1",
          "SBtn_TBSht_2", "SBtn_TBSht_4", "Edt_HallChat", "SBtn_HallChat", "ListView_UsInfo_All", "Btn_AutoReq",
          "SBtn_RdyGm_0", "SBtn_RdyGm_1", "SBtn_RdyGm_2", "Btn_BaseTools_10"},
         {}},
        {"go_room",
         [&]() -> QWidget* {
             qint32 running = -1;
             for (const TKQLocalRoom& r : local->hall().rooms)
                 if (r.status == KQRoomStatus::Playing && r.chess == KQChessType::Go)
                     running = r.num;
             if (running < 0 || !QTest::qWaitFor([&] { return form->hall()->get_RoomInfo_InAll(running); }, 5000))
                 return nullptr;
             return inRoom<TFramePlayGoRoom>([&] { form->hall()->enterRoom(running); });
         },
         {"Panel_Top", "ListView_RoomUser", "Edit_Chat", "Btn_ChatImgs", "Btn_PreChatMsg", "Btn_FullScreenP",
          "Btn_ShowTools"},
         [&](QWidget*) { leaveRoom<TFramePlayGoRoom>(); }},
        {"cchess_room",
         [&] {
             return inRoom<TFrameCCHSPlayRoom>(
                 [] { KQCChsTrsBean()->dotrs_CChsAppCrtGmRm(QStringLiteral("xiangqi"), false, QString()); });
         },
         chat, [&](QWidget*) { leaveRoom<TFrameCCHSPlayRoom>(); }},
        {"chess_room",
         [&] {
             return inRoom<TFrameICHSPlayRoom>(
                 [] { KQIChsTrsBean()->dotrs_IChsAppCrtGmRm(QStringLiteral("chess"), false, QString()); });
         },
         chat, [&](QWidget*) { leaveRoom<TFrameICHSPlayRoom>(); }},
        {"contest_area",
         [&]() -> QWidget* {
             form->PageControl_Main()->setCurrentIndex(1);
             return form.get();
         },
         {},
         [&](QWidget*) { form->PageControl_Main()->setCurrentIndex(0); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        QPointer<QWidget> top = c.open();
        ASSERT_TRUE(top) << c.name << " did not open";
        lookAt(top, QString::fromLatin1(c.name), c.named);
        if (c.close && top)
            c.close(top);
    }
    // The main dialogs, from their tool buttons.
    const std::pair<const char*, std::function<void()>> dialogs[] = {
        {"settings", [&] { kqMenuItem(tool(2)->menu(), "MnuSet_Base")->trigger(); }},
        {"mail", [&] { tool(10)->click(); }},
        {"group", [&] { tool(6)->click(); }},
    };
    for (const auto& [name, open] : dialogs) {
        SCOPED_TRACE(name);
        lookAtNew(open, QString::fromLatin1(name));
    }
}

// The record windows: the review room of each game with its server record list, and the
// Go recording list. Each lies on the screen, its buttons whole and the board inside the
// room.
TEST_F(SmallScreenTest, RecordWindowsFitTheScreen)
{
    ASSERT_FALSE(HasFatalFailure());
    logInLocal(*local, QStringLiteral("alice"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(kqWaitForWebPages(form.get()));
    // The chess lists' windows give no picture from this X server (its grab of them answers
    // none): their own drawing is kept and looked at.
    const auto lookAtList = [&](QWidget* w, const QString& picture) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w)) << picture.toStdString();
        QTest::qWait(200);
        EXPECT_TRUE(kqShotIfAsked(w->grab(), QStringLiteral("small/%1.png").arg(picture)));
        const QStringList faults = smallScreenFaults(w, {});
        EXPECT_TRUE(faults.isEmpty()) << picture.toStdString() << ":\n  "
                                      << faults.join(QStringLiteral("\n  ")).toStdString();
    };
    const struct
    {
        const char* item;
        const char* picture;
        QStringList named;
    } games[] = {
        {"Menu_QPS_GO",
         "review_room_go",
         {"boardPanel", "Btn_Study", "Btn_Restore", "Btn_Orbit", "Btn_ShowNum", "Btn_StudyDlg", "Btn_Menu",
          "Btn_LoadSGF", "Btn_ExitRoom"}},
        {"Menu_QPS_CC", "review_room_cc", {"Panel_BDBase", "Btn_LoadSGF", "Btn_RStudy", "Btn_RMenu", "Btn_RExtRoom"}},
        {"Menu_QPS_IC", "review_room_ic", {"Panel_BDBase", "Btn_LoadSGF", "Btn_RStudy", "Btn_RMenu", "Btn_RExtRoom"}},
    };
    for (const auto& g : games) {
        SCOPED_TRACE(g.item);
        QAction* item = kqMenuItem(tool(3)->menu(), g.item);
        ASSERT_TRUE(item);
        item->trigger();
        QWidget* room = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                room = form->get_NowOpenRoomFrame();
                return qobject_cast<TFMGOQPPc*>(room) || qobject_cast<TKQChessReviewRoom*>(room);
            },
            8000));
        lookAt(form.get(), QString::fromLatin1(g.picture), g.named);
        QPointer<QWidget> list;
        if (auto* go = qobject_cast<TFMGOQPPc*>(room)) {
            go->do_ShowServerList();
            list = go->listDialog();
            lookAt(list, QString::fromLatin1(g.picture) + QStringLiteral("_list"), {});
        } else if (auto* chess = qobject_cast<TKQChessReviewRoom*>(room)) {
            chess->do_ShowServerList();
            list = chess->listDialog();
            lookAtList(list, QString::fromLatin1(g.picture) + QStringLiteral("_list"));
        }
        if (list)
            list->close();
        if (auto* go = qobject_cast<TFMGOQPPc*>(room))
            go->exit_Room();
        else if (auto* chess = qobject_cast<TKQChessReviewRoom*>(room))
            chess->exit_Room();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return !qobject_cast<TFMGOQPPc*>(form->get_NowOpenRoomFrame()) &&
                       !qobject_cast<TKQChessReviewRoom*>(form->get_NowOpenRoomFrame());
            },
            5000));
    }
    lookAtNew([&] { form->showDlg_InCenter(form->ServLists()->dlg_vdlist()); }, QStringLiteral("recording_list"));
}

} // namespace
