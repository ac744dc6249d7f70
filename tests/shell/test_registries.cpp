// The dialog registries: one dialog per id, freed later, hidden and shown together.
// The room registry: a freed room leaves it with its delivery at once.
#include "shell/links/CKQRoomRegistry.h"
#include "shell/window/CKQDlgRegistries.h"
#include "support/KQDeliveryRecorder.h"
#include "support/KQStandInFrame.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

TEST(DlgRegistry, OneDialogPerIdReplacedOnlyWhenAsked)
{
    TZRMDlgMnger reg;
    // A QPointer turns null by itself when its widget is destroyed, so the test can ask whether a
    // dialog is gone without touching freed memory.
    QPointer<QWidget> a = new QWidget;
    QPointer<QWidget> b = new QWidget;
    // A null dialog is refused even with replacing allowed, and the id stays free for the next
    // call.
    EXPECT_EQ(reg.add_Dlg(30, nullptr, true), 0);
    EXPECT_EQ(reg.add_Dlg(30, a, false), 1);
    EXPECT_EQ(reg.add_Dlg(30, b, false), 0); // taken, no replacing asked
    EXPECT_EQ(reg.get_Dlg(30), a.data());
    EXPECT_EQ(reg.add_Dlg(30, b, true), 1);
    EXPECT_EQ(reg.get_Dlg(30), b.data());
    // Deferred deletion waits for the event loop, and none runs in this test, so the pending
    // deletions are carried out by hand. Without this line the replaced dialog would still exist
    // at the check below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(a); // the replaced one is freed
    reg.del_Dlg(30);
    EXPECT_EQ(reg.get_Dlg(30), nullptr);
    EXPECT_TRUE(b); // freed later, not inside the caller
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(b);
}

TEST(DlgRegistry, HidingAndShowingBringsBackExactlyTheVisibleOnes)
{
    TKQDlgListMng reg;
    auto* shown = new QWidget;
    auto* hidden = new QWidget;
    // Visible when everything is hidden but removed before everything is shown again, so the
    // registry must not reach for it through what it remembered.
    auto* closedMeanwhile = new QWidget;
    const qint32 i1 = reg.add_Dlg(shown);
    const qint32 i2 = reg.add_Dlg(hidden);
    reg.add_Dlg(closedMeanwhile);
    EXPECT_NE(i1, i2);
    shown->show();
    closedMeanwhile->show();
    // From here on, the registry has to know which dialogs were visible, since all of them now
    // look alike from outside.
    reg.to_HideAllDlg();
    EXPECT_FALSE(shown->isVisible());
    // The 2 relies on ids being handed out from 0 in the order of adding, which makes it the third
    // dialog. It must not name one of the other two, as both are still read below.
    reg.del_Dlg(2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    reg.to_ShowAllDlg();
    EXPECT_TRUE(shown->isVisible());
    // This dialog was not visible before the hiding, so showing the rest must leave it hidden.
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_EQ(reg.count(), 2);
}

namespace {
class TPlayFrame : public TKQStandInFrame
{
public:
    using TKQStandInFrame::TKQStandInFrame;
    KQRoomKind get_RoomType() const override { return KQRoomKind::Play; }
};

// A delivery that says when it is freed.
class TFreedDelivery : public TKQDeliveryRecorder
{
public:
    TFreedDelivery(QStringList& log, qint32 rmid) : TKQDeliveryRecorder([](const QString&) {}), m_log(log), m_rmid(rmid)
    {}
    // The line is written while the delivery is being destroyed, so the log shows at which moment
    // the registry let go of it.
    ~TFreedDelivery() override { m_log << QStringLiteral("freed %1").arg(m_rmid); }

private:
    QStringList& m_log;
    qint32 m_rmid;
};
} // namespace

TEST(RoomRegistry, AFreedRoomLeavesWithItsDeliveryAsItGoes)
{
    struct Case
    {
        QList<int> freeOrder; // indexes into rooms 11, 12, 13
    };
    // The orders free the first, last and middle room first, so entries are taken from both ends
    // and from between others.
    const Case cases[] = {{{0, 1, 2}}, {{2, 1, 0}}, {{1, 0, 2}}, {{1, 2, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "order " << c.freeOrder[0] << c.freeOrder[1] << c.freeOrder[2]);
        // Declared before the registry and so destroyed after it, because deliveries still held by
        // the registry write into the log as they go.
        QStringList log;
        TKQRoomRegistry reg;
        QList<TPlayFrame*> frames;
        for (qint32 rmid : {11, 12, 13}) {
            frames << new TPlayFrame(rmid);
            // The registry takes over the delivery, but the frame stays with the test, which
            // deletes it below.
            reg.add(frames.back(), std::make_unique<TFreedDelivery>(log, rmid));
        }
        // The rooms expected to remain, in the order they were added. They are shortened alongside
        // the registry and compared with it after each step.
        QStringList open = {"11", "12", "13"};
        for (int i : c.freeOrder) {
            // Read before the delete, since the frame cannot be asked for its number afterwards.
            const qint32 rmid = frames[i]->get_RoomNum();
            delete frames[i];
            open.removeOne(QString::number(rmid));
            // the entry went with the frame, not at the next frame freed
            EXPECT_EQ(log, QStringList{QStringLiteral("freed %1").arg(rmid)});
            // Emptied so that the next round sees just the one delivery freed by its own step.
            log.clear();
            EXPECT_EQ(reg.count(), open.size());
            EXPECT_EQ(reg.frame(rmid), nullptr);
            EXPECT_EQ(reg.delivery(rmid), nullptr);
            QStringList listed;
            for (TKQGoFrameInterface* f : reg.frames())
                listed << QString::number(f->get_RoomNum());
            // Comparing the lists also checks the order: with room 12 freed, 11 must still come
            // before 13.
            EXPECT_EQ(listed, open);
            EXPECT_EQ(reg.deliveries().size(), open.size());
            // Guards against the wrong entry being removed, which the counts alone would not show.
            for (const QString& other : open)
                EXPECT_NE(reg.delivery(other.toInt()), nullptr) << other.toStdString();
        }
    }
}
