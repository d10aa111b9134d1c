// Fontconfig set up on a second thread while the first caption is measured on the main thread:
// whichever comes first, the caption gets the fonts it gets without the set-up.
#include "launcher/font_setup.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <vector>

namespace launcher {
namespace {

double captionWidth() {
    const QFontMetricsF metrics(QFont(QStringLiteral("Tahoma"), 9));
    return metrics.horizontalAdvance(QString::fromUtf8("163邮箱 QQ工具箱 webQQ"));
}

// In a child, so that the fonts are looked up for the first time in that process: the set-up
// starts and the caption is measured at once, racing it.
double widthMeasuredDuringTheSetUp() {
    int channel[2];
    if (pipe(channel) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        double width = 0;
        {
            const FontSetupInBackground setup;
            width = captionWidth();
        }
        const bool written = write(channel[1], &width, sizeof width) == sizeof width;
        _exit(written ? 0 : 1);
    }
    close(channel[1]);
    double width = -1;
    if (read(channel[0], &width, sizeof width) != sizeof width) width = -1;
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? width : -1;
}

TEST(FontSetupTest, ACaptionMeasuredWhileTheFontsAreSetUpGetsTheSameFonts) {
    // Measured in children first: this process must not have looked up a font before.
    std::vector<double> raced(6);
    for (double& width : raced) width = widthMeasuredDuringTheSetUp();
    const double plain = captionWidth();
    ASSERT_GT(plain, 0);
    for (const double width : raced) EXPECT_EQ(width, plain);
}

}  // namespace
}  // namespace launcher
