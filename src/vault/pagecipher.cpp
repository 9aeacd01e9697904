#include "pagecipher.h"

#include <QList>

#include <sodium.h>

namespace dayloom {

namespace {

constexpr qsizetype kBase64Line = 76;
constexpr qsizetype kHeaderBytes = crypto_secretstream_xchacha20poly1305_HEADERBYTES;
constexpr qsizetype kPartOverhead = crypto_secretstream_xchacha20poly1305_ABYTES;

QByteArray firstLine(const QByteArray &keyId)
{
    return QByteArray(kEncryptedSignature) + ' ' + QByteArray::number(kEncryptedFormatVersion) + ' ' + keyId;
}

// The first line without its line end, and where the sealed text begins.
bool splitFirstLine(QByteArrayView file, QByteArrayView &line, qsizetype &rest)
{
    const qsizetype end = file.indexOf('\n');
    if (end < 0)
        return false;
    line = file.first(end);
    if (line.endsWith('\r'))
        line.chop(1);
    rest = end + 1;
    return true;
}

} // namespace

QByteArray pageKeyId(QByteArrayView file)
{
    QByteArrayView line;
    qsizetype rest = 0;
    if (!isEncryptedPage(file) || !splitFirstLine(file, line, rest))
        return {};
    const QList<QByteArray> words = line.toByteArray().split(' ');
    return words.size() == 3 ? words[2] : QByteArray();
}

QByteArray encryptPage(QByteArrayView plain, const VaultKey &key)
{
    if (!sodiumReady() || !key.isValid())
        return {};
    const QByteArray ad = firstLine(key.id);
    const qsizetype parts = std::max<qsizetype>(1, (plain.size() + kSealedPartSize - 1) / kSealedPartSize);
    QByteArray sealed(kHeaderBytes + plain.size() + parts * kPartOverhead, Qt::Uninitialized);
    auto *out = reinterpret_cast<unsigned char *>(sealed.data());
    crypto_secretstream_xchacha20poly1305_state state;
    crypto_secretstream_xchacha20poly1305_init_push(&state, out, key.key->data());
    out += kHeaderBytes;
    for (qsizetype part = 0, at = 0; part < parts; ++part) {
        const qsizetype length = std::min(kSealedPartSize, plain.size() - at);
        const unsigned char tag = part == parts - 1 ? crypto_secretstream_xchacha20poly1305_TAG_FINAL
                                                    : crypto_secretstream_xchacha20poly1305_TAG_MESSAGE;
        unsigned long long written = 0;
        crypto_secretstream_xchacha20poly1305_push(
            &state, out, &written, reinterpret_cast<const unsigned char *>(plain.data()) + at,
            static_cast<unsigned long long>(length), reinterpret_cast<const unsigned char *>(ad.constData()),
            static_cast<unsigned long long>(ad.size()), tag);
        out += written;
        at += length;
    }
    sodium_memzero(&state, sizeof state);

    const QByteArray text = sealed.toBase64();
    QByteArray file;
    file.reserve(ad.size() + 2 + text.size() + (text.size() / kBase64Line + 1) * 2);
    file += ad;
    file += "\r\n";
    for (qsizetype at = 0; at < text.size(); at += kBase64Line) {
        file += QByteArrayView(text).sliced(at, std::min(kBase64Line, text.size() - at));
        file += "\r\n";
    }
    return file;
}

OpenedPage decryptPage(const QByteArray &file, const VaultKey &key)
{
    if (!isEncryptedPage(file))
        return {PageSeal::Plain, file};
    QByteArrayView line;
    qsizetype rest = 0;
    if (!splitFirstLine(file, line, rest))
        return {PageSeal::Damaged, {}};
    const QList<QByteArray> words = line.toByteArray().split(' ');
    if (words.size() != 3)
        return {PageSeal::Damaged, {}};
    bool numbered = false;
    const int version = words[1].toInt(&numbered);
    if (!numbered)
        return {PageSeal::Damaged, {}};
    if (version > kEncryptedFormatVersion)
        return {PageSeal::NewerFormat, {}};
    if (!key.isValid() || words[2] != key.id)
        return {PageSeal::Locked, {}};
    if (version != kEncryptedFormatVersion || !sodiumReady())
        return {PageSeal::Damaged, {}};

    QByteArray text = file.sliced(rest);
    text.replace("\r", "").replace("\n", "");
    auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() < kHeaderBytes + kPartOverhead)
        return {PageSeal::Damaged, {}};
    const QByteArray &sealed = decoded.decoded;
    const auto *in = reinterpret_cast<const unsigned char *>(sealed.constData());
    crypto_secretstream_xchacha20poly1305_state state;
    if (crypto_secretstream_xchacha20poly1305_init_pull(&state, in, key.key->data()) != 0)
        return {PageSeal::Damaged, {}};
    qsizetype at = kHeaderBytes;
    QByteArray plain(sealed.size() - kHeaderBytes, Qt::Uninitialized);
    qsizetype got = 0;
    bool final = false;
    while (at < sealed.size() && !final) {
        const qsizetype length = std::min(kSealedPartSize + kPartOverhead, sealed.size() - at);
        unsigned long long written = 0;
        unsigned char tag = 0;
        if (crypto_secretstream_xchacha20poly1305_pull(
                &state, reinterpret_cast<unsigned char *>(plain.data()) + got, &written, &tag, in + at,
                static_cast<unsigned long long>(length), reinterpret_cast<const unsigned char *>(line.data()),
                static_cast<unsigned long long>(line.size())) != 0) {
            wipe(plain);
            return {PageSeal::Damaged, {}};
        }
        final = tag == crypto_secretstream_xchacha20poly1305_TAG_FINAL;
        if (!final && tag != crypto_secretstream_xchacha20poly1305_TAG_MESSAGE) {
            wipe(plain);
            return {PageSeal::Damaged, {}};
        }
        at += length;
        got += qsizetype(written);
    }
    sodium_memzero(&state, sizeof state);
    // Cut short (no final part) or with bytes after it: not the page that was sealed.
    if (!final || at != sealed.size()) {
        wipe(plain);
        return {PageSeal::Damaged, {}};
    }
    plain.truncate(got);
    return {PageSeal::Opened, plain};
}

} // namespace dayloom
