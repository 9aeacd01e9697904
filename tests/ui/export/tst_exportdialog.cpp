#include <support/applicationfont.h>
#include <support/testenv.h>
#include <ui/export/exportdialog.h>

#include <QApplication>
#include <QListWidget>
#include <QStyle>
#include <QtTest>

using namespace dayloom;

class TestExportDialog : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

private slots:
    // Every kind of page is named whole beside its check box, at the default font and at a large one.
    void theKindsOfPageShowWhole_data()
    {
        QTest::addColumn<int>("pointSize");
        QTest::newRow("default") << 0;
        QTest::newRow("large") << 16;
    }
    void theKindsOfPageShowWhole()
    {
        QFETCH(int, pointSize);
        test::ApplicationFontScope font(pointSize);
        ExportDialog dialog(QDate(2026, 12, 14));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        font.restore();
        auto *kinds = dialog.findChild<QListWidget *>(QStringLiteral("kindslist"));
        QVERIFY(kinds && kinds->count() > 10);
        const QFontMetrics metrics(kinds->font());
        QStyle *style = kinds->style();
        // Beside the text: the check box, and the item's margins on either side of each.
        const int beside = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, kinds) +
                           4 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, kinds) + 1);
        for (int row = 0; row < kinds->count(); ++row) {
            QListWidgetItem *item = kinds->item(row);
            const QRect rect = kinds->visualItemRect(item);
            QVERIFY2(rect.width() - beside >= metrics.horizontalAdvance(item->text()) &&
                         rect.right() < kinds->viewport()->width(),
                     qPrintable(item->text()));
        }
        QVERIFY(kinds->viewport()->height() >= 10 * kinds->sizeHintForRow(0));
    }
};

QTEST_MAIN(TestExportDialog)
#include "tst_exportdialog.moc"
