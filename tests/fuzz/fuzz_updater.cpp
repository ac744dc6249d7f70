// The updater's receive path: a received stream is cut into frames, each is decoded and
// handled as the update exchange does, with every offered file written through the
// checked writer into an empty program folder. Promise: nothing unsigned is ever
// written, and a refused file leaves no file behind (no temporary file either).
#include "KQFuzz.h"
#include "protocol/CKQGONETFrameCutter.h"
#include "protocol/CKQGONETSERMessage.h"
#include "updater/CKQGONETTransUpGradeRoot.h"
#include "updater/CKQUpdaterFiles.h"

#include <QDirIterator>
#include <QTemporaryDir>

namespace {
class TFolderReceiver : public TKQUpGradeReceiver
{
public:
    explicit TFolderReceiver(const QString& dir)
        : m_files(dir, dir + QStringLiteral("/KQGoUpGrade"), TKQReleaseSignature(key()), qint64(4) << 20)
    {}
    bool set_LastFileList(const QStringList& names, const QStringList& versions) override
    {
        for (qsizetype i = 0; i < names.size(); ++i)
            m_files.isNeeded(names[i], versions.value(i));
        return true;
    }
    bool set_ReplaceFile(const QString& name, const QByteArray& content) override
    {
        const auto r = m_files.set_ReplaceFile(name, content, true);
        KQ_FUZZ_CHECK(r != TKQUpdaterFiles::TWriteResult::Written);
        return r == TKQUpdaterFiles::TWriteResult::Written;
    }
    void to_RecServNotWork(const QString&) override {}

private:
    static QByteArray key()
    {
        QByteArray pem, pub;
        TKQReleaseSignature::generateKeyPair(&pem, &pub);
        return pub;
    }
    TKQUpdaterFiles m_files;
};

bool holdsFiles(const QString& dir)
{
    return QDirIterator(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories).hasNext();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    static TFolderReceiver receiver(dir.path());
    TKQGONETFrameCutter cutter;
    cutter.append(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    QByteArrayView frame;
    while (cutter.next(frame) == TKQGONETFrameCutter::TStep::Frame) {
        const TKQGONETSERMessage m(frame);
        if (m.isDecoded())
            TKQGONETTransUpGradeRoot::do_ReceiveTrs(m, receiver);
    }
    KQ_FUZZ_CHECK(!holdsFiles(dir.path()));
    return 0;
}
