// The built-in designs load without an image decoder: neither Qt's JPEG plugin nor libjpeg is
// mapped into the process afterwards. A program of its own, so that no other test has decoded
// a picture before.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "common/scoped_env.h"
#include "launcher/design_file.h"
#include "launcher/user_design.h"

namespace launcher {
namespace {

// The mapped files of this process whose path holds `part`.
QStringList mappedFiles(const char* part) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return {QStringLiteral("/proc/self/maps unreadable")};
    QStringList files;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype path = line.indexOf('/');
        if (path >= 0 && line.indexOf(part, path) >= 0) {
            const QString file = QString::fromUtf8(line.mid(path));
            if (!files.contains(file)) files << file;
        }
    }
    return files;
}

TEST(BuiltInPicturesMappingTest, TheStartDesignsLoadWithoutAnImageDecoder) {
    QTemporaryDir config;  // no user designs
    ASSERT_TRUE(config.isValid());
    const tovrin_test::ScopedEnv configHome("XDG_CONFIG_HOME", config.path().toUtf8());
    const StartDesigns designs = loadStartDesigns();
    EXPECT_TRUE(designs.problems.empty());
    EXPECT_FALSE(designs.main.window.picture.isNull());
    EXPECT_FALSE(designs.about.logo.picture.isNull());
    EXPECT_EQ(mappedFiles("/imageformats/"), QStringList());
    EXPECT_EQ(mappedFiles("/libjpeg"), QStringList());

    // The check sees a decoder once one is used.
    EXPECT_FALSE(QImage(resourceDirectory() + QStringLiteral("/pictures/logo.jpg")).isNull());
    EXPECT_NE(mappedFiles("/libjpeg"), QStringList());
}

}  // namespace
}  // namespace launcher
