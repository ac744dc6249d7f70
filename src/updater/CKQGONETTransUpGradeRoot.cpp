/*
 * Turns the updater's two outgoing requests into messages and hands incoming replies to a
 * TKQUpGradeReceiver. The static entry points at the end pick an action by transaction id or
 * operation code and build it as a temporary around the caller's sender or receiver, so no state
 * outlives a call. A receiving action checks the shape of the body before it touches the receiver,
 * and it reports an unreadable body and a failed handling with the same code.
 */
#include "updater/CKQGONETTransUpGradeRoot.h"

namespace {
// The tag is checked before the static_cast because the cast itself checks nothing. Null and a
// wrong type both give null, so callers need a single test for either case.
const TKQGONETSERStringObject* asString(const TKQGONETSERObject* v)
{
    return v && v->get_Type() == KQWireTag::String ? static_cast<const TKQGONETSERStringObject*>(v) : nullptr;
}

const TKQGONETSERSequenceObject* asSequence(const TKQGONETSERObject* v)
{
    return v && v->get_Type() == KQWireTag::Sequence ? static_cast<const TKQGONETSERSequenceObject*>(v) : nullptr;
}
} // namespace

TKQSendResult TKQGONTAct_UpgReq::do_SendTrs(const QStringList& parameters)
{
    if (parameters.isEmpty())
        return TKQSendResult::NotSent;
    return TKQGONETUtils::do_SendMsg(m_net, MSGTYPE_REQUEST, KQUpgOp::Request, parameters.first(),
                                     TKQGONETUtils::KIND_INTEGER);
}

TKQSendResult TKQGONTAct_UpgReqFile::do_SendTrs(const QStringList& parameters)
{
    if (parameters.size() < 2)
        return TKQSendResult::NotSent;
    // The parameters are cut to two so that they pair up with the two kinds: the name goes out as
    // a string, the level as an integer. Further parameters are dropped.
    return TKQGONETUtils::do_SendMsg(m_net, MSGTYPE_REQUEST, KQUpgOp::RequestFile, parameters.mid(0, 2),
                                     {TKQGONETUtils::KIND_STRING, TKQGONETUtils::KIND_INTEGER});
}

// Collects the complete list before handing it over, so one malformed entry rejects the list and
// the receiver sees nothing of it. Entries (a, 3) and (b, 7) become names [a, b] and versions [3,
// 7], and an empty sequence is valid and gives two empty lists.
qint32 TKQGONTAct_UpgFileList::do_ReceiveTrs(const TKQGONETSERMessage& msg)
{
    const TKQGONETSERSequenceObject* list = asSequence(msg.MSG_Body.get());
    if (!list)
        return KQ_TRS_BODY_UNREADABLE;
    QStringList names, versions;
    for (const TKQSERObjectPtr& entry : list->the_value) {
        const TKQGONETSERSequenceObject* e = asSequence(entry.get());
        if (!e || e->the_value.size() < 2)
            return KQ_TRS_BODY_UNREADABLE;
        const TKQGONETSERStringObject* name = asString(e->the_value[0].get());
        const TKQGONETSERStringObject* version = asString(e->the_value[1].get());
        if (!name || !version)
            return KQ_TRS_BODY_UNREADABLE;
        names << name->get_Value();
        versions << version->get_Value();
    }
    return m_rec.set_LastFileList(names, versions) ? KQ_TRS_HANDLED : KQ_TRS_BODY_UNREADABLE;
}

qint32 TKQGONTAct_UpgFileDown::do_ReceiveTrs(const TKQGONETSERMessage& msg)
{
    const TKQGONETSERSequenceObject* body = asSequence(msg.MSG_Body.get());
    if (!body || body->the_value.size() < 2)
        return KQ_TRS_BODY_UNREADABLE;
    const TKQGONETSERStringObject* name = asString(body->the_value[0].get());
    const TKQGONETSERStringObject* content = asString(body->the_value[1].get());
    if (!name || !content)
        return KQ_TRS_BODY_UNREADABLE;
    // The content is taken as raw bytes, not as text, because it is compressed data that a text
    // conversion would alter.
    return m_rec.set_ReplaceFile(name->get_Value(), content->get_Bytes()) ? KQ_TRS_HANDLED : KQ_TRS_BODY_UNREADABLE;
}

qint32 TKQGONTAct_SrvNotWork::do_ReceiveTrs(const TKQGONETSERMessage& msg)
{
    const TKQGONETSERStringObject* text = asString(msg.MSG_Body.get());
    if (!text)
        return KQ_TRS_BODY_UNREADABLE;
    m_rec.to_RecServNotWork(text->get_Value());
    // The receiver has already ended the exchange here; an error code would make the form run its
    // error path on top of that.
    return KQ_TRS_HANDLED;
}

qint32 TKQGONETTransUpGradeRoot::do_ReceiveTrs(const TKQGONETSERMessage& msg, TKQUpGradeReceiver& rec)
{
    if (msg.get_Type() != MSGTYPE_REPLY)
        return KQ_TRS_HANDLED;
    switch (msg.get_Head_Operation()) {
    case KQUpgOp::FileList:
        return TKQGONTAct_UpgFileList(rec).do_ReceiveTrs(msg);
    case KQUpgOp::FileDown:
        return TKQGONTAct_UpgFileDown(rec).do_ReceiveTrs(msg);
    case KQUpgOp::ServerNotWorking:
        return TKQGONTAct_SrvNotWork(rec).do_ReceiveTrs(msg);
    default:
        return KQ_TRS_HANDLED;
    }
}

TKQSendResult TKQGONETTransUpGradeRoot::do_SendTrs(qint32 trsId, const QStringList& parameters, TKQNetMsgSender& net)
{
    switch (trsId) {
    case KQTRS_UPG_REQUEST:
        return TKQGONTAct_UpgReq(net).do_SendTrs(parameters);
    case KQTRS_UPG_REQUESTFILE:
        return TKQGONTAct_UpgReqFile(net).do_SendTrs(parameters);
    default:
        return TKQSendResult::NotSent;
    }
}
