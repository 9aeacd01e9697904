// Linked into every test program (an object library, so the linker keeps it):
// the tests run with the program's English catalogue as the program does, so
// counted words read "1 file" and "2 files", not the sources' "file(s)".

#include <planner/language.h>

#include <QCoreApplication>

namespace {

void loadEnglish()
{
    dayloom::loadLanguage(QStringLiteral("en"), QLocale(QLocale::English, QLocale::UnitedStates));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(loadEnglish)
