/*
 * Offers the program files of one folder over TCP and sends them on request. Each connection has
 * its own frame cutter, which collects incoming bytes until whole messages can be taken out. A
 * client asks for the list of names and versions, then for single files by name, and both requests
 * are answered from a fresh listing of the folder. Versions are cached between listings and read
 * again only when a file has changed.
 */
#include "CKQLocalUpdateService.h"

#include "CKQLocalWire.h"

#include "platform/CKQFileVersion.h"
#include "protocol/CKQTrsBodyReader.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTcpSocket>

using namespace KQWire;

namespace {
constexpr qint32 kOpUpdateRequest = 100;
constexpr qint32 kOpFileList = 200;
constexpr qint32 kOpFileRequest = 300;
constexpr qint32 kOpFile = 400;
constexpr qint64 kPackageMinSize = 100; // a data package shorter than this has no version
} // namespace

// Only connects the signal; no connection is accepted until start() succeeds.
TKQLocalUpdateService::TKQLocalUpdateService(QString folder, QObject* parent)
    : QObject(parent)
    , m_folder(std::move(folder))
{
    connect(&m_server, &QTcpServer::newConnection, this, &TKQLocalUpdateService::onConnection);
}

TKQLocalUpdateService::~TKQLocalUpdateService()
{
    // The connections go with the listening socket; none may call back into this.
    for (QTcpSocket* s : m_cutters.keys())
        s->disconnect(this);
}

// Returns false when the port cannot be taken, with the reason in error if the caller passed one.
// The log names serverPort() because a requested port of 0 lets the system choose.
bool TKQLocalUpdateService::start(const QHostAddress& address, quint16 port, QString* error)
{
    if (m_server.listen(address, port)) {
        if (m_log)
            m_log(QStringLiteral("update service on %1:%2 offers %3 files of %4")
                      .arg(address.toString())
                      .arg(m_server.serverPort())
                      .arg(files().size())
                      .arg(m_folder));
        return true;
    }
    if (error)
        *error = QStringLiteral("update port %1: %2").arg(port).arg(m_server.errorString());
    return false;
}

QString TKQLocalUpdateService::versionOf(const QString& name, const QString& path)
{
    if (name == QLatin1String("ZRUsGrp.dat") || name == QLatin1String("KQGONBM.dat")) {
        QFile f(path);
        if (f.size() < kPackageMinSize || !f.open(QIODevice::ReadOnly))
            return QString();
        const QByteArray head = f.read(4);
        return head.size() == 4 ? QStringLiteral("%1.%2.%3.%4")
                                      .arg(quint8(head[0]))
                                      .arg(quint8(head[1]))
                                      .arg(quint8(head[2]))
                                      .arg(quint8(head[3]))
                                : QString();
    }
    return KQReadFileVersion(path);
}

// Decides what may leave the folder: a few exact names, and visible files ending in .rcc or .so.
// "board.rcc" passes; ".board.rcc" and "board.so.1" do not.
bool TKQLocalUpdateService::isProgramFile(const QString& name)
{
    static const QStringList named = {QStringLiteral("KQGo"), QStringLiteral("KQGoUpGrade"),
                                      QStringLiteral("ZRUsGrp.dat"), QStringLiteral("KQGONBM.dat"),
                                      QStringLiteral("KQGOSR.dat")};
    if (named.contains(name))
        return true;
    const bool plain = !name.startsWith(QLatin1Char('.')) && !name.contains(QLatin1Char('/'));
    return plain && (name.endsWith(QLatin1String(".rcc")) || name.endsWith(QLatin1String(".so")));
}

