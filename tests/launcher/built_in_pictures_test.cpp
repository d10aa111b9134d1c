// The built-in design's pictures, decoded when the program was built: the same pixels as Qt's
// decoder gives for the files in the resource, shared with the compiled-in memory, and used
// for the built-in design only.
#include "launcher/built_in_pictures.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <QTemporaryDir>

#include "launcher/about_window_design.h"
#include "launcher/design_file.h"
#include "launcher/main_window_design.h"
#include "launcher/picture_loader.h"

namespace launcher {
namespace {

const uchar* builtInPixels(const char* name) {
    for (const BuiltInPictureData& data : builtInPictureData()) {
        if (qstrcmp(data.name, name) == 0) return data.pixels;
    }
    return nullptr;
}

// A picture added to the resource's folder without being built in would be decoded at start.
TEST(BuiltInPicturesTest, EveryPictureOfTheResourceIsBuiltIn) {
    QStringList builtIn;
    for (const BuiltInPictureData& data : builtInPictureData()) builtIn << data.name;
    QStringList inResource = QDir(resourceDirectory() + QStringLiteral("/pictures")).entryList();
    for (QString& name : inResource) name.prepend(QStringLiteral("pictures/"));
    builtIn.sort();
    inResource.sort();
    EXPECT_EQ(builtIn, inResource);
}

// What a window shows of a picture: drawn on a window's surface, over a colour it would hide.
QImage drawn(const QImage& picture, QImage::Format surface) {
    QImage image(picture.size(), surface);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    painter.drawImage(QPoint(0, 0), picture);
    return image;
}

TEST(BuiltInPicturesTest, EachHasThePixelsQtDecodesFromTheFile) {
    for (const BuiltInPictureData& data : builtInPictureData()) {
        SCOPED_TRACE(data.name);
        const QImage decoded(resourceDirectory() + QLatin1Char('/') + QLatin1String(data.name));
        const QImage builtIn = builtInPicture(QLatin1String(data.name));
        ASSERT_FALSE(decoded.isNull());
        EXPECT_EQ(builtIn.size(), decoded.size());
        EXPECT_EQ(builtIn.hasAlphaChannel(), decoded.hasAlphaChannel());
        // Opaque pictures take three bytes a pixel; the others are kept as decoded.
        EXPECT_EQ(builtIn.format(),
                  decoded.hasAlphaChannel() ? decoded.format() : QImage::Format_RGB888);
        EXPECT_EQ(builtIn.dotsPerMeterX(), decoded.dotsPerMeterX());
        EXPECT_EQ(builtIn.dotsPerMeterY(), decoded.dotsPerMeterY());
        EXPECT_TRUE(builtIn.convertToFormat(decoded.format()) == decoded);
        for (const QImage::Format surface :
             {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
            EXPECT_TRUE(drawn(builtIn, surface) == drawn(decoded, surface)) << surface;
        }
        // Nothing copied: the image reads the compiled-in pixels.
        EXPECT_EQ(builtIn.constBits(), data.pixels);
    }
}

TEST(BuiltInPicturesTest, NamesAreMatchedAsPaths) {
    const struct {
        const char* name;
        const char* builtIn;  // nullptr: none
    } cases[] = {
        {"pictures/background.jpg", "pictures/background.jpg"},
        {"./pictures/logo.jpg", "pictures/logo.jpg"},
        {"pictures//mail_banner.jpg", "pictures/mail_banner.jpg"},
        {"pictures/Background.jpg", nullptr},
        {"background.jpg", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage picture = builtInPicture(QLatin1String(c.name));
        if (c.builtIn == nullptr) {
            EXPECT_TRUE(picture.isNull());
        } else {
            EXPECT_EQ(picture.constBits(), builtInPixels(c.builtIn));
        }
    }
}

// A painter on the picture writes to a copy: the compiled-in pixels are read-only.
TEST(BuiltInPicturesTest, WritingToAPictureCopiesIt) {
    QImage picture = builtInPicture(QStringLiteral("pictures/logo.jpg"));
    picture.fill(Qt::red);
    EXPECT_NE(picture.constBits(), builtInPixels("pictures/logo.jpg"));
    EXPECT_NE(builtInPicture(QStringLiteral("pictures/logo.jpg")).pixelColor(0, 0),
              QColor(Qt::red));
}

TEST(BuiltInPicturesTest, TheBuiltInDesignsUseThem) {
    const QString folder = resourceDirectory();
    const MainWindowDesign mainWindow =
        loadMainWindowDesign(folder + QStringLiteral("/form1.json"));
    EXPECT_EQ(mainWindow.window.picture.constBits(), builtInPixels("pictures/background.jpg"));
    EXPECT_EQ(mainWindow.mailBanner.picture.constBits(), builtInPixels("pictures/mail_banner.jpg"));
    const AboutWindowDesign about = loadAboutWindowDesign(folder + QStringLiteral("/form3.json"));
    EXPECT_EQ(about.logo.picture.constBits(), builtInPixels("pictures/logo.jpg"));
}

// A name the build did not decode is still read from the resource.
TEST(BuiltInPicturesTest, OtherResourcePicturesAreDecoded) {
    const QImage icon = picturesIn(resourceDirectory())(QStringLiteral("icon.png"));
    EXPECT_FALSE(icon.isNull());
    EXPECT_TRUE(icon == QImage(resourceDirectory() + QStringLiteral("/pictures/icon.png")));
}

// A user's design names the same paths in its own folder: its own files are read.
TEST(BuiltInPicturesTest, AnotherFolderReadsItsOwnFiles) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("pictures")));
    QImage own(815, 446, QImage::Format_RGB32);
    own.fill(Qt::blue);
    ASSERT_TRUE(own.save(folder.filePath(QStringLiteral("pictures/background.png"))));
    ASSERT_TRUE(QFile::copy(folder.filePath(QStringLiteral("pictures/background.png")),
                            folder.filePath(QStringLiteral("pictures/background.jpg"))));

    const QImage picture = picturesIn(folder.path())(QStringLiteral("pictures/background.jpg"));
    EXPECT_TRUE(picture == own);
    EXPECT_NE(picture.constBits(), builtInPixels("pictures/background.jpg"));
}

}  // namespace
}  // namespace launcher
