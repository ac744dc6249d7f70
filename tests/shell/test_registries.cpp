// The dialog registries: one dialog per id, freed later, hidden and shown together.
#include "shell/window/CKQDlgRegistries.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

TEST(DlgRegistry, OneDialogPerIdReplacedOnlyWhenAsked)
{
    TZRMDlgMnger reg;
    QPointer<QWidget> a = new QWidget;
    QPointer<QWidget> b = new QWidget;
    EXPECT_EQ(reg.add_Dlg(30, nullptr, true), 0);
    EXPECT_EQ(reg.add_Dlg(30, a, false), 1);
    EXPECT_EQ(reg.add_Dlg(30, b, false), 0); // taken, no replacing asked
    EXPECT_EQ(reg.get_Dlg(30), a.data());
    EXPECT_EQ(reg.add_Dlg(30, b, true), 1);
    EXPECT_EQ(reg.get_Dlg(30), b.data());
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
    auto* closedMeanwhile = new QWidget;
    const qint32 i1 = reg.add_Dlg(shown);
    const qint32 i2 = reg.add_Dlg(hidden);
    reg.add_Dlg(closedMeanwhile);
    EXPECT_NE(i1, i2);
    shown->show();
    closedMeanwhile->show();
    reg.to_HideAllDlg();
    EXPECT_FALSE(shown->isVisible());
    reg.del_Dlg(2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    reg.to_ShowAllDlg();
    EXPECT_TRUE(shown->isVisible());
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_EQ(reg.count(), 2);
}
