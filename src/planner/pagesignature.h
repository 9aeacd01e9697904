#pragma once

#include <QByteArrayView>

namespace dayloom {

// The first word of an encrypted page's file (the format is described where
// pages are sealed). Readers that only look at a file's head use it to tell
// such a page from a plain plan file.
inline constexpr char kEncryptedSignature[] = "DLCRYPT";

inline bool isEncryptedPage(QByteArrayView head)
{
    constexpr qsizetype length = sizeof(kEncryptedSignature) - 1;
    return head.size() > length && head.startsWith(kEncryptedSignature) && head[length] == ' ';
}

} // namespace dayloom
