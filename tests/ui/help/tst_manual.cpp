// The manual against the program: every chapter in the contents, every kind
// of page, command, option and shortcut described, so that a command added
// without a word in the manual fails here.
#include <planner/plancatalogue.h>
#include <planner/settings.h>
#include <support/testenv.h>
#include <ui/dialogs/optionsdialog.h>
#include <ui/help/helpdisplay.h>
#include <ui/shell/mainwindow.h>

#include <QCalendarWidget>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolBar>
#include <QtTest>

using namespace dayloom;

namespace {

QString manualPath()
{
    return qEnvironmentVariable("DAYLOOM_TEST_SOURCE") + QStringLiteral("/../resources/help/dayloom help.html");
}

// A caption as the manual writes it: no mnemonic, no key after it.
QString caption(QString text)
{
    text.remove(u'&');
    text = text.section(u'\t', 0, 0).section(QStringLiteral("   "), 0, 0);
    return text.trimmed();
}

// Every command a person can reach: the menus (but the recent files), the
// toolbar, and the actions of the window's widgets and pop-up menus.
QList<QAction *> commands(MainWindow &window)
{
    QList<QAction *> found;
    const std::function<void(const QList<QAction *> &)> collect = [&](const QList<QAction *> &actions) {
        for (QAction *action : actions) {
            if (action->isSeparator() || !action->isVisible() || found.contains(action))
                continue;
            if (QMenu *menu = action->menu()) {
                if (menu->objectName() != QLatin1String("recentMenu"))
                    collect(menu->actions());
                continue;
            }
            found << action;
        }
    };
    collect(window.menuBar()->actions());
    for (QToolBar *toolbar : window.findChildren<QToolBar *>())
        collect(toolbar->actions());
    // Not the calendar's own parts: its month menu names months, not commands.
    const auto insideCalendar = [](const QWidget *widget) {
        for (const QWidget *up = widget->parentWidget(); up; up = up->parentWidget())
            if (qobject_cast<const QCalendarWidget *>(up))
                return true;
        return false;
    };
    for (QWidget *widget : window.findChildren<QWidget *>())
        if ((!qobject_cast<QMenu *>(widget) || widget->objectName() == QLatin1String("treepopup")) &&
            !insideCalendar(widget))
            collect(widget->actions());
    return found;
}

} // namespace

class TestManual : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    THelpDisplay m_view;
    QString m_source;

    // The text of one chapter, from its contents marker to the next one.
    QString chapter(const QString &title) const
    {
        const QList<HelpContentsItem> &contents = m_view.Contents();
        for (qsizetype i = 0; i < contents.size(); ++i)
            if (contents[i].title == title) {
                const int end =
                    i + 1 < contents.size() ? contents[i + 1].position : m_view.document()->characterCount();
                return m_view.toPlainText().mid(contents[i].position, end - contents[i].position);
            }
        return {};
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QFileInfo::exists(manualPath()), qPrintable(manualPath()));
        QVERIFY(m_view.LoadHTMLFromFile(manualPath()));
        QFile file(manualPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        m_source = QString::fromLatin1(file.readAll());
    }

    void everyChapterIsInTheContents()
    {
        QStringList titles;
        for (const HelpContentsItem &item : m_view.Contents())
            titles << item.title;
        // Each chapter and section heading has its entry (the title page's is "Welcome").
        static const QRegularExpression heading(QStringLiteral("<h[23][^>]*>([^<]+)</h[23]>"));
        for (const QRegularExpressionMatch &match : heading.globalMatch(m_source))
            QVERIFY2(titles.contains(match.captured(1).simplified()), qPrintable(match.captured(1)));
        QStringList wanted{QStringLiteral("Getting started"), QStringLiteral("The pages"), QStringLiteral("Search"),
                           QStringLiteral("Options"), QStringLiteral("Keyboard shortcuts")};
        for (int kind = 0; kind < kPlanKindCount; ++kind)
            wanted << planTitle(tplantype(kind));
        for (const QString &title : wanted)
            QVERIFY2(titles.contains(title, Qt::CaseInsensitive), qPrintable(title));
        // The help buttons of the Options dialog and the Find window land on these.
        QVERIFY(titles.contains(QStringLiteral("Options")) && titles.contains(QStringLiteral("Search")));
        // Every jump inside the manual has somewhere to land.
        for (const HelpLink &link : m_view.links()) {
            if (!link.text.startsWith(u'#'))
                continue;
            const bool lands = std::any_of(m_view.links().begin(), m_view.links().end(), [&](const HelpLink &target) {
                return target.text.compare(link.text.mid(1), Qt::CaseInsensitive) == 0;
            });
            QVERIFY2(lands, qPrintable(link.text));
        }
    }

    void everyCommandAndShortcutIsDescribed()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString manual = m_view.toPlainText();
        const QString keys = chapter(QStringLiteral("Keyboard shortcuts"));
        QVERIFY(!keys.isEmpty());
        const QList<QAction *> actions = commands(window);
        QVERIFY(actions.size() > 40);
        QStringList missing;
        for (QAction *action : actions) {
            const QString name = caption(action->text());
            if (!name.isEmpty() && !manual.contains(name))
                missing << name;
            for (const QKeySequence &key : action->shortcuts())
                if (!keys.contains(key.toString(QKeySequence::PortableText)))
                    missing << key.toString(QKeySequence::PortableText) + QStringLiteral(" (") + name + u')';
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    }

    void everyOptionIsDescribed()
    {
        Settings settings;
        OptionsDialog dialog(settings, {});
        const QString options = chapter(QStringLiteral("Options"));
        QVERIFY(!options.isEmpty());
        QStringList controls;
        for (const QAbstractButton *button : dialog.findChildren<QAbstractButton *>())
            controls << button->text();
        for (const QGroupBox *group : dialog.findChildren<QGroupBox *>())
            controls << group->title();
        for (const QLabel *label : dialog.findChildren<QLabel *>())
            if (label->buddy())
                controls << label->text();
        QStringList missing;
        for (const QString &control : controls)
            if (!caption(control).isEmpty() && !options.contains(caption(control)))
                missing << caption(control);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(TestManual)
#include "tst_manual.moc"
