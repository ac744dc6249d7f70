// Recorder of the mail, money, group and contest receivers: every call becomes one
// line of text, records and lists written out field by field.
#pragma once

#include "KQTrsRecorder.h"
#include "KQWireTestUtil.h"
#include "protocol/CKQGONETTransActionRoot.h"
#include "protocol/CKQUsMailInfo.h"

#include <gtest/gtest.h>

namespace KQFmt {

// The overloads above rec() and above the list template have to stay there. Qt's and the global
// types do not lead name lookup into this namespace, so a template here finds only the overloads
// declared before it.
inline QString of(qint32 v) { return QString::number(v); }
inline QString of(qint64 v) { return QString::number(v); }
inline QString of(bool v) { return v ? QStringLiteral("1") : QStringLiteral("0"); }
// Texts go in as they stand, without quotes or escapes. An empty one leaves nothing between two
// separators, and a value holding a separator looks like two fields.
inline QString of(const QString& v) { return v; }
// For a list of texts this plain function wins over the list template below, so texts a and b come
// out as {a;b} and not as [a,b].
inline QString of(const QStringList& v) { return u'{' + v.join(u';') + u'}'; }
template <class... F>
QString rec(const F&... f)
{
    // The fold appends the fields from left to right, so 5, true and "x" become <5/1/x>.
    QStringList parts;
    (parts.append(of(f)), ...);
    return u'<' + parts.join(u'/') + u'>';
}
// The expected texts of the tests follow this field order; moving or adding a field here changes
// every one that holds a mail.
inline QString of(const TKQUsMailInfo& m)
{
    return rec(m.mail_id, m.sdus_id, m.sdus_nk, m.rcus_id, m.rcus_nk, m.mail_datetm, m.mail_title, m.mail_drt,
               m.mail_kind, m.is_readed, m.is_rpted, m.mail_cont);
}
inline QString of(const KQZRSysMail_Info& m) { return rec(m.smail_id, m.smail_date, m.smail_cont); }
template <class T>
QString of(const QList<T>& v)
{
    QStringList parts;
    for (const T& e : v)
        parts.append(of(e));
    // An empty list is written as [], so it still shows as an argument.
    return u'[' + parts.join(u',') + u']';
}

}  // namespace KQFmt

// Holds no state of its own: each override only formats its arguments, and the lines gather in the
// base's calls list in the order they were made.
class KQCommunityRecorder : public TKQTrsRecorder {
public:
    // The name is passed as a text and not checked against the override that calls it, so the two
    // must be kept the same by hand. put("dts_RecDelMailIsOk", true) records
    // dts_RecDelMailIsOk(1).
    template <class... A>
    void put(const char* name, const A&... a)
    {
        QStringList args;
        (args.append(KQFmt::of(a)), ...);
        calls.append(QString::fromLatin1(name) + u'(' + args.join(u',') + u')');
    }

