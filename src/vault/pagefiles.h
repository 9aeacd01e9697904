#pragma once

#include "pagecipher.h"

#include <planner/safewrite.h>

#include <QByteArray>
#include <QString>

namespace dayloom {

// The messages of encrypted pages, in the program's language.
QString msgPageDamaged();     // "This page is damaged or was changed outside Dayloom"
QString msgPageLocked();      // "This page is encrypted. Unlock the plan folder with its password to open it."
QString msgFolderLocked();    // "The plan folder is locked."
QString msgWrongPassword();   // "Wrong password"
QString msgNewerEncryption(); // "This page was encrypted by a newer version of Dayloom."

// What reading a page's file gave.
enum class PageRead { Ok, Missing, Unreadable, Locked, Damaged, NewerFormat };

struct PageBytes {
    PageRead status = PageRead::Missing;
    QByteArray bytes;       // the plain plan file when Ok
    bool encrypted = false; // the file on disk is encrypted
};

// The plain bytes of the page file at `path`, decrypted in memory when it is
// encrypted with an unlocked key. Reads only a regular file of a plan file's size.
PageBytes readPageBytes(const QString &path);
// The same for bytes already read from `path`. A page sealed with a key that
// is not unlocked is Locked, unless the folder it lies in is unlocked with
// another key: then it was not sealed there, and counts as damaged.
PageBytes openPageBytes(const QByteArray &file, const QString &path);

// Writes a page's plain bytes to `path`: sealed when the path lies in an
// encrypted plan folder, plain elsewhere; refused while that folder is
// locked (a folder where a keyring has appeared counts as encrypted and
// locked until it is unlocked). An encrypted page that already holds these bytes is left alone, so
// a sync tool sees no change. `written` (when given) gets the bytes on disk.
WriteResult writePageBytes(const QString &path, const QByteArray &plain, WriteMode mode = WriteMode::Replace,
                           QByteArray *written = nullptr);

} // namespace dayloom
