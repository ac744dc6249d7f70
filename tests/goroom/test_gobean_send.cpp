// The Go bean's requests: each sender's transaction id and texts in wire order, and
// the senders that send nothing.
#include "beans/CKQGoTrsBeanSend.h"

#include "core/CKQZerinSmcDgm.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Checks what a TKQGoTrsBeanSend hands to its send callback for a given method call. Each row of
// the case table pairs one call with the transaction id and text list it must produce. The
// parameterized test builds a fresh bean whose callback records into a local vector, runs the
// row's call and compares the record with the row. A row with id 0 expects the callback not to run
// at all, so a sender that must stay silent is tested by the same body.
struct Sent
{
    qint32 id;
    QStringList texts;
};

struct SendCase
{
    // Becomes the last part of the test's name, so it must be unique in the table and hold just
    // letters, digits or underscores, as GoogleTest requires.
    const char* name;
    // Calls the bean with arguments in C++ parameter order; texts holds them in wire order, so a
    // row shows both where they differ.
    std::function<void(TKQGoTrsBeanSend&)> call;
    qint32 id; // 0: nothing may be sent
    // Not looked at when id is 0, since the test returns before comparing texts.
    QStringList texts;
};

class GoBeanSend : public ::testing::TestWithParam<SendCase>
{};

TEST_P(GoBeanSend, TextsInWireOrder)
{
    // Declared before the bean because the callback captures it by reference; it is therefore
    // destroyed after the bean.
    std::vector<Sent> sent;
    // The callback stands where the real sending would be. It reports Sent, so the bean sees each
    // request as successful.
    TKQGoTrsBeanSend bean([&](KQTrs id, const QStringList& t) {
        sent.push_back({qint32(id), t});
        return TKQSendResult::Sent;
    });
    GetParam().call(bean);
    if (GetParam().id == 0) {
        EXPECT_TRUE(sent.empty());
        return;
    }
    // Exactly one request per call; the assertion also stops the test before sent[0] is read from
    // an empty vector.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, GetParam().id);
    EXPECT_EQ(sent[0].texts, GetParam().texts);
}

// Gives each field a different value, so that two fields swapped on the wire change the text list.
// The BOCMngScmDgm row expects them after the room number, in the order they are set here.
TKQZerinSmcDgm diagram()
{
    TKQZerinSmcDgm d;
    d.sdgm_stdidx = 42;
    d.sdgm_usid = "ann";
    d.sdgm_qpinfo = "(;B[aa])";
    d.sdgm_admkinfo = "A:3,4";
    d.sdgm_note = "look";
    return d;
}

