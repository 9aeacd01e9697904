/*
 * Tests the About box and its parts: the form that TssAboutDialog builds from its fields, the link
 * rows and their captions, the path arrows, TURLLabel's choice between a mail and a web target and
 * its hover look, and the busy-cursor counter. Each slot builds its own objects from the fields it
 * sets, so the slots do not depend on one another's order. test::TestEnvironment supplies the plan
 * folder. Mail clicks go to a UrlCatcher registered for the mailto scheme, so no desktop program
 * is started.
 */
#include <support/testenv.h>
#include <support/urlcatcher.h>
#include <ui/dialogs/aboutdialog.h>
#include <ui/dialogs/urllabel.h>
#include <ui/platform/hourglass.h>

#include <QApplication>
#include <QDesktopServices>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace dayloom;

class TestAbout : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

private slots:
    void aboutBoxShowsTheProgramAndShrinksWithoutDataPath()
    {
        TssAboutDialog about;
        about.ProgramName = "Dayloom";
        about.VersionString = "v1.33";
        about.ReleaseType = rtShareware;
        about.WebPage = "https://example.org/";
        about.HelpPage = "https://example.org/help/";
        about.EmailAddress = "help@example.org";
        about.DataPath = m_env.planFolder();
        // createForm builds a new form from the dialog's current fields on each call. That lets
        // the test change fields and compare a second form with the first.
        const auto withPath = about.createForm();
        QCOMPARE(withPath->productname->text(), QStringLiteral("Dayloom"));
        QCOMPARE(withPath->version->text(), QStringLiteral("v1.33"));
        QCOMPARE(withPath->softwaretypelabel->text(), QStringLiteral("Shareware by Dayloom contributors"));
        QCOMPARE(withPath->windowTitle(), QStringLiteral("About this program"));
        QCOMPARE(withPath->datalocationlabel->text(), QStringLiteral("Data files location:"));
        QCOMPARE(withPath->pathedit->text(), m_env.planFolder());
        QVERIFY(!withPath->pathedit->isHidden());
        // The form comes out shorter than its designed height by fixed amounts, and OK must still
        // lie inside it.
        QCOMPARE(withPath->height(), TAboutForm::kDesignedHeight - 60 - 44);
        QVERIFY(withPath->OKButton->geometry().bottom() < withPath->height());
        // The separator must lie below the path edit, not overlap it.
        QVERIFY(withPath->separator->y() > withPath->pathedit->geometry().bottom());

        about.DataPath.clear();
        about.VersionString = "  ";
        about.CopyrightMessage = "";
        const auto withoutPath = about.createForm();
        QCOMPARE(withoutPath->height(), withPath->height() - 50);
        QCOMPARE(withoutPath->OKButton->y(), withPath->OKButton->y() - 50);
        QVERIFY(withoutPath->pathedit->isHidden());
        QVERIFY(withoutPath->patharrows->isHidden());
        QVERIFY(withoutPath->version->isHidden());
        QVERIFY(withoutPath->copyrightlabel->isHidden());

        // OK is also the cancel button: Escape closes with OK.
        QTest::keyClick(withoutPath.get(), Qt::Key_Escape);
        // Escape goes through the cancel button, which is OK, so the dialog is accepted rather
        // than rejected.
        QCOMPARE(withoutPath->result(), int(QDialog::Accepted));
    }

    // Only addresses the build was given show; without any, the first row
    // offers the manual, which opens once the box has closed.
    void linkRowsShowTheConfiguredAddressesOrTheManual_data()
    {
        QTest::addColumn<QString>("web");
        QTest::addColumn<QString>("email");
        // The captions expected, in top-to-bottom order, for each row.
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("web page and mail") << "https://example.org/"
                                           << "help@example.org" << QStringList{"Software page:", "Email:"};
        QTest::newRow("mail only") << ""
                                   << "help@example.org" << QStringList{"Email:"};
        QTest::newRow("nothing configured") << ""
                                            << "" << QStringList{"Help:"};
    }
    void linkRowsShowTheConfiguredAddressesOrTheManual()
    {
        QFETCH(QString, web);
        QFETCH(QString, email);
        QFETCH(QStringList, shown);
        TssAboutDialog about;
        about.WebPage = web;
        about.EmailAddress = email;
        int manualOpened = 0;
        // Counts the calls so the test can see that the manual was asked for exactly once.
        about.ShowManual = [&manualOpened] { ++manualOpened; };
        const auto form = about.createForm();
        QStringList captions;
        int lastRow = 0;
        // The three caption rows in layout order. Hidden rows are skipped, and each visible row
        // must sit strictly lower than the one before it.
        for (QLabel *caption : {form->pagecaption, form->page2caption, form->emailcaption})
            if (!caption->isHidden()) {
                captions << caption->text();
                QVERIFY(caption->y() > lastRow);
                lastRow = caption->y();
            }
        QCOMPARE(captions, shown);
        // The box is as much shorter as the rows left out take.
        QCOMPARE(form->height(), TAboutForm::kDesignedHeight - 60 - 44 - 50 - (3 - int(shown.size())) * 24);
        // The separator must start more than 18 pixels below the top of the last visible caption.
        QVERIFY(form->separator->y() > lastRow + 18);

        if (web.isEmpty() && email.isEmpty()) {
            QCOMPARE(form->pagelabel->text(), QStringLiteral("Dayloom's manual"));
            // The form is shown and exposed so that the click reaches the label. A click at (5,5)
            // falls inside the label's own area.
            form->show();
            QVERIFY(QTest::qWaitForWindowExposed(form.get()));
            QTest::mouseClick(form->pagelabel, Qt::LeftButton, {}, QPoint(5, 5));
            QCOMPARE(manualOpened, 1);
            // The click on the manual link also closes the box as accepted.
            QCOMPARE(form->result(), int(QDialog::Accepted));
        }
    }

    // Dayloom's own box: free software under the GPL, and no address the build was not given.
    void theProgramsBoxSaysFreeSoftware()
    {
        QString kind, copyright, firstRow;
        bool copyrightFits = false;
        // showAboutBox returns only after its modal form closes. The checks therefore run from a
        // zero-delay timer that fires inside the modal loop, read the active modal form, and
        // accept it.
        QTimer::singleShot(0, this, [&] {
            auto *form = qobject_cast<TAboutForm *>(QApplication::activeModalWidget());
            QVERIFY(form);
            kind = form->softwaretypelabel->text();
            copyright = form->copyrightlabel->text();
            firstRow = form->pagecaption->text();
            // The whole line is shown, above the rows that follow it.
            const QLabel *label = form->copyrightlabel;
            // Measures the text at the label's width with the label's own wrapping; the height of
            // 1000 only bounds the measuring rectangle.
            const int wrap = label->wordWrap() ? int(Qt::TextWordWrap) : 0;
            const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, label->width(), 1000),
                                                                   wrap | Qt::AlignHCenter, label->text());
            copyrightFits = needed.width() <= label->width() && needed.height() <= label->height() &&
                            label->geometry().bottom() < form->pagecaption->geometry().top() &&
                            form->OKButton->geometry().bottom() < form->height();
            form->accept();
        });
        showAboutBox(nullptr, m_env.planFolder(), {});
        QCOMPARE(kind, QStringLiteral("Freeware by Dayloom contributors"));
        QVERIFY2(copyright.contains(QStringLiteral("GNU GPL")), qPrintable(copyright));
        QVERIFY(copyrightFits);
        // Checked only when the build has no web, help or support address, because only then does
        // the first row offer the manual.
        if (configuredWebPage().isEmpty() && configuredHelpPage().isEmpty() && configuredSupportAddress().isEmpty())
            QCOMPARE(firstRow, QStringLiteral("Help:"));
    }

    void pathArrowsShowTheEndAndTheStart()
    {
        TssAboutDialog about;
        // The path is longer than the edit box, so the cursor positions at its two ends differ.
        about.DataPath = "/a/very/long/path/that/does/not/fit/into/the/little/box/at/all/My Plan Files";
        const auto form = about.createForm();
        QTest::mouseClick(form->findChild<QWidget *>("rightarrow"), Qt::LeftButton);
        // The right arrow puts the cursor after the last character, at the path's length.
        QCOMPARE(form->pathedit->cursorPosition(), about.DataPath.size());
        QTest::mouseClick(form->findChild<QWidget *>("leftarrow"), Qt::LeftButton);
        QCOMPARE(form->pathedit->cursorPosition(), 0);
    }

    void linkLabelChoosesMailOrWeb_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("target");
        QTest::newRow("mail address") << ""
                                      << "help@example.org"
                                      << ""
                                      << "mailto:help@example.org";
        QTest::newRow("mail address with subject") << ""
                                                   << "help@example.org"
                                                   << "Dayloom"
                                                   << "mailto:help@example.org?subject=Dayloom";
        // A mail address given in the URL field becomes a mailto target, just as the email field
        // does.
        QTest::newRow("URL that is a mail address") << "me@example.org"
                                                    << ""
                                                    << ""
                                                    << "mailto:me@example.org";
        QTest::newRow("web page") << "https://example.org/x"
                                  << ""
                                  << ""
                                  << "https://example.org/x";
        // With no URL and no address the target is an empty URL, whose string form is empty.
        QTest::newRow("nothing") << ""
                                 << ""
                                 << ""
                                 << "";
    }

    void linkLabelChoosesMailOrWeb()
    {
        QFETCH(QString, url);
        QFETCH(QString, email);
        QFETCH(QString, subject);
        QFETCH(QString, target);
        TURLLabel label;
        label.setURL(url);
        label.EmailAddress = email;
        label.EmailSubject = subject;
        // clickTarget gives the address a click would open, so this test needs no click.
        QCOMPARE(label.clickTarget().toString(), target);
    }

    void clickOpensTheMailProgramAndHoverHighlights()
    {
        test::UrlCatcher catcher;
        // Routes QDesktopServices::openUrl calls for mailto to catcher.open.
        QDesktopServices::setUrlHandler("mailto", &catcher, "open");
        QWidget parent;
        auto *label = new TURLLabel(&parent);
        label->setObjectName("emaillabel");
        label->setURL("someone@example.org");
        QCOMPARE(label->text(), QStringLiteral("someone@example.org"));
        parent.resize(300, 100);
        label->setGeometry(50, 50, 200, 20); // away from where the pointer rests
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));

        const QColor normal = label->palette().color(QPalette::WindowText);
        QCOMPARE(normal, linkLabelColour());
        // Enter and leave events are sent directly instead of moving the pointer. Entering
        // underlines the label and turns it red; leaving restores the normal colour.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(label, &enter);
        QVERIFY(label->font().underline());
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::red));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(label, &leave);
        QVERIFY(!label->font().underline());
        QCOMPARE(label->palette().color(QPalette::WindowText), normal);

        // (10,10) lies inside the 200×20 label, and the catcher must have received exactly one
        // address.
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(catcher.opened, QList<QUrl>{QUrl("mailto:someone@example.org")});
        // Unregistered here so the handler does not outlive the catcher, which is destroyed when
        // this slot ends.
        QDesktopServices::unsetUrlHandler("mailto");
    }

    void hourglassNestsAndNeverGoesBelowZero()
    {
        THourglass busy;
        // Off at a count of 0 keeps the count at 0 and sets no override cursor.
        busy.Off();
        QCOMPARE(busy.Count(), 0);
        QVERIFY(!QGuiApplication::overrideCursor());
        busy.On();
        busy.On();
        busy.Off();
        // Two On calls and one Off leave a count of 1, and the wait cursor stays.
        QCOMPARE(busy.Count(), 1);
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        busy.Off();
        QVERIFY(!QGuiApplication::overrideCursor());
        busy.On();
        busy.On();
        // ForceOff drops any count to 0 at once and removes the cursor.
        busy.ForceOff();
        QCOMPARE(busy.Count(), 0);
        QVERIFY(!QGuiApplication::overrideCursor());
    }
};

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
