// The real main window under the pseudo-translated catalogue
// (DAYLOOM_TRANSLATION=dayloom_pseudo.qm, made by scripts/pseudo-translation.py):
// every text a person reads in the menus, on the toolbar, in the status bar and
// in the Options, Find and Export windows comes through the catalogue, so it
// shows "[...~]"; and no label or button is cut by a text a third longer, as
// German ones are.
//
// Texts found as they stand in src/ui or src/chart are widget texts not yet
// put through tr(): they are listed, and counted as an expected failure until
// DAYLOOM_REQUIRE_COMPLETE_GERMAN is on. Any other offender (a model text
// shown untranslated) fails at once.
#include <journeys/journey.h>
#include <planner/language.h>
#include <support/testenv.h>
#include <ui/find/findwindow.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableWidget>
#include <QTextDocumentFragment>
#include <QToolBar>

using namespace dayloom;
using namespace dayloom::journey;

namespace {

// One text a person sees. The where field names its place in failure messages, such as a menu path
// or a window and widget.
struct Shown {
    QString where;
    QString text;
};

// What the widgets' sources spell literally, the way a person sees it: no "&", no "...".
QString plainSpelling(QString text)
{
    // Single & mnemonic markers are dropped, && ends up as one &, and a trailing ellipsis is cut,
    // so &Open... becomes Open.
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    text.replace(QLatin1String("&&"), QLatin1String("&"));
    if (text.endsWith(QLatin1String("...")))
        text.chop(3);
    return text.trimmed();
}

// The texts the widgets' sources spell out: every string literal of src/ui and
// src/chart (literals side by side taken as one), a "%1" standing for anything.
struct WidgetLiterals {
    // Literal spellings without a placeholder, compared exactly.
    QSet<QString> texts;
    // Anchored patterns built from literals that contain %1-style placeholders.
    QList<QRegularExpression> patterns;
    bool contains(const QString &shown) const
    {
        // The shown text gets the same normalising as the literals did, so a menu's &Save... still
        // matches a literal Save.
        const QString text = plainSpelling(shown);
        return texts.contains(text) ||
               std::any_of(patterns.begin(), patterns.end(),
                           [&text](const QRegularExpression &pattern) { return pattern.match(text).hasMatch(); });
    }
};

// Scans every .cpp and .h file under src/ui and src/chart, found from the DAYLOOM_TEST_SOURCE
// variable. Literals without placeholders go into texts, and those with placeholders become
// patterns.
WidgetLiterals widgetLiterals()
{
    WidgetLiterals literals;
    const QString src = qEnvironmentVariable("DAYLOOM_TEST_SOURCE") + QStringLiteral("/../src/");
    // Matches one or more quoted strings separated only by whitespace, so literals written side by
    // side are matched as one.
    static const QRegularExpression literal(QStringLiteral(R"re((?:"(?:[^"\\\n]|\\.)*"\s*)+)re"));
    // Captures the inside of each quoted string of such a run, so the pieces are joined without
    // their quotes.
    static const QRegularExpression piece(QStringLiteral(R"re("((?:[^"\\\n]|\\.)*)")re"));
    for (const QString &room : {QStringLiteral("ui"), QStringLiteral("chart")}) {
        QDirIterator files(src + room, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            // A file that cannot be opened is skipped without a failure.
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString code = QString::fromUtf8(file.readAll());
            for (const QRegularExpressionMatch &match : literal.globalMatch(code)) {
                QString text;
                for (const QRegularExpressionMatch &part : piece.globalMatch(match.captured(0)))
                    text += part.captured(1);
                // Escape sequences are turned back into the characters the widget would show.
                text.replace(QLatin1String("\\\""), QLatin1String("\""))
                    .replace(QLatin1String("\\n"), QLatin1String("\n"))
                    .replace(QLatin1String("\\\\"), QLatin1String("\\"));
                text = plainSpelling(text);
                static const QRegularExpression placeholder(QStringLiteral("%\\d"));
                // Each %N stands for anything. For example, "%1 of %2 pages" splits into "", " of
                // " and " pages", which after escaping and joining with .* gives the pattern ^.*
                // of .* pages$.
                if (text.contains(placeholder)) {
                    QStringList pieces = text.split(placeholder);
                    for (QString &piece : pieces)
                        piece = QRegularExpression::escape(piece);
                    literals.patterns << QRegularExpression(QLatin1Char('^') + pieces.join(QStringLiteral(".*")) +
                                                            QLatin1Char('$'));
                } else {
                    literals.texts.insert(text);
                }
            }
        }
    }
    return literals;
}

// Texts nobody translates: numbers, dates, names of files and folders, the program's name, key
// sequences, and the languages' own names in Options.
bool isExempt(const QString &shown)
{
    // The checks run from the cheapest to the most expensive. The last one strips month and day
    // names before looking for letters.
    QString text = shown.trimmed();
    if (text.isEmpty())
        return true;
    // A slash marks a path or a date, and a .txt ending marks a file name.
    if (text.contains(u'/') || text.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
        return true;
    static const QStringList names{QStringLiteral("Dayloom"), QStringLiteral("English"), QStringLiteral("Deutsch")};
    if (names.contains(text))
        return true;
    // A key sequence that reads back exactly as given and contains a +, such as Ctrl+S, is exempt.
    // Requiring the + keeps single words that happen to name a key from passing.
    if (!QKeySequence::fromString(text, QKeySequence::PortableText).isEmpty() &&
        QKeySequence::fromString(text, QKeySequence::PortableText).toString() == text && text.contains(u'+'))
        return true;
    // Month and day names of the current locale, in long and short form, are removed, then AM and
    // PM. If no letter is left, the text was only a date or time, so Wednesday 13 March 2024
    // leaves 13 and 2024 and is exempt.
    const QLocale locale;
    for (int i = 1; i <= 12; ++i) {
        for (const auto format : {QLocale::LongFormat, QLocale::ShortFormat}) {
            text.remove(locale.monthName(i, format), Qt::CaseInsensitive);
            text.remove(locale.standaloneMonthName(i, format), Qt::CaseInsensitive);
            // There are only seven day names, so day names are removed only while i is at most 7.
            if (i <= 7) {
                text.remove(locale.dayName(i, format), Qt::CaseInsensitive);
                text.remove(locale.standaloneDayName(i, format), Qt::CaseInsensitive);
            }
        }
    }
    text.remove(QRegularExpression(QStringLiteral("\\b(AM|PM)\\b")));
    return !text.contains(QRegularExpression(QStringLiteral("\\p{L}")));
}

// Pseudo-translated texts are bracketed and end in tildes, for example [Šávéd~~].
bool isPseudoTranslated(const QString &text)
{
    return text.contains(u'[') && text.contains(QLatin1String("~]"));
}

QString plainText(const QString &text, Qt::TextFormat format)
{
    // Rich text is reduced to what it shows, so its markup is not judged as words.
    if (format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text)))
        return QTextDocumentFragment::fromHtml(text).toPlainText();
    return text;
}

// A button of a QDialogButtonBox's standard set: its text comes from Qt's own catalogue.
bool isStandardButton(QAbstractButton *button)
{
    // Only a button whose direct parent is a button box, and which the box maps to a standard
    // role, counts.
    auto *box = qobject_cast<QDialogButtonBox *>(button->parentWidget());
    return box && box->standardButton(button) != QDialogButtonBox::NoButton;
}

void collectMenu(QMenu *menu, const QString &path, QList<Shown> &shown)
{
    // Walks submenus recursively, building paths such as File > Save. Separators and hidden
    // actions are left out.
    for (QAction *action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QString where = path + QStringLiteral(" > ") + plainSpelling(action->text());
        shown.append({where, action->text()});
        if (action->menu())
            collectMenu(action->menu(), where, shown);
    }
}

// What a window shows in words: its title, labels, buttons, group titles, the
// items of its lists, its headers, placeholders and tooltips.
void collectWindow(QWidget *window, const QString &name, QList<Shown> &shown)
{
    shown.append({name + QStringLiteral(": title"), window->windowTitle()});
    // Only widgets that would be visible with the window count, so hidden pages add no texts.
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window))
            continue;
        // A widget is named by its objectName, or by its class name when it has none.
        const QString where = name + QStringLiteral(": ") +
                              (widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                              : widget->objectName());
        if (auto *label = qobject_cast<QLabel *>(widget))
            shown.append({where, plainText(label->text(), label->textFormat())});
        else if (auto *button = qobject_cast<QAbstractButton *>(widget); button && !isStandardButton(button))
            shown.append({where, button->text()});
        else if (auto *group = qobject_cast<QGroupBox *>(widget))
            shown.append({where, group->title()});
        else if (auto *edit = qobject_cast<QLineEdit *>(widget))
            shown.append({where + QStringLiteral(" (placeholder)"), edit->placeholderText()});
        else if (auto *spin = qobject_cast<QSpinBox *>(widget)) {
            shown.append({where + QStringLiteral(" suffix"), spin->suffix()});
            shown.append({where + QStringLiteral(" special value"), spin->specialValueText()});
        }
        // Combo items, table headers and tooltips are checked independently of the chain above, so
        // one widget can add several entries.
        if (auto *combo = qobject_cast<QComboBox *>(widget))
            for (int i = 0; i < combo->count(); ++i)
                shown.append({where + QStringLiteral(" item"), combo->itemText(i)});
        if (auto *table = qobject_cast<QTableWidget *>(widget))
            for (int column = 0; column < table->columnCount(); ++column)
                if (table->horizontalHeaderItem(column))
                    shown.append({where + QStringLiteral(" header"), table->horizontalHeaderItem(column)->text()});
        if (!widget->toolTip().isEmpty())
            shown.append({where + QStringLiteral(" (tooltip)"), plainText(widget->toolTip(), Qt::AutoText)});
    }
}

// Labels and buttons whose text does not fit, unless they wrap or say it in a tooltip.
QStringList cutTexts(QWidget *window, const QString &name)
{
    QStringList cut;
    // A widget counts as cut when its size hint is wider than its actual width, for example a
    // label needing 180 pixels but given 90.
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // A tooltip exempts a widget, since the full text can be read there.
        if (!widget->isVisibleTo(window) || !widget->toolTip().isEmpty())
            continue;
        QString text;
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            // Wrapping labels can grow in height instead, and pixmap labels show an image.
            if (label->wordWrap() || !label->pixmap().isNull())
                continue;
            text = label->text();
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            text = button->text();
        } else {
            continue;
        }
        if (text.trimmed().isEmpty())
            continue;
        if (widget->sizeHint().width() > widget->width())
            cut << QStringLiteral("%1: %2 \"%3\" needs %4 pixels, has %5")
                       .arg(name, widget->objectName(), text)
                       .arg(widget->sizeHint().width())
                       .arg(widget->width());
    }
    return cut;
}

// Strict mode is fixed on by DAYLOOM_STRICT_TRANSLATION at build time. Otherwise it is on when the
// environment variable is 1, on, yes or true, in any letter case.
bool strict()
{
#ifdef DAYLOOM_STRICT_TRANSLATION
    return true;
#else
    const QByteArray wanted = qgetenv("DAYLOOM_REQUIRE_COMPLETE_GERMAN").toLower();
    return wanted == "1" || wanted == "on" || wanted == "yes" || wanted == "true";
#endif
}

} // namespace

