// A fault of the interception service inside a program under test ends that program within
// seconds, with the box's text on standard error, instead of a box nobody can answer.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>

namespace {

TEST(UnattendedBox, AFaultEndsTheProgramWithTheBoxTextOnStandardError) {
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("TOVRIN_UNATTENDED"), QStringLiteral("1"));
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(UNATTENDED_FAULT_PROBE));
    // A box waiting for an answer would outlast this by far.
    ASSERT_TRUE(probe.waitForFinished(20000)) << "the program still waits";
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(probe.exitCode(), 1);
    const QString err = QString::fromLocal8Bit(probe.readAllStandardError());
    EXPECT_TRUE(
        err.contains(QStringLiteral("message box while unattended: Error in "
                                    "CandyButton.sc_UnSubclass: Window handle isn't "
                                    "subclassed.")))
        << err.toStdString();
}

}  // namespace
