/*
 * Fills the lists of game servers and update servers from the numbered keys of one ini section.
 * The folder constructor opens the file and the other takes an ini that is already open; both pass
 * it to read_ServerList, which reads the update servers first through the static
 * read_UpServerList. Numbers in the keys start at 1, while positions in the lists start at 0.
 * Problems are not thrown: they end up in m_error, which the folder constructor checks before it
 * removes the file.
 */
#include "resources/CKQGoServerListDic.h"

#include "resources/CKQDicFile.h"

#include <QFile>

namespace {
const QString kSection = QStringLiteral("TEST");
const QString kFile = QStringLiteral("servnet.ini");
} // namespace

TKQGoServerListDic::TKQGoServerListDic(const QString& folder)
{
    const QString path = TKQDicFile::path(folder, kFile);
    // The ini object is a temporary, gone at the end of this statement, so it no longer exists
    // when the file is removed below.
    read_ServerList(TKQIniFile(path));
    Server_Index = -1;
    if (m_error.isEmpty())
        QFile::remove(path);
}

TKQGoServerListDic::TKQGoServerListDic(const TKQIniFile& ini)
{
    read_ServerList(ini);
    Server_Index = -1;
}

TKQGoServerListDic::~TKQGoServerListDic() = default;

QList<UpServer_Info> TKQGoServerListDic::read_UpServerList(const QString& path)
{
    QList<UpServer_Info> list = read_UpServerList(TKQIniFile(path));
    QFile::remove(path);
    return list;
}

QList<UpServer_Info> TKQGoServerListDic::read_UpServerList(const TKQIniFile& ini)
{
    QList<UpServer_Info> list;
    const int count = TKQDicFile::boundCount(ini.ReadInteger(kSection, QStringLiteral("UPSVCT"), 1), MaxServers);
    for (int n = 1; n <= count; ++n) {
        const QString num = QString::number(n);
        UpServer_Info e;
        e.Up_URL = TKQDicFile::dashesToDots(ini.ReadString(kSection, "UPSEVURL" + num, QString()));
        e.Up_Addr = TKQDicFile::dashesToDots(ini.ReadString(kSection, "UPSEVADDR" + num, QString()));
        e.Up_Port = ini.ReadInteger(kSection, "UPSEVPORT" + num, 0);
        list.append(e);
    }
    return list;
}

void TKQGoServerListDic::read_ServerList(const TKQIniFile& ini)
{
    UpSrv_List = read_UpServerList(ini);
    const int count = TKQDicFile::boundCount(ini.ReadInteger(kSection, QStringLiteral("SERVERCOUNT"), 0), MaxServers);
    if (count <= 0)
        return;
    SrvIpNt_CltUrl = TKQDicFile::dashesToDots(ini.ReadString(kSection, QStringLiteral("SERVERIPURL"), QString()));
    // Servers gather in a local vector that reaches Server_List only after the loop, so a bad
    // route count at server 3 also drops servers 1 and 2.
    std::vector<std::unique_ptr<TKQGoServerInfo>> servers;
    for (int i = 1; i <= count; ++i) {
        auto server = std::make_unique<TKQGoServerInfo>();
        const QString n = QString::number(i);
        server->Server_ID = ini.ReadString(kSection, "SERVERID" + n, QString());
        server->Server_Name = ini.ReadString(kSection, "SEVNAME" + n, QString());
        // Read as text to tell a missing key from a bad one: a missing key gives "0" and the
        // server is merely skipped, while "2x" fails toInt and ends the whole read.
        const QString routeText = ini.ReadString(kSection, "SEVRTCT" + n, QStringLiteral("0"));
        bool ok = false;
        const int routes = routeText.toInt(&ok, 10);
        if (!ok) {
            m_error =
                QStringLiteral("%1: the route count \"SEVRTCT%2\" is not a number: \"%3\"").arg(kFile, n, routeText);
            SrvIpNt_CltUrl.clear();
            return; // rejected whole: nothing of the file is kept
        }
        // A skipped server leaves no gap: if server 2 of 3 has no routes, server 3 gets list index
        // 1, so an index is not the file number minus 1.
        if (routes < 1)
            continue;
        for (int j = 1; j <= TKQDicFile::boundCount(routes, MaxRoutes); ++j) {
            // Route 1 of server 2 has the suffix "2_1", hence the key "SEVADDRESS2_1".
            const QString suffix = n + u'_' + QString::number(j);
            SrvRount_Info r;
            r.SRount_Name = ini.ReadString(kSection, "SEVRTNAME" + suffix, QString());
            r.SRount_IP = TKQDicFile::dashesToDots(ini.ReadString(kSection, "SEVADDRESS" + suffix, QString()));
            r.SRount_PORT = ini.ReadInteger(kSection, "SEVPORT" + suffix, 0);
            r.SRount_UdpPt = ini.ReadInteger(kSection, "SEVUDPPORT" + suffix, 0);
            server->Server_Rount.append(r);
        }
        servers.push_back(std::move(server));
    }
    Server_List = std::move(servers);
}
