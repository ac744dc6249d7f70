/*
 * Keeps the registration counts in a map whose key joins chess type and level as type * 1000 +
 * level. Incoming records pass through the list control into the map, where the id and two counts
 * are copied and the rest is derived from the id. Rows, sums and the numbers needed to start are
 * read from that map. Rows are pointers into it, so they must be fetched again after a full list
 * or a clear.
 */
#include "contest/CKQZrCtRgsStsOBJ.h"

#include "contest/CKQZRContestOBJ.h"
#include "core/CKQGoLogicDef.h"

#include <algorithm>

TZrCtRgsStsInfo TZrCtRgsStsInfo::copyOf(const TZrCtRgsStsInfo& rgsinfo)
{
    TZrCtRgsStsInfo r;
    // Going through update_RgsInfo gives a new record the same derived fields as an updated one.
    r.update_RgsInfo(rgsinfo);
    return r;
}

void TZrCtRgsStsInfo::update_RgsInfo(const TZrCtRgsStsInfo& rgsinfo)
{
    rgs_id = rgsinfo.rgs_id;
    rgs_nowct = rgsinfo.rgs_nowct;
    rgs_rstct = rgsinfo.rgs_rstct;
    set_RgsIfId();
}

void TZrCtRgsStsInfo::set_RgsIfId()
{
    // An id outside 0 to 3000 keeps its counts, but the derived fields stay as they were.
    if (rgs_id < 0 || rgs_id > 3000)
        return;
    // Id 1014 gives chess type 1 and level 14. Type 2 has no further split, so 3000 gives level
    // 1000.
    rgs_chstype = rgs_id < 1000 ? 0 : rgs_id < 2000 ? 1 : 2;
    rgs_ctlevel = rgs_id - rgs_chstype * 1000;
    // Levels up to 14 are score bands with names of their own, and higher codes take the general
    // level text.
    rgs_ctlevelstr = rgs_ctlevel > 14 ? get_CntTypeShowStr(rgs_ctlevel) : get_PsScrBandNameGo(rgs_ctlevel);
    rgs_cttype = get_CntKindByCode(rgs_ctlevel);
    rgs_cttypestr = get_CntClassShowStr(QString::number(rgs_cttype));
    rgs_cttypestr_nt = get_CntClassCaptionStr(QString::number(rgs_cttype));
}

qint32 TZrCtRgsStsInfo::get_ChtTpIconIdx() const
{
    return rgs_chstype == 0 ? 9 : rgs_chstype == 1 ? 10 : 11;
}

TKQColor TZrCtRgsStsInfo::get_LstVw_BKColor() const
{
    return rgs_chstype == 0 ? 0xF3FDEE : rgs_chstype == 1 ? 0xFDF1EE : 0xF0F0FF;
}

TKQColor TZrCtRgsStsInfo::get_LstVw_UCtColor() const
{
    // The steps are none, 1 to 2, 3 to 5, and 6 or more.
    if (rgs_nowct <= 0)
        return KQ_CLDEFAULT;
    if (rgs_nowct <= 2)
        return 0x11590B;
    return rgs_nowct <= 5 ? 0x7A1015 : 0x1410BA;
}

QString TZrCtRgsStsInfo::get_RsgLimitOneStr() const
{
    // The note is for score levels 1 to 14 that lack exactly one player, such as 3 registered
    // where 4 are needed.
    if (rgs_ctlevel < 1 || rgs_ctlevel > 14 || rgs_rstct - rgs_nowct != 1)
        return QString();
    QString s = kqCntText("ZRCNT_MSG_PSRGSNOTE");
    s.replace(QStringLiteral("%2%"), rgs_ctlevelstr);
    return s.replace(QStringLiteral("%1%"), get_ChsTypeCaption(rgs_chstype, true));
}

// ---- the records ----

TZrCtRgsStsInfo* TZrCtRgsStsInfoLstMng::add_rgsif(const TZrCtRgsStsInfo& newrgsif)
{
    auto it = m_map.find(newrgsif.rgs_id);
    if (it != m_map.end()) {
        // Updating in place keeps the record's address, so pointers handed out earlier stay valid
        // and show the new counts.
        it->second.update_RgsInfo(newrgsif);
        return &it->second;
    }
    return &m_map.emplace(newrgsif.rgs_id, TZrCtRgsStsInfo::copyOf(newrgsif)).first->second;
}

TZrCtRgsStsInfo* TZrCtRgsStsInfoLstMng::get_rgsif(qint32 rgsid)
{
    auto it = m_map.find(rgsid);
    return it == m_map.end() ? nullptr : &it->second;
}

bool TZrCtRgsStsInfoLstMng::del_rgsif(qint32 rgsid)
{
    return m_map.erase(rgsid) > 0;
}

QList<const TZrCtRgsStsInfo*> TZrCtRgsStsInfoLstMng::get_rgsiflist() const
{
    QList<const TZrCtRgsStsInfo*> out;
    // std::map runs in key order, so the list comes out by chess type and then level.
    for (const auto& [id, r] : m_map)
        out << &r;
    return out;
}

void TZrCtRgsStsInfoLstMng::get_UsRgsCnt(qint32& usctgo, qint32& usctcc, qint32& usctic) const
{
    usctgo = get_UsRgsCnt_OneChs(0);
    usctcc = get_UsRgsCnt_OneChs(1);
    usctic = get_UsRgsCnt_OneChs(2);
}

