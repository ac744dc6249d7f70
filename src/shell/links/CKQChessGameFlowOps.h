/*
 * Turns lists of messages into the member functions of a chess game's flow class, where each
 * function passes its arguments to one call of the shared course. An entry is written once; small
 * macros expand it into a plain declaration, an override or a definition, and the two _ALL macros
 * run the lists through them, so the class and its .cpp follow the same entry. The trait part
 * covers the way out: KQChessFlowGameOf bundles the types and the policy a game supplies, and the
 * KQ_CHS_FLOW_GAME macros give the trait static functions that reach the game's bean and its
 * texts.
 */
#pragma once
// The operations both chess games' flows take alike, as lists: the two games' receivers
// and senders differ only in the game letter pasted into their names (G: C Chinese chess,
// I chess), so one list serves both. Each receiver entry is X(cls, name, (parameters),
// call): what the flow does with the message, a call of the shared course
// (shell/links/CKQChessGameFlowBase.h). A game's flow class declares the lists with
// KQ_CHS_FLOW_DECLARE_ALL(G) and its .cpp defines them with KQ_CHS_FLOW_DEFINE_ALL(cls, G);
// the moves, which differ between the games, stay each flow's own.

// The user's requests: a game, the first rule dialog, the start with the first side,
// and the owner's choice of a user of his room as its rival (unless the user is blocked).
#define KQ_CHS_FLOW_REQUESTS(X, cls, G)                                                                                \
    X(cls, dotrs_##G##ChsGMApply, (const QString& userid), applyGame(userid))                                          \
    X(cls, dotrs_##G##ChsFirstShowGmConsultDlg, (qint32 roomid, qint32 gametype, const QString& userother),            \
      firstConsult(roomid, gametype, userother))                                                                       \
    X(cls, dotrs_##G##ChsGMBegin, (qint32 roomid, const QString& firstuser), beginGame(roomid, firstuser))             \
    X(cls, dotrs_##G##ChsAppSetGmRmRival, (qint32 roomid, const QString& usid), chooseRival(roomid, usid))

// The set-up, play, rooms, rematch, review and disconnection messages.
#define KQ_CHS_FLOW_RECEIVERS(X, cls, G)                                                                               \
    X(cls, dotrs_##G##ChsRecGMApply, (const QString& userid), recApply(userid))                                        \
    X(cls, dotrs_##G##ChsRecGMResponse, (qint32 resint, const QString& useid, bool candbscr),                          \
      recResponse(resint, useid, candbscr))                                                                            \
    X(cls, dotrs_Crt##G##ChsGameRoom,                                                                                  \
      (qint32 roomid, qint32 gametype, const QString& user_room, const QString& user_challenger),                      \
      createGameRoom(roomid, gametype, user_room, user_challenger))                                                    \
    X(cls, dotrs_##G##ChsRecGmConsult, (qint32 roomid, const Rule& ruleinfo),                                          \
      askAboutProposal(roomid, ruleinfo, true))                                                                        \
    X(cls, dotrs_##G##ChsRecEditGmConsult, (qint32 roomid, const Rule& ruleinfo),                                      \
      askAboutProposal(roomid, ruleinfo, false))                                                                       \
    X(cls, dotrs_##G##ChsRecGmConsultResult, (qint32 roomid, bool rst), recConsultResult(roomid, rst))                 \
    X(cls, dotrs_##G##ChsRecStCol, (qint32 roomid, const QString& firstuser), beginGame(roomid, firstuser))            \
    X(cls, dotrs_##G##ChsRecRegApp, (qint32 roomid), recRegApp(roomid))                                                \
    X(cls, dotrs_##G##ChsRecRegApp, (qint32 roomid, const QString& userid), recRegApp(roomid, userid))                 \
    X(cls, dotrs_##G##ChsRecRegRst, (qint32 roomid, bool isgree), recRegRst(roomid, isgree))                           \
    X(cls, dotrs_##G##ChsRecRegRst, (qint32 roomid, const QString& userid, bool isgree),                               \
      recRegRst(roomid, userid, isgree))                                                                               \
    X(cls, dotrs_##G##ChsRecStdOffApp, (qint32 roomid), recStdOffApp(roomid))                                          \
    X(cls, dotrs_##G##ChsRecStdOffApp, (qint32 roomid, const QString& userid), recStdOffApp(roomid, userid))           \
    X(cls, dotrs_##G##ChsRecStdOffRst, (qint32 roomid, bool isgree), recStdOffRst(roomid, isgree))                     \
    X(cls, dotrs_##G##ChsRecStdOffRst, (qint32 roomid, const QString& userid, bool isgree),                            \
      recStdOffRst(roomid, userid, isgree))                                                                            \
    X(cls, dotrs_##G##ChsRecGmOver, (qint32 roomid, const QString& userid, const QString& overrst),                    \
      recGmOver(roomid, userid, overrst))                                                                              \
    X(cls, dotrs_##G##ChsCrtGmRm, (qint32 roomid), createOwnRoom(roomid))                                              \
    X(cls, dotrs_##G##ChsSetGmRmRival, (qint32 roomid, qint32 isok), setRoomRival(roomid, isok))                       \
    X(cls, dotrs_##G##ChsRecGmConsultLKON,                                                                             \
      (qint32 roomid, const QString& fstuserid, const QString& bkuserid, const Rule& ruleinfo),                        \
      watchBegin(roomid, fstuserid, bkuserid, ruleinfo))                                                               \
    X(cls, dotrs_##G##ChsCrtLkOnGmRmRDY, (qint32 roomid, const QStringList& uslist, const QString& usownerid),         \
      watchReady(roomid, uslist, usownerid))                                                                           \
    X(cls, dotrs_##G##ChsCrtLkOnGmRmSAT, (const TKQ##G##ChsWatchPlaying& st), watchPlayingOf(st))                      \
    X(cls, dotrs_##G##ChsCrtLkOnGmRmOVR, (const TKQ##G##ChsWatchOver& st), watchOverOf(st))                            \
    X(cls, dotrs_##G##ChsUsCmBackToGmSelf, (const TKQ##G##ChsOwnComeBack& st), backToGameSelfOf(st))                   \
    X(cls, dotrs_##G##ChsUsCmBackToGmOther,                                                                            \
      (qint32 roomid, const QString& usid, bool usisown, bool ownisfst, qint32 fstlftm, qint32 bklftm),                \
      backToGameOther(roomid, usid, usisown, ownisfst, fstlftm, bklftm))                                               \
    X(cls, dotrs_##G##ChsRecQyReGm, (qint32 rmid, qint32 gmtp), recRematch(rmid, gmtp))                                \
    X(cls, dotrs_##G##ChsRecQyReGm_CT, (qint32 rmid, const QString& fstusid), recRematchCt(rmid, fstusid))             \
    X(cls, dotrs_##G##ChsRecRspReGm, (qint32 rmid, bool isok), recRematchAnswer(rmid, isok, false))                    \
    X(cls, dotrs_##G##ChsRecRspReGm_CT, (qint32 rmid, bool isok), recRematchAnswer(rmid, isok, true))                  \
    X(cls, dotrs_##G##ChsRecReGmStart, (qint32 rmid), recRematchStart(rmid))                                           \
    X(cls, dotrs_##G##ChsRecReGmStart_CT, (qint32 rmid), recRematchStart(rmid))                                        \
    X(cls, dotrs_##G##ChsRecReGmStartLKOn, (qint32 rmid, qint32 gmtp, const QString& fstusid, const QString& bkusid),  \
      watchRematch(rmid, gmtp, fstusid, bkusid))                                                                       \
    X(cls, dotrs_##G##ChsRecReGmStartLKOn_CT, (qint32 rmid, const QString& fstusid, const QString& bkusid),            \
      watchRematchCt(rmid, fstusid, bkusid))                                                                           \
    X(cls, dts_##G##ChsRecSvCFP_FP, (qint32 rmid), reviewCanDiscuss(rmid))                                             \
    X(cls, dts_##G##ChsRecStartFP_FP, (qint32 rmid), reviewStart(rmid))                                                \
    X(cls, dts_##G##ChsRecBKOne_FP, (qint32 rmid, qint32 stdx), reviewNav(rmid, Room::Nav::Pres, stdx))                \
    X(cls, dts_##G##ChsRecBK5_FP, (qint32 rmid, qint32 stdx), reviewNav(rmid, Room::Nav::Pres5, stdx))                 \
    X(cls, dts_##G##ChsRecBKST_FP, (qint32 rmid), reviewToStart(rmid))                                                 \
    X(cls, dts_##G##ChsRecFDOne_FP, (qint32 rmid, qint32 stdx), reviewNav(rmid, Room::Nav::Next, stdx))                \
    X(cls, dts_##G##ChsRecFD5_FP, (qint32 rmid, qint32 stdx), reviewNav(rmid, Room::Nav::Next5, stdx))                 \
    X(cls, dts_##G##ChsRecFDED_FP, (qint32 rmid, qint32 stdx), reviewNav(rmid, Room::Nav::End, stdx))                  \
    X(cls, dts_##G##ChsRecStdyBgn_FP, (qint32 rmid), reviewStudyBegin(rmid))                                           \
    X(cls, dts_##G##ChsRecStdyOvr_FP, (qint32 rmid), reviewStudyOver(rmid))                                            \
    X(cls, dts_##G##ChsRecSelDsChgUs_FP, (qint32 rmid, const QString& usid), reviewSelectUser(rmid, usid))             \
    X(cls, dts_##G##ChsRecWDChgPower_FP, (qint32 rmid), reviewWithdrawPower(rmid))                                     \
    X(cls, dts_##G##ChsRecAddMark_FP, (qint32 rmid, const QPoint& srcpt, const QString& admk),                         \
      reviewAddMark(rmid, srcpt, admk))                                                                                \
    X(cls, dts_##G##ChsRecClrMark_FP, (qint32 rmid), reviewClearMarks(rmid))                                           \
    X(cls, dts_##G##ChsRecEndFP_FP, (qint32 rmid), reviewEnd(rmid))                                                    \
    X(cls, dotrs_##G##ChsCrtLkOnGmRmFP_Sgl, (const TKQ##G##ChsReviewState& st), watchReviewSingleOf(st))               \
    X(cls, dotrs_##G##ChsCrtLkOnGmRmFP_Sty, (const TKQ##G##ChsReviewStudyState& st), watchReviewStudyOf(st))           \
    X(cls, dotrs_##G##ChsRecUsDisconTmFlow, (qint32 roomid, const QString& usid, const QString& usnick),               \
      disconnectTimeOver(roomid, usid, usnick))                                                                        \
    X(cls, dotrs_##G##ChsRecGmInvalidByDiscont, (qint32 roomid), gameInvalidByDisconnect(roomid))

// The receiver families a game's flow serves (the lessons', records', relayed games',
// broadcasts' and contests' messages are other links').
// (Written after the first "public", as the class's further bases.)
#define KQ_CHS_FLOW_RECEIVER_BASES(G)                                                                                  \
    TKQ##G##ChsSetupReceiver, public TKQ##G##ChsPlayReceiver, public TKQ##G##ChsRoomsReceiver,                         \
        public TKQ##G##ChsRematchReceiver, public TKQ##G##ChsReviewReceiver, public TKQ##G##ChsDisconnectReceiver,     \
        public TKQ##G##ChsMovesReceiver

// Serves the request list, whose functions are declared without override and so need no virtual
// function of that signature in a base. The params argument brings its own parentheses: they keep
// the commas between parameters from splitting the macro's arguments, and they become the
// parameter list when placed after the name. With the letter C, the first request becomes void
// dotrs_CChsGMApply (const QString& userid); in the class body. Both cls and call go unused here,
// but they must stay in the signature because the lists pass four arguments to whichever macro
// they are given.
#define KQ_CHS_FLOW_DECLARE(cls, name, params, call) void name params;
// Serves the receiver list. The override makes the compiler compare each entry with the receiver
// bases, so an entry whose parameters differ from the base's function stops the build instead of
// quietly adding a new function that no message reaches. This matters most for the pairs that
// share a name, such as dotrs_CChsRecRegApp with (qint32 roomid) and with (qint32 roomid, const
// QString& userid): only the parameter list tells them apart, and each form needs its own entry
// because their calls take different arguments.
#define KQ_CHS_FLOW_OVERRIDE(cls, name, params, call) void name params override;
// Gives an entry its body, which is the call alone; a value it returned would be dropped, since
// the functions are void. The names in params must be the ones the call uses, because the text is
// pasted unchanged. Types such as Rule in the parameters are looked up in the scope of cls, as
// they follow the cls:: prefix. Fixed arguments in the call tell similar messages apart:
// dotrs_CChsRecGmConsult for room 5 runs askAboutProposal(5, ruleinfo, true), and
// dotrs_CChsRecEditGmConsult runs the same call with false.
#define KQ_CHS_FLOW_DEFINE(cls, name, params, call)                                                                    \
    void cls::name params                                                                                              \
    {                                                                                                                  \
        call;                                                                                                          \
    }
#define KQ_CHS_FLOW_DECLARE_ALL(G)                                                                                     \
    KQ_CHS_FLOW_REQUESTS(KQ_CHS_FLOW_DECLARE, , G)                                                                     \
    KQ_CHS_FLOW_RECEIVERS(KQ_CHS_FLOW_OVERRIDE, , G)
// Belongs at namespace scope in a single .cpp: the bodies are not inline, so a second expansion
// would define the same functions twice at link time. It needs no semicolon after it. A new
// message takes one new X entry in a list, and its declaration and body both follow from that.
// With the letter I, the entry for five steps back becomes dts_IChsRecBK5_FP, whose body calls
// reviewNav(rmid, Room::Nav::Pres5, stdx). The whole expansion counts as one source line, so a
// breakpoint or a compiler message points at the macro's use, not at the entry.
#define KQ_CHS_FLOW_DEFINE_ALL(cls, G)                                                                                 \
    KQ_CHS_FLOW_REQUESTS(KQ_CHS_FLOW_DEFINE, cls, G)                                                                   \
    KQ_CHS_FLOW_RECEIVERS(KQ_CHS_FLOW_DEFINE, cls, G)

// What a game's course does apart from the other's (Chinese chess: none of it): a rule
// dialog that finds no tab releases the room, a rematch without a rival is refused, and a
// refused rematch is told.
struct KQChessFlowPolicy
{
    // False in a default policy, so a game has to ask for the release explicitly. The whole struct
    // is passed as a template argument of KQChessFlowGameOf, which limits what may be added here:
    // fields must stay public and of types usable in such an argument, such as bool, integers and
    // enumerations. A QString field would stop the traits from compiling. The value is therefore
    // fixed at compile time, and a game can't change its policy while it runs.
    bool releaseOnNoTab = false;
    // Independent of the flag before it, so a game may set either without the other. The order of
    // the fields counts for whoever fills the struct: KQChessFlowPolicy{true, false, true}
    // releases the room, lets a rematch without a rival pass this check and tells the refusal.
    // Swapping two fields would keep such a line compiling with another meaning, as all of them
    // are bool, while designated initializers must name the fields in the declared order.
    bool refuseRematchWithoutRival = false;
    // Concerns the answer to a rematch, whereas refuseRematchWithoutRival concerns a rematch that
    // has no rival to answer it. A further flag belongs after this one with false as its default:
    // initializers that list the present fields by position then keep their meaning, and a game
    // that doesn't name the new flag keeps its behaviour. False should go on meaning the course as
    // Chinese chess takes it, since that game sets none of the flags.
    bool tellRematchRefusal = false;
};

// The base of a game's trait: its play room, rule and bean, the user's figures of the
// game (level, wins, fails, levelText) and its policy.
template <class RoomT, class RuleT, class BeanT, class Figures, KQChessFlowPolicy P>
struct KQChessFlowGameOf : Figures
{
    using Room = RoomT;
    using Rule = RuleT;
    using Bean = BeanT;
    // Makes the template argument reachable by name, since P can't be read from outside the
    // template. Being constexpr, it can decide a branch at compile time, and no trait object is
    // needed to read it. The policy is part of the type: two games with the same room, rule, bean
    // and figures but different flags have different bases, and equal flags with the same types
    // give one and the same base. The figures come in as a public base, so their members are read
    // through the trait as well.
    static constexpr KQChessFlowPolicy Policy = P;
};

// What a game's trait tells the shared course besides: the room's name in a rematch
// question, the hall's notice of a received request and the game's senders of a request, its answer, the game type, a rule
// proposal, its counter-proposal and answer, the start, the owner's and the rival's
// answers to a rematch and its start (of a continued game when ct), and the owner's
// choice of a rival. KQ_CHS_FLOW_GAME_DECLARE(G) in the trait, KQ_CHS_FLOW_GAME_DEFINE(trait,
// G) in the flow's .cpp; navTo (a received review step on the room) is each trait's.
#define KQ_CHS_FLOW_GAME_DECLARE(G)                                                                                    \
    static QString roomName(const TKQGOLangDic& lang);                                                                 \
    static QString inviteNotice(const TKQGOLangDic& lang);                                                             \
    static void apply(Bean& bean, const QString& userid);                                                              \
    static void answerApply(Bean& bean, qint32 answer, const QString& asker);                                          \
    static void gameType(Bean& bean, qint32 gmtp, const QString& userid);                                              \
    static void consult(Bean& bean, qint32 roomid, const Rule& rule);                                                  \
    static void editConsult(Bean& bean, qint32 roomid, const Rule& rule);                                              \
    static void consultResult(Bean& bean, bool refused, qint32 roomid);                                                \
    static void playStart(Bean& bean, qint32 roomid, const QString& first);                                            \
    static void ownerAnswersRematch(Bean& bean, qint32 rmid, bool yes, bool ct);                                       \
    static void rivalAnswersRematch(Bean& bean, qint32 rmid, bool yes, bool ct);                                       \
    static void rematchStart(Bean& bean, qint32 rmid, bool ct);                                                        \
    template <class Nav>                                                                                               \
    static void navTo(Room& room, Nav nav, qint32 stdx);                                                               \
    static constexpr KQTrs RivalTrs = KQTrs::TKQAct_##G##CHSCRTGMRmRival;
// Belongs in one .cpp, as the bodies are not inline. The bean comes as a reference, so the caller
// must have found that it exists before calling. In consultResult the flag means refused, so an
// agreement is sent as false, and it stands before the room number; swapping the two would still
// compile, as bool and qint32 convert into each other. The ct flag picks the sender whose name
// ends in _CT: rivalAnswersRematch(bean, 7, true, false) calls dotrs_CChsRmRivalRspReGm(7, true)
// for the letter C. The navTo template gets no body here, so each trait must write it.
#define KQ_CHS_FLOW_GAME_DEFINE(trait, G)                                                                              \
    QString trait::roomName(const TKQGOLangDic& lang)                                                                  \
    {                                                                                                                  \
        return lang.USPOS_GMRMNM##G##CHS;                                                                              \
    }                                                                                                                  \
    QString trait::inviteNotice(const TKQGOLangDic& lang)                                                              \
    {                                                                                                                  \
        return lang.GAME_APP##G##CGM;                                                                                  \
    }                                                                                                                  \
    void trait::apply(Bean& bean, const QString& userid)                                                               \
    {                                                                                                                  \
        bean.dotrs_##G##ChsGMApply(userid);                                                                            \
    }                                                                                                                  \
    void trait::answerApply(Bean& bean, qint32 answer, const QString& asker)                                           \
    {                                                                                                                  \
        bean.dotrs_##G##ChsSdRspGMApply(answer, asker);                                                                \
    }                                                                                                                  \
    void trait::gameType(Bean& bean, qint32 gmtp, const QString& userid)                                               \
    {                                                                                                                  \
        bean.dSnd_GmTpSel_##G##C(gmtp, userid);                                                                        \
    }                                                                                                                  \
    void trait::consult(Bean& bean, qint32 roomid, const Rule& rule)                                                   \
    {                                                                                                                  \
        bean.dotrs_##G##ChsSdGmConsult(roomid, rule);                                                                  \
    }                                                                                                                  \
    void trait::editConsult(Bean& bean, qint32 roomid, const Rule& rule)                                               \
    {                                                                                                                  \
        bean.dotrs_##G##ChsSdEditGmConsult(roomid, rule);                                                              \
    }                                                                                                                  \
    void trait::consultResult(Bean& bean, bool refused, qint32 roomid)                                                 \
    {                                                                                                                  \
        bean.dotrs_##G##ChsSdGmConsultResult(refused, roomid);                                                         \
    }                                                                                                                  \
    void trait::playStart(Bean& bean, qint32 roomid, const QString& first)                                             \
    {                                                                                                                  \
        bean.dotrs_##G##ChsSdGMPlayStart(roomid, first);                                                               \
    }                                                                                                                  \
    void trait::ownerAnswersRematch(Bean& bean, qint32 rmid, bool yes, bool ct)                                        \
    {                                                                                                                  \
        ct ? bean.dotrs_##G##ChsRmOwnerRspReGm_CT(rmid, yes) : bean.dotrs_##G##ChsRmOwnerRspReGm(rmid, yes);           \
    }                                                                                                                  \
    void trait::rivalAnswersRematch(Bean& bean, qint32 rmid, bool yes, bool ct)                                        \
    {                                                                                                                  \
        ct ? bean.dotrs_##G##ChsRmRivalRspReGm_CT(rmid, yes) : bean.dotrs_##G##ChsRmRivalRspReGm(rmid, yes);           \
    }                                                                                                                  \
    void trait::rematchStart(Bean& bean, qint32 rmid, bool ct)                                                         \
    {                                                                                                                  \
        ct ? bean.dotrs_##G##ChsReqReGmStart_CT(rmid) : bean.dotrs_##G##ChsReqReGmStart(rmid);                         \
    }
