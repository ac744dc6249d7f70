#include "protocol/CKQGONETTransActionRoot.h"

#include "protocol/CKQGONTActLogin.h"

#include <QHash>
#include <stdexcept>
#include <vector>

namespace {

constexpr qint32 KQ_CCHS_FIRST = 20000;
constexpr qint32 KQ_ICHS_FIRST = 30000;
constexpr qint32 KQ_RESULT_REPORTED_LAST = 99998;

enum TKQRange { RangeGo, RangeCChs, RangeIChs };

TKQRange rangeOf(qint32 code)
{
    return code < KQ_CCHS_FIRST ? RangeGo : (code < KQ_ICHS_FIRST ? RangeCChs : RangeIChs);
}

struct TKQMatch {
    const char* name = nullptr;
    const TKQActionEntry* entry = nullptr;
};

quint64 typedKey(qint32 msgtp, qint32 op)
{
    return (quint64(quint32(msgtp)) << 32) | quint32(op);
}

// One table made ready for look-ups: keys map to the index of the first row that
// matches them, the any-type rows apart.
struct TKQRecvIndex {
    std::vector<TKQMatch> rows;
    QHash<quint64, int> typed;
    QHash<qint32, int> anyType;

    TKQRecvIndex(const TKQRecvRow* t, size_t n)
    {
        rows.reserve(n);
        for (size_t i = 0; i < n; ++i) {
            rows.push_back({t[i].actionName, KQ_FindAction(t[i].actionName)});
            for (qint32 op : {t[i].operation, t[i].operation2}) {
                if (op == KQ_NO_SECOND)
                    continue;
                if (t[i].msgType == KQ_ANY_TYPE)
                    anyType.insert(op, anyType.value(op, int(i)));
                else
                    typed.insert(typedKey(t[i].msgType, op), typed.value(typedKey(t[i].msgType, op), int(i)));
            }
        }
    }

    TKQMatch find(qint32 msgtp, qint32 op) const
    {
        const int a = anyType.value(op, -1);
        const int b = typed.value(typedKey(msgtp, op), -1);
        const int i = (a < 0) ? b : (b < 0 ? a : qMin(a, b));
        return i < 0 ? TKQMatch{} : rows[size_t(i)];
    }
};

struct TKQSendIndex {
    std::vector<TKQMatch> rows;
    QHash<qint32, int> byId;

    TKQSendIndex(const TKQSendRow* t, size_t n)
    {
        rows.reserve(n);
        for (size_t i = 0; i < n; ++i) {
            rows.push_back({t[i].actionName, KQ_FindAction(t[i].actionName)});
            for (qint32 id : {t[i].trsId, t[i].trsId2}) {
                if (id != KQ_NO_SECOND)
                    byId.insert(id, byId.value(id, int(i)));
            }
        }
    }

    TKQMatch find(qint32 id) const
    {
        const int i = byId.value(id, -1);
        return i < 0 ? TKQMatch{} : rows[size_t(i)];
    }
};

const TKQRecvIndex& recvIndex(TKQRange r)
{
    static const TKQRecvIndex go(KQ_RECV_ROWS_GO, KQ_RECV_ROWS_GO_COUNT);
    static const TKQRecvIndex cchs(KQ_RECV_ROWS_CCHS, KQ_RECV_ROWS_CCHS_COUNT);
    static const TKQRecvIndex ichs(KQ_RECV_ROWS_ICHS, KQ_RECV_ROWS_ICHS_COUNT);
    return r == RangeGo ? go : (r == RangeCChs ? cchs : ichs);
}

const TKQSendIndex& sendIndex(TKQRange r)
{
    static const TKQSendIndex go(KQ_SEND_ROWS_GO, KQ_SEND_ROWS_GO_COUNT);
    static const TKQSendIndex cchs(KQ_SEND_ROWS_CCHS, KQ_SEND_ROWS_CCHS_COUNT);
    static const TKQSendIndex ichs(KQ_SEND_ROWS_ICHS, KQ_SEND_ROWS_ICHS_COUNT);
    return r == RangeGo ? go : (r == RangeCChs ? cchs : ichs);
}

std::unique_ptr<TKQGONETTransActionBean> actionOf(const TKQMatch& m, const TKQTrsReceivers& r)
{
    return m.entry ? std::make_unique<TKQGONETDeclaredAction>(*m.entry, r) : nullptr;
}

}  // namespace

