// Sealing and opening pages, and the keyring that holds their key.
#include "vaultfixture.h"

#include <pages/pagegrid.h>
#include <pages/pagelayout.h>
#include <pages/planfile.h>
#include <support/testenv.h>
#include <vault/pagecipher.h>
#include <vault/pagefiles.h>

#include <QtTest>

using namespace dayloom;

namespace {

// Lays out a page of kind for a fixed date and writes text into the first editable, uncovered
// cell, scanning column by column. If no such cell exists, the empty layout is serialized.
QByteArray pageOf(tplantype kind, const QString &text)
{
    PageGrid grid;
    LayoutOptions options;
    options.today = QDate(2026, 12, 14);
    layOutKind(grid, kind, options.today, options);
    for (int c = 0; c < grid.columnCount(); ++c) {
        for (int r = 0; r < grid.rowCount(); ++r) {
            if (grid.kind(c, r) == CellKind::Editable && !grid.isCovered(c, r)) {
                grid.setText(c, r, text);
                return serializePlan(grid, kind, false);
            }
        }
    }
    return serializePlan(grid, kind, false);
}

// Every call gives the same fixed id with a fresh random secret. Tests that need a different id
// build other with its own fixed id.
VaultKey newKey() { return {QByteArray("00112233445566778899aabbccddeeff"), SecretKey::random()}; }

} // namespace

class PageCipherTest : public QObject {
    Q_OBJECT

private slots:
    void everyKindComesBackByteForByte();
    void largePagesSpanSeveralParts();
    void noChangedBitGoesUnnoticed();
    void damageIsToldFromALockedPage_data();
    void damageIsToldFromALockedPage();
    void keyringUnlocksWithPasswordOrRecoveryKey();
    void aDamagedKeyringIsNotAWrongPassword_data();
    void aDamagedKeyringIsNotAWrongPassword();
    void aNewPasswordKeepsTheKey();
    void strengthHints_data();
    void strengthHints();
};

void PageCipherTest::everyKindComesBackByteForByte()
{
    const VaultKey key = newKey();
    for (int kind = 0; kind < kPlanKindCount; ++kind) {
        // Markup, an en dash and an accented letter check that no byte of the text is altered on
        // the way through.
        const QByteArray plain = pageOf(tplantype(kind), QStringLiteral("Dentist <b>14:30</b> – Zoë"));
        const QByteArray sealed = encryptPage(plain, key);
        QVERIFY(isEncryptedPage(sealed));
        QVERIFY2(!sealed.contains("Dentist"), planName(tplantype(kind)).toLatin1());
        QCOMPARE(pageKeyId(sealed), key.id);
        const OpenedPage opened = decryptPage(sealed, key);
        QCOMPARE(int(opened.seal), int(PageSeal::Opened));
        QCOMPARE(opened.bytes, plain);
        // The same page sealed twice gives other bytes: nothing links two saves.
        QVERIFY(encryptPage(plain, key) != sealed);
    }
    // A plain file passes through untouched.
    const QByteArray plain = pageOf(dailydiary, QStringLiteral("x"));
    // decryptPage gives back a plain page unchanged and marks it Plain.
    QCOMPARE(decryptPage(plain, key).bytes, plain);
    QCOMPARE(int(decryptPage(plain, key).seal), int(PageSeal::Plain));
}

void PageCipherTest::largePagesSpanSeveralParts()
{
    const VaultKey key = newKey();
    // Sizes around part boundaries: empty, one byte short of a part, exactly one part, and three
    // parts plus a remainder.
    for (const qsizetype size : {qsizetype(0), kSealedPartSize - 1, kSealedPartSize, 3 * kSealedPartSize + 17}) {
        QByteArray plain(size, 'a');
        // Cycling letters make the parts differ, so swapped or repeated parts would not compare
        // equal.
        for (qsizetype i = 0; i < size; ++i)
            plain[i] = char('a' + i % 26);
        const QByteArray sealed = encryptPage(plain, key);
        QCOMPARE(decryptPage(sealed, key).bytes, plain);
        // Every line of the sealed text is short, so the folder stays text.
        for (const QByteArray &line : sealed.split('\n'))
            QVERIFY(line.size() <= 78);
    }
}

void PageCipherTest::noChangedBitGoesUnnoticed()
{
    const VaultKey key = newKey();
    // Sizes whose sealed text ends in one "=", two, and none.
    for (const qsizetype size : {qsizetype(100), qsizetype(101), qsizetype(102)}) {
        const QByteArray plain(size, 'x');
        const QByteArray sealed = encryptPage(plain, key);
        QCOMPARE(decryptPage(sealed, key).bytes, plain);
        // Flips every bit of every byte, header and line breaks included. No change may yield
        // Opened.
        for (qsizetype at = 0; at < sealed.size(); ++at) {
            for (int bit = 0; bit < 8; ++bit) {
                QByteArray changed = sealed;
                changed[at] = char(changed[at] ^ (1 << bit));
                const OpenedPage opened = decryptPage(changed, key);
                QVERIFY2(opened.seal != PageSeal::Opened, qPrintable(QStringLiteral("byte %1 bit %2").arg(at).arg(bit)));
            }
        }
    }
}

