/*
 * Turns contest requests into outgoing data along two paths. On the first, numbers and Booleans
 * become text through num() and flag(), and the list goes to m_port with a transaction id. On the
 * second, small helpers build a tree of typed objects, which sendWhole() encodes and writes to
 * m_net. Values carry no names on either path, so their order is the contract with the receiver.
 * The senders keep no state between calls and return no result; the user id is fetched anew
 * whenever a request needs it.
 */
#include "beans/CKQGnrlContestBean.h"

#include "protocol/CKQGONETSERMessage.h"
#include "protocol/CKQGONETSERObject.h"

namespace {

// Takes 64 bits so that the amounts in the dSnd_CmC_AddIvt() overloads and dSnd_CmC_UpdIvt() are
// not cut; qint32 arguments widen without loss. The result is plain decimal, so -1 gives "-1".
QString num(qint64 v)
{
    return QString::number(v);
}
// Boolean parameters go through this one helper, so the text requests share the spelling that
// TKQGONETUtils defines. Bodies built as objects use boolean() instead.
QString flag(bool v)
{
    return TKQGONETUtils::crt_SERBooleanStrPmt(v);
}

using TSeq = TKQGONETSERSequenceObject;

// Returns the concrete sequence type rather than TKQSERObjectPtr, because callers still have to
// append to it. It converts to the general pointer when it is moved into a parent or into
// sendWhole().
std::unique_ptr<TSeq> seq()
{
    return std::make_unique<TSeq>();
}
TKQSERObjectPtr integer(qint32 v)
{
    return std::make_unique<TKQGONETSERIntegerObject>(v);
}
TKQSERObjectPtr text(const QString& v)
{
    return std::make_unique<TKQGONETSERStringObject>(v);
}
TKQSERObjectPtr boolean(bool v)
{
    return std::make_unique<TKQGONETSERBooleanObject>(v);
}
// Builds one nested sequence, so a list takes a single place in its parent whatever its length:
// {4, 9} becomes one value holding two integers. An empty list gives an empty sequence, and the
// values after it keep their positions.
TKQSERObjectPtr integers(const QList<qint32>& values)
{
    auto s = seq();
    for (qint32 v : values)
        s->append(integer(v));
    return s;
}
TKQSERObjectPtr texts(const QStringList& values)
{
    auto s = seq();
    for (const QString& v : values)
        s->append(text(v));
    return s;
}

} // namespace

// Takes ownership of the body, which the caller must not use after the call. The length starts at
// 0 and is filled in while the message is encoded, so the encoding has to come before the test
// below.
void TKQGnrlContestBean::sendWhole(qint32 operation, TKQSERObjectPtr body)
{
    qint32 length = 0;
    const QByteArray bytes =
        TKQGONETSERMessage::make(MSGTYPE_REQUEST, operation, std::move(body))->create_NETMessage(length);
    // If encoding leaves the length at zero or below, nothing is written and the caller is not
    // told.
    if (length > 0)
        m_net.net_SendMsg(bytes, length);
}

// ---- score contests ----

void TKQGnrlContestBean::dSnd_ScrCnt_AppPtp(qint32 chstype, qint32 rgslevel)
{
    // The user id comes from ownId(), so the caller cannot apply for somebody else. If the bean
    // was built without an id function, an empty text takes that first place.
    m_port.do_SendTrs(KQTrs::TSAct_ZRCntAppPsScr, {ownId(), num(chstype), num(rgslevel)});
}

void TKQGnrlContestBean::dSnd_ScrCnt_Cancel(qint32 chstype)
{
    m_port.do_SendTrs(KQTrs::TSAct_ZRCntCnlPsScr, {ownId(), num(chstype)});
}

void TKQGnrlContestBean::dSnd_GrpCnt_AppScrCt(qint32 grpid, qint32 bchid, const QStringList& uslist)
{
    // The user ids follow the two fixed values directly, with no count in between: group 7, branch
    // value 2 and users "a", "b" give "7", "2", "a", "b". Anything new placed before the list
    // would shift where the users begin. QStringList is spelled out because a bare braced list
    // cannot be an operand of +.
    m_port.do_SendTrs(KQTrs::TSAct_ZRCntAppGrpScr, QStringList{num(grpid), num(bchid)} + uslist);
}

