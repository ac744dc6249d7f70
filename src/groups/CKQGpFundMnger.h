#pragma once
// The own group's fund histories: five kinds of record (money received, contest wins,
// bets, consumption, distributions), each fetched from the server in pages of 28, with
// at most one request of a kind under way. New donations and distributions that the
// server announces go in at the top.
#include "protocol/CKQUsGrpInfo.h"

#include <QList>
#include <functional>

// One kind's pages and paging state.
template <class R>
struct TKQFundHistory
{
    static constexpr int PageSize = 28;
    QList<R> list;
    bool brq = false;    // a page has arrived
    bool reqing = false; // a request is under way
    bool rqengh = false; // the server has no more
    qint32 pgeidx = 0;   // the next page

    void addOne(const R& r, bool toinsert)
    {
        if (toinsert)
            list.prepend(r);
        else
            list.append(r);
    }
    void clear() { list.clear(); }
    void reset() { *this = TKQFundHistory(); }
    // The next page's index when a request may go now (the request is then under way).
    bool startRequest(qint32& page)
    {
        if (reqing || rqengh)
            return false;
        reqing = true;
        page = pgeidx;
        return true;
    }
    // A page arrived: an empty one changes neither the index nor the end.
    void pageArrived(const QList<R>& page)
    {
        reqing = false;
        brq = true;
        if (page.isEmpty())
            return;
        list += page;
        rqengh = page.size() < PageSize;
        ++pgeidx;
    }
};

class TKQGpFundMnger
{
public:
    enum Kind { Received, ContestWins, Bets, Consumption, Distributions };
    // Sends the request of a kind's page (the general bean's dReq_GnGrp_More...).
    using TRequest = std::function<void(Kind kind, qint32 groupid, qint32 pgidx)>;

    explicit TKQGpFundMnger(qint32 groupid = 0, TRequest request = {})
        : group_id(groupid)
        , m_request(std::move(request))
    {}
    void set_Request(TRequest request) { m_request = std::move(request); }

    void addOne_RcMnyRcd(const TKQZRGroupRcMnyObj& r, bool toinsert) { rcmny.addOne(r, toinsert); }
    void addOne_WnCntRcd(const TKQZRGroupWinCntObj& r, bool toinsert) { wncnt.addOne(r, toinsert); }
    void addOne_BetRsRcd(const TKQZRGroupBetObj& r, bool toinsert) { betrs.addOne(r, toinsert); }
    void addOne_CumstRcd(const TKQZRGroupCstmObj& r, bool toinsert) { cumst.addOne(r, toinsert); }
    void addOne_DpMnyRcd(const TKQZRGroupDspMnyObj& r, bool toinsert) { dpmny.addOne(r, toinsert); }

    void dRec_HisRcMnyRcd(const QList<TKQZRGroupRcMnyObj>& page) { rcmny.pageArrived(page); }
    void dRec_HisWnCntRcd(const QList<TKQZRGroupWinCntObj>& page) { wncnt.pageArrived(page); }
    void dRec_HisBetRsRcd(const QList<TKQZRGroupBetObj>& page) { betrs.pageArrived(page); }
    void dRec_HisCumstRcd(const QList<TKQZRGroupCstmObj>& page) { cumst.pageArrived(page); }
    void dRec_HisDpMnyRcd(const QList<TKQZRGroupDspMnyObj>& page) { dpmny.pageArrived(page); }

    void dReq_MoreRcMnyRcd() { more(rcmny, Received); }
    void dReq_MoreWnCntRcd() { more(wncnt, ContestWins); }
    void dReq_MoreBetRsRcd() { more(betrs, Bets); }
    void dReq_MoreCumstRcd() { more(cumst, Consumption); }
    void dReq_MoreDpMnyRcd() { more(dpmny, Distributions); }

    // Every kind back to its first state (information of another group arrived).
    void ini_allInfo()
    {
        rcmny.reset();
        wncnt.reset();
        betrs.reset();
        cumst.reset();
        dpmny.reset();
    }

    qint32 group_id = 0;
    TKQFundHistory<TKQZRGroupRcMnyObj> rcmny;
    TKQFundHistory<TKQZRGroupWinCntObj> wncnt;
    TKQFundHistory<TKQZRGroupBetObj> betrs;
    TKQFundHistory<TKQZRGroupCstmObj> cumst;
    TKQFundHistory<TKQZRGroupDspMnyObj> dpmny;

private:
    template <class R>
    void more(TKQFundHistory<R>& h, Kind kind)
    {
        qint32 page = 0;
        if (h.startRequest(page) && m_request)
            m_request(kind, group_id, page);
    }

    TRequest m_request;
};
