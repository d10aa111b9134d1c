// candy-render run as a separate process, the way a user runs it: no display, no platform
// chosen in the environment.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <array>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

// Result of one run of the tool. exitCode stays at -1 when the process timed out or did not exit
// normally; err then says so and out stays empty.
struct ToolRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// `childSetup` runs in the child before the tool starts.
ToolRun runTool(const QStringList& arguments, const std::function<void()>& childSetup = {}) {
    QProcess process;
    // The modifier runs in the forked child before the tool's program starts, so a limit set there
    // binds only the tool and not this test process.
    if (childSetup) process.setChildProcessModifier(childSetup);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With the platform variable and both display variables gone, the tool must choose its own
    // platform and cannot reach a display, as when a user runs it without one.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(CANDY_RENDER_PATH), arguments);
    ToolRun run;
    // Two minutes at most. A crash counts as not finished, so a signal never shows up as a
    // plausible exit code.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
        run.err = QStringLiteral("did not finish");
        return run;
    }
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Expected region text: {first row, last row, first column, last column} for the top half,
// mirrored below; rows not listed are empty.
QString mirroredRegion(int height, const std::vector<std::array<int, 4>>& topRows) {
    // Every row starts as "empty". Each listed band writes row y and its mirror height-1-y. For
    // height 33, row 1 mirrors to 31, and rows 11 to 16 mirror to 21 down to 16, so row 16, the
    // middle, is its own mirror. Rows 0 and 32 are never written.
    std::vector<QString> rows(height, QStringLiteral("empty"));
    for (const auto& r : topRows) {
        for (int y = r[0]; y <= r[1]; ++y) {
            const QString run = QStringLiteral("%1-%2").arg(r[2]).arg(r[3]);
            rows[y] = run;
            rows[height - 1 - y] = run;
        }
    }
    QString text;
    for (int y = 0; y < height; ++y) {
        // One line per row in the form "y: first-last", e.g. "1: 13-75", or "y: empty".
        text += QStringLiteral("%1: %2\n").arg(y).arg(rows[y]);
    }
    return text;
}

TEST(CandyRenderTool, PrintsTheRegionOfAStyle2Button) {
    const ToolRun run = runTool({"--width", "89", "--height", "33", "--region"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The expected region is symmetric left to right as well: 13 and 75 are both 13 columns from
    // the edges of the 89 columns 0 to 88. Even the widest rows, 11 to 21, leave out columns 0 and
    // 88.
    const QString expected = mirroredRegion(33, {{1, 1, 13, 75},
                                                 {2, 2, 10, 78},
                                                 {3, 3, 8, 80},
                                                 {4, 4, 7, 81},
                                                 {5, 5, 5, 83},
                                                 {6, 7, 4, 84},
                                                 {8, 8, 3, 85},
                                                 {9, 10, 2, 86},
                                                 {11, 16, 1, 87}});
    EXPECT_EQ(run.out, expected);
}

TEST(CandyRenderTool, RectangularStylesHaveNoRegion) {
    // Styles 0 and 1 print the single word "rectangular" instead of rows.
    for (const char* style : {"0", "1"}) {
        const ToolRun run =
            runTool({"--width", "40", "--height", "20", "--style", style, "--region"});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.out, QStringLiteral("rectangular\n")) << style;
    }
}

TEST(CandyRenderTool, BadArgumentsExitWithUsage) {
    const QStringList size = {"--width", "89", "--height", "33"};
    // The cases are missing sizes, neither or both of --out and --region, a wrong file extension,
    // out-of-range and unreadable values, unknown options, stray words, a missing value, an
    // unreadable picture, ratios of 0.5 and 5 and a zero or negative size. Each must give exit
    // code 2 with the usage text on stderr.
    const QList<QStringList> cases = {
        {},
        {"--region"},
        {"--width", "89", "--region"},
        size,
        size + QStringList{"--region", "--out", "x.png"},
        size + QStringList{"--out", "face.bmp"},
        size + QStringList{"--region", "--style", "7"},
        size + QStringList{"--region", "--style", "two"},
        size + QStringList{"--region", "--state", "sideways"},
        size + QStringList{"--region", "--scheme", "9"},
        size + QStringList{"--region", "--up", "green"},
        size + QStringList{"--region", "--bright", "0x1234567890"},
        size + QStringList{"--region", "--picture-alignment", "4"},
        size + QStringList{"--region", "--font", "Tahoma"},
        size + QStringList{"--region", "--border-brightness", "9999999999"},
        size + QStringList{"--region", "--colour", "0x00"},
        size + QStringList{"--region", "stray"},
        size + QStringList{"--region", "--caption"},
        size + QStringList{"--region", "--picture", "/nonexistent/picture.png"},
        size + QStringList{"--region", "--ratio", "0.5"},
        size + QStringList{"--region", "--ratio", "5"},
        size + QStringList{"--region", "--ratio", "two"},
        {"--width", "0", "--height", "33", "--region"},
        {"--width", "89", "--height", "-3", "--region"},
    };
    for (const QStringList& arguments : cases) {
        const ToolRun run = runTool(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("usage: candy-render")))
            << arguments.join(' ').toStdString();
        // Nothing reaches stdout even for the unreadable picture, because that fault is reported
        // before any painting starts.
        EXPECT_TRUE(run.out.isEmpty());
    }
}

