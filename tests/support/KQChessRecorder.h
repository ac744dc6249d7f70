// Recorders of the two chess beans: every call becomes a line "name(arg,arg,...)"
// in a shared log, the records and lists written out field by field.
#pragma once

#include "KQTrsRecorder.h"
#include "protocol/CKQChsTrsReceivers.h"

namespace KQChsText {

inline QString of(qint32 v)
{
    return QString::number(v);
}
inline QString of(bool v)
{
    return v ? QStringLiteral("T") : QStringLiteral("F");
}
inline QString of(const QString& v)
{
    return v;
}
inline QString of(const QByteArray& v)
{
    return QStringLiteral("0x") + QString::fromLatin1(v.toHex());
}
inline QString of(const QPoint& p)
{
    return QStringLiteral("%1;%2").arg(p.x()).arg(p.y());
}
template <class R>
requires requires(R r)
{
    r.regt_count;
}
QString of(const R& r)
{
    return QStringLiteral("rule{%1 %2 %3/%4 %5 %6}")
        .arg(r.time_base)
        .arg(r.time_step)
        .arg(r.time_sec)
        .arg(r.game_type)
        .arg(r.regt_count)
        .arg(r.stone_col);
}
inline QString of(const CSCCMovPs& m)
{
    return of(m.src_pos) + u'>' + of(m.dst_pos);
}
inline QString of(const KQIC_MOVPOS& m)
{
    const QString extra = m.is_chk || m.is_kcmv ? QStringLiteral("!") : QString();
    return of(m.src_pos) + u'>' + of(m.dst_pos) + u'=' + of(m.pwn_chg) + extra + m.stp_note;
}
template <class M>
requires requires(M m)
{
    m.mk_val;
}
QString of(const M& m)
{
    return m.mk_val + u'@' + of(m.mk_pos);
}
template <class S>
requires requires(S s)
{
    s.c_type;
}
QString of(const S& s)
{
    return of(s.c_pos) + u'c' + of(s.c_col) + u't' + of(s.c_type);
}
inline QString of(const TKQZerinSmcDgm& d)
{
    return QStringLiteral("dgm{%1 %2 %3 %4 %5 %6}")
        .arg(d.sdgm_stdidx)
        .arg(d.sdgm_id, d.sdgm_usid, d.sdgm_qpinfo, d.sdgm_admkinfo, d.sdgm_note);
}
inline QString of(const KQCChsQPList_Info& e)
{
    return QStringList{e.cchsqp_id,          e.cchsqp_dt,       e.cchsqp_rduserid, e.cchsqp_rdnick,
                       of(e.cchsqp_rdlevel), e.cchsqp_bkuserid, e.cchsqp_bknick,   of(e.cchsqp_bklevel),
                       of(e.cchsqp_gmtype),  e.cchsqp_result}
        .join(u' ');
}
inline QString of(const KQIChsQPList_Info& e)
{
    return QStringList{e.ichsqp_id,          e.ichsqp_dt,       e.ichsqp_wtuserid, e.ichsqp_wtnick,
                       of(e.ichsqp_wtlevel), e.ichsqp_bkuserid, e.ichsqp_bknick,   of(e.ichsqp_bklevel),
                       of(e.ichsqp_gmtype),  e.ichsqp_result}
        .join(u' ');
}
inline QString of(const KQCCVRGmQPList_Info& e)
{
    return QStringList{e.cchsqp_id,     e.cchsqp_dt,      e.cchsqp_gmname, e.cchsqp_rdname,      e.cchsqp_rdlevel,
                       e.cchsqp_bkname, e.cchsqp_bklevel, e.cchsqp_result, of(e.cchsqp_dgmcount)}
        .join(u' ');
}
inline QString of(const KQICVRGmQPList_Info& e)
{
    return QStringList{e.ichsqp_id,     e.ichsqp_dt,      e.ichsqp_gmname, e.ichsqp_wtname,      e.ichsqp_wtlevel,
                       e.ichsqp_bkname, e.ichsqp_bklevel, e.ichsqp_result, of(e.ichsqp_dgmcount)}
        .join(u' ');
}
inline QString of(const KQCCSGFUN_Info& e)
{
    return QStringList{e.qpun_id,          e.qpun_usid,     e.qpun_name,   e.qpun_tpid,   of(e.qpun_lktp),
                       of(e.qpun_lkprice), e.qpun_updatime, e.qpun_langug, e.qpun_tpname, e.qpun_lkpwd}
        .join(u' ');
}
inline QString of(const KQCCVid_Info& e)
{
    return QStringList{e.vid_id,           e.vid_usid,        e.vid_name,     e.vid_tpid,
                       of(e.vid_lktp),     of(e.vid_lkprice), e.vid_updatime, e.vid_langug,
                       of(e.vid_tmlength), e.vid_tpname,      e.vid_lkpwd}
        .join(u' ');
}
template <class X>
QString of(const QList<X>& l)
{
    QStringList parts;
    for (const X& x : l)
        parts.append(of(x));
    return u'[' + parts.join(u'|') + u']';
}

} // namespace KQChsText

#define KQ_CHS_REC_ARGS(...) __VA_ARGS__
#define KQ_CHS_REC_OP(name, params, args)                                                                              \
    void name params override                                                                                          \
    {                                                                                                                  \
        add(#name, KQ_CHS_REC_ARGS args);                                                                              \
    }

// One recorder a bean; both write to the same log.
template <class Base>
class TKQChsBeanRecorder : public Base
{
public:
    explicit TKQChsBeanRecorder(QStringList& log) : m_log(log) {}

protected:
    template <class... A>
    void add(const char* name, const A&... a)
    {
        const QStringList args{KQChsText::of(a)...};
        m_log.append(QString::fromLatin1(name) + u'(' + args.join(u',') + u')');
    }

private:
    QStringList& m_log;
};

class TKQCChsRecorder : public TKQChsBeanRecorder<TKQCChsTrsReceiver>
{
public:
    using TKQChsBeanRecorder::TKQChsBeanRecorder;
    KQ_CCHS_RECEIVER_LIST(KQ_CHS_REC_OP)
};

class TKQIChsRecorder : public TKQChsBeanRecorder<TKQIChsTrsReceiver>
{
public:
    using TKQChsBeanRecorder::TKQChsBeanRecorder;
    KQ_ICHS_RECEIVER_LIST(KQ_CHS_REC_OP)
};

#undef KQ_CHS_REC_OP
#undef KQ_CHS_REC_ARGS

// The main window's recorder with both chess beans, all logging into `calls`.
class TKQChessRecorder : public TKQTrsRecorder
{
public:
    TKQCChsRecorder cc{calls};
    TKQIChsRecorder ic{calls};

    TKQTrsReceivers receivers()
    {
        TKQTrsReceivers r = TKQTrsRecorder::receivers();
        return r.set(&cc).set(&ic);
    }
};
