/*
 * Seals a page with the folder's master key into the format pagecipher.h describes, and opens it
 * again. encryptPage pushes the page through a libsodium secretstream in 64 KiB parts, each bound
 * to the first line as associated data. It then writes that first line and the base64 of the
 * stream in 76-character lines. decryptPage splits off and checks the first line, decodes the
 * base64 with decodeSealedText, pulls the parts back in the same sizes and requires one FINAL part
 * at the very end. pageKeyId reads only the first line, so a caller can pick a key before
 * decrypting.
 */
#include "pagecipher.h"

#include <QList>

#include <array>
#include <cstdint>
#include <optional>

#include <sodium.h>

namespace dayloom {

namespace {

// 76 characters are 19 whole quads, 57 sealed bytes, so every line but the last ends on a quad
// boundary.
constexpr qsizetype kBase64Line = 76;
constexpr qsizetype kHeaderBytes = crypto_secretstream_xchacha20poly1305_HEADERBYTES;
constexpr qsizetype kPartOverhead = crypto_secretstream_xchacha20poly1305_ABYTES;

// Also the associated data of every part: decryptPage checks each part against the first line as
// the file has it, so a changed signature, version or key id fails authentication.
QByteArray firstLine(const QByteArray &keyId)
{
    return QByteArray(kEncryptedSignature) + ' ' + QByteArray::number(kEncryptedFormatVersion) + ' ' + keyId;
}

// The first line without its line end, and where the sealed text begins.
bool splitFirstLine(QByteArrayView file, QByteArrayView &line, qsizetype &rest)
{
    // Only "\n" is searched for and a "\r" before it is cut, so both line ends give the same line
    // and the same associated data.
    const qsizetype end = file.indexOf('\n');
    if (end < 0)
        return false;
    line = file.first(end);
    if (line.endsWith('\r'))
        line.chop(1);
    rest = end + 1;
    return true;
}

// The sealed bytes from their base64 lines, in one pass that steps over the
// line ends; any other byte that is no base64, or padding out of place, makes
// the text unreadable. The bytes are ciphertext, nothing secret: a table
// serves, several times faster than libsodium's constant-time decoder.
std::optional<QByteArray> decodeSealedText(QByteArrayView text)
{
    static constexpr signed char kSkip = -2, kPad = -3, kBad = -1;
    static constexpr auto table = [] {
        std::array<signed char, 256> t{};
        t.fill(kBad);
        for (int i = 0; i < 26; ++i) {
            t['A' + i] = static_cast<signed char>(i);
            t['a' + i] = static_cast<signed char>(26 + i);
        }
        for (int i = 0; i < 10; ++i)
            t['0' + i] = static_cast<signed char>(52 + i);
        t['+'] = 62;
        t['/'] = 63;
        t['\r'] = t['\n'] = kSkip;
        t['='] = kPad;
        return t;
    }();
    // An upper bound, since four characters give at most three bytes; the array is cut to what was
    // written at the end.
    QByteArray bytes(text.size() / 4 * 3 + 3, Qt::Uninitialized);
    auto *out = reinterpret_cast<unsigned char *>(bytes.data());
    const auto *in = reinterpret_cast<const unsigned char *>(text.data());
    const auto *end = in + text.size();
    // Whole quads of data between the line ends (a line holds 19 of them);
    // the first quad that is anything else goes on the careful way below.
    while (end - in >= 4) {
        // Only the first character is tested for a line end here; a line end among the next three
        // reads as kSkip, which is negative, and sends the quad to the careful loop.
        if (*in == '\r' || *in == '\n') {
            ++in;
            continue;
        }
        const int a = table[in[0]], b = table[in[1]], c = table[in[2]], d = table[in[3]];
        if ((a | b | c | d) < 0)
            break;
        const std::uint32_t quad = std::uint32_t(a) << 18 | std::uint32_t(b) << 12 | std::uint32_t(c) << 6 | std::uint32_t(d);
        out[0] = static_cast<unsigned char>(quad >> 16);
        out[1] = static_cast<unsigned char>(quad >> 8);
        out[2] = static_cast<unsigned char>(quad);
        out += 3;
        in += 4;
    }
    std::uint32_t quad = 0;
    int count = 0;   // characters in the quad so far
    int padding = 0; // "=" seen; nothing but line ends may follow the quad they end
    bool ended = false;
    for (; in != end; ++in) {
        const signed char value = table[*in];
        if (value == kSkip)
            continue;
        // Refuses a byte outside the alphabet, anything after a padded quad, and a data character
        // after an "=" in the same quad, as in "AA=A".
        if (value == kBad || ended || (value >= 0 && padding > 0))
            return std::nullopt;
        if (value == kPad)
            ++padding;
        quad = quad << 6 | std::uint32_t(value >= 0 ? value : 0);
        if (++count < 4)
            continue;
        // The bits that padding leaves over are zero: one sealed text has one
        // spelling, so no changed byte of the file goes unnoticed.
        if (padding > 2 || (padding == 1 && (quad & 0xFF) != 0) || (padding == 2 && (quad & 0xFFFF) != 0))
            return std::nullopt;
        *out++ = static_cast<unsigned char>(quad >> 16);
        // One "=" drops the last byte and two drop the last two: "QQ==" gives the single byte
        // 0x41, while "QR==" is refused because 17 leaves 0x1000 in the low 16 bits.
        if (padding < 2)
            *out++ = static_cast<unsigned char>(quad >> 8);
        if (padding < 1)
            *out++ = static_cast<unsigned char>(quad);
        ended = padding > 0;
        quad = 0;
        count = 0;
    }
    // Characters left over that make no whole quad, such as three after the last line end, are no
    // base64.
    if (count != 0)
        return std::nullopt;
    bytes.truncate(reinterpret_cast<char *>(out) - bytes.data());
    return bytes;
}

} // namespace

// The third space-separated word of the first line; a line with any other word count gives an
// empty id.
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
    // Parts rounded up, at least one: 0 bytes make one empty part, 65536 bytes one full part,
    // 65537 bytes parts of 65536 and 1.
    const qsizetype parts = std::max<qsizetype>(1, (plain.size() + kSealedPartSize - 1) / kSealedPartSize);
    QByteArray sealed(kHeaderBytes + plain.size() + parts * kPartOverhead, Qt::Uninitialized);
    auto *out = reinterpret_cast<unsigned char *>(sealed.data());
    crypto_secretstream_xchacha20poly1305_state state;
    // Writes a fresh random header into the first 24 bytes, so each call seals the same page
    // differently.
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
    // The checks run in this order: a malformed first line is Damaged, a higher version
    // NewerFormat, an invalid key or another key id Locked, and only then a lower version or
    // libsodium not ready Damaged; a newer page stays NewerFormat even without its key.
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

