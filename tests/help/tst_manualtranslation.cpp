// The shipped manuals as the help window reads and renders them: every letter
// as written, and the German manual with the English one's contents markers,
// anchors and link targets, since the program and the links find topics by them.
#include <help/helpfile.h>
#include <help/htmlrenderer.h>
#include <support/testenv.h>

#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

using namespace dayloom;

namespace {

QString manualPath(const QString &relative)
{
    return qEnvironmentVariable("DAYLOOM_TEST_SOURCE") + QStringLiteral("/../resources/help/") + relative;
}

struct Rendered {
    QTextDocument document;
    HelpLinkList links;

    bool load(const QString &path)
    {
        QString html;
        if (!readHelpFile(path, html))
            return false;
        HelpRenderSettings settings;
        settings.folderForCSS = QFileInfo(path).absolutePath() + u'/';
        QTextCursor cursor(&document);
        InputHTML(cursor, html, links, settings);
        return true;
    }

    // Contents titles, anchor names and "#" targets, each in document order.
    QStringList texts(THelpLinkKind kind, bool internalOnly = false) const
    {
        QStringList found;
        for (const HelpLink &link : links)
            if (link.rec.Kind == kind && (!internalOnly || link.text.startsWith(u'#')))
                found << link.text;
        return found;
    }
};

} // namespace

class TestManualTranslation : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

private slots:
    void lettersReadAsWritten_data()
    {
        QTest::addColumn<QString>("manual");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("English") << QStringLiteral("dayloom help.html") << QStringList{QStringLiteral("Café")};
        QTest::newRow("German") << QStringLiteral("de/dayloom help.html")
                                << QStringList{QStringLiteral("Tastenkürzel"), QStringLiteral("Größe"),
                                               QStringLiteral("Übernachtungsbesuch vorbereiten"),
                                               QStringLiteral("„begonnen“"), QStringLiteral("Café")};
    }
    void lettersReadAsWritten()
    {
        QFETCH(QString, manual);
        QFETCH(QStringList, words);
        Rendered rendered;
        QVERIFY2(rendered.load(manualPath(manual)), qPrintable(manualPath(manual)));
        const QString text = rendered.document.toPlainText();
        for (const QString &word : words)
            QVERIFY2(text.contains(word), qPrintable(word));
        // UTF-8 read as Windows-1252 shows as "Ã" and the like; an entity the help
        // window does not know stays as written.
        static const QRegularExpression misread(QStringLiteral("[\u00C2\u00C3\uFFFD]|&[A-Za-z]+;"));
        const QRegularExpressionMatch match = misread.match(text);
        QVERIFY2(!match.hasMatch(), qPrintable(text.mid(std::max<qsizetype>(0, match.capturedStart() - 30), 60)));
    }

    void germanKeepsTopicsAnchorsAndLinks()
    {
        Rendered english;
        Rendered german;
        QVERIFY(english.load(manualPath(QStringLiteral("dayloom help.html"))));
        QVERIFY(german.load(manualPath(QStringLiteral("de/dayloom help.html"))));
        QCOMPARE(german.texts(hlkContents), english.texts(hlkContents));
        QCOMPARE(german.texts(hlkAnchor), english.texts(hlkAnchor));
        QCOMPARE(german.texts(hlkURL, true), english.texts(hlkURL, true));
        // The help buttons of the Options dialog and the Find window ask for these.
        QVERIFY(german.texts(hlkContents).contains(QStringLiteral("Options")));
        QVERIFY(german.texts(hlkContents).contains(QStringLiteral("Search")));
        QVERIFY(german.document.toPlainText().contains(QStringLiteral("Einstellungen")));
    }
};

QTEST_MAIN(TestManualTranslation)
#include "tst_manualtranslation.moc"
