// Release step: appends the release signature to files published on the update server.
//   kqsign <private-key.pem> <file> <signed-output>
//   kqsign --new-key <private-key.pem>     (writes a new key, prints the public key in hex)
#include "updater/CKQReleaseSignature.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

namespace {
bool readAll(const QString& path, QByteArray* out)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    *out = f.readAll();
    return true;
}

bool writeAll(const QString& path, const QByteArray& bytes, bool secret)
{
    // A new private key is created readable by its owner only, never briefly by others.
    const QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const QFileDevice::Permissions mode = secret ? owner : owner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate, mode))
        return false;
    if (secret && !f.setPermissions(owner))
        return false;
    return f.write(bytes) == bytes.size() && f.flush();
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QLatin1String("--new-key")) {
        QByteArray pem, pub;
        if (!TKQReleaseSignature::generateKeyPair(&pem, &pub) || !writeAll(args[2], pem, true)) {
            std::fprintf(stderr, "kqsign: cannot make the key %s\n", qPrintable(args[2]));
            return 1;
        }
        std::printf("%s\n", pub.toHex().constData());
        return 0;
    }
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: kqsign <private-key.pem> <file> <signed-output>\n"
                             "       kqsign --new-key <private-key.pem>\n");
        return 2;
    }
    QByteArray pem, file;
    if (!readAll(args[1], &pem) || !readAll(args[2], &file)) {
        std::fprintf(stderr, "kqsign: cannot read %s or %s\n", qPrintable(args[1]), qPrintable(args[2]));
        return 1;
    }
    const QByteArray signedFile = TKQReleaseSignature::sign(file, pem);
    if (signedFile.isEmpty()) {
        std::fprintf(stderr, "kqsign: %s is no Ed25519 private key\n", qPrintable(args[1]));
        return 1;
    }
    if (!writeAll(args[3], signedFile, false)) {
        std::fprintf(stderr, "kqsign: cannot write %s\n", qPrintable(args[3]));
        return 1;
    }
    return 0;
}