// The folder is read on every call, so files replaced while the server runs are offered without a
// restart.
QList<TKQLocalUpdateService::TFile> TKQLocalUpdateService::files() const
{
    QList<TFile> out;
    const QFileInfoList entries = QDir(m_folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& fi : entries) {
        if (!isProgramFile(fi.fileName()))
            continue;
        const QString path = fi.absoluteFilePath();
        TSeen now{fi.size(), fi.lastModified().toMSecsSinceEpoch(), fi.metadataChangeTime().toMSecsSinceEpoch(), {}};
        TSeen& seen = m_versions[path];
        // The change time is compared as well because a copy that preserves the modification time,
        // with the same size, would otherwise keep the old version.
        if (seen.size != now.size || seen.modifiedMs != now.modifiedMs || seen.changedMs != now.changedMs) {
            now.version = versionOf(fi.fileName(), path);
            seen = now;
        }
        out.append({fi.fileName(), seen.version, path});
    }
    return out;
}

// The content has to be compressed already; it is put into the frame as given.
QByteArray TKQLocalUpdateService::fileFrame(const QString& name, const QByteArray& content)
{
    return frame(1, kOpFile, Q(S(name), R(content)));
}

void TKQLocalUpdateService::onConnection()
{
    // One newConnection signal may stand for several waiting sockets, so the queue is emptied.
    while (QTcpSocket* s = m_server.nextPendingConnection()) {
        m_cutters.insert(s, TKQGONETFrameCutter());
        connect(s, &QTcpSocket::readyRead, this, [this, s] { onRead(s); });
        connect(s, &QTcpSocket::disconnected, this, [this, s] {
            m_cutters.remove(s);
            // The socket is still emitting its signal here, so its deletion waits for the event
            // loop.
            s->deleteLater();
        });
    }
}

void TKQLocalUpdateService::onRead(QTcpSocket* s)
{
    auto it = m_cutters.find(s);
    if (it == m_cutters.end())
        return;
    it->append(s->readAll());
    QByteArrayView f;
    TKQGONETFrameCutter::TStep step;
    // One read may bring several frames or part of one; complete frames are handled in turn and a
    // remainder waits for the next readyRead.
    while ((step = it->next(f)) == TKQGONETFrameCutter::TStep::Frame) {
        const TKQGONETSERMessage m(f.toByteArray());
        if (m_log)
            m_log(QStringLiteral("update recv %1").arg(describe(m)));
        // A frame that does not decode is skipped and the connection stays open.
        if (!m.isDecoded())
            continue;
        const qint32 op = m.get_Head_Operation();
        if (op == kOpUpdateRequest) {
            auto list = std::make_unique<TKQGONETSERSequenceObject>();
            for (const TFile& file : files())
                list->append(Q(S(file.name), S(file.version)));
            if (m_log)
                m_log(QStringLiteral("update send 1:%1 %2").arg(kOpFileList).arg(describe(list.get())));
            s->write(frame(1, kOpFileList, std::move(list)));
        } else if (op == kOpFileRequest) {
            const auto name = TKQTrsBodyReader(m.MSG_Body.get()).get<QString>(0);
            // Only a file the list offered: a name is never taken as a path.
            const QList<TFile> offered = files();
            // The path opened comes from the listing, never from the request. A request without a
            // name matches nothing.
            const auto file = std::find_if(offered.begin(), offered.end(),
                                           [&](const TFile& each) { return name && each.name == *name; });
            if (file == offered.end()) {
                if (m_log)
                    m_log(QStringLiteral("update: %1 is not offered, ignored").arg(name.value_or(QString())));
                continue;
            }
            QFile in(file->path);
            // A file that vanished or became unreadable since the listing gets no answer.
            if (!in.open(QIODevice::ReadOnly))
                continue;
            const QByteArray packed = compress(in.readAll());
            if (m_log)
                m_log(QStringLiteral("update send 1:%1 [\"%2\", <%3 bytes>]")
                          .arg(kOpFile)
                          .arg(file->name)
                          .arg(packed.size()));
            s->write(fileFrame(file->name, packed));
        }
    }
    if (step == TKQGONETFrameCutter::TStep::Broken) {
        if (m_log)
            m_log(QStringLiteral("update: impossible frame length, connection closed"));
        // abort() drops unsent data and emits disconnected at once, which removes the cutter, so
        // the iterator must not be used after it.
        s->abort();
    }
}
