/*
 * Exercises the plan-folder search: byte-level matching with a to z case folding, accent-blind and
 * rich-text-aware matching, chunked reading, a size limit and the order in which folders are
 * walked. FileSearch runs on the calling thread and reports hits to a callback. It can be set to
 * the portable walk, to several threads, to a per-hit detail hook and to a caption callback.
 * tfsearch runs the same search in a thread that emits batches of hits and a done signal. Plan
 * files are built in memory from a fixed header, CRLF-ended cells and a three-byte NUL end line,
 * and each test starts from an emptied plans folder.
 */
#include <planner/regularfile.h>
#include <search/filesearch.h>
#include <search/filesearchthread.h>
#include <support/testenv.h>

#include <QSignalSpy>
#include <QtTest>

#include <random>

using namespace dayloom;

namespace {

// A small daily diary page: header, a few cells, the NUL end line.
QByteArray planFile(const QByteArray &cells)
{
    // The end line is built with an explicit length of 3, because a string literal would stop at
    // its NUL byte.
    return QByteArray("DL\r\n\r\ndailydiary\r\n1.33\r\n\r\n\r\n5\r\n37\r\n") + cells + QByteArray("\0\r\n", 3);
}

// A diary whose notes hold this RTF, as the rich editor stores it: one line,
// its own line breaks as the marker.
QByteArray richPlanFile(const QByteArray &rtf, const QByteArray &otherCell = "Dentist")
{
    // The other cell comes first, then the RTF as one cell line.
    return planFile(otherCell + "\r\n" + rtf + "\r\n");
}

// A plan file padded so that `tail` begins `before` bytes ahead of the chunk border.
QByteArray atChunkBorder(const QByteArray &tail, qsizetype before)
{
    // chopped(3) drops the NUL end line, so padding and tail can follow the header.
    const QByteArray head = planFile({}).chopped(3);
    // Head, padding and the CRLF together fill kSearchChunkSize - before bytes: with before = 2,
    // the tail's first two bytes end the first chunk and the rest opens the second.
    QByteArray padding(kSearchChunkSize - before - head.size() - 2, 'x');
    return head + padding + "\r\n" + tail + "\r\n" + QByteArray("\0\r\n", 3);
}

} // namespace

class TestFileSearch : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    QString m_folder;

    // Runs a whole search on this thread, collecting hits in the order the callback gets them; an
    // empty folder means the test's plans folder.
    QList<FileSearchHit> hits(const QString &text, const QString &folder = {}, bool portable = false)
    {
        tfilesearchsettings settings;
        settings.strtofind = text;
        settings.pathname = folder.isEmpty() ? m_folder : folder;
        std::atomic_bool stop{false};
        QList<FileSearchHit> found;
        FileSearch search(settings);
        search.setPortableWalk(portable);
        search.run(stop, [&](const FileSearchHit &hit) { found << hit; });
        return found;
    }

    QStringList search(const QString &text, const QString &folder = {}, bool portable = false)
    {
        QStringList found;
        for (const FileSearchHit &hit : hits(text, folder, portable))
            found << hit.fullPath().mid((folder.isEmpty() ? m_folder : folder).size() + 1);
        return found;
    }

