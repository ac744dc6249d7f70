#pragma once
// The game servers the user can log in to, read once from "servnet.ini".
#include <QList>
#include <QString>
#include <memory>
#include <vector>

class TKQIniFile;

// One network route of a server.
struct SrvRount_Info
{
    QString SRount_Name;     // the route's label
    QString SRount_IP;       // host address
    qint32 SRount_PORT = 0;  // TCP port
    qint32 SRount_UdpPt = 0; // UDP port
};

// One update server (the updater's part of the same file).
struct UpServer_Info
{
    QString Up_Addr;    // host name or dotted address
    QString Up_URL;     // page telling the server's current host and port (first entry only)
    qint32 Up_Port = 0; // TCP port
    bool operator==(const UpServer_Info&) const = default;
};

class TKQGoServerInfo
{
public:
    QString Server_ID; // as the service reports it in user information
    QString Server_Name;
    QList<SrvRount_Info> Server_Rount; // in file order; only the first two are offered
};

class TKQGoServerListDic
{
public:
    // Reads folder + "servnet.ini" and deletes it. A route count that is not a number
    // rejects the whole file: the list stays empty, load_Error() tells why, and the
    // file is left in place. The caller treats an error or an empty list as fatal.
    explicit TKQGoServerListDic(const QString& folder);
    explicit TKQGoServerListDic(const TKQIniFile& ini);
    ~TKQGoServerListDic();

    std::vector<std::unique_ptr<TKQGoServerInfo>> Server_List; // file order
    qint32 Server_Index = -1;                                  // list index of the server in use; -1: none yet
    qint32 SrvRount_Index = 0;                                 // route in use within that server
    QString SrvIpNt_CltUrl;                                    // page that tells which route suits the network
    QList<UpServer_Info> UpSrv_List;                           // the update servers, in file order

    // The update servers of the file at path, which is then deleted (also when missing).
    // Every entry up to the count "UPSVCT" (default 1) is listed, also one whose keys
    // are missing.
    static QList<UpServer_Info> read_UpServerList(const QString& path);
    static QList<UpServer_Info> read_UpServerList(const TKQIniFile& ini);

    // Empty when the file was read; otherwise what was wrong with it.
    QString load_Error() const { return m_error; }
    // Neither an error nor an empty list.
    bool is_Usable() const { return m_error.isEmpty() && !Server_List.empty(); }

    static constexpr int MaxServers = 1000;
    static constexpr int MaxRoutes = 100;

private:
    void read_ServerList(const TKQIniFile& ini);
    QString m_error;
};
