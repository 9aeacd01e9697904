#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace dayloom {

class Messages;

// The question asked before a link opens a program. Plan files and help files
// can come from anywhere, and a click on a link must not start a program
// without the user's word.
QString msgRunProgram(); // "Do you want to run this program?"

// Asked before a link opens anything but a web page, a mail or a local document.
QString msgOpenOtherLink(); // "Do you want to open this link?"

// The local file a URL names, however it is spelt ("file:/x", "file://localhost/x",
// "%2F" escapes, ".." segments, a bare path); none for another computer's file
// or another scheme.
std::optional<QString> localLinkPath(const QUrl &url);

// True when the URL names a local file that the desktop would run rather than
// show: a file with an execute permission, one whose type starts something
// wherever it goes (a ".desktop" launcher, a script, a package, a Windows
// program), or one whose MIME type, read from its name and content, is no
// document, picture, sound or film. Folders and missing files are not.
bool isExecutableLink(const QUrl &url);

// Call right before QDesktopServices::openUrl: true when the link may open.
// Web and mail addresses and local documents open at once. A local program
// asks msgRunProgram, with the file's path as the detail; any other link
// (another scheme, another computer's file) asks msgOpenOtherLink with the
// address. Both questions default to No.
bool confirmOpeningLink(const QUrl &url, Messages &messages);

using UrlOpener = std::function<bool(const QUrl &)>;

// A click on a cell's link: the target as linkTargetUrl reads it, confirmed
// when it would run a program, then opened by `opener` (the desktop's
// QDesktopServices::openUrl when empty). False when nothing was opened: no
// target, a CELL:// target, the user said No, or the desktop failed.
bool openLinkTarget(const QString &target, Messages &messages, const UrlOpener &opener = {});

} // namespace dayloom
