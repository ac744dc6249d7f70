// The full-screen contest window apart from its room: the first screen covered and on
// top, an ordinary window after the game and back, its boxes owned by it, a close request
// handed to the room, and one window per room in the registry.
#include "controls/CDialogSysInfoQuery.h"
#include "roomkit/contest/CKQCtGmFullScr.h"
#include "roomkit/host/CKQGoFrameInterface.h"
#include "roomkit/contest/CKQZRCntGuessFst.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

// The smallest window that can be built from the abstract base. It has no room behind it, counts
// close requests where a real room would act on them, and can be made to fail while its title is
// updated.
class Window : public TDlgCtGmFullScrInterface
{
public:
    void upd_AllDlgTitle(const QString& prefix) override
    {
        // Lets the registry test raise an error from inside the update of all titles.
        if (prefix == QLatin1String("fail"))
            throw std::runtime_error("no room");
        set_S_Title(prefix + QStringLiteral("  room"));
    }
    TKQGoFrameInterface* get_GmRmFrame() const override { return nullptr; }
    int closeAsked = 0;

protected:
    // Only counts and closes nothing, so a window that disappears after close() was closed by the
    // base.
    void to_CloseRoom() override { ++closeAsked; }
};

} // namespace

TEST(CtGmFullScreen, CoversTheFirstScreenOnTopAndTurnsOrdinaryAfterTheGame)
{
    Window w;
    // Until set_RoomNum() is called the window belongs to no room.
    EXPECT_EQ(w.get_RoomNum(), TDlgCtGmFullScrInterface::NoRoom);
    EXPECT_EQ(w.geometry(), TDlgCtGmFullScrInterface::firstScreen());
    EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(w.S_WinIconCloseEnable());
    EXPECT_TRUE(w.is_FullScreenState());
    w.reStore_DlgNorm();
    EXPECT_FALSE(w.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(w.S_WinIconCloseEnable());
    EXPECT_FALSE(w.is_FullScreenState());
    // The ordinary window keeps the width of the first screen; what changes is the on-top flag,
    // the close icon and the state.
    EXPECT_EQ(w.width(), TDlgCtGmFullScrInterface::firstScreen().width());
    // The way back has to restore flags, close icon and geometry together, as the window had them
    // when it was built.
    w.reStore_DlgFullScreen();
    EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(w.S_WinIconCloseEnable());
    EXPECT_EQ(w.geometry(), TDlgCtGmFullScrInterface::firstScreen());
}

TEST(CtGmFullScreen, ACloseRequestGoesToTheRoomAndTheWindowStays)
{
    Window w;
    w.show();
    // QWidget::close() returns false when the close event was not accepted, which is how the
    // window stays while the room is asked.
    EXPECT_FALSE(w.close());
    EXPECT_EQ(w.closeAsked, 1);
    EXPECT_TRUE(w.isVisible());
}

TEST(CtGmFullScreen, EveryBoxIsOwnedByTheWindowAndOnTop)
{
    Window w;
    QList<QString> seen;
    // Takes the place of running the box, so no modal loop waits for a user. Each box is examined
    // here and answered with 1.
    w.runBox = [&](QDialog& box) {
        // Parent and window flag together: the box is a separate top-level window, yet owned by
        // the full-screen one, and needs the on-top flag itself to be seen above it.
        EXPECT_EQ(box.parentWidget(), &w);
        EXPECT_TRUE(box.isWindow());
        EXPECT_TRUE(box.windowFlags() & Qt::WindowStaysOnTopHint);
        seen << QString::fromLatin1(box.metaObject()->className());
        // Ticks the box's check mark as a user would; the tick has to come back through the
        // checked argument below, which starts as false.
        if (auto* q3 = qobject_cast<TDialogSysInfoQuery3*>(&box))
            q3->ChkBox_NotRmd->setChecked(true);
        return 1;
    };
    EXPECT_EQ(w.showModelDlg_InCenter(QStringLiteral("t"), QStringLiteral("a question")), 1);
    bool checked = false;
    w.showModelDlg_InCenter(QStringLiteral("t"), QStringLiteral("a notice"), checked, 30, QStringLiteral("never"));
    EXPECT_TRUE(checked);
    EXPECT_EQ(w.show_GuessFstDlg(1, true), 0); // unanswered: the first option
    w.Show_KQFMsgDlg(QStringLiteral("a message"));
    EXPECT_EQ(seen, (QList<QString>{"TDialogSysInfoQuery2", "TDialogSysInfoQuery3", "TDlgZRCntGuessFst",
                                    "TDialogSysInfoQuery2"}));
}

TEST(CtGmFullScreen, TheRegistryHoldsOneWindowPerRoom)
{
    TKQGmFullScrDlgMng reg;
    auto* a = new Window;
    // The number is set before add_Dlg() because the registry tells windows apart by it: b carries
    // 7 as well and is refused with -1.
    a->set_RoomNum(7);
    a->set_RoomCtGmId(QStringLiteral("3~1~C~1"));
    auto* b = new Window;
    b->set_RoomNum(7);
    auto* c = new Window;
    c->set_RoomNum(8);
    EXPECT_EQ(reg.add_Dlg(a), 0);
    EXPECT_EQ(reg.add_Dlg(b), -1);
    EXPECT_EQ(reg.add_Dlg(c), 0);
    EXPECT_EQ(reg.get_OneDlg(7), a);
    EXPECT_EQ(reg.get_OneDlg_WithGmID(QStringLiteral("3~1~C~1")), a);
    // This id differs from the stored one in its last character only, so the whole id has to
    // match.
    EXPECT_EQ(reg.get_OneDlg_WithGmID(QStringLiteral("3~1~C~2")), nullptr);
    EXPECT_EQ(reg.get_DlgCount(), 2);
    c->set_RoomNum(8);
    reg.upd_AllDlgTitle(QStringLiteral("fail")); // one failing window stops nothing
    reg.upd_AllDlgTitle(QStringLiteral("KQ"));
    EXPECT_EQ(a->S_Title(), QStringLiteral("KQ  room"));
    // A QPointer turns null when its object is destroyed, so it shows whether the registry really
    // deleted the window.
    QPointer<Window> gone = a;
    reg.del_Dlg(7);
    EXPECT_EQ(reg.get_OneDlg(7), nullptr);
    // Carries out pending deleteLater() calls at once, since the test runs no event loop that
    // would do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
    reg.del_AllDlg();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(reg.get_DlgCount(), 0);
    // The registry refused b and so never took it over; the test still owns it and deletes it.
    delete b;
}
