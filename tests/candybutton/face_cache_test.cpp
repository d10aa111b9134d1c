// A face painted before is copied back instead of painted anew. The copy must be the face the
// current inputs paint: every input that changes the face must make a new one, and the copy
// must leave the pixels around the face as they were.
#include "candybutton/face_cache.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "candybutton/face_test_support.h"

namespace candy {
namespace {

using test::LauncherParams;
using test::SamePixels;

// The face of params on a surface first filled by prepare, painted with nothing kept.
PixelCanvas PaintCold(const FaceParams& params, std::int32_t state, int canvasWidth,
                      int canvasHeight, const std::function<void(PixelCanvas&)>& prepare) {
    ClearFaceCache();
    PixelCanvas canvas;
    canvas.setBackColor(test::kUntouched);
    canvas.ResizeCanvas(canvasWidth, canvasHeight);
    prepare(canvas);
    DrawFace(canvas, params, state);
    ClearFaceCache();
    return canvas;
}

// The same with whatever faces are kept now.
PixelCanvas PaintWarm(const FaceParams& params, std::int32_t state, int canvasWidth,
                      int canvasHeight, const std::function<void(PixelCanvas&)>& prepare) {
    PixelCanvas canvas;
    canvas.setBackColor(test::kUntouched);
    canvas.ResizeCanvas(canvasWidth, canvasHeight);
    prepare(canvas);
    DrawFace(canvas, params, state);
    return canvas;
}

void Nothing(PixelCanvas&) {}

struct Variant {
    std::string name;
    std::function<void(FaceParams&)> change;
    std::int32_t state = StateNormal;
    int canvasWidthChange = 0;
};

std::vector<Variant> Variants() {
    return {
        {"up colour", [](FaceParams& p) { p.colorButtonUp = Rgb(128, 0, 0); }},
        {"bright colour", [](FaceParams& p) { p.colorBright = Rgb(255, 255, 0); }},
        {"border brightness", [](FaceParams& p) { p.borderBrightness = 40; }},
        {"corner radius", [](FaceParams& p) { p.cornerRadius -= 3; }},
        {"width", [](FaceParams& p) { p.scaleWidth -= 6; }},
        {"height", [](FaceParams& p) { p.scaleHeight -= 5; }},
        {"hover state", [](FaceParams&) {}, StateHover},
        {"pressed state", [](FaceParams&) {}, StatePressed},
        {"surface wider than the control", [](FaceParams&) {}, StateNormal, 8},
        {"hover on a wider surface", [](FaceParams&) {}, StateHover, 8},
    };
}

TEST(FaceCache, EveryInputThatChangesTheFacePaintsTheNewFace) {
    for (ButtonStyle style : {2, 3, 4, 5, 6}) {
        const FaceParams before = LauncherParams(style, 60, 30);
        for (const Variant& variant : Variants()) {
            if (style == 6 && variant.name == "border brightness") continue;  // not read
            FaceParams after = before;
            variant.change(after);
            const int canvasWidth = after.scaleWidth + variant.canvasWidthChange;
            const PixelCanvas expected =
                PaintCold(after, variant.state, canvasWidth, after.scaleHeight, Nothing);
            const PixelCanvas old =
                PaintCold(before, StateNormal, before.scaleWidth, before.scaleHeight, Nothing);
            // The change must show (a surface of another size counts), or the comparison below
            // proves nothing.
            ASSERT_FALSE(SamePixels(expected, old)) << "style " << style << ": " << variant.name;

            PaintWarm(before, StateNormal, before.scaleWidth, before.scaleHeight, Nothing);
            EXPECT_TRUE(SamePixels(
                PaintWarm(after, variant.state, canvasWidth, after.scaleHeight, Nothing), expected))
                << "style " << style << ": " << variant.name;
            // Painted again, now from what was kept.
            EXPECT_TRUE(SamePixels(
                PaintWarm(after, variant.state, canvasWidth, after.scaleHeight, Nothing), expected))
                << "style " << style << ": " << variant.name << ", repeated";
        }
    }
}

TEST(FaceCache, StyleChangePaintsTheNewStyle) {
    for (ButtonStyle from : {2, 3, 4, 5, 6}) {
        for (ButtonStyle to : {2, 3, 4, 5, 6}) {
            if (from == to) continue;
            FaceParams before = LauncherParams(from, 50, 40);
            FaceParams after = before;
            after.style = to;
            const PixelCanvas expected = PaintCold(after, StateNormal, 50, 40, Nothing);
            PaintWarm(before, StateNormal, 50, 40, Nothing);
            EXPECT_TRUE(SamePixels(PaintWarm(after, StateNormal, 50, 40, Nothing), expected))
                << from << " -> " << to;
        }
    }
}

TEST(FaceCache, ChangedSystemColourPaintsTheNewColour) {
    constexpr int kButtonFace = 15;
    const ColorValue saved = TranslateColor(SystemButtonFace);
    for (ButtonStyle style : {2, 3, 6}) {
        FaceParams params = LauncherParams(style, 40, 24);
        params.colorButtonUp = SystemButtonFace;
        params.colorBright = SystemButtonFace;
        SetSystemColor(kButtonFace, Rgb(200, 40, 40));
        const PixelCanvas red = PaintCold(params, StateNormal, 40, 24, Nothing);
        SetSystemColor(kButtonFace, Rgb(40, 40, 200));
        const PixelCanvas blue = PaintCold(params, StateNormal, 40, 24, Nothing);
        ASSERT_FALSE(SamePixels(red, blue));

        SetSystemColor(kButtonFace, Rgb(200, 40, 40));
        PaintWarm(params, StateNormal, 40, 24, Nothing);
        SetSystemColor(kButtonFace, Rgb(40, 40, 200));
        EXPECT_TRUE(SamePixels(PaintWarm(params, StateNormal, 40, 24, Nothing), blue))
            << "style " << style;
    }
    SetSystemColor(kButtonFace, saved);
}

TEST(FaceCache, CopiedFaceLeavesTheSurroundingPixels) {
    // Stripes under the face: outside it they must stay, whether painted or copied.
    const auto stripes = [](PixelCanvas& canvas) {
        for (int y = 0; y < canvas.height(); y += 2) {
            canvas.FillBox(0, y, canvas.width() - 1, y, Rgb(9, 90, 200));
        }
    };
    for (ButtonStyle style : {2, 3, 4, 5, 6}) {
        const FaceParams params = LauncherParams(style, 45, 33);
        const PixelCanvas expected = PaintCold(params, StateNormal, 45, 33, stripes);
        PaintWarm(params, StateNormal, 45, 33, Nothing);
        EXPECT_TRUE(SamePixels(PaintWarm(params, StateNormal, 45, 33, stripes), expected))
            << "style " << style;
    }
}

TEST(FaceCache, FacesPushedOutAndBackAreStillRight) {
    // More faces than are kept, painted twice round: the second round finds some kept, some
    // pushed out, and every one must still be its own face.
    std::vector<FaceParams> faces;
    std::vector<PixelCanvas> expected;
    for (int i = 0; i < 12; ++i) {
        FaceParams params = LauncherParams(2 + i % 5, 30 + i, 20 + i % 3);
        params.borderBrightness = i * 7 - 40;
        faces.push_back(params);
        expected.push_back(
            PaintCold(params, StateNormal, params.scaleWidth, params.scaleHeight, Nothing));
    }
    for (int round = 0; round < 2; ++round) {
        for (std::size_t i = 0; i < faces.size(); i += (round == 0 ? 1 : 3)) {
            const PixelCanvas warm = PaintWarm(faces[i], StateNormal, faces[i].scaleWidth,
                                               faces[i].scaleHeight, Nothing);
            EXPECT_TRUE(SamePixels(warm, expected[i])) << "face " << i << " round " << round;
        }
    }
}

TEST(FaceCache, FacesTooLargeToKeepArePaintedEachTime) {
    for (ButtonStyle style : {2, 6}) {
        const FaceParams big = LauncherParams(style, 420, 200);
        const FaceParams small = LauncherParams(style, 42, 20);
        const PixelCanvas expected = PaintCold(big, StateNormal, 420, 200, Nothing);
        for (int round = 0; round < 2; ++round) {
            EXPECT_TRUE(SamePixels(PaintWarm(big, StateNormal, 420, 200, Nothing), expected))
                << "style " << style << " round " << round;
            PaintWarm(small, StateNormal, 42, 20, Nothing);
        }
    }
}

}  // namespace
}  // namespace candy