// The first line names the fault in the command line's own words.
TEST(CandyRenderTool, UsageErrorsNameTheFault) {
    const QStringList size = {"--width", "89", "--height", "33"};
    const struct {
        QStringList arguments;
        QString firstLine;
    } cases[] = {
        {{"--region"}, "--width and --height are required"},
        {size + QStringList{"--region", "--out", "x.png"},
         "give exactly one of --out FILE and --region"},
        {size + QStringList{"--out", "face.bmp"}, "--out needs a .png or .ppm file"},
        {size + QStringList{"--region", "--style", "7"}, "bad value \"7\" for --style"},
        {size + QStringList{"--region", "--width", "0"}, "bad value \"0\" for --width"},
        {size + QStringList{"--region", "--colour", "0x00"}, "unknown option --colour"},
        {size + QStringList{"--region", "stray"}, "unexpected argument \"stray\""},
        {size + QStringList{"--region", "--caption"}, "--caption needs a value"},
        // Forms the parser reads since it follows the usual conventions.
        {size + QStringList{"--region", "--checked=yes"}, "bad value \"yes\" for --checked"},
        {size + QStringList{"--region", "--style=9"}, "bad value \"9\" for --style"},
        {size + QStringList{"--region", "-x"}, "unknown option -x"},
        {size + QStringList{"--region", "--", "--checked"}, "unexpected argument \"--checked\""},
    };
    for (const auto& c : cases) {
        const ToolRun run = runTool(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.arguments.join(' ').toStdString();
        // The reason is the text before the first newline: the tool prints its prefix, the reason
        // and a newline, then the usage text.
        EXPECT_EQ(run.err.section(QLatin1Char('\n'), 0, 0),
                  QStringLiteral("candy-render: ") + c.firstLine)
            << c.arguments.join(' ').toStdString();
    }
}

TEST(CandyRenderTool, ValuesMayFollowAnEqualsSign) {
    const ToolRun spaced = runTool({"--width", "89", "--height", "33", "--region"});
    // The check that out is not empty keeps two failed runs, both printing nothing, from passing
    // as equal.
    const ToolRun joined = runTool({"--width=89", "--height=33", "--region"});
    EXPECT_EQ(joined.exitCode, 0) << joined.err.toStdString();
    EXPECT_FALSE(joined.out.isEmpty());
    EXPECT_EQ(joined.out, spaced.out);
}

// The largest face needs about a gigabyte of pixels; with far less address space its
// allocation fails inside the control, which the tool reports instead of aborting.
TEST(CandyRenderTool, AFailureWhilePaintingEndsInAMessageAndExitCode1) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizer runtime reserves more address space than the limit";
#endif
    const auto littleMemory = [] {
        // 768 MiB, set as both soft and hard limit so the child cannot raise it again. A 16384 x
        // 16384 face at four bytes a pixel needs 1 GiB, so its allocation must fail.
        constexpr rlim_t kBytes = rlim_t(768) << 20;
        const rlimit limit{kBytes, kBytes};
        setrlimit(RLIMIT_AS, &limit);
    };
    const ToolRun run =
        runTool({"--width", "16384", "--height", "16384", "--region"}, littleMemory);
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    // The text is the what() of the exception caught around the painting. Exit code 1 is the
    // tool's general failure code, not its usage code.
    EXPECT_TRUE(run.err.contains(QStringLiteral("candy-render: std::bad_alloc\n")))
        << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
}

