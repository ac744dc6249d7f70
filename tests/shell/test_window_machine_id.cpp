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