qint32 TZrCtRgsStsInfoLstMng::get_UsRgsCnt_OneChs(qint32 chstp) const
{
    qint32 n = 0;
    for (const auto& [id, r] : m_map) {
        // Counts of other contest kinds are left out of the sum, though they share the map.
        if (r.Is_UsScrCt() && r.rgs_chstype == chstp)
            n += r.rgs_nowct;
    }
    return n;
}

// ---- the list ----

void TZrCtRgsStsInfoMngCtrl::add_RgsInfo(const QList<TZrCtRgsStsInfo>& rgslist)
{
    if (rgslist.isEmpty())
        return;
    // Emptying first removes levels that the new list no longer names. If the list repeats an id,
    // the later entry updates the earlier one.
    rgslistmng.del_all();
    for (const TZrCtRgsStsInfo& r : rgslist)
        rgslistmng.add_rgsif(r);
}

const TZrCtRgsStsInfo* TZrCtRgsStsInfoMngCtrl::add_RgsInfo_One(const TZrCtRgsStsInfo& rgsinfo)
{
    return rgslistmng.add_rgsif(rgsinfo);
}

void TZrCtRgsStsInfoMngCtrl::get_UsRgsCnt(qint32& usctgo, qint32& usctcc, qint32& usctic) const
{
    rgslistmng.get_UsRgsCnt(usctgo, usctcc, usctic);
}

qint32 TZrCtRgsStsInfoMngCtrl::get_UsRgsCnt_OneChs(qint32 chstp) const
{
    return rgslistmng.get_UsRgsCnt_OneChs(chstp);
}

qint32 TZrCtRgsStsInfoMngCtrl::get_PsScrCt_NeedCt(qint32 chstp, qint32 usscr)
{
    const qint32 g = get_CntScrLevel(usscr, chstp);
    // The record is stored under the top level of its band, so the user's level is rounded up to
    // 3, 7, 11 or 14. Level 5 in chess type 1 looks up id 1007.
    const qint32 band = g <= 3 ? 3 : g <= 7 ? 7 : g <= 11 ? 11 : 14;
    const TZrCtRgsStsInfo* r = rgslistmng.get_rgsif(band + chstp * 1000);
    return r ? r->rgs_rstct : 4;
}

qint32 TZrCtRgsStsInfoMngCtrl::get_GrpScrCt_NeedCt(qint32 chstp, qint32 gplev)
{
    const TZrCtRgsStsInfo* r = rgslistmng.get_rgsif(get_GrpScrCntCode(gplev) + chstp * 1000);
    return r ? r->rgs_rstct : 4;
}

bool TZrCtRgsStsInfoMngCtrl::lessThan(const TZrCtRgsStsInfo& a, const TZrCtRgsStsInfo& b)
{
    if (a.rgs_nowct != b.rgs_nowct)
        return a.rgs_nowct > b.rgs_nowct;
    // Ids are unique in the map, so equal counts still have a definite order.
    return a.rgs_id < b.rgs_id;
}

QList<const TZrCtRgsStsInfo*> TZrCtRgsStsInfoMngCtrl::rows() const
{
    QList<const TZrCtRgsStsInfo*> out = rgslistmng.get_rgsiflist();
    std::stable_sort(out.begin(), out.end(), [](auto* a, auto* b) { return lessThan(*a, *b); });
    return out;
}

QStringList TZrCtRgsStsInfoMngCtrl::rowTexts(const TZrCtRgsStsInfo& r) const
{
    // The six entries must keep the order of columnCaptions and columnWidths, with the count at
    // kCountColumn. Column 2 has no text because it shows an icon.
    return {QString(),
            isin_area ? r.rgs_cttypestr : r.rgs_cttypestr_nt,
            QString(),
            r.rgs_ctlevelstr,
            QString::number(r.rgs_nowct),
            QString::number(r.rgs_rstct)};
}

QStringList TZrCtRgsStsInfoMngCtrl::columnCaptions()
{
    return {QString(),
            kqCntText("ZRCNT_LVCLM_CNTTP"),
            kqCntText("ZRCNT_LVCLM_CHSTP"),
            kqCntText("ZRCNT_LVCLM_LEVEL"),
            kqCntText("ZRCNT_LVCLM_BERGSCAP"),
            kqCntText("ZRCNT_LVCLM_BECTSTNEED")};
}

QList<int> TZrCtRgsStsInfoMngCtrl::columnWidths() const
{
    return isin_area ? QList<int>{1, 218, 40, 50, 80, 80} : QList<int>{1, 118, 30, 50, 60, 60};
}

QString TZrGrpCtRgsInfoModel::get_GrpListShowStr(const TZrGrpCtRgsInfo& info,
                                                 const std::function<QString(qint32)>& nameOf)
{
    QStringList names;
    // Without a name function each id still adds an empty name, so the separators remain: two
    // groups give " ; ".
    for (qint32 id : info.rgs_grplist)
        names << (nameOf ? nameOf(id) : QString());
    return names.join(QStringLiteral(" ; "));
}

QString TZrGrpCtRgsInfoModel::get_LevelShowStr(const TZrGrpCtRgsInfo& info)
{
    return get_CntTypeShowStr(info.cnt_level);
}

TZrCtRgsStsInfoMngCtrl::TCellLook TZrCtRgsStsInfoMngCtrl::cellLook(const TZrCtRgsStsInfo& r, int column)
{
    TCellLook look;
    look.background = r.get_LstVw_BKColor();
    // The count column alone departs from the defaults set in TCellLook.
    if (column == kCountColumn) {
        look.color = r.get_LstVw_UCtColor();
        look.bold = true;
    }
    return look;
}
