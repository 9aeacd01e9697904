/*
 * Checks how ConvertLongHTMLStringToStringLiterals turns HTML into quoted literals after an "HTML
 * = " line, each ended by CRLF and joined with " +", cut near 200 characters.
 */
#include <help/htmlliterals.h>
#include <support/testenv.h>

#include <QtTest>

using namespace dayloom;

class TestHtmlLiterals : public QObject {
    Q_OBJECT
    dayloom::test::TestEnvironment m_env;

private slots:
    void cutsIntoLiterals_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("literals");
        // Single quotes are doubled, and the input's CRLF comes out as one blank between "</b>"
        // and "ok".
        QTest::newRow("short, quotes doubled") << "<b>it's</b>\r\nok" << "HTML = \r\n'<b>it''s</b> ok';\r\n";
        // The blank at index 198 is the last one within the first 200 characters, so the first
        // piece is 199 characters: the 195 a's, " bb ".
        QTest::newRow("cut after the last blank") << QString(195, u'a') + " bb " + QString(10, u'c')
                                                  << "HTML = \r\n'" + QString(195, u'a') + " bb ' +\r\n'" +
                                                         QString(10, u'c') + "';\r\n";
        QTest::newRow("cut after >") << QString(150, u'a') + "<br>" + QString(60, u'c')
                                     << "HTML = \r\n'" + QString(150, u'a') + "<br>' +\r\n'" + QString(60, u'c') +
                                            "';\r\n";
        // With no blank or ">" to cut after, the cut falls at exactly 200 characters and the other
        // 30 follow.
        QTest::newRow("no place to cut") << QString(230, u'x')
                                         << "HTML = \r\n'" + QString(200, u'x') + "' +\r\n'" + QString(30, u'x') +
                                                "';\r\n";
        // Empty input gives only the header, with no quoted piece.
        QTest::newRow("empty") << "" << "HTML = \r\n";
    }
    void cutsIntoLiterals()
    {
        QFETCH(QString, html);
        QFETCH(QString, literals);
        QCOMPARE(ConvertLongHTMLStringToStringLiterals(html), literals);
    }
};

QTEST_GUILESS_MAIN(TestHtmlLiterals)
#include "tst_htmlliterals.moc"
