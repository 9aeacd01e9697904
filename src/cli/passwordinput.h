#pragma once

#include "commands.h"

#include <vault/folderencryption.h>
#include <vault/keyring.h>

#include <QString>

#include <optional>

namespace dayloom::cli {

// A password read from stdin, wiped when it goes.
class Password final {
public:
    Password() = default;
    explicit Password(QString text) : m_text(std::move(text)) {}
    ~Password();
    Password(Password &&other) noexcept;
    Password &operator=(Password &&other) noexcept;
    Password(const Password &) = delete;
    Password &operator=(const Password &) = delete;
    const QString &text() const { return m_text; }

private:
    QString m_text;
};

// One line of stdin, without its line end ("\n" or "\r\n", nothing else is
// stripped: blanks belong to the password). Never echoed: on a terminal the
// prompt goes to stderr and echo is off while the line is typed. Nothing when
// stdin ends before any byte.
std::optional<Password> readPasswordLine(QTextStream &err, const QString &prompt);

// True when the file descriptor is a terminal.
bool isTerminal(int fd);

// "--strength interactive|moderate|sensitive" taken out of `args` (moderate
// when absent); nothing, with the problem on stderr, for a bad value.
std::optional<KeyStrength> takeStrength(const Context &ctx, QStringList &args);

// The nearest folder from `path` up that holds a keyring; empty when none does.
QString encryptedFolderHolding(const QString &path);

// Reads the password (or the recovery key) from stdin and unlocks `folder`
// for this run. kExitOk, or kExitFailure with the reason on stderr ("Wrong
// password", a damaged keyring). A folder without a keyring is only noted.
int unlockFromStdin(const Context &ctx, const QString &folder);

// Why a folder's encryption command failed, on stderr, each page that was
// left as it was on a line of its own; kExitFailure.
int reportFailure(const Context &ctx, const FolderEncryption::Result &result);

} // namespace dayloom::cli
