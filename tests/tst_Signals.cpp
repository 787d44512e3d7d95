// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program as a process (run under xvfb-run): the termination signals close its window and
// end it with status 0, except a signal that its parent had it ignore, which stays ignored.
#include "XDesktop.h"

#include <QTest>

#include <csignal>

class SignalsTest : public QObject
{
    Q_OBJECT

private slots:
    void signalAfterLaunch_data();
    void signalAfterLaunch();
};

namespace {

// The program started plainly, under nohup, or as a script starts a background job: a shell
// without job control has the job ignore SIGINT, as done here between fork and exec.
qint64 launch(QProcess &process, const QString &how)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    process.setProcessEnvironment(environment);
    const QString program = QStringLiteral(VORNELIK_PROGRAM);
    if (how == "nohup") {
        process.start("nohup", {program});
    } else {
        if (how == "background job")
            process.setChildProcessModifier([] { ::signal(SIGINT, SIG_IGN); });
        process.start(program, QStringList());
    }
    process.waitForStarted();
    return process.processId();
}

} // namespace

void SignalsTest::signalAfterLaunch_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("keepsRunning");

    QTest::newRow("hangup ends a plain start") << "plain" << SIGHUP << false;
    QTest::newRow("interrupt ends a plain start") << "plain" << SIGINT << false;
    QTest::newRow("hangup leaves nohup alone") << "nohup" << SIGHUP << true;
    QTest::newRow("termination ends nohup") << "nohup" << SIGTERM << false;
    QTest::newRow("interrupt leaves a background job alone") << "background job" << SIGINT << true;
    QTest::newRow("termination ends a background job") << "background job" << SIGTERM << false;
}

void SignalsTest::signalAfterLaunch()
{
    QFETCH(QString, how);
    QFETCH(int, signal);
    QFETCH(bool, keepsRunning);

    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "run under xvfb-run");
    QProcess process;
    const qint64 pid = launch(process, how);
    QVERIFY(pid > 0);
    QVERIFY2(waitFor([pid] { return !visibleWindow("Vornelik", pid).isEmpty(); }, 20000),
             qPrintable(QStringLiteral("no window; the process is %1: %2")
                            .arg(process.state() == QProcess::Running ? "running" : "gone",
                                 QString::fromLocal8Bit(process.readAllStandardError()))));

    ::kill(pid_t(pid), signal);
    if (keepsRunning) {
        QTest::qWait(1500);
        QCOMPARE(process.state(), QProcess::Running);
        QVERIFY(!visibleWindow("Vornelik", pid).isEmpty());
        ::kill(pid_t(pid), SIGTERM);
    }
    QVERIFY(process.waitForFinished(5000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    const QString report = sanitizerReport(process.readAllStandardError());
    QVERIFY2(report.isEmpty(), qPrintable(report));
}

QTEST_MAIN(SignalsTest)
#include "tst_Signals.moc"
