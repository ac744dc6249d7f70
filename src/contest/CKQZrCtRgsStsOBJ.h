#pragma once
// Registration statistics of the service's contests: the count of every contest
// level, kept by id, and the rows of the list that shows them. A full list from the
// server replaces the counts, so that the rows and the sums per chess type always
// come from the same records.
#include "contest/CKQZRContestInfo.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <map>

class TZrCtRgsStsInfoLstMng
{
public:
    // Updates the record of the same id or stores a copy; returns the stored record.
    TZrCtRgsStsInfo* add_rgsif(const TZrCtRgsStsInfo& newrgsif);
    TZrCtRgsStsInfo* get_rgsif(qint32 rgsid);
    bool del_rgsif(qint32 rgsid);
    void del_all() { m_map.clear(); }
    int get_size() const { return int(m_map.size()); }
    // Every record, by id.
    QList<const TZrCtRgsStsInfo*> get_rgsiflist() const;
    // Registered players of the personal score contests, per chess type.
    void get_UsRgsCnt(qint32& usctgo, qint32& usctcc, qint32& usctic) const;
    qint32 get_UsRgsCnt_OneChs(qint32 chstp) const;

private:
    std::map<qint32, TZrCtRgsStsInfo> m_map;
};

// The list of the counts: its records and the rows it shows, in its order (more
// registered players first, then by id).
class TZrCtRgsStsInfoMngCtrl
{
public:
    // isinar: the contest area's wide list (else the hall's narrow one).
    explicit TZrCtRgsStsInfoMngCtrl(bool isinar) : isin_area(isinar) {}

    // A full list: the records it holds replace all earlier ones. An empty list
    // changes nothing.
    void add_RgsInfo(const QList<TZrCtRgsStsInfo>& rgslist);
    // One report: stored or updated.
    const TZrCtRgsStsInfo* add_RgsInfo_One(const TZrCtRgsStsInfo& rgsinfo);
    // Forgets every record.
    void clear() { rgslistmng.del_all(); }
    void get_UsRgsCnt(qint32& usctgo, qint32& usctcc, qint32& usctic) const;
    qint32 get_UsRgsCnt_OneChs(qint32 chstp) const;
    // Players the score contest needs to start for a user of that score (4 without a
    // record).
    qint32 get_PsScrCt_NeedCt(qint32 chstp, qint32 usscr);
    qint32 get_GrpScrCt_NeedCt(qint32 chstp, qint32 gplev);

    // The rows in their order, and the texts of a row's six columns.
    QList<const TZrCtRgsStsInfo*> rows() const;
    QStringList rowTexts(const TZrCtRgsStsInfo& r) const;
    // The captions and widths of the six columns (wide or narrow form).
    static QStringList columnCaptions();
    QList<int> columnWidths() const;
    // The view's order: true when a goes before b.
    static bool lessThan(const TZrCtRgsStsInfo& a, const TZrCtRgsStsInfo& b);
    // How a cell of a row is drawn: every cell on the background of the row's chess type,
    // the registered count bold in the colour of how many have registered, the others in
    // the default colour. The chess-type column shows the game's icon.
    static constexpr int kChessColumn = 2, kCountColumn = 4;
    struct TCellLook
    {
        TKQColor background = KQ_CLDEFAULT;
        TKQColor color = KQ_CLDEFAULT;
        bool bold = false;
    };
    static TCellLook cellLook(const TZrCtRgsStsInfo& r, int column);

    TZrCtRgsStsInfoLstMng rgslistmng;
    const bool isin_area;
};

// Groups registered for one group score-contest level.
struct TZrGrpCtRgsInfoModel
{
    // The names of the groups of info (nameOf gives a group's name), joined by " ; ".
    static QString get_GrpListShowStr(const TZrGrpCtRgsInfo& info, const std::function<QString(qint32)>& nameOf);
    static QString get_LevelShowStr(const TZrGrpCtRgsInfo& info);
};