class TestPseudoLocale : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    // Filled once in initTestCase and used by verifyTranslated for every window.
    WidgetLiterals m_widgetLiterals;

    // Splits what is not pseudo-translated into widget texts and the rest; the
    // rest fails now, the widget texts as an expected failure until strict.
    void verifyTranslated(const QList<Shown> &shown)
    {
        QStringList widgetTexts, others;
        for (const Shown &item : shown) {
            // Exempt and already pseudo-translated texts pass. Everything else is sorted by
            // whether the sources spell it literally.
            if (isExempt(item.text) || isPseudoTranslated(item.text))
                continue;
            const QString line = item.where + QStringLiteral(": \"") + item.text + u'"';
            (m_widgetLiterals.contains(item.text) ? widgetTexts : others) << line;
        }
        // Texts that no literal accounts for fail at once, whatever the strict setting.
        QVERIFY2(others.isEmpty(), qPrintable(QStringLiteral("texts shown without the catalogue:\n  ") +
                                              others.join(QStringLiteral("\n  "))));
        if (!widgetTexts.isEmpty()) {
            qWarning().noquote() << "widget texts not yet in tr():\n  " + widgetTexts.join(QStringLiteral("\n  "));
            // QEXPECT_FAIL with Continue marks only the next check as an expected failure, for
            // every data row, and lets the test go on. In strict mode that check is a plain
            // failure.
            if (!strict())
                QEXPECT_FAIL(
                    "",
                    qPrintable(
                        QStringLiteral("%1 texts of src/ui not yet in tr(), listed above").arg(widgetTexts.size())),
                    Continue);
        }
        // With no widget texts left this passes, and no failure was declared expected.
        QVERIFY2(widgetTexts.isEmpty(), qPrintable(widgetTexts.join(u'\n')));
    }

    void verifyNothingCut(const QStringList &cut)
    {
        // Cut texts follow the same pattern: they are listed as a warning, and the check below is
        // an expected failure unless strict.
        if (!cut.isEmpty()) {
            qWarning().noquote() << "cut texts:\n  " + cut.join(QStringLiteral("\n  "));
            // The widgets' layouts are the widgets' helper's: expected until the widget texts are done.
            if (!strict())
                QEXPECT_FAIL("", qPrintable(QStringLiteral("%1 cut texts of src/ui, listed above").arg(cut.size())),
                             Continue);
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }

private slots:
    // Runs once, loading the literals and the pseudo catalogue that every test relies on.
    void initTestCase()
    {
        m_widgetLiterals = widgetLiterals();
        // An empty scan, as with a wrong DAYLOOM_TEST_SOURCE, would turn every widget text into an
        // immediate failure, so it is caught here.
        QVERIFY(!m_widgetLiterals.texts.isEmpty());
        // The variable is left set for the rest of the run.
        qputenv(kTranslationVariable, DAYLOOM_PSEUDO_CATALOGUE);
        // An empty language name is passed with an English locale; the check below confirms the
        // variable decided which catalogue loaded.
        const LoadedLanguage loaded = loadLanguage(QString(), QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(loaded.catalogue, QStringLiteral(DAYLOOM_PSEUDO_CATALOGUE));
        // The catalogue is the one the sources give: a model text is in it.
        QCOMPARE(QCoreApplication::translate("dayloom::Session", "Saved"), QStringLiteral("[Šávéd~~]"));
    }
    // Each test starts from a fresh plan folder.
    void init() { startAfresh(m_env.planFolder()); }

    // The measure itself: a label squeezed below its text's width is cut, unless it wraps or has a tooltip.
    void aSqueezedLabelCountsAsCut()
    {
        QWidget window;
        auto *squeezed = new QLabel(QStringLiteral("[Á méásüréd téxt~~~~]"), &window);
        squeezed->setObjectName(QStringLiteral("squeezed"));
        // At half the width its text needs, the label is cut, while the wrapping copy at the same
        // width is not.
        squeezed->setFixedWidth(squeezed->sizeHint().width() / 2);
        auto *wrapped = new QLabel(squeezed->text(), &window);
        wrapped->setWordWrap(true);
        wrapped->setFixedWidth(squeezed->width());
        window.show();
        QCOMPARE(cutTexts(&window, QStringLiteral("test")).size(), 1);
        QVERIFY(cutTexts(&window, QStringLiteral("test")).first().contains(QLatin1String("squeezed")));
        // A tooltip holding the text takes the label out of the cut list.
        squeezed->setToolTip(squeezed->text());
        QVERIFY(cutTexts(&window, QStringLiteral("test")).isEmpty());
    }

    void mainWindowTextsComeFromTheCatalogue()
    {
        MainWindow window;
        QVERIFY(started(window));
        QList<Shown> shown;
        // Menu bar titles are listed, and each menu is walked with its title as the start of the
        // path.
        for (QAction *action : window.menuBar()->actions()) {
            shown.append({QStringLiteral("menu bar"), action->text()});
            if (action->menu())
                collectMenu(action->menu(), plainSpelling(action->text()), shown);
        }
        // Toolbar buttons are checked by their tooltips.
        for (QToolBar *toolbar : window.findChildren<QToolBar *>())
            for (QAction *action : toolbar->actions())
                if (action->isVisible() && !action->isSeparator())
                    shown.append({QStringLiteral("toolbar tooltip ") + action->objectName(), action->toolTip()});
        // Status bar labels and buttons count only if they are visible.
        for (QLabel *label : window.statusBar()->findChildren<QLabel *>())
            if (label->isVisible())
                shown.append({QStringLiteral("status bar ") + label->objectName(), label->text()});
        for (QAbstractButton *button : window.statusBar()->findChildren<QAbstractButton *>())
            if (button->isVisible())
                shown.append({QStringLiteral("status bar ") + button->objectName(), button->text()});
        // The title over the page, the session's plan title.
        auto *title = window.findChild<QLabel *>(QStringLiteral("plantitlelabel"));
        QVERIFY(title);
        // The plan title comes from the session, so seeing it pseudo-translated shows that model
        // texts also go through the catalogue.
        QCOMPARE(title->text(), QStringLiteral("[Dáílý Díárý~~~~]"));
        verifyTranslated(shown);
        verifyNothingCut(cutTexts(&window, QStringLiteral("main window")));
    }

    void optionsWindowTextsComeFromTheCatalogue()
    {
        MainWindow window;
        QVERIFY(started(window));
        QList<Shown> shown;
        QStringList cut;
        Dialogs dialogs;
        // The handler reads the Options window while it is open and then rejects it, which closes
        // it.
        dialogs.then([&](QWidget *options) {
            collectWindow(options, QStringLiteral("Options"), shown);
            cut = cutTexts(options, QStringLiteral("Options"));
            qobject_cast<QDialog *>(options)->reject();
        });
        window.actions().options->trigger();
        // The handler must have run; otherwise nothing was checked.
        QVERIFY(dialogs.finished());
        QVERIFY(!shown.isEmpty());
        verifyTranslated(shown);
        verifyNothingCut(cut);
    }

    void findWindowTextsComeFromTheCatalogue()
    {
        MainWindow window;
        QVERIFY(started(window));
        window.actions().find->trigger();
        // The Find window is not handled through Dialogs, so the test waits until it becomes the
        // active window.
        QVERIFY(QTest::qWaitFor([] { return qobject_cast<FindWindow *>(QApplication::activeWindow()); }));
        auto *find = qobject_cast<FindWindow *>(QApplication::activeWindow());
        QList<Shown> shown;
        collectWindow(find, QStringLiteral("Find"), shown);
        const QStringList cut = cutTexts(find, QStringLiteral("Find"));
        // Texts and sizes are read before the window is closed, and the checks run only after
        // that.
        find->close();
        verifyTranslated(shown);
        verifyNothingCut(cut);
    }

    void exportWindowTextsComeFromTheCatalogue()
    {
        MainWindow window;
        QVERIFY(started(window));
        QList<Shown> shown;
        QStringList cut;
        Dialogs dialogs;
        // As with Options, the Export window is read inside the handler while open and then
        // rejected.
        dialogs.then([&](QWidget *exportWindow) {
            collectWindow(exportWindow, QStringLiteral("Export"), shown);
            cut = cutTexts(exportWindow, QStringLiteral("Export"));
            qobject_cast<QDialog *>(exportWindow)->reject();
        });
        window.actions().exportPages->trigger();
        QVERIFY(dialogs.finished());
        QVERIFY(!shown.isEmpty());
        verifyTranslated(shown);
        verifyNothingCut(cut);
    }
};

QTEST_MAIN(TestPseudoLocale)
#include "tst_pseudolocale.moc"
