// The update service of the local server: answers the update request (100) with the
// list of files and versions (200) and each file request (300) with the file (400),
// zlib-compressed. It serves either the program folder itself, so that a normal start
// finds nothing to update, or a release folder of signed files.
#pragma once

#include "protocol/CKQGONETFrameCutter.h"

#include <QHostAddress>
#include <QHash>
#include <QMap>
#include <QObject>
#include <QTcpServer>
#include <functional>

class QTcpSocket;

class TKQLocalUpdateService : public QObject
{
    Q_OBJECT
public:
    using TLog = std::function<void(const QString&)>;

    struct TFile
    {
        QString name;
        QString version;
        QString path;
    };

    // folder: the folder whose files are offered (the program folder or a release folder).
    explicit TKQLocalUpdateService(QString folder, QObject* parent = nullptr);
    ~TKQLocalUpdateService() override;

    bool start(const QHostAddress& address, quint16 port, QString* error);
    quint16 port() const { return m_server.serverPort(); }
    void setLog(TLog log) { m_log = std::move(log); }

    // The files offered: the program files of the folder (isProgramFile) with their
    // versions as the updater reads them, in name order. What a client writes into its
    // folder while it runs (its icon, the remembered accounts, settings) is never offered.
    // A file's version is read again only when the file has changed (its size or times):
    // the list answers an update request without reading the program files each time.
    QList<TFile> files() const;
    // A file of the release: the client and the updater, the resource packs (.rcc), the
    // territory engine (.so) and the three data packages; never this server.
    static bool isProgramFile(const QString& name);
    // Version text of a file as the updater compares it: the first 4 bytes for the two
    // data packages, the build's version mark for everything else.
    static QString versionOf(const QString& name, const QString& path);
    // The frame that answers a file request.
    static QByteArray fileFrame(const QString& name, const QByteArray& content);

private:
    void onConnection();
    void onRead(QTcpSocket* socket);

    QString m_folder;
    QTcpServer m_server;
    QMap<QTcpSocket*, TKQGONETFrameCutter> m_cutters;
    TLog m_log;
    struct TSeen
    {
        qint64 size = -1;
        qint64 modifiedMs = -1, changedMs = -1;
        QString version;
    };
    mutable QHash<QString, TSeen> m_versions; // by path: the version read and the file as it was then
};
