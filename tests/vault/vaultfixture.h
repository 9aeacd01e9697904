#pragma once
// What the encryption tests share: fast key limits, a folder turned
// encrypted, and a look through every byte on disk for a word.

#include <vault/folderencryption.h>
#include <vault/keychain.h>
#include <vault/keyring.h>

#include <QDirIterator>
#include <QFile>
#include <QString>

namespace dayloom::test {

// The limits the tests derive keys with: libsodium's interactive ones.
inline KdfLimits fastLimits() { return KdfLimits::of(KeyStrength::Interactive); }

// True when any file under `folder` holds `word` as plain bytes.
inline bool anyFileHolds(const QString &folder, const QByteArray &word)
{
    QDirIterator walk(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        QFile file(walk.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(word))
            return true;
    }
    return false;
}

} // namespace dayloom::test