    const std::optional<QByteArray> decoded = decodeSealedText(QByteArrayView(file).sliced(rest));
    // Even an empty page seals to a 24-byte header and one 17-byte part, so fewer bytes cannot be
    // a whole page.
    if (!decoded || decoded->size() < kHeaderBytes + kPartOverhead)
        return {PageSeal::Damaged, {}};
    const QByteArray &sealed = *decoded;
    const auto *in = reinterpret_cast<const unsigned char *>(sealed.constData());
    crypto_secretstream_xchacha20poly1305_state state;
    if (crypto_secretstream_xchacha20poly1305_init_pull(&state, in, key.key->data()) != 0)
        return {PageSeal::Damaged, {}};
    qsizetype at = kHeaderBytes;
    QByteArray plain(sealed.size() - kHeaderBytes, Qt::Uninitialized);
    qsizetype got = 0;
    bool final = false;
    while (at < sealed.size() && !final) {
        // The same sizes encryptPage pushed: 65553 sealed bytes for each full part and the rest
        // for the last.
        const qsizetype length = std::min(kSealedPartSize + kPartOverhead, sealed.size() - at);
        unsigned long long written = 0;
        unsigned char tag = 0;
        // The associated data is the first line as read, without its line end; it points into
        // `file`, which outlives the loop.
        if (crypto_secretstream_xchacha20poly1305_pull(
                &state, reinterpret_cast<unsigned char *>(plain.data()) + got, &written, &tag, in + at,
                static_cast<unsigned long long>(length), reinterpret_cast<const unsigned char *>(line.data()),
                static_cast<unsigned long long>(line.size())) != 0) {
            wipe(plain);
            return {PageSeal::Damaged, {}};
        }
        final = tag == crypto_secretstream_xchacha20poly1305_TAG_FINAL;
        // PUSH, REKEY or any other tag is no part encryptPage writes, so it makes the page
        // Damaged.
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
