#pragma once

#include "helpers.h"

#include <QString>
#include <QStringList>

namespace dayloom {

struct Settings;

// The name of the program's folder under an installed data folder: <prefix>/share/dayloom.
inline const QString kDataFolderName = QStringLiteral("dayloom");

// Where the program's shipped data (the manual, default settings files) is looked
// for, in order: the program folder itself (a build tree, a copy run from its own
// folder), <program>/../share/dayloom (an installed prefix), then "dayloom" in
// each of the user's and the system's data folders (XDG_DATA_HOME, XDG_DATA_DIRS).
// Only folders that exist are listed; no duplicates.
QStringList dataFolders(const QString &programFolder = ProgramFolder());

// The first existing file called `name` in dataFolders(); empty when none has it.
//   findDataFile("dayloom help.html") -> /usr/share/dayloom/dayloom help.html
QString findDataFile(const QString &name, const QString &programFolder = ProgramFolder());

// findDataFile(), or the path beside the program when the file is nowhere, so
// that a "File not found." message names the place where it was expected.
QString dataFilePath(const QString &name, const QString &programFolder = ProgramFolder());

// The manual's file name; a translated manual has the same name in a folder named after its language.
inline constexpr char kManualFileName[] = "dayloom help.html";

// The manual in `language` ("de/dayloom help.html"), else the English one,
// looked for folder by folder in dataFolders(), so that a program finds the
// manuals that came with it first. Empty when there is none.
//   findManual("de") -> /usr/share/dayloom/de/dayloom help.html
QString findManual(const QString &language, const QString &programFolder = ProgramFolder());

// A file the program reads and writes itself ("Print settings.ini"). Beside the
// program when it runs from a build tree or a writable folder of its own; for an
// installed program (read-only, shared by every user) the user's own data folder
// (~/.local/share/dayloom), seeded once from a shipped copy if there is one. The
// folder is created; the file is not.
QString writableDataFile(const QString &name, const QString &programFolder = ProgramFolder());

// The plan folder the settings name: "PlanFolder", or Documents + "My Plan Files"
// when none is set. A leading "~" stands for the home folder.
QString planFolderFor(const Settings &settings);

// A folder as typed by the user, made absolute and clean: "~/Sync/Plans" ->
// /home/ann/Sync/Plans. Empty stays empty; a relative path stays relative (the
// caller decides whether that is acceptable).
QString expandFolder(const QString &typed);

} // namespace dayloom
