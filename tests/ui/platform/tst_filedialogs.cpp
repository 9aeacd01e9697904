#include <support/testenv.h>
#include <ui/platform/filedialogs.h>

#include <QDir>
#include <QImageReader>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

using namespace dayloom;

class TestFileDialogs : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

private slots:
    // The picture dialog offers every format this Qt reads, all of them at once first.
    void thePictureFilterOffersEveryReadableFormat()
    {
        const QStringList filters = imageFileFilter().split(QStringLiteral(";;"));
        QVERIFY(filters.size() >= 3);
        QVERIFY(filters.first().startsWith(QLatin1String("All images (")));
        QCOMPARE(filters.last(), QStringLiteral("All files (*)"));
        const QRegularExpression shape(QStringLiteral("^[^()]+ \\(([^()]+)\\)$"));
        QStringList everyKind;
        for (const QString &filter : filters.mid(1, filters.size() - 2)) {
            const QRegularExpressionMatch match = shape.match(filter);
            QVERIFY2(match.hasMatch() && filter.endsWith(QLatin1String(")")), qPrintable(filter));
            everyKind << match.captured(1).split(u' ');
        }
        const QStringList all = shape.match(filters.first()).captured(1).split(u' ');
        QStringList wanted;
        for (const QByteArray &format : QImageReader::supportedImageFormats())
            wanted << QStringLiteral("*.") + QString::fromLatin1(format).toLower();
        wanted.removeDuplicates();
        for (QStringList *list : {&wanted, &everyKind}) {
            list->sort();
        }
        QStringList allSorted = all;
        allSorted.sort();
        QCOMPARE(allSorted, wanted);
        QCOMPARE(everyKind, wanted); // each format in one kind, none twice
        // The formats a person names (JPEG photos, PNG screenshots) are among them, their spellings together.
        QVERIFY(filters.contains(QStringLiteral("PNG files (*.png)")));
        if (wanted.contains(QStringLiteral("*.jpg")))
            QVERIFY(filters.contains(QStringLiteral("JPEG files (*.jpeg *.jpg)")));
    }

    // It starts in Pictures; a home without that folder starts at home.
    void thePictureDialogStartsInPictures()
    {
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        QVERIFY(pictures.startsWith(m_env.home()));
        QDir(pictures).removeRecursively();
        QCOMPARE(picturesFolder(), QDir::toNativeSeparators(QDir::homePath()));
        QVERIFY(QDir().mkpath(pictures));
        QCOMPARE(picturesFolder(), QDir::toNativeSeparators(pictures));
        QDir(pictures).removeRecursively();
    }
};

QTEST_MAIN(TestFileDialogs)
#include "tst_filedialogs.moc"
