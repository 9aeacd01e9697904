#include "language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <QtEndian>

#include <memory>

namespace dayloom {

namespace {

// The translators stay installed for the life of the program.
struct Installed {
    std::unique_ptr<QTranslator> english; // the forms of counted words, under every language
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
    QString language = QStringLiteral("en");
};

Installed &installed()
{
    static Installed state;
    return state;
}

void remove(std::unique_ptr<QTranslator> &translator)
{
    if (translator && QCoreApplication::instance())
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

// A catalogue with no text translated yet: the signature, then only its language, its rule for counted
// words and the catalogues it depends on. QTranslator refuses to load it, and it is no fault.
bool isEmptyCatalogue(const QString &file)
{
    QFile qm(file);
    if (!qm.open(QIODevice::ReadOnly) || qm.size() > 1024)
        return false;
    const QByteArray bytes = qm.readAll();
    static const QByteArray signature = QByteArray::fromHex("3cb86418caef9c95cd211cbf60a1bddd");
    if (!bytes.startsWith(signature))
        return false;
    qsizetype at = signature.size();
    while (at + 5 <= bytes.size()) {
        const auto tag = static_cast<unsigned char>(bytes[at]);
        const quint32 length = qFromBigEndian<quint32>(bytes.constData() + at + 1);
        // 0xa7 language, 0x88 counted words' rule, 0x96 dependencies.
        if ((tag != 0xa7 && tag != 0x88 && tag != 0x96) || length > quint32(bytes.size() - at - 5))
            return false;
        at += 5 + qsizetype(length);
    }
    return at == bytes.size();
}

// Loads a catalogue file and installs it; null when the file is missing or no catalogue.
std::unique_ptr<QTranslator> install(const QString &file)
{
    if (!QCoreApplication::instance() || !QFileInfo(file).isFile())
        return nullptr;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file) || !QCoreApplication::installTranslator(translator.get()))
        return nullptr;
    return translator;
}

} // namespace

QStringList programLanguages()
{
    return {QStringLiteral("en"), QStringLiteral("de")};
}

QString chosenLanguage(const QString &setting, const QLocale &system)
{
    const QStringList languages = programLanguages();
    const QString stored = setting.trimmed().toLower();
    if (languages.contains(stored))
        return stored;
    // The desktop's preferred languages in order (LANGUAGE=fr:de lists both): the first the program speaks.
    for (const QString &name : system.uiLanguages()) {
        const QLocale preferred(name);
        if (preferred.language() == QLocale::English)
            return QStringLiteral("en");
        if (preferred.language() == QLocale::German)
            return QStringLiteral("de");
    }
    return QStringLiteral("en");
}

LoadedLanguage loadLanguage(const QString &setting, const QLocale &system)
{
    unloadLanguage();
    Installed &state = installed();
    LoadedLanguage loaded;
    loaded.language = chosenLanguage(setting, system);

    // The sources say "%n page(s)"; the English catalogue holds "1 page" and "2 pages". Installed first, it
    // answers whatever the language's own catalogue leaves out.
    const QString english = QStringLiteral(":/i18n/dayloom_en.qm");
    state.english = install(english);
    const QString forced = qEnvironmentVariable(kTranslationVariable);
    const QString catalogue = forced.isEmpty() ? QStringLiteral(":/i18n/dayloom_%1.qm").arg(loaded.language) : forced;
    if (catalogue == english)
        std::swap(state.program, state.english);
    else
        state.program = install(catalogue);
    if (state.program || isEmptyCatalogue(catalogue)) {
        loaded.catalogue = catalogue;
    } else if (!forced.isEmpty() || (loaded.language != QLatin1String("en") && QFileInfo::exists(catalogue))) {
        loaded.problem = QStringLiteral("%1 is no readable catalogue; the texts stay in English.")
                             .arg(QDir::toNativeSeparators(catalogue));
    } else if (loaded.language != QLatin1String("en")) {
        loaded.problem =
            QStringLiteral("The program has no catalogue for \"%1\"; the texts stay in English.").arg(loaded.language);
    }
    // Without the program's catalogue the texts are English: Qt's own buttons stay English with them.
    if (loaded.catalogue.isEmpty())
        loaded.language = QStringLiteral("en");

    if (loaded.language != QLatin1String("en")) {
        const QString qtFile = QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                                   .filePath(QStringLiteral("qtbase_%1.qm").arg(loaded.language));
        state.qt = install(qtFile);
        if (state.qt)
            loaded.qtCatalogue = qtFile;
    }
    state.language = loaded.language;
    return loaded;
}

QString currentLanguage()
{
    return installed().language;
}

void unloadLanguage()
{
    Installed &state = installed();
    remove(state.qt);
    remove(state.program);
    remove(state.english);
    state.language = QStringLiteral("en");
}

} // namespace dayloom
