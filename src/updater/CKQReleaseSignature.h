#pragma once
// Signatures of published program files.
//
// Every file the update server publishes carries a trailer appended by the release step:
//   <file bytes> <64-byte Ed25519 signature of the file bytes> <8-byte magic "KQSIGED1">
// The updater verifies the trailer against the release public key it was built with and
// writes the file without the trailer. A file without a valid trailer is never written.
#include <QByteArray>
#include <QString>
#include <optional>

class TKQReleaseSignature
{
public:
    static constexpr int kSignatureSize = 64;
    static constexpr int kPublicKeySize = 32;
    static const QByteArray& magic();

    // publicKey: the 32 raw bytes of an Ed25519 public key.
    explicit TKQReleaseSignature(const QByteArray& publicKey);

    // The public key the build was configured with (the release key).
    static QByteArray builtInPublicKey();

    // The file bytes without the trailer, when the trailer is present and its signature is
    // valid for those bytes under this key; nothing otherwise.
    std::optional<QByteArray> verifyAndStrip(const QByteArray& signedFile) const;
    // The size of the file bytes without the trailer under the same check, for a
    // signed file held elsewhere (a mapped file); nothing when the check fails.
    std::optional<qsizetype> verifiedSize(const char* signedFile, qsizetype size) const;

    // Appends the trailer: signs with a PEM-encoded Ed25519 private key. Empty on failure.
    static QByteArray sign(const QByteArray& file, const QByteArray& privateKeyPem);

    // A new key pair (PEM private key, raw public key); used by tests and key set-up.
    static bool generateKeyPair(QByteArray* privateKeyPem, QByteArray* publicKey);

private:
    QByteArray m_publicKey;
};