void TKQGnrlContestBean::dSnd_GrpCnt_CnlScrCt(qint32 grpid, qint32 bchid)
{
    m_port.do_SendTrs(KQTrs::TSAct_ZRCntCnlGrpScr, {num(grpid), num(bchid)});
}

void TKQGnrlContestBean::dSnd_ScrCnt_Active(qint32 scrctatope)
{
    m_port.do_SendTrs(KQTrs::TSAct_ZRCnt_ScrCntActive, {num(scrctatope)});
}

void TKQGnrlContestBean::dSnd_GrpScrRgsList(qint32 itval)
{
    m_port.do_SendTrs(KQTrs::TSAct_GrpScrRgsIF, {num(itval)});
}

void TKQGnrlContestBean::dSnd_DBScrCnt_AppPtp(qint32 chstype)
{
    // The third parameter is always "0" here, in the place where dSnd_ScrCnt_AppPtp() sends the
    // level its caller chose.
    m_port.do_SendTrs(KQTrs::TSAct_RgsDBScrCT, {ownId(), num(chstype), QStringLiteral("0")});
}

void TKQGnrlContestBean::dSnd_DBScrCnt_Cancel(qint32 chstype)
{
    m_port.do_SendTrs(KQTrs::TSAct_RgsDBScrCTCnl, {ownId(), num(chstype)});
}

void TKQGnrlContestBean::dSnd_IsAgree_DbScrGm(qint32 rmid, const QString& cntid, bool isagree)
{
    m_port.do_SendTrs(KQTrs::TSAct_ZRDbScrIsAgree, {num(rmid), cntid, flag(isagree)});
}

void TKQGnrlContestBean::dSnd_IniScoreUs(qint32 goscrlev, qint32 ccscrlev, qint32 icscrlev)
{
    m_port.do_SendTrs(KQTrs::TSAct_ZRCnt_UsScrIni, {num(goscrlev), num(ccscrlev), num(icscrlev)});
}

// ---- leagues and group contests ----

void TKQGnrlContestBean::dSnd_JSPSCnt_Create(qint32 chstp, const QString& ctnote)
{
    m_port.do_SendTrs(KQTrs::TSAct_ZRCntCrtNewPsJS, {num(chstp), ctnote});
}

void TKQGnrlContestBean::dSnd_JSPSCnt_Del(const QString& rootseqid, const QString& subseqid, bool allsubdel, bool jsdel)
{
    // Both flags have the same type, so swapping them would compile and still send a well-formed
    // request with another meaning. Keep allsubdel before jsdel, as dSnd_JSGRPCnt_Del() also does.
    m_port.do_SendTrs(KQTrs::TSAct_ZRCntPsJSDel, {rootseqid, subseqid, flag(allsubdel), flag(jsdel)});
}

void TKQGnrlContestBean::dSnd_JSPSCnt_StgMng(const QString& rootseqid, const QString& subseqid, qint32 opeid)
{
    m_port.do_SendTrs(KQTrs::TSAct_ZRCntPsJSStgOpe, {rootseqid, subseqid, num(opeid)});
}

void TKQGnrlContestBean::dSnd_JSPSCnt_GMActive(const QString& rootseqid, const QString& subseqid, qint32 opeid)
{
    m_port.do_SendTrs(KQTrs::TSAct_ZRCntPsJSGmActv, {rootseqid, subseqid, num(opeid)});
}

void TKQGnrlContestBean::dSnd_JSCnt_UpdInfo(const QString& ctrootseqid, const QString& ctsubseqid,
                                            const QString& allinfo, const QString& stginfo, const QString& subinfo)
{
    // All five values are texts, and an empty one still fills its place. Leaving one out would
    // make the receiver read the following texts one position too early.
    m_port.do_SendTrs(KQTrs::TSAct_ZRCntJSInfUpd, {ctrootseqid, ctsubseqid, allinfo, stginfo, subinfo});
}

