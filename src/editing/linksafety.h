#pragma once

#include <QString>
#include <QUrl>

#include <functional>

namespace dayloom {

class Messages;

// The question asked before a link opens a program. Plan files and help files
// can come from anywhere, and a click on a link must not start a program
// without the user's word.
inline const QString msgRunProgram = QStringLiteral("Do you want to run this program?");

// True when the URL names a local file that the desktop would run rather than
// show: a file with an execute permission, or one whose type starts something
// wherever it goes (a ".desktop" launcher, a script, a Windows program). Folders,
// missing files, web and mail addresses are not.
bool isExecutableLink(const QUrl &url);

// Call right before QDesktopServices::openUrl: true when the link may open.
// A link to an executable file asks msgRunProgram through AskVerify first,
// with the file's path as the detail; any
// other link opens without a question.
bool confirmOpeningLink(const QUrl &url, Messages &messages);

using UrlOpener = std::function<bool(const QUrl &)>;

// A click on a cell's link: the target as linkTargetUrl reads it, confirmed
// when it would run a program, then opened by `opener` (the desktop's
// QDesktopServices::openUrl when empty). False when nothing was opened: no
// target, a CELL:// target, the user said No, or the desktop failed.
bool openLinkTarget(const QString &target, Messages &messages, const UrlOpener &opener = {});

} // namespace dayloom