    // Mail.
    void dts_RecSysMail(const QList<KQZRSysMail_Info>& l) override { put("dts_RecSysMail", l); }
    void dts_RecDelMailIsOk(bool ok) override { put("dts_RecDelMailIsOk", ok); }
    void dts_RecNewSysMail(const KQZRSysMail_Info& m) override { put("dts_RecNewSysMail", m); }
    // The five lists keep their argument order, so a mail sorted into the wrong box shows up as a
    // difference. With no mail at all the line is dRec_MailFstReq([],[],[],[],[]).
    void dRec_MailFstReq(const QList<TKQUsMailInfo>& a, const QList<TKQUsMailInfo>& b, const QList<TKQUsMailInfo>& c,
                         const QList<TKQUsMailInfo>& d, const QList<TKQUsMailInfo>& e) override
    {
        put("dRec_MailFstReq", a, b, c, d, e);
    }
    void dRec_MailReqMore(qint32 d, const QList<TKQUsMailInfo>& l) override { put("dRec_MailReqMore", d, l); }
    void dRec_MailClrCont(qint32 r, qint32 d, const QString& id, const QString& c) override
    {
        put("dRec_MailClrCont", r, d, id, c);
    }
    void dRec_MailSend(qint32 r, const QString& id, bool n, const QString& u, const QString& k, const QString& t,
                       const QString& c) override
    {
        put("dRec_MailSend", r, id, n, u, k, t, c);
    }
    void dRec_MailNew(const TKQUsMailInfo& m) override { put("dRec_MailNew", m); }
    void dRec_MailToFav(qint32 r, qint32 d, const QString& id) override { put("dRec_MailToFav", r, d, id); }
    void dRec_MailToRpt(qint32 r, qint32 d, const QString& id) override { put("dRec_MailToRpt", r, d, id); }
    void dRec_MailBoxSelDel(qint32 r, qint32 d, const QStringList& l) override { put("dRec_MailBoxSelDel", r, d, l); }
    void dRec_MailBoxAllDel(qint32 r, qint32 d) override { put("dRec_MailBoxAllDel", r, d); }
    void dRec_GrpMultMail(qint32 r, qint32 c) override { put("dRec_GrpMultMail", r, c); }
    // Money and bets.
    void dts_ZRMny_RspUserHold(const QString& u, const QString& g, const QString& s, const QString& c) override
    {
        put("dts_ZRMny_RspUserHold", u, g, s, c);
    }
    void dts_ZRMny_RspTrsMny(const QString& u, const QString& g, const QString& s, const QString& c) override
    {
        put("dts_ZRMny_RspTrsMny", u, g, s, c);
    }
    void dts_ZRMny_RspSendMny(const QString& u, qint32 w, const QString& h, const QString& g, const QString& s,
                              const QString& c, const QString& m) override
    {
        put("dts_ZRMny_RspSendMny", u, w, h, g, s, c, m);
    }
    void dts_ZRMny_RspRecMny(const QString& u, qint32 w, const QString& h, const QString& g, const QString& s,
                             const QString& c, const QString& m) override
    {
        put("dts_ZRMny_RspRecMny", u, w, h, g, s, c, m);
    }
    void dts_ZRMny_RspRmBetInfo(qint32 r, qint32 b, qint32 w, const QString& a, const QString& f) override
    {
        put("dts_ZRMny_RspRmBetInfo", r, b, w, a, f);
    }
    void dts_ZRMny_RspRmidBtClrInfo(qint32 r, qint32 b, qint32 w, const QString& a, const QString& f,
                                    const QString& s1, const QString& s2) override
    {
        put("dts_ZRMny_RspRmidBtClrInfo", r, b, w, a, f, s1, s2);
    }
    void dts_ZRMny_RspRmidToBet(qint32 r, qint32 s, qint32 w, const QString& h, const QString& g, const QString& sv,
                                const QString& c, qint32 e) override
    {
        put("dts_ZRMny_RspRmidToBet", r, s, w, h, g, sv, c, e);
    }
    void dts_ZRMny_RecBetPftLos(qint32 r, qint32 i, qint32 w, const QString& b, const QString& e, const QString& ge,
                                const QString& g, const QString& s, const QString& c) override
    {
        put("dts_ZRMny_RecBetPftLos", r, i, w, b, e, ge, g, s, c);
    }
};

// A received case: the frame and the one call it makes (empty: none).
struct KQRecvCase {
    const char* name;
    QByteArray frame;
    // Compared with the full record of calls, so a second call made by the same frame fails the
    // case too.
    QString call;
};
// A request case: transaction id, parameters and the frame sent (empty: nothing).
struct KQSendCase {
    const char* name;
    qint32 id;
    QStringList params;
    QByteArray frame;
};

// The message takes over the body. The frame comes from the program's own encoder, so a case built
// with it compares reading with writing, not with fixed bytes.
inline QByteArray msgFrame(qint32 type, qint32 op, TKQSERObjectPtr body)
{
    return TKQGONETSERMessage::make(type, op, std::move(body))->create_NETMessage();
}
// Requests carry message type 0.
inline QByteArray reqFrame(qint32 op, TKQSERObjectPtr body) { return msgFrame(0, op, std::move(body)); }

// Runs received and request cases through the dispatcher.
class KQCommunityActions : public ::testing::Test {
protected:
    // Members are built in this order: the receivers come from the recorder and the dispatcher is
    // given the receivers, so neither may move above what it uses.
    KQCommunityRecorder rec;
    TKQTrsReceivers receivers = rec.receivers();
    TKQGONETTransActionRoot root{receivers};

    void checkReceived(const std::vector<KQRecvCase>& cases)
    {
        for (const KQRecvCase& c : cases) {
            // Without clearing, the calls of the case before would be counted with this one's.
            rec.calls.clear();
            TKQGONETSERMessage m(c.frame);
            // A frame that does not decode ends the whole function, so the cases after it are not
            // run.
            ASSERT_TRUE(m.isDecoded()) << c.name;
            root.do_ReceiveTrs(m);
            EXPECT_EQ(rec.calls, c.call.isEmpty() ? QStringList() : QStringList{c.call}) << c.name;
        }
    }
    void checkSent(const std::vector<KQSendCase>& cases)
    {
        for (const KQSendCase& c : cases) {
            rec.sent.clear();
            // The result is not looked at here; a case is judged only by the bytes that reached
            // the recorder.
            root.do_SendTrs(c.id, c.params);
            if (c.frame.isEmpty())
                EXPECT_TRUE(rec.sent.isEmpty()) << c.name;
            else
                EXPECT_EQ(rec.sent, QList<QByteArray>{c.frame}) << c.name;
        }
    }
};
