// Every class of the mail, money, group, score-contest and league families has its
// entry, and the dispatcher's rows reach it.
#include "protocol/CKQGONETActionEntry.h"
#include "protocol/CKQGONETTransActionTables.h"

#include <QByteArray>
#include <gtest/gtest.h>

namespace {

const char* const kCommunityClasses[] = {
    "TSAct_HAGPSmcDgm",
    "TSAct_RmBetAppBet",
    "TSAct_RmBetClrInfo",
    "TSAct_RmBetInfoChg",
    "TSAct_RmBetResult",
    "TSAct_SysMailDel",
    "TSAct_SysMailList",
    "TSAct_SysMailRcNw",
    "TSAct_UMailBeRd",
    "TSAct_UMailCrIf",
    "TSAct_UMailDFav",
    "TSAct_UMailDRpt",
    "TSAct_UMailDelDir",
    "TSAct_UMailDelS",
    "TSAct_UMailGrp",
    "TSAct_UMailIniFReq",
    "TSAct_UMailNew",
    "TSAct_UMailRqMLst",
    "TSAct_UMailWtNew",
    "TSAct_ZRCntAppGrpJS",
    "TSAct_ZRCntAppGrpJS_Err",
    "TSAct_ZRCntAppGrpScr",
    "TSAct_ZRCntAppGrpScr_Err",
    "TSAct_ZRCntAppPsScr",
    "TSAct_ZRCntAppPsScr_Err",
    "TSAct_ZRCntCnlGrpScr",
    "TSAct_ZRCntCnlGrpScr_Err",
    "TSAct_ZRCntCnlPsScr",
    "TSAct_ZRCntCnlPsScr_Err",
    "TSAct_ZRCntCnlRdPsJSGm",
    "TSAct_ZRCntCnlRdPsJSGm_Err",
    "TSAct_ZRCntCrtNewGrpJS",
    "TSAct_ZRCntCrtNewGrpJS_Err",
    "TSAct_ZRCntCrtNewPsJS",
    "TSAct_ZRCntCrtNewPsJS_Err",
    "TSAct_ZRCntGmStsChg",
    "TSAct_ZRCntGrpAppUsCTb",
    "TSAct_ZRCntGrpAppUsCTb_Err",
    "TSAct_ZRCntGrpCtPtIf",
    "TSAct_ZRCntGrpCtPtIf_Err",
    "TSAct_ZRCntGrpCtScrStcs",
    "TSAct_ZRCntGrpJSBchGmOver",
    "TSAct_ZRCntGrpJSCVtbClrIf",
    "TSAct_ZRCntGrpJSDel",
    "TSAct_ZRCntGrpJSDel_Err",
    "TSAct_ZRCntGrpJSNmVtbIf",
    "TSAct_ZRCntGrpJSNmVtbIf_Err",
    "TSAct_ZRCntGrpJSPtpIf",
    "TSAct_ZRCntGrpJSStgOpe",
    "TSAct_ZRCntGrpJSStgOpe_Err",
    "TSAct_ZRCntGrpJSVtRst",
    "TSAct_ZRCntGrpJSVtbOpe",
    "TSAct_ZRCntGrpJSVtbOpe_Err",
    "TSAct_ZRCntGrpNowUsTb",
    "TSAct_ZRCntGrpNowUsTb_Err",
    "TSAct_ZRCntGrpScrCtSc",
    "TSAct_ZRCntJSInfUpd",
    "TSAct_ZRCntJSInfUpd_Err",
    "TSAct_ZRCntNewGrpScr",
    "TSAct_ZRCntNewPsJSGm",
    "TSAct_ZRCntNewPsScr",
    "TSAct_ZRCntPsJSDel",
    "TSAct_ZRCntPsJSDel_Err",
    "TSAct_ZRCntPsJSGmActv",
    "TSAct_ZRCntPsJSGmActv_Err",
    "TSAct_ZRCntPsJSGmOver",
    "TSAct_ZRCntPsJSStgOpe",
    "TSAct_ZRCntPsJSStgOpe_Err",
    "TSAct_ZRCntPsJSVtbIf",
    "TSAct_ZRCntPsJSVtbIf_Err",
    "TSAct_ZRCntPsJSVtbOpe",
    "TSAct_ZRCntPsJSVtbOpe_Err",
    "TSAct_ZRCntPsScrCtAllOver",
    "TSAct_ZRCntPsScrIf",
    "TSAct_ZRCntPsScrIf_Err",
    "TSAct_ZRCntPsScrRndOver",
    "TSAct_ZRCntReadyPsJSGm",
    "TSAct_ZRCntReadyPsJSGm_Err",
    "TSAct_ZRCntUsAppPsJS",
    "TSAct_ZRCntUsAppPsJS_Err",
    "TSAct_ZRCntUsJSPtpIf",
    "TSAct_ZRCntUsJSPtpIf_Err",
    "TSAct_ZRCntUsPsJsCrPtf",
    "TSAct_ZRCnt_ErrUsScrIni",
    "TSAct_ZRCnt_RgsStcInfoList",
    "TSAct_ZRCnt_RgsStcInfoUpd",
    "TSAct_ZRCnt_ScrCntActive",
    "TSAct_ZRCnt_UsScrIni",
    "TSAct_ZRGrpAgeOrRjtGpAppTPIn",
    "TSAct_ZRGrpAgeOrRjtGpVte",
    "TSAct_ZRGrpApVtClrLst",
    "TSAct_ZRGrpAppTkPtIn",
    "TSAct_ZRGrpAsgDupMng",
    "TSAct_ZRGrpAsgOrRvkBchMng",
    "TSAct_ZRGrpCrtNewBrnch",
    "TSAct_ZRGrpDelBrnch",
    "TSAct_ZRGrpInfoList",
    "TSAct_ZRGrpMvUsToBrnch",
    "TSAct_ZRGrpNewSelfInfo",
    "TSAct_ZRGrpNewUserInfo",
    "TSAct_ZRGrpOpInfoList",
    "TSAct_ZRGrpRenBchName",
    "TSAct_ZRGrpRvkDupMng",
    "TSAct_ZRGrpSelfInfo",
    "TSAct_ZRGrpTckOffUser",
    "TSAct_ZRGrpUserLeave",
    "TSAct_ZRGrpVtUsCmIn",
    "TSAct_ZRGrp_DspMnyOpe",
    "TSAct_ZRGrp_DspMnyOthUs",
    "TSAct_ZRGrp_DspMnyOthUsERR",
    "TSAct_ZRGrp_ERRAsgDpMng",
    "TSAct_ZRGrp_ERRBhMngAsg",
    "TSAct_ZRGrp_ERRBhRenNM",
    "TSAct_ZRGrp_ERRCrtBch",
    "TSAct_ZRGrp_ERRDelBch",
    "TSAct_ZRGrp_ERRDelDpMng",
    "TSAct_ZRGrp_ERRDspMnyOpe",
    "TSAct_ZRGrp_ERRMvUsToBh",
    "TSAct_ZRGrp_ERRSdMnyToGp",
    "TSAct_ZRGrp_ERRSelfLeave",
    "TSAct_ZRGrp_ERRTckOffUs",
    "TSAct_ZRGrp_ERRVdMnyOpeUser",
    "TSAct_ZRGrp_GpFndChg",
    "TSAct_ZRGrp_HisBetRs",
    "TSAct_ZRGrp_HisCumst",
    "TSAct_ZRGrp_HisDpMny",
    "TSAct_ZRGrp_HisRcMny",
    "TSAct_ZRGrp_HisWnCnt",
    "TSAct_ZRGrp_SdMnyToGp",
    "TSAct_ZRGrp_VdMnyOpeUser",
    "TSAct_ZrMnyRecMny",
    "TSAct_ZrMnySndMny",
    "TSAct_ZrMnyTrsMny",
    "TSAct_ZrMnyUsRemn",
};

TEST(CommunityRows, EveryClassIsBuiltAndRouted)
{
    for (const char* name : kCommunityClasses) {
        const TKQActionEntry* e = KQ_FindAction(name);
        ASSERT_NE(e, nullptr) << name;
        bool recvRow = false, sendRow = false;
        for (size_t i = 0; i < KQ_RECV_ROWS_GO_COUNT; ++i)
            recvRow |= qstrcmp(KQ_RECV_ROWS_GO[i].actionName, name) == 0;
        for (size_t i = 0; i < KQ_SEND_ROWS_GO_COUNT; ++i)
            sendRow |= qstrcmp(KQ_SEND_ROWS_GO[i].actionName, name) == 0;
        EXPECT_TRUE(recvRow || sendRow) << name;
        // A class with a send row sends something unless its Part says it sends nothing;
        // a class with no receive row has nothing to receive.
        if (!recvRow) {
            EXPECT_EQ(e->receive, nullptr) << name;
        }
    }
}

} // namespace
