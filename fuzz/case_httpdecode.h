#pragma once

// Character references of the help file decoded as bytes and as text.
#include "fuzzsupport.h"

#include <help/httpdecode.h>

namespace dayloom::fuzz {

inline void httpdecodeCase(const QByteArray &bytes)
{
    // A reference is never longer than what it stands for.
    check(httpDecode(QByteArrayView(bytes)).size() <= bytes.size());
    const QString text = QString::fromUtf8(bytes);
    check(httpDecode(QStringView(text)).size() <= text.size());
}

} // namespace dayloom::fuzz
