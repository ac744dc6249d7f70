// Go lesson rooms (the teacher's board operations, pupils entering, room states) and the
// lesson controls and voice shared by the lesson rooms of the three games.
#include "protocol/CKQTrsLayout.h"

namespace {

using namespace KQLay;
using Stones = const QList<TKQGoStone>&;
using Marks = const QList<Stone_Mark>&;
using Users = const QStringList&;
using Text = const QString&;

constexpr auto ownLessonRoom = Of<qint32, bool>::in(&Main::dotrs_CrtSchoolRoom);
constexpr auto ownLessonRoomAgain = Of<const TKQGoLessonRoomState&>::in(&Main::dotrs_CrtSchoolRoom);
// The five room states a pupil receives on entering.
constexpr auto pupilRecord = Of<qint32, bool, Text, Text, qint32, Users, qint32>::in(&Main::dotrs_CrtStudyLookOnRM);
constexpr auto pupilRecordBoard =
    Of<qint32, bool, Text, Text, qint32, Users, qint32, Stones, Marks>::in(&Main::dotrs_CrtStudyLookOnRM);
constexpr auto pupilBoard =
    Of<qint32, bool, qint32, Text, qint32, Users, Stones, Marks>::in(&Main::dotrs_CrtStudyLookOnRM);
constexpr auto pupilBoardStudy = Of<const TKQGoPupilStudyRoom&>::in(&Main::dotrs_CrtStudyLookOnRM);
constexpr auto pupilFull = Of<const TKQGoPupilRoomState&>::in(&Main::dotrs_CrtStudyLookOnRM);

} // namespace

// clang-format off
extern const TKQActionEntry KQ_ACTIONS_LESSON[] = {
    {"TKQGONTAct_SCLCRTRoom", KQSend::req(1001, "[S0 B1 B2 S3] ..."), recv<ownLessonRoom>},
    // The teacher's board; the relays carry the operation's own code.
    {"TKQGONTAct_SCLGOSTONE", KQSend::req(1002, "[I0 [I1 I2 I3]] ..."), roomPointLast<&Main::dotrs_SclLkOnRmGoStone>},
    {"TKQGONTAct_SCLGOMARK", KQSend::req(1003, "[I0 [S1 I2 I3]] ..."), roomPointLast<&Main::dotrs_SclLkOnRmGoMark>},
    {"TKQGONTAct_SCLCLRMARK", KQSend::req(1004, "I0 ..."), recv<&Main::dotrs_SclLkOnRmClrMark, Body>},
    {"TKQGONTAct_SCLGOBACK", KQSend::req(1005, "I0 ..."), recv<&Main::dotrs_SclLkOnRmGoPres, Body>},
    {"TKQGONTAct_SCLGOBACK5", KQSend::req(1006, "I0 ..."), recv<&Main::dotrs_SclLkOnRmGoPres5, Body>},
    {"TKQGONTAct_SCLGOTOBEGIN", KQSend::req(1007, "I0 ..."), recv<&Main::dotrs_SclLkOnRmGoStart, Body>},
    {"TKQGONTAct_SCLGONEXT", KQSend::req(1008, "I0 ..."), recv<&Main::dotrs_SclLkOnRmGoNext, Body>},
    {"TKQGONTAct_SCLGONEXT5", KQSend::req(1009, "I0 ..."), recv<&Main::dotrs_SclLkOnRmGoNext5, Body>},
    {"TKQGONTAct_SCLGOJUMP", KQSend::req(1010, "[I0 I1] ..."), recv<&Main::dotrs_SclLkOnRmGoJump>},
    {"TKQGONTAct_SCLRESIZE", KQSend::req(1011, "[I0 I1] ..."), recv<&Main::dotrs_SclLkOnRmRBdSz>},
    // Sent with the move to show; relayed as [I rmid, S sgfstring].
    {"TKQGONTAct_SCLLOADSGF", KQSend::req(1012, "[I0 B1 I2 S3] ..."), recv<&Main::dotrs_SclLkOnRmLoadSGF>},
    {"TKQGONTAct_SCLBGSTUDY", KQSend::req(1013, "I0 ..."), recv<&Main::dotrs_SclLkOnRmBgPlay, Body>},
    {"TKQGONTAct_SCLENDSTUDY", KQSend::req(1014, "I0 ..."), recv<&Main::dotrs_SclLkOnRmEndPlay, Body>},
    // Sent with the board size; relayed as the room number alone.
    {"TKQGONTAct_SCLCLRSGF", KQSend::req(1015, "[I0 I1] ..."), recv<&Main::dotrs_SclLkOnRmClrSGF, Body>},
    {"TKQGONTAct_SCLUSERCM", KQSend::none(), recv<&Main::dotrs_CmUserToSCLRM>},
    // Room states in body order (1023: stones, study stones, marks, study marks).
    {"TKQGONTAct_SCLCMSLA", KQSend::none(), recv<pupilRecord>},
    {"TKQGONTAct_SCLCMSLB", KQSend::none(), recv<pupilRecordBoard>},
    {"TKQGONTAct_SCLCMSLC", KQSend::none(), recv<pupilBoard>},
    {"TKQGONTAct_SCLCMSLD", KQSend::none(), recv<pupilBoardStudy>},
    {"TsAct_SclLkCRm", KQSend::none(), recv<pupilFull>},
    {"TsAct_SclDsNBk", KQSend::none(), recv<ownLessonRoomAgain>},
    // Lesson controls and voice.
    {"TSAct_SCL_MicUserSel", KQSend::req(500, "[I0 S1]"), recv<&Gnrl::doRsp_Scl_NowMicUser>},
    {"TSAct_SCL_UsRtnMic", KQSend::req(501, "I0 ..."), nullptr},
    {"TSAct_SCL_OnOffDgm", KQSend::req(503, "[I0 B1]"), recv<&Gnrl::doRsp_Scl_OnOffDgm>},
    {"TSAct_SCL_OnOffHnd", KQSend::req(505, "[I0 B1]"), recv<&Gnrl::doRsp_Scl_OnOffHnd>},
    {"TSAct_SCL_UsDoHnd", KQSend::req(507, "[I0 B1]"), recv<&Gnrl::doRsp_Scl_UsDoHnd>},
    {"TSAct_SCL_SclDsNet", KQSend::none(), recv<&Gnrl::doRsp_Scl_OwnDisNet>},
    {"TSAct_SCL_WorkOff", KQSend::none(), recv<&Gnrl::doRsp_Scl_WorkOff, Body>},
    {"TSAct_ChgSdTp", KQSend::req(61, "[I0 B1]"), nullptr},
    // Voice data: [I rmid, R sddata], the bytes undecoded.
    {"TSAct_SdRcSound", KQSend::req(60, "[I0 S1]"), recv<&Main::doNt_Rec_SoundData>},
};
extern const size_t KQ_ACTIONS_LESSON_COUNT = std::size(KQ_ACTIONS_LESSON);
// clang-format on