// Each test gets its own temporary directory, which is removed with the fixture.
class CandyRenderFiles : public ::testing::Test {
  protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    // Always 89 x 33 with --out last, so the extension of the name picks PNG or PPM. A failed run
    // is recorded without stopping the test, and the image read back is then null.
    QImage render(const QString& name, const QStringList& extra) {
        const ToolRun run = runTool(QStringList{"--width", "89", "--height", "33"} + extra +
                                    QStringList{"--out", path(name)});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        return QImage(path(name));
    }

    QTemporaryDir m_dir;
};

TEST_F(CandyRenderFiles, PngIsTransparentOutsideTheRegionOnly) {
    const QImage face = render("face.png", {"--caption", "163邮箱"});
    ASSERT_EQ(face.size(), QSize(89, 33));
    EXPECT_TRUE(face.hasAlphaChannel());
    // (0,0), (88,32) and (1,1) lie outside the style-2 region, whose row 1 spans columns 13 to 75.
    // That makes (13,1) the first opaque pixel of that row and (12,1) the last clear one.
    EXPECT_EQ(qAlpha(face.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(face.pixel(88, 32)), 0);
    EXPECT_EQ(qAlpha(face.pixel(1, 1)), 0);
    EXPECT_EQ(qAlpha(face.pixel(44, 16)), 255);
    EXPECT_EQ(qAlpha(face.pixel(13, 1)), 255);
    EXPECT_EQ(qAlpha(face.pixel(12, 1)), 0);

    // Style 0 is rectangular, so even its corners are opaque.
    const QImage square = render("square.png", {"--style", "0"});
    EXPECT_EQ(qAlpha(square.pixel(0, 0)), 255);
    EXPECT_EQ(qAlpha(square.pixel(88, 32)), 255);
}

TEST_F(CandyRenderFiles, PpmHoldsTheFacePixels) {
    const QImage png = render("face.png", {"--caption", "Mail"});
    const QImage ppm = render("face.ppm", {"--caption", "Mail"});
    ASSERT_EQ(ppm.size(), QSize(89, 33));
    QFile raw(path("face.ppm"));
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    // PPM is a binary RGB header followed by three bytes a pixel and no alpha. Here that is 13
    // header bytes plus 89 * 33 * 3 = 8811, 8824 bytes in all.
    EXPECT_TRUE(bytes.startsWith("P6\n89 33\n255\n"));
    EXPECT_EQ(bytes.size(), QByteArray("P6\n89 33\n255\n").size() + qsizetype{89} * 33 * 3);
    for (int y = 0; y < 33; ++y) {
        for (int x = 0; x < 89; ++x) {
            // Only opaque PNG pixels are compared: the PNG is clipped to the region, while the PPM
            // keeps every pixel of the face.
            if (qAlpha(png.pixel(x, y)) == 255) {
                ASSERT_EQ(ppm.pixel(x, y), png.pixel(x, y)) << x << "," << y;
            }
        }
    }
}

TEST_F(CandyRenderFiles, RatioPaintsTheFaceInDevicePixels) {
    // The face of a scaled screen: twice the pixels, the same region, nearly the same colours
    // inside (the face is shaded smoothly between the pixels of the face at 1), finer along the
    // curved edges than the face at 1 enlarged.
    const QImage single = render("single.png", {"--state", "hover"});
    const QImage twice = render("twice.png", {"--state", "hover", "--ratio", "2"});
    ASSERT_EQ(twice.size(), QSize(178, 66));
    // (88,40) at ratio 2 lies over (44,20) at ratio 1. Smooth shading lets the green differ by up
    // to 2.
    EXPECT_LE(std::abs(qGreen(twice.pixel(88, 40)) - qGreen(single.pixel(44, 20))), 2);
    EXPECT_EQ(qAlpha(twice.pixel(1, 1)), 0);
    EXPECT_EQ(qAlpha(twice.pixel(88, 32)), 255);
    // QImage::scaled without a transformation mode is a plain enlargement, so a difference shows
    // the face was painted at ratio 2 rather than enlarged.
    EXPECT_NE(twice, single.scaled(twice.size()));
}

TEST_F(CandyRenderFiles, ColoursGivenByHandMatchTheirScheme) {
    // The green scheme is exactly its four colours; setting them by hand paints the same.
    const QImage scheme = render("scheme.png", {"--scheme", "5", "--state", "hover"});
    // The tool sets the scheme first and then each colour given by hand, so scheme 0 plus these
    // four colours must paint exactly what scheme 5 paints.
    const QImage byHand =
        render("hand.png", {"--scheme", "0", "--up", "0x00008000", "--hover", "0x0000A000",
                            "--down", "0x0000C000", "--bright", "0x0000FF00", "--state", "hover"});
    EXPECT_EQ(scheme, byHand);
    const QImage red = render("red.png", {"--scheme", "4", "--state", "hover"});
    EXPECT_NE(scheme, red);
    // At the centre the green scheme is more green than red, and the red scheme the reverse, so
    // the two schemes cannot be mixed up and still pass.
    EXPECT_GT(qGreen(scheme.pixel(44, 16)), qRed(scheme.pixel(44, 16)));
    EXPECT_GT(qRed(red.pixel(44, 16)), qGreen(red.pixel(44, 16)));
}

TEST_F(CandyRenderFiles, CheckedPaintsTheSameWhateverTheState) {
    const QImage normal = render("a.png", {"--checked", "--caption", "Go"});
    const QImage pressed = render("b.png", {"--checked", "--state", "pressed", "--caption", "Go"});
    // A checked button looks the same whether it is in the normal or the pressed state. An
    // unchecked pressed button must look different, so pressing does change the face.
    EXPECT_EQ(normal, pressed);
    EXPECT_NE(normal, render("c.png", {"--state", "pressed", "--caption", "Go"}));
}

TEST_F(CandyRenderFiles, CaptionPictureAndBackColourReachTheFace) {
    const QImage plain = render("plain.png", {"--style", "0"});
    EXPECT_NE(plain, render("caption.png", {"--style", "0", "--caption", "163邮箱"}));
    // The container colour shows in the corners of a rectangular style.
    const QImage back = render("back.png", {"--style", "0", "--back-color", "0x000000FF"});
    // The default face's corner is not this red, so the colour can only come from --back-color.
    EXPECT_EQ(back.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_NE(plain.pixel(0, 0), qRgb(255, 0, 0));

    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(QColor(0, 0, 255));
    ASSERT_TRUE(picture.save(path("picture.png")));
    const QImage withPicture =
        render("with-picture.png", {"--picture", path("picture.png"), "--picture-alignment", "2"});
    // A side picture sits at the corner radius, 16 on an 89 x 33 style-2 button.
    EXPECT_EQ(withPicture.pixel(16, 8), qRgb(0, 0, 255));
    EXPECT_EQ(withPicture.pixel(31, 23), qRgb(0, 0, 255));
    EXPECT_NE(withPicture.pixel(15, 8), qRgb(0, 0, 255));
}

}  // namespace

int main(int argc, char** argv) {
    // The tests only start processes and read files, so a core application is enough: all painting
    // happens in the tool.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