void TKQGnrlContestBean::dSnd_JSPSCnt_VtIfLst(const QString& rootseqid, const QString& subseqid)
{
    m_port.do_SendTrs(KQTrs::TSAct_ZRCntPsJSVtbIf, {rootseqid, subseqid});
}

void TKQGnrlContestBean::dSnd_JSPSCnt_VtIfOpe(const QString& rootseqid, const QString& subseqid, qint32 opmk,
                                              const QString& vtnote, const QStringList& vtidlst)
{
    // Four fixed values come first, so the ids in vtidlst start at the fifth place. The note is
    // sent even when empty, which keeps that starting point constant.
    m_port.do_SendTrs(KQTrs::TSAct_ZRCntPsJSVtbOpe, QStringList{rootseqid, subseqid, num(opmk), vtnote} + vtidlst);
}

void TKQGnrlContestBean::dSnd_JSCnt_UsPtpInfo(bool isusid, const QString& srchdata)
{
    m_port.do_SendTrs(KQTrs::TSAct_ZRCntUsJSPtpIf, {flag(isusid), srchdata});
}

void TKQGnrlContestBean::dSnd_JSPSCnt_AppPt(const QString& rootid)
{
    // Unlike the score contest applications above, this request carries no user id, only the root
    // id.
    m_port.do_SendTrs(KQTrs::TSAct_ZRCntUsAppPsJS, {rootid});
}

void TKQGnrlContestBean::dSnd_JSPSCnt_RdyGm(const QString& ctseqid)
{
    m_port.do_SendTrs(KQTrs::TSAct_ZRCntReadyPsJSGm, {ctseqid});
}

void TKQGnrlContestBean::dSnd_JSPSCnt_CnclRdyGm(const QString& ctseqid)
{
    m_port.do_SendTrs(KQTrs::TSAct_ZRCntCnlRdPsJSGm, {ctseqid});
}

void TKQGnrlContestBean::dSnd_JSGrpCnt_Create(qint32 chstp, const QString& ctnote)
{
    m_port.do_SendTrs(KQTrs::TSAct_ZRCntCrtNewGrpJS, {num(chstp), ctnote});
}

void TKQGnrlContestBean::dSnd_JSGRPCnt_Del(const QString& rootseqid, const QString& subseqid, bool allsubdel,
                                           bool jsdel)
{
    m_port.do_SendTrs(KQTrs::TSAct_ZRCntGrpJSDel, {rootseqid, subseqid, flag(allsubdel), flag(jsdel)});
}

void TKQGnrlContestBean::dSnd_JSGRPCnt_StgMng(const QString& rootseqid, const QString& subseqid, qint32 opeid)
{
    m_port.do_SendTrs(KQTrs::TSAct_ZRCntGrpJSStgOpe, {rootseqid, subseqid, num(opeid)});
}

void TKQGnrlContestBean::dSnd_JSGRPCnt_VtIfLst(const QString& rootseqid, const QString& subseqid)
{
    m_port.do_SendTrs(KQTrs::TSAct_ZRCntGrpJSNmVtbIf, {rootseqid, subseqid});
}

void TKQGnrlContestBean::dSnd_JsCtGrpVt_ClrUsVtInfo(const QString& cntid, const QString& gpvtbid)
{
    m_port.do_SendTrs(KQTrs::TSAct_ZRCntGrpJSCVtbClrIf, {cntid, gpvtbid});
}

void TKQGnrlContestBean::dSnd_JSGRPCnt_VtIfOpe(const QString& rootseqid, const QString& subseqid, qint32 opmk,
                                               const QString& vtnote, const QStringList& vtidlst)
{
    m_port.do_SendTrs(KQTrs::TSAct_ZRCntGrpJSVtbOpe, QStringList{rootseqid, subseqid, num(opmk), vtnote} + vtidlst);
}

void TKQGnrlContestBean::dSnd_GrpCnt_JSCtInfo(qint32 grpid)
{
    m_port.do_SendTrs(KQTrs::TSAct_ZRCntGrpJSPtpIf, {num(grpid)});
}