void PageCipherTest::damageIsToldFromALockedPage_data()
{
    QTest::addColumn<int>("damage");
    QTest::addColumn<int>("seal");
    // 0 flipped bit, 1 cut at a part's end, 2 cut inside, 3 bytes appended,
    // 4 first line from another key with our id, 5 version raised, 6 no base64,
    // 7 another folder's page, 8 first line's id changed to ours on another
    // folder's page, 9 empty after the first line.
    QTest::newRow("flipped bit") << 0 << int(PageSeal::Damaged);
    QTest::newRow("cut after a part") << 1 << int(PageSeal::Damaged);
    QTest::newRow("cut inside") << 2 << int(PageSeal::Damaged);
    QTest::newRow("bytes appended") << 3 << int(PageSeal::Damaged);
    QTest::newRow("first line swapped") << 4 << int(PageSeal::Damaged);
    QTest::newRow("newer format") << 5 << int(PageSeal::NewerFormat);
    QTest::newRow("no base64") << 6 << int(PageSeal::Damaged);
    QTest::newRow("another folder's key") << 7 << int(PageSeal::Locked);
    QTest::newRow("another key under our id") << 8 << int(PageSeal::Damaged);
    QTest::newRow("nothing sealed") << 9 << int(PageSeal::Damaged);
}

void PageCipherTest::damageIsToldFromALockedPage()
{
    QFETCH(int, damage);
    QFETCH(int, seal);
    const VaultKey key = newKey();
    // other differs from key in both id and secret; cases 4, 7 and 8 build on it.
    const VaultKey other{QByteArray("ffeeddccbbaa99887766554433221100"), SecretKey::random()};
    QByteArray plain(2 * kSealedPartSize + 100, 'p');
    QByteArray file = encryptPage(plain, key);
    // body is the offset just after the first line. Every case except 7 and 8 keeps the text
    // before it.
    const qsizetype body = file.indexOf('\n') + 1;
    const auto sealedBytes = [&] {
        // Decodes the body after dropping the CRLFs between its base64 lines.
        return QByteArray::fromBase64(file.sliced(body).replace("\r\n", ""));
    };
    const auto reseal = [&](const QByteArray &bytes) {
        // Writes the bytes back as a single base64 line ending in CRLF, after the unchanged first
        // line.
        file = file.left(body) + bytes.toBase64() + "\r\n";
    };
    switch (damage) {
    case 0: {
        QByteArray bytes = sealedBytes();
        // Flips bit 2 of the middle sealed byte.
        bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x04);
        reseal(bytes);
        break;
    }
    case 1:
        reseal(sealedBytes().left(24 + kSealedPartSize + 17));
        break;
    case 2:
        // Drops the last 40 sealed bytes.
        reseal(sealedBytes().chopped(40));
        break;
    case 3:
        // Appends 17 zero bytes after the last part.
        reseal(sealedBytes() + QByteArray(17, '\0'));
        break;
    case 4: {
        // Sealed with other's secret under key's id, so the first line matches ours and only the
        // body after it is spliced in.
        QByteArray theirs = encryptPage(plain, {key.id, other.key});
        file = file.left(body) + theirs.sliced(theirs.indexOf('\n') + 1);
        break;
    }
    case 5:
        // Overwrites the first nine bytes with a higher version, which must read as NewerFormat
        // rather than Damaged.
        file.replace(0, 9, "DLCRYPT 2");
        break;
    case 6:
        file = file.left(body) + "not*base64*at*all\r\n";
        break;
    case 7:
        file = encryptPage(plain, other);
        break;
    case 8:
        // Puts key's id in place of other's wherever it occurs in the file.
        file = encryptPage(plain, other).replace(other.id, key.id);
        break;
    case 9:
        file = file.left(body);
        break;
    }
    // An id the key does not have gives Locked (case 7); our id on bytes our key cannot open gives
    // Damaged (case 8). In every case no bytes come back.
    const OpenedPage opened = decryptPage(file, key);
    QCOMPARE(int(opened.seal), seal);
    QVERIFY(opened.bytes.isEmpty());
}