void TKQGONETTransActionRoot::do_ReceiveTrs(const TKQGONETSERMessage& rcmsg) const
{
    const qint32 hdope = rcmsg.get_Head_Operation();
    const qint32 msgtp = rcmsg.get_Type();
    const TKQMatch m = recvIndex(rangeOf(hdope)).find(msgtp, hdope);
    if (!m.entry || !m.entry->receive)
        return;
    try {
        const qint32 result = m.entry->receive(m_r, rcmsg);
        if (result > 0 && result <= KQ_RESULT_REPORTED_LAST && m_r.main)
            m_r.main->opt_Error(hdope, result);
    } catch (const std::exception& e) {
        if (m_r.main)
            m_r.main->KQGlobExceptionHandler(e, hdope);
    } catch (...) {
        if (m_r.main)
            m_r.main->KQGlobExceptionHandler(std::runtime_error("unknown exception"), hdope);
    }
}

TKQSendResult TKQGONETTransActionRoot::do_SendTrs(qint32 trsID, const QStringList& parmeters) const
{
    const TKQMatch m = sendIndex(rangeOf(trsID)).find(trsID);
    if (!m.entry)
        return TKQSendResult::NotSent;
    return KQ_SendByEntry(*m.entry, m_r, parmeters);
}

TKQSendResult TKQGONETTransActionRoot::do_SendTrs(qint32 trsID) const
{
    if (trsID != KQ_TRS_LOGOUT)
        return TKQSendResult::NotSent;
    return TKQGONTAct_Login::do_LogOut(m_r);
}

std::unique_ptr<TKQGONETTransActionBean> TKQGONETTransActionRoot::get_RecTrsBean(qint32 msgtp, qint32 hdope) const
{
    return actionOf(recvIndex(RangeGo).find(msgtp, hdope), m_r);
}

std::unique_ptr<TKQGONETTransActionBean> TKQGONETTransActionRoot::get_CCHSRecTrsBean(qint32 msgtp,
                                                                                    qint32 hdope) const
{
    return actionOf(recvIndex(RangeCChs).find(msgtp, hdope), m_r);
}

std::unique_ptr<TKQGONETTransActionBean> TKQGONETTransActionRoot::get_ICHSRecTrsBean(qint32 msgtp,
                                                                                    qint32 hdope) const
{
    return actionOf(recvIndex(RangeIChs).find(msgtp, hdope), m_r);
}

std::unique_ptr<TKQGONETTransActionBean> TKQGONETTransActionRoot::get_SendTrsBean(qint32 trsID) const
{
    return actionOf(sendIndex(RangeGo).find(trsID), m_r);
}

std::unique_ptr<TKQGONETTransActionBean> TKQGONETTransActionRoot::get_CCHSSendTrsBean(qint32 trsID) const
{
    return actionOf(sendIndex(RangeCChs).find(trsID), m_r);
}

std::unique_ptr<TKQGONETTransActionBean> TKQGONETTransActionRoot::get_ICHSSendTrsBean(qint32 trsID) const
{
    return actionOf(sendIndex(RangeIChs).find(trsID), m_r);
}

const char* TKQGONETTransActionRoot::recvRowName(qint32 msgtp, qint32 hdope)
{
    return recvIndex(rangeOf(hdope)).find(msgtp, hdope).name;
}

const char* TKQGONETTransActionRoot::sendRowName(qint32 trsID)
{
    return sendIndex(rangeOf(trsID)).find(trsID).name;
}
