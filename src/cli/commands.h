#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QTextStream>

namespace dayloom::cli {

// The tool's texts for people, in one context of the program's catalogue. What
// other programs read (list, find, show --tsv) is never translated.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(dayloom::cli)
};

// Exit codes of every command.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

struct Context {
    QString planFolder; // --plan-folder, or the settings' / default plan folder
    QTextStream &out;
    QTextStream &err;
};

// The kinds of page by their names, each with its menu caption, and the date
// forms: for --help and for a name that is none of them.
QString kindList();

// Each command gets the words after its name.
int runShow(const Context &ctx, const QStringList &args);
int runList(const Context &ctx, const QStringList &args);
int runFind(const Context &ctx, const QStringList &args);
int runExport(const Context &ctx, const QStringList &args);
int runEncrypt(const Context &ctx, const QStringList &args);
int runDecrypt(const Context &ctx, const QStringList &args);
int runChangePassword(const Context &ctx, const QStringList &args);

} // namespace dayloom::cli