void PageCipherTest::keyringUnlocksWithPasswordOrRecoveryKey()
{
    // One call gives the folder key, a recovery key and the keyring that holds the key under both.
    const NewKeyring made = Keyring::create(QStringLiteral("correct horse"), test::fastLimits());
    QVERIFY(made.key.isValid());
    QCOMPARE(made.recoveryKey.size(), 52 + 12); // 13 groups of four
    Keyring read;
    // Serializing and parsing again must keep the key id.
    QCOMPARE(int(Keyring::parse(made.keyring.serialize(), read)), int(Keyring::Status::Ok));
    QCOMPARE(read.keyId(), made.key.id);

    VaultKey key;
    QCOMPARE(int(read.unlock(QStringLiteral("correct horse"), key)), int(Keyring::Unlock::Ok));
    QVERIFY(key.key->equals(*made.key.key));
    // Passwords are compared with case, and an empty one is refused.
    QCOMPARE(int(read.unlock(QStringLiteral("Correct horse"), key)), int(Keyring::Unlock::WrongPassword));
    QCOMPARE(int(read.unlock(QString(), key)), int(Keyring::Unlock::WrongPassword));

    // The recovery key is read whatever its case, blanks and dashes.
    VaultKey recovered;
    QString typed = made.recoveryKey.toLower();
    typed.replace(QLatin1Char('-'), QLatin1Char(' '));
    QCOMPARE(int(read.unlock(typed, recovered)), int(Keyring::Unlock::Ok));
    QVERIFY(recovered.key->equals(*made.key.key));
    QString wrong = made.recoveryKey;
    // Changes the first character whatever it was, so the recovery key is always wrong.
    wrong[0] = wrong[0] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    QCOMPARE(int(read.unlock(wrong, recovered)), int(Keyring::Unlock::WrongPassword));
}

void PageCipherTest::aDamagedKeyringIsNotAWrongPassword_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<int>("status");
    QTest::newRow("version from the future") << QByteArray("keyring 1") << QByteArray("keyring 7")
                                             << int(Keyring::Status::NewerVersion);
    QTest::newRow("a changed limit") << QByteArray("ops-limit: 2") << QByteArray("ops-limit: 1")
                                     << int(Keyring::Status::Damaged);
    QTest::newRow("another kdf") << QByteArray("kdf: argon2id13") << QByteArray("kdf: argon2i13")
                                 << int(Keyring::Status::Damaged);
    QTest::newRow("no check") << QByteArray("check: ") << QByteArray("cheque: ") << int(Keyring::Status::Damaged);
    // An empty to cuts the text where from starts, dropping the recovery-key line and all that
    // follows.
    QTest::newRow("cut short") << QByteArray("recovery-key") << QByteArray("") << int(Keyring::Status::Damaged);
}

void PageCipherTest::aDamagedKeyringIsNotAWrongPassword()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(int, status);
    QByteArray text = Keyring::create(QStringLiteral("pw"), test::fastLimits()).keyring.serialize();
    // Guards that the row's text really occurs, so each row changes the keyring.
    QVERIFY(text.contains(from));
    if (to.isEmpty())
        text.truncate(text.indexOf(from));
    else
        text.replace(from, to);
    Keyring read;
    QCOMPARE(int(Keyring::parse(text, read)), status);

    // A keyring asking for more memory than any machine has is damaged, check or not.
    text = Keyring::create(QStringLiteral("pw"), test::fastLimits()).keyring.serialize();
    // Cuts the keyring before its check line and raises the mem limit. This relies on the limit
    // being written as the decimal value from fastLimits.
    QByteArray greedy = text.left(text.indexOf("check: "));
    greedy.replace(QByteArray("mem-limit: ") + QByteArray::number(quint64(test::fastLimits().mem)),
                   "mem-limit: 1099511627776");
    QCOMPARE(int(Keyring::parse(greedy, read)), int(Keyring::Status::Damaged));
}

void PageCipherTest::aNewPasswordKeepsTheKey()
{
    const NewKeyring made = Keyring::create(QStringLiteral("old"), test::fastLimits());
    // withPassword takes the unlocked key and the new password and keeps the key id.
    const Keyring changed = made.keyring.withPassword(made.key, QStringLiteral("new"), test::fastLimits());
    QCOMPARE(changed.keyId(), made.key.id);
    VaultKey key;
    QCOMPARE(int(changed.unlock(QStringLiteral("old"), key)), int(Keyring::Unlock::WrongPassword));
    QCOMPARE(int(changed.unlock(QStringLiteral("new"), key)), int(Keyring::Unlock::Ok));
    QVERIFY(key.key->equals(*made.key.key));
    // The recovery key still opens the keyring after the password change.
    QCOMPARE(int(changed.unlock(made.recoveryKey, key)), int(Keyring::Unlock::Ok));
}

void PageCipherTest::strengthHints_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("hint");
    QTest::newRow("short") << QStringLiteral("abc12") << QStringLiteral("Too short");
    QTest::newRow("one letter repeated") << QStringLiteral("aaaaaaaaaa") << QStringLiteral("Weak");
    QTest::newRow("word and digits") << QStringLiteral("summer2026") << QStringLiteral("Fair");
    QTest::newRow("passphrase") << QStringLiteral("Quiet river, 7 old maps") << QStringLiteral("Strong");
}

void PageCipherTest::strengthHints()
{
    QFETCH(QString, password);
    QFETCH(QString, hint);
    // The hint is compared as the exact text shown for each row.
    QCOMPARE(passwordStrengthHint(password), hint);
}

QTEST_GUILESS_MAIN(PageCipherTest)
#include "tst_pagecipher.moc"
