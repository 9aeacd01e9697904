#pragma once

#include "secretkey.h"

#include <planner/pagesignature.h>

#include <QByteArray>
#include <QByteArrayView>

namespace dayloom {

// An encrypted page file:
//
//   DLCRYPT 1 <key id>                    first line, bound to every part below
//   <base64 lines of 76 characters>       the sealed page
//
// Lines end in "\r\n" as in a plain plan file (readers take "\n" alone too).
// The base64 text (standard alphabet, "=" padding, the bits the padding leaves
// over zero) is a libsodium secretstream (XChaCha20-Poly1305) under the
// folder's master key: its 24-byte header, then the page's bytes in parts of
// 64 KiB, each 17 bytes longer once sealed, each sealed with the first line
// (without its line end) as associated data. The last part carries the FINAL
// tag and nothing follows it: a page of exactly 64 KiB is one full FINAL part,
// an empty page one empty FINAL part. The page inside is the plain plan file,
// byte for byte.
inline constexpr int kEncryptedFormatVersion = 1;
inline constexpr qsizetype kSealedPartSize = 64 * 1024;

// The key id an encrypted page names; empty for any other file.
QByteArray pageKeyId(QByteArrayView file);

// The page sealed with `key`. Every call gives other bytes (a fresh nonce).
QByteArray encryptPage(QByteArrayView plain, const VaultKey &key);

enum class PageSeal {
    Plain,     // no encrypted page: the bytes are as they were
    Opened,    // decrypted and whole
    Locked,    // encrypted with a key that is not unlocked
    Damaged,   // fails its authentication, is cut short or is not well formed
    NewerFormat,
};

struct OpenedPage {
    PageSeal seal = PageSeal::Plain;
    QByteArray bytes; // the page; empty unless Plain or Opened
};

// Opens a page file with `key`; a plain file comes back unchanged. A page
// sealed with another key id is Locked, never Damaged: it may belong to a
// folder not unlocked yet.
OpenedPage decryptPage(const QByteArray &file, const VaultKey &key);

} // namespace dayloom
