// The machine identifier's checks of the real main window share one state for the
// program's run, on a machine without a disk serial or identifier file: a registration
// the user refused after the login, or at one check, is told (not asked again) by the
// next check, whether a prize room's or a group contest's.
#include "CKQShellFixture.h"

#include "core/CKQUsHdRgs.h"
#include "platform/CKQDiskSerial.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGOSettingInfoDic.h"
#include "shell/links/CKQCsmInfoLink.h"
#include "shell/links/CKQPrizeRoomLink.h"
#include "controls/CDialogSysInfoQuery.h"
#include "controls/CKQWrdLabel.h"

#include <QApplication>
#include <QCheckBox>
#include <QTimer>

namespace {

class MachineIdWindowTest : public TKQShellFixture
{
protected:
    void SetUp() override
    {
        TKQShellFixture::SetUp();
        createForm();
        const QString none = m_dir.path() + QStringLiteral("/none");
        form->session().setHdRgs(
            std::make_unique<TKQUsHdRgs>(std::make_unique<TGetDiskSerial>(none, none, QStringList{}), true));
        form->SETTING_DIC()->INFO_SYS_HDRGSREMIND = true; // the user wants the suggestion
        answers[5] = 2;                                   // and answers it: not now
        routeToFakes(0);
        logIn();
    }
    // The boxes of a kind since the last clearing.
    QStringList boxesOf(int kind) const
    {
        QStringList t;
        for (const auto& b : boxes)
            if (b.first == kind)
                t << b.second;
        return t;
    }
};

} // namespace

TEST_F(MachineIdWindowTest, ARefusedRegistrationIsToldByTheNextCheckOfAnyKind)
{
    ASSERT_FALSE(HasFatalFailure());
    const TKQGOLangDic& l = form->LANG_DIC();
    const QString refused = l.MSG_OPE_FAIL + QStringLiteral(" : ") + l.KQR_SGSVT2;
    const QString askToRegister = l.MSG_OPE_FAIL + QStringLiteral(" : ") + l.KQR_SGSVT;
    ASSERT_TRUE(server.waitFor([&] { return boxesOf(5).contains(l.KQR_SGSVT); })) << "the login's suggestion";

    // Refused after the login: the prize room's check tells it.
    boxes.clear();
    EXPECT_FALSE(form->PrizeRooms()->SysChk_IsVdUsCmpId());
    EXPECT_EQ(boxesOf(0), QStringList{refused});
    EXPECT_TRUE(boxesOf(1).isEmpty());

    // Told once: the next check asks again; refused there, the group contest's check tells it.
    boxes.clear();
    answers[1] = 2;
    EXPECT_FALSE(form->PrizeRooms()->SysChk_IsVdUsCmpId());
    EXPECT_EQ(boxesOf(1), QStringList{askToRegister});
    QString message;
    EXPECT_EQ(form->CsmInfoLink()->info_MachineId(message), 1);
    EXPECT_EQ(message, refused);
}

namespace {

// The real boxes of the window, no stand-in answering them.
class MachineIdBoxTest : public TKQShellFixture
{
protected:
    void SetUp() override
    {
        TKQShellFixture::SetUp();
        createForm([](TZRMForm::TSetup& s) { s.askUser = nullptr; });
        form->show();
        const QString none = m_dir.path() + QStringLiteral("/none");
        form->session().setHdRgs(
            std::make_unique<TKQUsHdRgs>(std::make_unique<TGetDiskSerial>(none, none, QStringList{}), true));
        form->SETTING_DIC()->INFO_SYS_HDRGSREMIND = true;
    }
};

} // namespace

// The suggestion to register the machine after the login is the yes/no question with the
// do-not-remind box, showing the suggestion; its box ticked, the suggestion stops.
TEST_F(MachineIdBoxTest, TheSuggestionAsksWithItsTextAndItsBox)
{
    ASSERT_FALSE(HasFatalFailure());
    QString shown, text;
    QTimer look;
    look.setInterval(20);
    QObject::connect(&look, &QTimer::timeout, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box)
            return;
        look.stop();
        shown = QString::fromLatin1(box->metaObject()->className());
        if (auto* q = qobject_cast<TDialogSysInfoQuery3*>(box)) {
            text = q->Label_Info->Caption().trimmed();
            q->ChkBox_NotRmd->setChecked(true);
        }
        if (auto* d = qobject_cast<QDialog*>(box))
            d->done(2); // not now
    });
    look.start();
    form->session().hdRgs().HdRgs_ToSugsApId_AftLogin();
    look.stop();
    EXPECT_EQ(shown, QStringLiteral("TDialogSysInfoQuery3"));
    EXPECT_EQ(text, form->LANG_DIC().KQR_SGSVT.trimmed());
    EXPECT_FALSE(form->SETTING_DIC()->INFO_SYS_HDRGSREMIND) << "the ticked box does not stop the suggestion";
}
