// A new week's Weekly Diary offers the last saved week's unfinished tasks.
#include <pages/pagegrid.h>
#include <session/session.h>
#include <support/pagehelpers.h>
#include <support/scriptedfiles.h>
#include <support/scriptedmessages.h>
#include <support/testenv.h>

#include <QtTest>

using namespace dayloom;

namespace {
const QDate kToday(2026, 12, 16); // a Wednesday
const QString kQuestion = QStringLiteral("Bring forward 2 unfinished tasks from the week of 30 November?");
} // namespace

class BringForwardTest : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    test::ScriptedMessages m_messages;
    test::ScriptedFiles m_files;
    std::unique_ptr<Session> m_session;

private slots:
    void init()
    {
        QDir(m_env.planFolder()).removeRecursively();
        m_messages.clear();
        // The last saved week is two weeks back; the week before it is older still.
        QVERIFY(test::savePage(m_env.planFolder(), weeklydiary, QDate(2026, 11, 23), {{{1, 2}, QStringLiteral("Old")}}));
        QVERIFY(test::savePage(m_env.planFolder(), weeklydiary, QDate(2026, 12, 2),
                               {{{0, 2}, QStringLiteral("Learn Spanish")},
                                {{1, 2}, QStringLiteral("<s>Call the bank</s>")},
                                {{1, 3}, QStringLiteral("Return books")}}));
        m_session = std::make_unique<Session>(m_messages, m_files);
        m_session->setPlanFolder(m_env.planFolder());
        m_session->setClock([] { return QDateTime(kToday, QTime(10, 0)); });
    }
    void cleanup() { m_session.reset(); }

    void yesFillsThePageUnsaved()
    {
        m_messages.setNextAnswer(true);
        m_session->SwitchPlan(weeklydiary);
        QCOMPARE(m_messages.texts(), QStringList{kQuestion});
        const PageGrid &grid = m_session->grid();
        QCOMPARE(grid.text(0, 2), QStringLiteral("Learn Spanish"));
        QCOMPARE(grid.text(1, 2), QStringLiteral("Return books"));
        QCOMPARE(grid.text(1, 3), QString());
        QVERIFY(grid.isModified());
        QVERIFY(!QFileInfo::exists(m_session->page().currentfile));
        // Last week's page keeps them.
        QCOMPARE(test::savedText(MakeFname(m_env.planFolder(), weeklydiary, QDate(2026, 11, 30)), 1, 3),
                 QStringLiteral("Return books"));
    }

    void askedOnceAndNotForSavedOrPastWeeks()
    {
        m_messages.setNextAnswer(false);
        m_session->SwitchPlan(weeklydiary);
        QVERIFY(!m_session->grid().isModified());
        QCOMPARE(m_session->grid().text(1, 2), QString());
        // The next week is new too: asked, from the same last saved week.
        m_session->stepPeriod(1);
        // Back to either week: not asked again in this session.
        m_session->stepPeriod(-1);
        m_session->showPickedDate(QDate(2026, 12, 23));
        // A week gone by, and a week with its own page, are never asked about.
        m_session->showPickedDate(QDate(2026, 12, 9));
        m_session->showPickedDate(QDate(2026, 12, 2));
        QCOMPARE(m_messages.texts(), (QStringList{kQuestion, kQuestion}));
    }

    void theOptionTurnsTheQuestionOff()
    {
        test::setOption(*m_session, &SessionOptions::bringforwardtasks, false);
        m_session->SwitchPlan(weeklydiary);
        QVERIFY(m_messages.texts().isEmpty());
    }
};

QTEST_MAIN(BringForwardTest)
#include "tst_bringforward.moc"