private slots:
    void init()
    {
        // init runs before every test function, so each one starts with an empty plans folder.
        m_folder = m_env.home() + QStringLiteral("/plans");
        QDir(m_folder).removeRecursively();
        QDir().mkpath(m_folder);
    }

    void matchesRawBytes_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("found");
        const QByteArray bold = planFile("Lunch with <b>Ann</b>\r\n\r\n");
        // Matching is against raw bytes, so markup tags and header lines are found like any other
        // text.
        QTest::newRow("markup of a bold cell") << bold << "<b>" << true;
        QTest::newRow("signature line") << bold << "DL" << true;
        QTest::newRow("kind name of the header") << bold << "DAILYdiary" << true;
        QTest::newRow("tags ignore case too") << bold << "<B>ANN</B>" << true;
        // Text split by tags is not joined up: 'with Ann' fails because '<b>' sits between the
        // words.
        QTest::newRow("text across tags") << bold << "with Ann" << false;
        const QByteArray notes = planFile("lunch-_CRLF_-meeting\r\n");
        // The stored notes line-break marker is matched literally and case-blind, never as a
        // space.
        QTest::newRow("across a notes line break") << notes << "lunch meeting" << false;
        QTest::newRow("the line-break marker") << notes << "-_crlf_-" << true;
        QTest::newRow("a to z ignore case") << planFile("Dentist\r\n") << "dENTIST" << true;
        // Case folding covers only a to z, so a capital accented letter in the file does not match
        // the lower-case one typed in the search.
        QTest::newRow("accented letter is exact") << planFile("caf\xc9\r\n") << "caf\u00e9" << false;
        // The same typed text finds both a Windows-1252 page and a UTF-8 page, and text that
        // Windows-1252 cannot hold is still found in UTF-8.
        QTest::newRow("Windows-1252 page") << planFile("caf\xe9\r\n") << "CAF\u00e9" << true;
        QTest::newRow("UTF-8 page") << planFile("caf\xc3\xa9 \xd0\x9f\r\n") << "caf\u00e9" << true;
        QTest::newRow("text outside Windows-1252")
            << planFile("\xd0\x9f\xd1\x80\xd0\xb8\r\n") << "\u041f\u0440\u0438" << true;
        // An empty needle lists even an empty file, while a non-empty one finds nothing in zero
        // bytes.
        QTest::newRow("empty file never holds text") << QByteArray() << "x" << false;
        QTest::newRow("empty text lists an empty file") << QByteArray() << "" << true;
    }
    void matchesRawBytes()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, text);
        QFETCH(bool, found);
        QVERIFY(test::writeFile(m_folder + QStringLiteral("/page.txt"), content));
        QCOMPARE(search(text), found ? QStringList{QStringLiteral("page.txt")} : QStringList{});
    }

    // "Ignore accents" folds both sides to their base letters, whatever the
    // file's encoding, also across a chunk border; letters that do not
    // decompose stay themselves.
    // The byte fold a case-blind search runs over everything it reads: only
    // a to z change, at every place of a block and in the bytes after the last
    // whole block, whatever the buffer's alignment.
    void foldingChangesOnlyLowerCaseLetters()
    {
        // Three copies of each byte value give 768 bytes, so a fold that wrote past its length or
        // missed a byte value would show.
        QByteArray all;
        for (int round = 0; round < 3; ++round)
            for (int c = 0; c < 256; ++c)
                all.append(char(c));
        // Start offsets move the buffer off alignment; lengths of zero and just below, at and
        // above multiples of 16 reach every block position and the tail; 753 started at 15 ends
        // exactly at the buffer's end.
        for (qsizetype start : {0, 1, 7, 15}) {
            for (qsizetype length : {0, 1, 15, 16, 17, 33, 255, int(all.size()) - 15}) {
                QByteArray bytes = all;
                foldAsciiUpper(bytes.data() + start, length);
                for (qsizetype i = 0; i < bytes.size(); ++i) {
                    const auto c = static_cast<unsigned char>(all[i]);
                    const bool folded = i >= start && i < start + length && c >= 'a' && c <= 'z';
                    // Bytes outside [start, start + length) must stay as they were, and inside
                    // only a to z drop by 32 to A to Z.
                    QCOMPARE(static_cast<unsigned char>(bytes[i]), folded ? c - 32 : c);
                }
            }
        }
    }

    // The byte search under both: every place of the bytes, the block borders
    // and the last bytes included, first and last bytes found apart from the rest.
    void containsBytesFindsEveryPlace()
    {
        // The needles are one byte, two, a repeat of the first byte, a long word, one led by a
        // backslash, and a long run of one byte ending in another.
        const QByteArray needles[] = {"Z", "ZY", "ZYZ", "ZYZZOGETON", "{\\rtf", "AAAAAAAAAAAAAAAAAAB"};
        for (const QByteArray &needle : needles) {
            for (qsizetype length : {0, 1, 2, 15, 16, 17, 31, 32, 33, 47, 100}) {
                // Filler that holds the needle's first and last bytes often, never the needle.
                QByteArray filler(length, 'A');
                // Every third byte is the needle's last byte ('C' when that is 'A'), so partial
                // matches are common; for the long A...B needle the runs of A stay two bytes long
                // and can never complete it.
                for (qsizetype i = 0; i < length; i += 3)
                    filler[i] = needle.back() == 'A' ? 'C' : needle.back();
                // QByteArray::contains serves as the reference answer here and below.
                QCOMPARE(containsBytes(filler, needle), filler.contains(needle));
                for (qsizetype at = 0; at + needle.size() <= length; ++at) {
                    QByteArray bytes = filler;
                    bytes.replace(at, needle.size(), needle);
                    QVERIFY2(containsBytes(bytes, needle), qPrintable(needle + " at " + QByteArray::number(at)));
                    // One byte of it changed, the needle is not there (unless the filler makes it again).
                    bytes[at + needle.size() / 2] = '#';
                    QCOMPARE(containsBytes(bytes, needle), bytes.contains(needle));
                }
            }
        }
        // An empty needle counts as found, and an empty haystack holds no one-byte needle.
        QVERIFY(containsBytes("abc", ""));
        QVERIFY(!containsBytes("", "a"));
    }

    void ignoringAccents_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("found");
        // With accents ignored both sides fold to base letters and case, so 'cafe' matches the
        // accented word in either encoding.
        QTest::newRow("Windows-1252 page") << planFile("Caf\xe9 noir\r\n") << "cafe" << true;
        QTest::newRow("UTF-8 page") << planFile("Caf\xc3\xa9 \xd0\x9f\r\n") << "CAFE" << true;
        // A base letter followed by a separate combining mark matches the precomposed letter typed
        // in the search.
        QTest::newRow("accent typed apart") << planFile("Cafe\xcc\x81\r\n") << "caf\u00e9" << true;
        QTest::newRow("accent in the search only") << planFile("cafe\r\n") << "Caf\u00c9" << true;
        QTest::newRow("capital with accent") << planFile("\xc9"
                                                         "cole\r\n")
                                             << "ecole" << true;
        // Letters without a decomposition are not spelled out as ASCII look-alikes, so the
        // spelling typed here fails.
        QTest::newRow("letters that do not decompose") << planFile("\xdf \xd8\r\n") << "ss o" << false;
        // A longer needle cannot borrow letters that are not there; 'cafes' needs an s after the
        // word.
        QTest::newRow("other words stay apart") << planFile("Caf\xe9\r\n") << "cafes" << false;
        QByteArray straddling(2 * kSearchChunkSize, 'x');
        // 'Caf' fills the last three bytes of the first chunk, and the two-byte accented letter
        // with '!' opens the second.
        straddling.replace(kSearchChunkSize - 3, 6, "Caf\xc3\xa9!");
        QTest::newRow("across the chunk border") << straddling << "cafe!" << true;
        // A letter may carry any number of marks: "Zo" with twelve diaereses, then "e",
        // begun before the border and ended just after it.
        QByteArray marks = "Zo";
        for (int i = 0; i < 12; ++i)
            marks += "\xcc\x88";
        marks += "e";
        QByteArray stacked(2 * kSearchChunkSize, 'x');
        // The 27-byte run starts 26 bytes before the border, so its final 'e' is the second
        // chunk's first byte.
        stacked.replace(kSearchChunkSize - marks.size() + 1, marks.size(), marks);
        QTest::newRow("marks across the chunk border") << stacked << "zoe" << true;
        // The byte after the run is 'x', so a needle one letter longer fails.
        QTest::newRow("marks across the border, other word") << stacked << "zoez" << false;
    }
    void ignoringAccents()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, text);
        QFETCH(bool, found);
        QVERIFY(test::writeFile(m_folder + QStringLiteral("/page.txt"), content));
        tfilesearchsettings settings;
        settings.strtofind = text;
        settings.pathname = m_folder;
        settings.ignoreaccents = true;
        std::atomic_bool stop{false};
        int hits = 0;
        FileSearch(settings).run(stop, [&hits](const FileSearchHit &) { ++hits; });
        QCOMPARE(hits, found ? 1 : 0);
    }

    // In a rich cell Find looks at the text a person sees: the RTF's escapes,
    // \uN and code pages decoded, its control words and picture data left out;
    // the cells around it are searched as before.
    void findsRichTextAsShown_data()
    {
        // Each row gives file content, the search text, whether accents are ignored, and whether
        // one hit is expected.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ignoreAccents");
        QTest::addColumn<bool>("found");
        const QByteArray zoe = richPlanFile("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}}"
                                            "-_CRLF_-\\pard Lunch with Zo\\'eb at the caf\\'e9\\par-_CRLF_-}");
        QTest::newRow("\\'hh escape") << zoe << "Zo\u00eb" << false << true;
        QTest::newRow("\\'hh in a phrase") << zoe << "at the caf\u00e9" << false << true;
        QTest::newRow("\\'hh, accents ignored") << zoe << "zoe" << true << true;
        // With accents exact, the decoded letter keeps its mark, so plain 'zoe' fails.
        QTest::newRow("\\'hh, accents exact") << zoe << "zoe" << false << false;
        QTest::newRow("plain cell beside") << zoe << "dentist" << false << true;
        // Control words, font names, the stored marker and the escape source are not part of the
        // shown text, so none of these rows match.
        QTest::newRow("control word") << zoe << "par" << false << false;
        QTest::newRow("control word, accents ignored") << zoe << "pard" << true << false;
        QTest::newRow("font table") << zoe << "Arial" << false << false;
        QTest::newRow("stored line-break marker") << zoe << "-_CRLF_-" << false << false;
        QTest::newRow("\\'hh source") << zoe << "\\'eb" << false << false;
        const QByteArray unicode = richPlanFile("{\\rtf1\\ansi Zo\\u235?\\par \\u1055?\\u1088?\\u1080?}");
        QTest::newRow("\\uN") << unicode << "zo\u00eb" << false << true;
        QTest::newRow("\\uN, accents ignored") << unicode << "zoe" << true << true;
        QTest::newRow("\\uN outside Windows-1252") << unicode << "\u041f\u0440\u0438" << false << true;
        QTest::newRow("\\uN fallback") << unicode << "zo?" << false << false;
        const QByteArray cyrillic =
            richPlanFile("{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset204 Arial CYR;}}"
                         "caf\\'e9 {\\f1 \\'cf\\'f0\\'e8\\'e2\\'e5\\'f2}\\par}");
        // A font's \fcharset sets the code page for escapes inside that font's group, while the
        // document's code page still applies outside it.
        QTest::newRow("code page of a font") << cyrillic << "\u041f\u0440\u0438\u0432\u0435\u0442" << false << true;
        QTest::newRow("code page of a font, accents ignored") << cyrillic << "CAFE \u041f\u0440\u0438" << true << true;
        QTest::newRow("Windows-1252 beside another code page") << cyrillic << "caf\u00e9" << false << true;
        const QByteArray japanese = richPlanFile("{\\rtf1\\ansi\\ansicpg932 \\'93\\'fa\\'96\\'7b\\par}");
        // Under \ansicpg932 two escaped bytes make one character.
        QTest::newRow("two bytes a character") << japanese << "\u65e5\u672c" << false << true;
        const QByteArray picture =
            richPlanFile("{\\rtf1\\ansi Before {\\pict\\pngblip\\picw1\\pich1 89504e470d0a1a0a cafe babe} after\\par}");
        // Hex data inside a \pict group is left out, while the text on either side of the group
        // still counts.
        QTest::newRow("picture hex data") << picture << "cafe" << false << false;
        QTest::newRow("picture hex data, accents ignored") << picture << "babe" << true << false;
        QTest::newRow("text around a picture") << picture << "before" << false << true;
        // The rich-text mark straddles the chunk border: the file is still read as a rich one.
        const QByteArray straddling = atChunkBorder("{\\rtf1\\ansi Zo\\'eb\\par}", 2);
        // With the '{\rtf' mark split by the chunk border the file is still read as rich: 'par'
        // stays hidden and the decoded name is found.
        QTest::newRow("rich mark across the border") << straddling << "par" << false << false;
        QTest::newRow("rich mark across the border, accents ignored") << straddling << "par" << true << false;
        QTest::newRow("text after the rich mark across the border") << straddling << "zo\u00eb" << false << true;
    }
    void findsRichTextAsShown()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, text);
        QFETCH(bool, ignoreAccents);
        QFETCH(bool, found);
        QVERIFY(test::writeFile(m_folder + QStringLiteral("/page.txt"), content));
        tfilesearchsettings settings;
        settings.strtofind = text;
        settings.pathname = m_folder;
        settings.ignoreaccents = ignoreAccents;
        // Each row runs under both walks, and both must give the same count.
        for (const bool portable : {false, true}) {
            std::atomic_bool stop{false};
            int hits = 0;
            FileSearch search(settings);
            search.setPortableWalk(portable);
            search.run(stop, [&hits](const FileSearchHit &) { ++hits; });
            QCOMPARE(hits, found ? 1 : 0);
        }
    }

    // A file too large to be a plan file is neither read nor listed, only
    // counted: a sparse file of some gigabytes with the text at its end. An
    // empty text reads nothing and still lists every file (the exports walk so).
    void skipsFilesTooLargeForPlans_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ignoreAccents");
        QTest::addColumn<bool>("portable");
        QTest::newRow("bytes") << "needle" << false << false;
        QTest::newRow("accents ignored") << "needle" << true << false;
        QTest::newRow("every file") << "" << false << false;
        QTest::newRow("portable walk") << "needle" << false << true;
        QTest::newRow("portable walk, every file") << "" << false << true;
    }
    void skipsFilesTooLargeForPlans()
    {
        QFETCH(QString, text);
        QFETCH(bool, ignoreAccents);
        QFETCH(bool, portable);
        QVERIFY(test::writeFile(m_folder + QStringLiteral("/page.txt"), planFile("needle\r\n")));
        QFile huge(m_folder + QStringLiteral("/sub/huge.txt"));
        QVERIFY(QDir().mkpath(m_folder + QStringLiteral("/sub")));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        // qint64(3) << 30 is 3,221,225,472 bytes; resize extends the file to that length, and
        // 'needle' is written 10 bytes before its end, so only a full read could find it.
        const qint64 size = qint64(3) << 30;
        QVERIFY(huge.resize(size));
        QVERIFY(huge.seek(size - 10));
        QVERIFY(huge.write("needle\r\n") > 0);
        huge.close();
        // Just over the limit is too large; the limit itself is not.
        QVERIFY(test::writeFile(m_folder + QStringLiteral("/sub/limit.txt"), "needle"));
        // limit.txt is exactly kPlanFileLimit bytes with 'needle' at its start and is still
        // searched; over.txt is one byte longer and is skipped.
        QVERIFY(QFile::resize(m_folder + QStringLiteral("/sub/limit.txt"), kPlanFileLimit));
        QVERIFY(test::writeFile(m_folder + QStringLiteral("/sub/over.txt"), "needle"));
        QVERIFY(QFile::resize(m_folder + QStringLiteral("/sub/over.txt"), kPlanFileLimit + 1));

        tfilesearchsettings settings;
        settings.strtofind = text;
        settings.pathname = m_folder;
        settings.ignoreaccents = ignoreAccents;
        std::atomic_bool stop{false};
        QStringList found;
        FileSearch search(settings);
        search.setPortableWalk(portable);
        QVERIFY(search.run(stop, [&](const FileSearchHit &hit) { found << hit.fullPath().mid(m_folder.size() + 1); }));
        // An empty text reads no file, so nothing counts as too large and all four files are
        // listed.
        if (text.isEmpty()) {
            QCOMPARE(found, (QStringList{"page.txt", "sub/huge.txt", "sub/limit.txt", "sub/over.txt"}));
            QCOMPARE(search.tooLargeCount(), 0);
            return;
        }
        QCOMPARE(found, (QStringList{QStringLiteral("page.txt"), QStringLiteral("sub/limit.txt")}));
        // huge.txt and over.txt are the two skipped files.
        QCOMPARE(search.tooLargeCount(), 2);
        QCOMPARE(tooLargeFilesText(search.tooLargeCount()), QStringLiteral("2 files over 64 MB skipped"));
        QCOMPARE(tooLargeFilesText(1), QStringLiteral("1 file over 64 MB skipped"));
        QCOMPARE(tooLargeFilesText(0), QString());

        // The search thread tells the window when it ends.
        auto *thread = new tfsearch(settings);
        QSignalSpy done(thread, &tfsearch::searchDone);
        thread->start();
        QVERIFY(done.wait());
        // searchDone's first argument carries the same too-large count of 2.
        QCOMPARE(done.first().first().toLongLong(), 2);
    }

    // Where a hit lies in a text, and how long it is there, when the text's
    // accents are ignored: a letter's marks typed apart belong to the hit.
    void findingInTexts_data()
    {
        // start is the hit's index in the text and length the number of characters it covers
        // there; start -1 means no hit, and length is then not checked.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("needle");
        QTest::addColumn<bool>("ignoreAccents");
        QTest::addColumn<qsizetype>("start");
        QTest::addColumn<qsizetype>("length");
        QTest::newRow("a to z") << "Un caf\u00e9 noir"
                                << "CAF" << false << qsizetype(3) << qsizetype(3);
        QTest::newRow("accent exact") << "Un caf\u00e9 noir"
                                      << "cafe" << false << qsizetype(-1) << qsizetype(0);
        QTest::newRow("accent ignored") << "Un caf\u00e9 noir"
                                        << "cafe" << true << qsizetype(3) << qsizetype(4);
        // The combining acute after 'e' is counted into the hit, so 'cafe' covers 5 characters.
        QTest::newRow("mark typed apart") << "cafe\u0301 noir"
                                          << "cafe" << true << qsizetype(0) << qsizetype(5);
        QTest::newRow("mark at the end") << "cafe\u0301"
                                         << "cafe" << true << qsizetype(0) << qsizetype(5);
        // The first of the two matching words is reported, at index 0.
        QTest::newRow("after other letters") << "\u00e9t\u00e9 \u00c9T\u00c9"
                                             << "ete" << true << qsizetype(0) << qsizetype(3);
    }
    void findingInTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, needle);
        QFETCH(bool, ignoreAccents);
        QFETCH(qsizetype, start);
        QFETCH(qsizetype, length);
        const auto found = TextFinder(needle, ignoreAccents).find(text);
        QCOMPARE(found.first, start);
        if (start >= 0)
            QCOMPARE(found.second, length);
    }

    void textAtChunkBorders_data()
    {
        QTest::addColumn<qsizetype>("position");
        QTest::addColumn<qsizetype>("fileSize");
        // 'Needle!' is 7 bytes: at kSearchChunkSize - 3 it has three bytes in the first chunk and
        // four in the second.
        QTest::newRow("straddling byte 81,920") << kSearchChunkSize - 3 << kSearchChunkSize * 2;
        QTest::newRow("ending at the border") << kSearchChunkSize - 7 << kSearchChunkSize * 2;
        // The file ends with the needle's last byte, seven bytes into the second chunk.
        QTest::newRow("starting at the border") << kSearchChunkSize << kSearchChunkSize + 7;
        QTest::newRow("in the third chunk") << 3 * kSearchChunkSize - 20 << 3 * kSearchChunkSize;
        // The whole file is one chunk, and the needle ends on its last byte.
        QTest::newRow("file of exactly one chunk") << kSearchChunkSize - 7 << kSearchChunkSize;
    }
    void textAtChunkBorders()
    {
        QFETCH(qsizetype, position);
        QFETCH(qsizetype, fileSize);
        QByteArray content(fileSize, 'x');
        content.replace(position, 7, "Needle!");
        const QString path = m_folder + QStringLiteral("/big.txt");
        QVERIFY(test::writeFile(path, content));
        std::atomic_bool stop{false};
        // The upper-case pattern matches 'Needle!' case-blind; a pattern that differs only in its
        // last character must not match.
        QVERIFY(FileContains(path, SearchPattern(QStringLiteral("NEEDLE!"), false), stop));
        QVERIFY(!FileContains(path, SearchPattern(QStringLiteral("Needle?"), false), stop));
    }

    void walksFoldersFilesFirst_data()
    {
        QTest::addColumn<bool>("portable");
        QTest::newRow("system walk") << false;
        QTest::newRow("portable walk") << true;
    }
    void walksFoldersFilesFirst()
    {
        QFETCH(bool, portable);
        const QByteArray page = planFile("x\r\n");
        for (const char *name :
             {"b.txt", "a.TXT", ".hidden.txt", "notes.doc", "sub/c.txt", "sub/deeper/d.txt", ".git/e.txt", "zz/f.txt"})
            QVERIFY(test::writeFile(m_folder + QLatin1Char('/') + QLatin1String(name), page));
        // A folder whose name ends in '.txt' must not be listed.
        QVERIFY(QDir(m_folder).mkpath(QStringLiteral("folder.txt")));
        // sub/loop links back to the plans folder; the expected list shows that it is not
        // followed.
        QVERIFY(QFile::link(m_folder, m_folder + QStringLiteral("/sub/loop")));
        // A folder's files come before its subfolders, with names in case-blind order; .hidden.txt
        // is listed, while .git/e.txt and notes.doc are not.
        const QStringList expected{".hidden.txt", "a.TXT", "b.txt", "sub/c.txt", "sub/deeper/d.txt", "zz/f.txt"};
        QCOMPARE(search(QStringLiteral("x"), {}, portable), expected);
        QCOMPARE(search(QString(), {}, portable), expected);
        // A missing folder gives no hits rather than an error.
        QCOMPARE(search(QStringLiteral("x"), m_folder + QStringLiteral("/missing"), portable), QStringList());
    }

    void bothWalksReportTheSameHits()
    {
        QVERIFY(test::writeFile(m_folder + QStringLiteral("/a.txt"), planFile("needle\r\n")));
        QVERIFY(test::writeFile(m_folder + QStringLiteral("/sub/b.txt"), planFile("x\r\nneedle\r\n")));
        QVERIFY(test::writeFile(m_folder + QStringLiteral("/sub/empty.txt"), QByteArray()));
        // The walks are compared with a needle and with an empty text that lists every file, the
        // empty one included.
        for (const QString &text : {QStringLiteral("NEEDLE"), QString()}) {
            const QList<FileSearchHit> system = hits(text);
            const QList<FileSearchHit> portable = hits(text, {}, true);
            QCOMPARE(portable.size(), system.size());
            QVERIFY(!system.isEmpty());
            for (qsizetype i = 0; i < system.size(); ++i) {
                QCOMPARE(portable[i].fullPath(), system[i].fullPath());
                QCOMPARE(portable[i].fsize, system[i].fsize);
                QCOMPARE(portable[i].time, system[i].time);
                // Times must be real modification times, not two equal invalid values.
                QVERIFY(system[i].time.isValid());
            }
        }
    }

    void stopKeepsHitsSoFar()
    {
        for (const char *name : {"1.txt", "2.txt", "3.txt", "sub/4.txt"})
            QVERIFY(test::writeFile(m_folder + QLatin1Char('/') + QLatin1String(name), "hit"));
        tfilesearchsettings settings;
        settings.strtofind = QStringLiteral("hit");
        settings.pathname = m_folder;
        std::atomic_bool stop{false};
        QStringList found;
        // The callback sets stop after its first hit, so the search must end before it reports the
        // next file.
        const bool completed = FileSearch(settings).run(stop, [&](const FileSearchHit &hit) {
            found << hit.currfname;
            stop = true;
        });
        // run returns false when stopped; the size-limit test shows it returns true when the walk
        // finishes.
        QVERIFY(!completed);
        // Only 1.txt is reported, the first name in walk order.
        QCOMPARE(found, QStringList{QStringLiteral("1.txt")});
    }

    // A plan folder of a few hundred pages in several folders, some holding the
    // rare word, many the common one, a few empty: the same for every run.
    void writeGeneratedFolder()
    {
        // A fixed seed makes every run write the same 900 files, 180 in each of five folders.
        std::mt19937 random(1995);
        const char *const folders[] = {"", "daily/", "weekly/", "finance/", "daily/old/"};
        for (const char *folder : folders) {
            for (int i = 0; i < 180; ++i) {
                QByteArray cells;
                // About two cells in three are empty; the rest hold 'meeting' and a random number.
                for (int cell = 0; cell < 20; ++cell)
                    cells +=
                        (random() % 3 ? QByteArray() : QByteArray("meeting ") + QByteArray::number(random())) + "\r\n";
                // About one page in 40 gets the rare word.
                if (random() % 40 == 0)
                    cells += "about the zyzzogeton\r\n";
                // About one page in 50 is written as an empty file.
                const QByteArray bytes = random() % 50 == 0 ? QByteArray() : planFile(cells);
                // Three-digit zero padding makes name order the same as page order.
                QVERIFY(test::writeFile(m_folder + QLatin1Char('/') + QLatin1String(folder) +
                                            QStringLiteral("page %1.txt").arg(i, 3, 10, QLatin1Char('0')),
                                        bytes));
            }
        }
    }

    void threadsReportWhatOneThreadReports_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("portable");
        for (const bool portable : {false, true}) {
            const char *walk = portable ? "portable walk" : "system walk";
            QTest::addRow("rare word, %s", walk) << QStringLiteral("ZYZZOGETON") << portable;
            QTest::addRow("common word, %s", walk) << QStringLiteral("meeting") << portable;
            QTest::addRow("every file, %s", walk) << QString() << portable;
        }
    }
    void threadsReportWhatOneThreadReports()
    {
        QFETCH(QString, text);
        QFETCH(bool, portable);
        writeGeneratedFolder();
        tfilesearchsettings settings;
        settings.strtofind = text;
        settings.pathname = m_folder;
        // What the window sees: every caption and every hit with its detail, in order.
        const auto run = [&](int threads, int stopAfter) {
            QStringList seen;
            std::atomic_bool stop{false};
            FileSearch search(settings);
            search.setPortableWalk(portable);
            search.setThreads(threads);
            // The detail hook fills each hit's snippet with its upper-cased file name, so the
            // lines also show that details reach the right hit.
            search.setHitDetail([](FileSearchHit &hit) { hit.snippet.text = hit.currfname.toUpper(); });
            int hits = 0;
            search.run(
                stop,
                [&](const FileSearchHit &hit) {
                    seen << QStringLiteral("hit %1 %2 %3").arg(hit.fullPath()).arg(hit.fsize).arg(hit.snippet.text);
                    if (++hits == stopAfter)
                        stop = true;
                },
                [&](const std::function<QString()> &caption) { seen << caption(); });
            return seen;
        };
        const QStringList single = run(1, 0);
        // The single-thread run must give more than 900 lines, so the comparisons cover a long
        // sequence.
        QVERIFY(single.size() > 900);
        // Four threads must report exactly the same lines, in the same order, as one.
        QCOMPARE(run(4, 0), single);
        // Stopped after the fifth hit, the threads have reported no more than one thread had by then.
        const QStringList stopped = run(4, 5);
        // The stopped run must equal the single-thread lines up to its own last line, with nothing
        // extra and nothing reordered.
        QCOMPARE(stopped, single.first(single.indexOf(stopped.last()) + 1));
        QCOMPARE(stopped.filter(QStringLiteral("hit ")).size(), 5);
    }

    void threadReportsHitsAndEnds()
    {
        for (int i = 0; i < 50; ++i)
            QVERIFY(test::writeFile(m_folder + QStringLiteral("/p%1.txt").arg(i), i % 2 ? "odd" : "even"));
        tfilesearchsettings settings;
        settings.strtofind = QStringLiteral("ODD");
        settings.pathname = m_folder;
        auto *thread = new tfsearch(settings);
        QList<FileSearchHit> hits;
        // progressed delivers hits in batches, which are gathered here.
        connect(thread, &tfsearch::progressed, this,
                [&](const QString &, const QList<FileSearchHit> &batch) { hits += batch; });
        QSignalSpy done(thread, &tfsearch::searchDone);
        QPointer<tfsearch> guard(thread);
        thread->start();
        QVERIFY(done.wait());
        QCOMPARE(hits.size(), 25);
        QTRY_VERIFY(guard.isNull()); // it deletes itself
        const FileSearchHit &hit = hits.first();
        // currpath is the folder with a trailing slash, and fsize is the byte size, 3 for 'odd'.
        QCOMPARE(hit.currpath, m_folder + QLatin1Char('/'));
        QCOMPARE(hit.fsize, 3);
        QCOMPARE(hit.time, QFileInfo(hit.fullPath()).lastModified());
    }

    void countTexts_data()
    {
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("running");
        QTest::addColumn<QString>("closing");
        QTest::newRow("none") << qint64(0) << "0 files found"
                              << "0 matching files found";
        QTest::newRow("one") << qint64(1) << "1 file found"
                             << "1 matching file found";
        QTest::newRow("two") << qint64(2) << "2 files found"
                             << "2 matching files found";
        // Counts get comma thousands separators, and the singular is used for exactly one.
        QTest::newRow("thousands") << qint64(12345) << "12,345 files found"
                                   << "12,345 matching files found";
    }
    void countTexts()
    {
        QFETCH(qint64, count);
        QFETCH(QString, running);
        QFETCH(QString, closing);
        QCOMPARE(filesFoundText(count), running);
        QCOMPARE(matchingFilesText(count), closing);
    }
};

QTEST_GUILESS_MAIN(TestFileSearch)
#include "tst_filesearch.moc"
