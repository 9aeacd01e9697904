#pragma once

// A cell's link target, however it is spelt, decided the way a click on it
// is: whatever opens without a question is a web or mail address or a local
// file that runs nothing. A folder of this process holds a program, a
// document and a link to the program, so spellings of their paths reach them.
#include "fuzzsupport.h"

#include <editing/markup/linksafety.h>
#include <planner/messages.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace dayloom::fuzz {

// The fixed folder the dictionary names: /tmp/dayloom-fuzz-links.
inline QString linkFolder()
{
    static const QString folder = [] {
        const QString path = QStringLiteral("/tmp/dayloom-fuzz-links");
        QDir().mkpath(path);
        QFile program(path + QStringLiteral("/prog"));
        if (program.open(QIODevice::WriteOnly))
            program.write("#!/bin/sh\nexit 0\n");
        program.close();
        program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile notes(path + QStringLiteral("/notes.txt"));
        if (notes.open(QIODevice::WriteOnly))
            notes.write("shopping list\n");
        QFile::link(path + QStringLiteral("/prog"), path + QStringLiteral("/alias.txt"));
        return path;
    }();
    return folder;
}

class Asked final : public Messages {
public:
    void ShowInfo(const QString &, const QString &) override {}
    bool AskVerify(const QString &, const QString &) override
    {
        asked = true;
        return false;
    }
    int AskVerifyCancel(const QString &, const QString &) override
    {
        asked = true;
        return mrCancel;
    }
    bool asked = false;
};

inline void linkdecisionCase(const QByteArray &bytes)
{
    linkFolder();
    const QString target = QString::fromUtf8(bytes);
    Asked messages;
    QUrl opened;
    const bool open = openLinkTarget(target, messages, [&opened](const QUrl &url) {
        opened = url;
        return true;
    });
    if (!open || messages.asked)
        return;
    const QString scheme = opened.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto"))
        return;
    // Anything else that opened unasked is a local file that is no program.
    const auto path = localLinkPath(opened);
    check(path.has_value());
    const QFileInfo file(*path);
    check(!(file.exists() && file.isFile() && file.isExecutable()));
}

} // namespace dayloom::fuzz
