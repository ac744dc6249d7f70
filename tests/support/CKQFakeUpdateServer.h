// A fake update server for the updater's tests: answers the update request (100) with
// its file list (200) or "not working" (500), and each file request (300) with the
// file (400), zlib-compressed; scripted faults: closing after some files, damaged
// content, files nobody asked for, other frames, a frame cut short, files sent in pieces.
#pragma once

#include "CKQFakeGameServer.h"

#include <QMap>
#include <QStringList>

class TKQFakeUpdateServer : public QObject
{
    Q_OBJECT
public:
    struct TFile
    {
        QString name;
        QString version;
        QByteArray published; // the published bytes (signature trailer included), before compression
    };

    explicit TKQFakeUpdateServer(QObject* parent = nullptr);

    quint16 port() const { return m_server.port(); }
    TKQFakeGameServer& wire() { return m_server; }

    QList<TFile> files;                             // the list, in order
    QString notWorkingText;                         // when set, the update request is answered with 500
    int closeAfterFiles = -1;                       // close the connection after sending this many files
    QStringList damagedNames;                       // sent as bytes that are no zlib stream
    QList<QPair<QString, QByteArray>> unaskedFiles; // sent (compressed) right after the list
    QList<QByteArray> framesAfterList;              // raw frames sent right after the list
    QString cutName;                                // this file's frame is sent half, then the connection closes
    int pieceSize = 0;                              // when above 0, file frames go out in pieces of this size

    // Names requested with 300, in order, and the language levels of all requests.
    QStringList requestedNames;
    QList<qint32> languageLevels;
    int updateRequests = 0;

    static QByteArray compress(const QByteArray& bytes);
    static QByteArray fileFrame(const QString& name, const QByteArray& content);

private:
    void onFrame();

    TKQFakeGameServer m_server;
    int m_sentFiles = 0;
};