void TKQGnrlContestBean::dSnd_GrpCnt_HisInfo(qint32 grpid)
{
    m_port.do_SendTrs(KQTrs::TSAct_ZRCntGrpCtScrStcs, {num(grpid)});
}

void TKQGnrlContestBean::dSnd_GrpCnt_AppJSPtp(const QString& rootid, const QString& cnid, qint32 grpid, qint32 bchid)
{
    m_port.do_SendTrs(KQTrs::TSAct_ZRCntAppGrpJS, {rootid, cnid, num(grpid), num(bchid)});
}

void TKQGnrlContestBean::dSnd_GrpCnt_AppUsVtp(const QString& rootid, const QString& cnid, qint32 grpid, qint32 bchid,
                                              const QStringList& usidlst)
{
    // The fixed part is four values long and the user ids run from the fifth to the end. An empty
    // usidlst still sends the request, with just the four.
    m_port.do_SendTrs(KQTrs::TSAct_ZRCntGrpAppUsCTb, QStringList{rootid, cnid, num(grpid), num(bchid)} + usidlst);
}

void TKQGnrlContestBean::dSnd_CntUsListInfo(const QString& cntid)
{
    m_port.do_SendTrs(KQTrs::TSAct_ZRCntPSJSUsLst, {cntid});
}

void TKQGnrlContestBean::dSnd_CntJSPSRstListInfo(const QString& cntid)
{
    m_port.do_SendTrs(KQTrs::TSAct_ZRCntPSJSRstLst, {cntid});
}

void TKQGnrlContestBean::dSnd_CntJSGRPRstListInfo(const QString& cntid)
{
    m_port.do_SendTrs(KQTrs::TSAct_ZRCntGRPJSRstLst, {cntid});
}

void TKQGnrlContestBean::dSnd_JSCnt_UpdUsPtpInfo(bool isusid, const QString& srchdata, const QString& cntid)
{
    // Starts with the same pair as dSnd_JSCnt_UsPtpInfo() and adds the contest id at the end, so
    // the flag still precedes the text it explains.
    m_port.do_SendTrs(KQTrs::TSAct_ZRCntUsPsJsCrPtf, {flag(isusid), srchdata, cntid});
}

// ---- custom contests: parameter texts ----

void TKQGnrlContestBean::dSnd_CmC_ApClrIf(qint32 reqidx, const QString& cmcseqid)
{
    m_port.do_SendTrs(KQTrs::TSAct_CmC_ApClrIf, {num(reqidx), cmcseqid});
}

void TKQGnrlContestBean::dSnd_CmC_Ope(const QString& cntid, qint32 opemark)
{
    m_port.do_SendTrs(KQTrs::TSAct_CmC_OwnOpe, {cntid, num(opemark)});
}

void TKQGnrlContestBean::dSnd_CmC_RgsUsUpd(const QString& cntid, const QStringList& mvuslst)
{
    m_port.do_SendTrs(KQTrs::TSAct_CmC_RgsUsUpd, QStringList{cntid} + mvuslst);
}

void TKQGnrlContestBean::dSnd_CmC_AppRgs(const QString& cntid, qint32 rgsset)
{
    m_port.do_SendTrs(KQTrs::TSAct_CmC_AppRgs, {cntid, num(rgsset)});
}

void TKQGnrlContestBean::dSnd_CmC_AddIvt(const QString& cntid, qint32 clintmk, qint64 ivtcount, qint32 assigwin)
{
    m_port.do_SendTrs(KQTrs::TSAct_CmC_AddIvt, {cntid, num(clintmk), num(ivtcount), num(assigwin)});
}

// Uses the same transaction id and places as the overload above; only the source of the last text
// differs. A side given as the number 3 and one given as the text "3" produce identical requests.
void TKQGnrlContestBean::dSnd_CmC_AddIvt(const QString& cntid, qint32 clintmk, qint64 ivtcount, const QString& assigwin)
{
    m_port.do_SendTrs(KQTrs::TSAct_CmC_AddIvt, {cntid, num(clintmk), num(ivtcount), assigwin});
}

