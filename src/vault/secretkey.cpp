/*
 * Keeps 32-byte keys in libsodium's guarded memory and wipes strings that held secrets.
 */
#include "secretkey.h"

#include <QString>

#include <sodium.h>

#include <new>

namespace dayloom {

bool sodiumReady()
{
    // A function-local static is initialized once even when threads race; sodium_init gives 1 when
    // already initialized, which counts as ready too.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

SecretKey::SecretKey()
{
    // Without libsodium, or when its guarded allocation fails, no key can exist, so construction
    // throws.
    if (!sodiumReady())
        throw std::bad_alloc();
    m_bytes = static_cast<unsigned char *>(sodium_malloc(kSize));
    if (!m_bytes)
        throw std::bad_alloc();
    sodium_memzero(m_bytes, kSize);
}

SecretKey::~SecretKey()
{
    sodium_free(m_bytes); // wipes before it frees
}

std::shared_ptr<SecretKey> SecretKey::random()
{
    std::shared_ptr<SecretKey> key(new SecretKey);
    randombytes_buf(key->m_bytes, kSize);
    return key;
}

std::shared_ptr<SecretKey> SecretKey::blank() { return std::shared_ptr<SecretKey>(new SecretKey); }

bool SecretKey::equals(const SecretKey &other) const { return sodium_memcmp(m_bytes, other.m_bytes, kSize) == 0; }

void wipe(QByteArray &bytes)
{
    // Writing through data() would detach and zero only a fresh copy, so a shared array is just
    // released.
    if (!bytes.isEmpty() && !bytes.isDetached()) {
        bytes.clear(); // shared: the other owner keeps its copy
        return;
    }
    if (!bytes.isEmpty())
        sodium_memzero(bytes.data(), size_t(bytes.size()));
    bytes.clear();
}

void wipe(QString &text)
{
    if (!text.isEmpty() && text.isDetached())
        sodium_memzero(text.data(), size_t(text.size()) * sizeof(QChar));
    text.clear();
}

} // namespace dayloom
