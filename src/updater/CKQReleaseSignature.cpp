/*
 * Appends a signature trailer to file bytes and checks it again, using OpenSSL's Ed25519. sign and
 * verifiedSize have to agree on one layout: body, signature, magic, with the signature covering
 * the body alone. verifyAndStrip is verifiedSize plus a copy of the body, so both accept the same
 * files. The OpenSSL objects sit in unique_ptrs, which free them on the early returns.
 */
#include "updater/CKQReleaseSignature.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace {
struct PkeyFree
{
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct MdCtxFree
{
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
struct BioFree
{
    void operator()(BIO* b) const { BIO_free(b); }
};
using Pkey = std::unique_ptr<EVP_PKEY, PkeyFree>;
using MdCtx = std::unique_ptr<EVP_MD_CTX, MdCtxFree>;
using Bio = std::unique_ptr<BIO, BioFree>;

#ifndef KQ_RELEASE_PUBKEY_HEX
#define KQ_RELEASE_PUBKEY_HEX ""
#endif
} // namespace

const QByteArray& TKQReleaseSignature::magic()
{
    static const QByteArray m = QByteArrayLiteral("KQSIGED1");
    return m;
}

TKQReleaseSignature::TKQReleaseSignature(const QByteArray& publicKey) : m_publicKey(publicKey) {}

QByteArray TKQReleaseSignature::builtInPublicKey()
{
    return QByteArray::fromHex(QByteArrayLiteral(KQ_RELEASE_PUBKEY_HEX));
}

std::optional<QByteArray> TKQReleaseSignature::verifyAndStrip(const QByteArray& signedFile) const
{
    const std::optional<qsizetype> bodySize = verifiedSize(signedFile.constData(), signedFile.size());
    // Tests for presence, not for zero: a validly signed empty file has body size 0 and yields an
    // empty array.
    if (!bodySize)
        return std::nullopt;
    return signedFile.left(*bodySize);
}

std::optional<qsizetype> TKQReleaseSignature::verifiedSize(const char* signedFile, qsizetype size) const
{
    const qsizetype trailer = kSignatureSize + magic().size();
    // The length test comes first because the magic is read at size minus 8. The trailer takes 64
    // + 8 = 72 bytes, so a 1000-byte file has its signature at offset 928.
    if (m_publicKey.size() != kPublicKeySize || size < trailer ||
        QByteArrayView(signedFile + size - magic().size(), magic().size()) != magic())
        return std::nullopt;
    const qsizetype bodySize = size - trailer;
    Pkey key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                         reinterpret_cast<const unsigned char*>(m_publicKey.constData()),
                                         size_t(m_publicKey.size())));
    MdCtx ctx(EVP_MD_CTX_new());
    // Ed25519 does its own hashing, so no digest is named and the body is passed in a single call.
    if (!key || !ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return std::nullopt;
    const auto* data = reinterpret_cast<const unsigned char*>(signedFile);
    // Only 1 means valid; 0 is a mismatch and a negative value an error, which a plain truth test
    // would accept.
    if (EVP_DigestVerify(ctx.get(), data + bodySize, kSignatureSize, data, size_t(bodySize)) != 1)
        return std::nullopt;
    return bodySize;
}

QByteArray TKQReleaseSignature::sign(const QByteArray& file, const QByteArray& privateKeyPem)
{
    Bio bio(BIO_new_mem_buf(privateKeyPem.constData(), int(privateKeyPem.size())));
    if (!bio)
        return {};
    Pkey key(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr));
    MdCtx ctx(EVP_MD_CTX_new());
    // The PEM text may hold another kind of key, which the check in verifiedSize could not use.
    if (!key || EVP_PKEY_get_id(key.get()) != EVP_PKEY_ED25519 || !ctx ||
        EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return {};
    unsigned char sig[kSignatureSize];
    size_t sigLen = sizeof sig;
    if (EVP_DigestSign(ctx.get(), sig, &sigLen, reinterpret_cast<const unsigned char*>(file.constData()),
                       size_t(file.size())) != 1 ||
        sigLen != sizeof sig)
        return {};
    return file + QByteArray(reinterpret_cast<const char*>(sig), kSignatureSize) + magic();
}

bool TKQReleaseSignature::generateKeyPair(QByteArray* privateKeyPem, QByteArray* publicKey)
{
    Pkey key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"));
    if (!key)
        return false;
    Bio bio(BIO_new(BIO_s_mem()));
    if (!bio || PEM_write_bio_PrivateKey(bio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1)
        return false;
    char* mem = nullptr;
    // mem points into the BIO's own buffer, so the text is copied while bio still lives.
    const long len = BIO_get_mem_data(bio.get(), &mem);
    *privateKeyPem = QByteArray(mem, int(len));
    unsigned char raw[kPublicKeySize];
    size_t rawLen = sizeof raw;
    // privateKeyPem is already filled when this step fails, so callers may use the outputs only
    // after true.
    if (EVP_PKEY_get_raw_public_key(key.get(), raw, &rawLen) != 1 || rawLen != sizeof raw)
        return false;
    *publicKey = QByteArray(reinterpret_cast<const char*>(raw), kPublicKeySize);
    return true;
}