void TKQGnrlContestBean::dSnd_CmC_UpdIvt(const QString& cntid, const QString& assigwin, qint64 minvtct)
{
    // The backed side comes before the amount here, while dSnd_CmC_AddIvt() sends the amount
    // first. The two parameter lists are not interchangeable.
    m_port.do_SendTrs(KQTrs::TSAct_CmC_OwnUpdIvt, {cntid, assigwin, num(minvtct)});
}

void TKQGnrlContestBean::dSnd_CmC_StgIfUpd(const QString& cntid, const QString& newstgif)
{
    m_port.do_SendTrs(KQTrs::TSAct_CmC_StgIfUpd, {cntid, newstgif});
}

void TKQGnrlContestBean::dSnd_CmC_GmTmUpd(const QString& cntid, qint32 alltm, qint32 stptm, qint32 sndtm, qint32 sdct)
{
    // The four time values keep the order that dSnd_CmC_AppCrt() uses for its time sequence, but
    // here they are separate texts after the contest id, not one nested value.
    m_port.do_SendTrs(KQTrs::TSAct_CmC_GmTmUpd, {cntid, num(alltm), num(stptm), num(sndtm), num(sdct)});
}

void TKQGnrlContestBean::dSnd_CmC_GdbNmOver(const QString& cntid)
{
    m_port.do_SendTrs(KQTrs::TSAct_CmC_GdbNmOver, {cntid});
}

void TKQGnrlContestBean::dSnd_Cmc_MngPreDel(const QString& cntid, const QString& predelnote)
{
    m_port.do_SendTrs(KQTrs::TSAct_CmC_MngPreDel, {cntid, predelnote});
}

void TKQGnrlContestBean::dSnd_Cmc_MngDestroy(const QString& cntid)
{
    m_port.do_SendTrs(KQTrs::TSAct_CmC_MngDestroy, {cntid});
}

void TKQGnrlContestBean::dSnd_CmC_RgsUsMove(const QString& cntid, qint32 oriset, qint32 newset,
                                            const QStringList& mvuslst)
{
    // Old set, then new set, then the users from the fourth place on. Reversing the two numbers
    // would ask for the opposite move.
    m_port.do_SendTrs(KQTrs::TSAct_CmC_RgsUsMove, QStringList{cntid, num(oriset), num(newset)} + mvuslst);
}

void TKQGnrlContestBean::dSnd_Cmc_PlgRdyOrNotGm(const QString& cntid, bool isdordy)
{
    m_port.do_SendTrs(KQTrs::TSAct_CmC_PGmRdyOrNt, {cntid, flag(isdordy)});
}

void TKQGnrlContestBean::dSnd_Cmc_PlgActvGm(const QString& cntid, bool isdoactv)
{
    m_port.do_SendTrs(KQTrs::TSAct_CmC_PGmActvOrNt, {cntid, flag(isdoactv)});
}

// ---- custom contests: whole messages ----

