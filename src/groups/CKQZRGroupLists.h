#pragma once
// Every group of the service by id (name, logo, description) and the join applications
// and invitations the own user has received. The main window owns one group list and
// two operation lists; the group windows read them.
#include "protocol/CKQUsGrpInfo.h"

#include <QList>
#include <QString>
#include <map>
#include <memory>

// The logo's index in the main window's image list: logo number + 399 for a number in
// 1..logos, else -1.
int KQGroupLogoImgIdx(qint32 logono, int logos);

class TKQZRGroupListMng
{
public:
    // Clears the list and loads the group list file (GPBS / ZRGRPALLCNT groups, each
    // GPCLR / GPIDX_i, GPNAM_i, GPIMG_i); a missing file leaves the list empty.
    void iniGps_WithIniFile(const QString& fileName);
    // 0 nothing given, 1 added, 2 an entry of that id was updated.
    int add_GroupInfo(const KQUsGrp_GrpInfo* info);
    bool del_OneGroupInfo(qint32 gid);
    void clr_GroupList();
    // Clears the list and takes every description, but only for a list that is not empty.
    void replaceWith(const QList<KQUsGrp_GrpInfo>& list);

    const KQUsGrp_GrpInfo* get_GroupInfo(qint32 gid) const;
    const KQUsGrp_GrpInfo* get_GroupInfoByName(const QString& name) const;
    // Groups whose name holds text (case-sensitive); none for an empty text.
    QList<const KQUsGrp_GrpInfo*> get_GrpList_BySrName(const QString& text) const;
    QList<const KQUsGrp_GrpInfo*> get_GroupList() const;
    int count() const { return int(Group_ListMap.size()); }

private:
    std::map<qint32, std::unique_ptr<KQUsGrp_GrpInfo>> Group_ListMap;
};

// group id - user id - operation type; records of another kind get another key.
QString KQGroupOpeInfoKey(const KQUsGrp_AppOrVteInfo& info);

class TKQZRGroupOpeInfoList
{
public:
    // True when a copy was added; false for none given or when the record of that key was
    // overwritten.
    bool add_GroupOpeInfo(const KQUsGrp_AppOrVteInfo* info);
    bool del_OneGroupOpeInfo(const QString& key);
    void clr_GroupOpeInfoList() { GroupOpeInfo_ListMap.clear(); }
    const KQUsGrp_AppOrVteInfo* get_GroupOpeInfo(const QString& key) const;
    int get_GpOpeIf_Count() const { return int(GroupOpeInfo_ListMap.size()); }
    QList<const KQUsGrp_AppOrVteInfo*> get_GroupOpeInfoList() const;

private:
    std::map<QString, std::unique_ptr<KQUsGrp_AppOrVteInfo>> GroupOpeInfo_ListMap;
};
