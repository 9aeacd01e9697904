#pragma once

// Encrypted pages and keyrings from anywhere (a synced folder, a damaged
// disk, another program) through their readers. The key is fixed, so a seed
// sealed with it opens and the fuzzer reaches past the authentication.
#include "fuzzsupport.h"

#include <vault/keyring.h>
#include <vault/pagecipher.h>

#include <cstring>

namespace dayloom::fuzz {

inline VaultKey fixedSealingKey()
{
    auto key = SecretKey::blank();
    for (std::size_t i = 0; i < SecretKey::kSize; ++i)
        key->data()[i] = static_cast<unsigned char>(i);
    return {QByteArray("00112233445566778899aabbccddeeff"), key};
}

inline void sealedpageCase(const QByteArray &bytes)
{
    static const VaultKey key = fixedSealingKey();
    const OpenedPage opened = decryptPage(bytes, key);
    if (opened.seal == PageSeal::Opened)
        check(decryptPage(encryptPage(opened.bytes, key), key).bytes == opened.bytes);
    else if (opened.seal != PageSeal::Plain)
        check(opened.bytes.isEmpty());

    // A keyring that reads is written back the same. It is never unlocked
    // here: its limits may ask for gigabytes, which is the point of the check
    // that turns such a keyring down.
    Keyring keyring;
    if (Keyring::parse(bytes, keyring) == Keyring::Status::Ok) {
        Keyring again;
        check(Keyring::parse(keyring.serialize(), again) == Keyring::Status::Ok);
        check(again.serialize() == keyring.serialize());
        check(keyring.limits().mem <= (std::size_t(4) << 30));
    }
    readRecoveryKey(QString::fromUtf8(bytes));
}

} // namespace dayloom::fuzz
