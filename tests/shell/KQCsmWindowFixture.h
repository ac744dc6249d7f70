#pragma once
// The main window for the tests of the organiser's console against the local server:
// the server started, the window made, and the text of every message box recorded in
// g_csmBoxes (each box answers OK).
#include "CKQShellFixture.h"

#include "controls/CDialogSysInfoQuery.h"
#include "controls/CKQWrdLabel.h"

inline QStringList g_csmBoxes;

class TKQCsmWindowFixture : public TKQShellFixture
{
protected:
    void SetUp() override
    {
        TKQShellFixture::SetUp();
        TKQDlgRpSkinIntface::setBoxRunner(&recordBox);
        g_csmBoxes.clear();
        local = startLocalServer();
        ASSERT_NE(local, nullptr);
        createForm();
    }
    void TearDown() override { TKQDlgRpSkinIntface::setBoxRunner(nullptr); }

    std::unique_ptr<TKQLocalServer> local;

private:
    static int recordBox(TDialogSysInfoQuery* box)
    {
        g_csmBoxes << box->Label_Info->Caption();
        return 1;
    }
};
