#pragma once

#include <QByteArray>

#include <cstddef>
#include <memory>

namespace dayloom {

// True once libsodium is ready; safe to call from any thread, any number of times.
bool sodiumReady();

// A 32-byte key in memory of its own: kept out of swap where the system
// allows, fenced by guard pages, and wiped when the key is freed. A key is
// never copied into ordinary memory; it is shared by pointer.
class SecretKey final {
public:
    static constexpr std::size_t kSize = 32;

    // A key of random bytes.
    static std::shared_ptr<SecretKey> random();
    // An all-zero key, to be filled through data().
    static std::shared_ptr<SecretKey> blank();

    ~SecretKey();
    SecretKey(const SecretKey &) = delete;
    SecretKey &operator=(const SecretKey &) = delete;

    unsigned char *data() { return m_bytes; }
    const unsigned char *data() const { return m_bytes; }
    bool equals(const SecretKey &other) const;

private:
    SecretKey();
    unsigned char *m_bytes = nullptr;
};

using SharedKey = std::shared_ptr<const SecretKey>;

// A folder's master key with the id that its pages name on their first line.
struct VaultKey {
    QByteArray id; // hexadecimal, as written in the files
    SharedKey key;
    bool isValid() const { return key != nullptr && !id.isEmpty(); }
};

// Overwrites the bytes of a string that held a password or decrypted text.
void wipe(QByteArray &bytes);
void wipe(QString &text);

} // namespace dayloom