using B = TKQGoTrsBeanSend;
// Numbers travel as decimal text and booleans as "1" or "0"; an empty string keeps its place, as
// in the BocQPList row. For the QPInfo calls the first argument picks the id: dts_GOSclAppQPINFO
// sends 1704 for 12 but 2503 for -102, dts_GOAppVRGmQPInfo sends 2502 for 0 and 2504 for -1, and
// dts_GOAppBocQPInfo sends 2505 for -102 and nothing for 12 or 0.
const SendCase kCases[] = {
    {"CrtVRGmRm", [](B& b) { b.dts_GOAppCrtVRGmRm("desc", "pw"); }, 2001, {"desc", "pw"}},
    {"UPVRGmInfo",
     [](B& b) { b.dts_GOAppUPVRGmInfo(3, "bk", "1", "5d", "wt", "2", "6d", "final", 60, 30, 3, "6.5", "note"); },
     2002,
     {"3", "bk", "1", "5d", "wt", "2", "6d", "final", "60", "30", "3", "6.5", "note"}},
    {"VRGmStart", [](B& b) { b.dts_GOAppVRGmStart(3); }, 2003, {"3"}},
    {"VRGmGoSt",
     [](B& b) { b.dts_GOAppVRGmGoSt(3, 1, 4, 5, 100, 3, 90, 2); },
     2004,
     {"3", "1", "4", "5", "100", "3", "90", "2"}},
    {"VRGmRegOne", [](B& b) { b.dts_GOAppVRGmRegOne(3); }, 2005, {"3"}},
    {"VRGmPst", [](B& b) { b.dts_GOAppVRGmPst(3); }, 2006, {"3"}},
    {"VRGmMidInfo", [](B& b) { b.dts_GOAppVRGmMidInfo(3, 17, "good"); }, 2007, {"3", "17", "good"}},
    {"VRGmOver", [](B& b) { b.dts_GOAppVRGmOver(3, "B+R", "x", 1); }, 2008, {"3", "B+R", "x", "1"}},
    {"VRGmSvQP", [](B& b) { b.dts_GOAppVRGmSvQP(3); }, 2009, {"3"}},
    {"VRGmExtRmMtRm", [](B& b) { b.dts_GOAppVRGmExtRmMtRm(3); }, 2010, {"3"}},
    {"VRGmExtRmDelRm", [](B& b) { b.dts_GOAppVRGmExtRmDelRm(3); }, 2011, {"3"}},
    {"VRGmAuzhBocUsid", [](B& b) { b.dts_GOAppVRGmAuzhBocUsid(3, "bob"); }, 2012, {"3", "bob"}},
    {"CrtVRBocRoom", [](B& b) { b.dts_GoAppCrtVRBocRoom(3, true, "d", false, "p"); }, 2020, {"3", "1", "d", "0", "p"}},
    {"BOCMngChgSts", [](B& b) { b.dts_GOAppBOCMngChgSts(7, 2, 9); }, 2021, {"7", "2", "9"}},
    // Colour before the coordinates, the mark text before them too.
    {"BOCMngGoStep", [](B& b) { b.dts_GOAppBOCMngGoStep(7, 3, 4, 1); }, 2022, {"7", "1", "3", "4"}},
    {"BOCMngAddMark", [](B& b) { b.dts_GOAppBOCMngAddMark(7, 3, 4, "A"); }, 2023, {"7", "A", "3", "4"}},
    {"BOCMngClrMark", [](B& b) { b.dts_GOAppBOCMngClrMark(7); }, 2024, {"7"}},
    {"BOCMngBkOne", [](B& b) { b.dts_GOAppBOCMngBkOne(7, 9); }, 2025, {"7", "9"}},
    {"BOCMngBk5", [](B& b) { b.dts_GOAppBOCMngBk5(7, 9); }, 2026, {"7", "9"}},
    {"BOCMngBkSt", [](B& b) { b.dts_GOAppBOCMngBkSt(7); }, 2027, {"7"}},
    {"BOCMngGNOne", [](B& b) { b.dts_GOAppBOCMngGNOne(7, 9); }, 2028, {"7", "9"}},
    {"BOCMngGN5", [](B& b) { b.dts_GOAppBOCMngGN5(7, 9); }, 2029, {"7", "9"}},
    {"BOCMngJump", [](B& b) { b.dts_GOAppBOCMngJump(7, 9); }, 2031, {"7", "9"}},
    {"BOCMngScmDgm",
     [](B& b) {
         // Lives until the lambda returns, while the texts are compared later, so the bean has to
         // build them during the call.
         const auto d = diagram();
         b.dts_GOAppBOCMngScmDgm(7, &d);
     },
     2032,
     {"7", "42", "ann", "(;B[aa])", "A:3,4", "look"}},
    {"BOCMngScmDgmNone", [](B& b) { b.dts_GOAppBOCMngScmDgm(7, nullptr); }, 0, {}},
    {"BOCMngMtExtRm", [](B& b) { b.dts_GOAppBOCMngMtExtRm(1, 7); }, 2033, {"1", "7"}},
    {"BOCMngDelExtRm", [](B& b) { b.dts_GOAppBOCMngDelExtRm(1, 7); }, 2034, {"1", "7"}},
    {"BocNmUserAppExtRm", [](B& b) { b.dts_GOBocNmUserAppExtRm(1, 7); }, 2035, {"1", "7"}},
    // Room before the page on the wire.
    {"SclAppQPLIST", [](B& b) { b.dts_GOSclAppQPLIST(1001, "ann", 12, 2); }, 1702, {"1001", "ann", "12", "2"}},
    {"VRGmQPList", [](B& b) { b.dts_GOAppVRGmQPList(1004, "x", -102, 0); }, 2500, {"1004", "x", "-102", "0"}},
    {"BocQPList", [](B& b) { b.dts_GOAppBocQPList(1003, "", -102, 1); }, 2501, {"1003", "", "-102", "1"}},
    {"SclAppQPINFORoom", [](B& b) { b.dts_GOSclAppQPINFO(12, "q9"); }, 1704, {"12", "q9"}},
    {"SclAppQPINFOReview", [](B& b) { b.dts_GOSclAppQPINFO(-102, "q9"); }, 2503, {"-102", "q9"}},
    {"VRGmQPInfoZero", [](B& b) { b.dts_GOAppVRGmQPInfo(0, "q9"); }, 2502, {"0", "q9"}},
    {"VRGmQPInfoNegative", [](B& b) { b.dts_GOAppVRGmQPInfo(-1, "q9"); }, 2504, {"-1", "q9"}},
    {"BocQPInfoRoom", [](B& b) { b.dts_GOAppBocQPInfo(12, "q9"); }, 0, {}},
    {"BocQPInfoZero", [](B& b) { b.dts_GOAppBocQPInfo(0, "q9"); }, 0, {}},
    {"BocQPInfoReview", [](B& b) { b.dts_GOAppBocQPInfo(-102, "q9"); }, 2505, {"-102", "q9"}},
    {"ZRAppGoStone",
     [](B& b) { b.dts_GoZRGm_AppGoStone(5, 300, 2, 1, 3, 16); },
     3720,
     {"5", "300", "2", "1", "3", "16"}},
    {"ZRAppCalcReq", [](B& b) { b.dts_GoZRGm_AppCalcReq(5); }, 3721, {"5"}},
    {"ZRAppCalcRspYes", [](B& b) { b.dts_GoZRGm_AppCalcRsp(5, true); }, 3722, {"5", "1"}},
    {"ZRAppCalcRspNo", [](B& b) { b.dts_GoZRGm_AppCalcRsp(5, false); }, 3722, {"5", "0"}},
    {"ZRAppCalcDdStn", [](B& b) { b.dts_GoZRGm_AppCalcDdStn(5, 3, 4, 2); }, 3723, {"5", "2", "3", "4"}},
    {"ZRAppCalcDBAlive", [](B& b) { b.dts_GoZRGm_AppCalcDBAlive(5, 3, 4, 2); }, 3724, {"5", "2", "3", "4"}},
    {"ZRAppCalOver", [](B& b) { b.dts_GoZRGm_AppCalOver(5); }, 3725, {"5"}},
    {"ZRAppResult", [](B& b) { b.dts_GoZRGm_AppResult(5, "ann", "3.5"); }, 3726, {"5", "ann", "3.5"}},
    {"ZRAppAgreeRst", [](B& b) { b.dts_GoZRGm_AppAgreeRst(5, "ann", "3.5"); }, 3727, {"5", "ann", "3.5"}},
    {"ZRAppGmCtn", [](B& b) { b.dts_GoZRGm_AppGmCtn(5); }, 3728, {"5"}},
    {"ZRAppSurnd", [](B& b) { b.dts_GoZRGm_AppSurnd(5); }, 3729, {"5"}},
    {"ZRAppTmFlow", [](B& b) { b.dts_GoZRGm_AppTmFlow(5); }, 3730, {"5"}},
    {"ZRAppStdOff", [](B& b) { b.dts_GoZRGm_AppStdOff(5); }, 3731, {"5"}},
    {"ZRAppRspStdOff", [](B& b) { b.dts_GoZRGm_AppRspStdOff(5, false); }, 3732, {"5", "0"}},
};

// Names each test after its row instead of its index, so a failure reads like
// TextsInWireOrder/VRGmStart.
INSTANTIATE_TEST_SUITE_P(Requests, GoBeanSend, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