void TKQGnrlContestBean::dSnd_CmC_AppCrt(const TCreation& c)
{
    // The append order below is the wire order. The first fifteen values are single ones, and the
    // last four are sequences for times, names, limits and rewards. Inserting or dropping one
    // moves everything after it.
    auto body = seq();
    body->append(text(c.cmcname));
    body->append(integer(c.cmctp));
    body->append(integer(c.chstp));
    body->append(integer(c.stdopmk));
    body->append(integer(c.rndcut));
    body->append(integer(c.usrgsmny));
    body->append(integer(c.ownoffer));
    body->append(text(c.ownasgwn));
    body->append(boolean(c.pmtactmny));
    body->append(integer(c.actminct));
    body->append(boolean(c.gpgisrmd));
    body->append(boolean(c.isfullscreen));
    body->append(integer(c.maxct));
    body->append(text(c.cmcnote));
    body->append(text(c.cmcstgnote));
    const TKQZerinGmTmMng& t = c.cmctmruobj;
    // The four times travel as one nested sequence, the sixteenth value of the body.
    body->append(integers({t.tm_all, t.tm_stp, t.tm_scnd, t.tm_scount}));
    body->append(texts(c.dbstnms));
    // Each limit becomes a pair of its mark and a sequence of its texts. Mark 1 with "5" and mark
    // 2 with "a", "b" give [[1, ["5"]], [2, ["a", "b"]]]. With no limits an empty sequence is
    // still appended, so the rewards remain the nineteenth value.
    auto limits = seq();
    for (const TKQZRCsmCntRgsRstnInfo& l : c.rgslmtlst) {
        auto one = seq();
        one->append(integer(l.csmctrgs_mark));
        one->append(texts(l.csmctrgs_dsc));
        limits->append(std::move(one));
    }
    body->append(std::move(limits));
    // Rewards nest three levels deep: two Booleans, then a sequence of rows with three integers
    // each. Rows (1, 500, 0) and (2, 300, 0) with flags true and false give [true, false, [[1,
    // 500, 0], [2, 300, 0]]].
    auto rewards = seq();
    rewards->append(boolean(c.rwdmng.Is_RwdToGrpAll));
    rewards->append(boolean(c.rwdmng.Is_RwdRulVad));
    auto rows = seq();
    for (const TKQZRCsmCntRwdInfo& r : c.rwdmng.rwd_list)
        rows->append(integers({r.rwd_seq, r.rwd_cop, r.rwd_dmd}));
    // Moving hands the rows to their parent and leaves the local pointer empty, so this has to
    // wait until the loop has added the last row.
    rewards->append(std::move(rows));
    body->append(std::move(rewards));
    sendWhole(3800, std::move(body));
}

void TKQGnrlContestBean::dSnd_Cmc_MngRmDel(const QString& cntid, const QList<qint32>& rmidlst)
{
    auto body = seq();
    body->append(text(cntid));
    // An empty room list is still sent, as an empty sequence; this method has no early return like
    // the one in dSnd_Cmc_MngURgsOpe().
    body->append(integers(rmidlst));
    sendWhole(2020, std::move(body));
}

void TKQGnrlContestBean::dSnd_Cmc_MngVdCnt(const QString& cntid, qint32 opemark, const QList<qint32>& gpidlst)
{
    auto body = seq();
    body->append(text(cntid));
    body->append(integer(opemark));
    body->append(integers(gpidlst));
    sendWhole(3825, std::move(body));
}

void TKQGnrlContestBean::dSnd_CmC_CsVtbLst(const QString& cntid, qint32 opmark,
                                           const QList<const TDbListStrPkg*>& newvtb)
{
    auto body = seq();
    body->append(text(cntid));
    body->append(integer(opmark));
    auto rows = seq();
    // The rows are only read during this loop. The bean neither keeps nor deletes the pointers, so
    // they need to stay valid just until the call returns.
    for (const TDbListStrPkg* row : newvtb) {
        // A missing column goes out empty so the later columns keep their places.
        auto wrap = seq();
        // The texts sit one level deeper than the row itself: an entry holding "a", "b" is sent as
        // [["a", "b"]], and a null pointer as [[]]. Removing the wrapper would change the shape of
        // the message.
        wrap->append(texts(row ? row->str_list : QStringList()));
        rows->append(std::move(wrap));
    }
    body->append(std::move(rows));
    sendWhole(3830, std::move(body));
}

void TKQGnrlContestBean::dSnd_CmC_VtbOpe(const QString& cntid, qint32 opmark, const QString& vtbnote,
                                         const QStringList& gmidlst, bool sysautogm)
{
    auto body = seq();
    body->append(text(cntid));
    body->append(integer(opmark));
    // Follow the append order here, not the parameter order: sysautogm is the last argument but
    // the third value of the body.
    body->append(boolean(sysautogm));
    body->append(text(vtbnote));
    body->append(texts(gmidlst));
    sendWhole(3833, std::move(body));
}

void TKQGnrlContestBean::dSnd_Cmc_MngURgsOpe(const QString& cntid, qint32 rgsset, const QStringList& usnklst)
{
    // Returns before anything is built, so an empty name list causes no network traffic, and the
    // caller gets no sign that the request was dropped.
    if (usnklst.isEmpty())
        return;
    auto body = seq();
    body->append(text(cntid));
    body->append(integer(rgsset));
    body->append(texts(usnklst));
    sendWhole(3857, std::move(body));
}
