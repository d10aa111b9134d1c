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

using test::launcherParams;
using test::samePixels;

// The face of params on a surface first filled by prepare, painted with nothing kept.
PixelCanvas paintCold(const FaceParams& params, std::int32_t state, int canvasWidth,
                      int canvasHeight, const std::function<void(PixelCanvas&)>& prepare) {
    // Clearing first means drawFace cannot copy a face kept by an earlier paint. Clearing again
    // after the paint means the cold paint leaves nothing kept for the next warm paint.
    clearFaceCache();
    PixelCanvas canvas;
    canvas.setBackColor(test::kUntouched);
    canvas.resizeCanvas(canvasWidth, canvasHeight);
    // prepare runs before drawFace, so whatever it paints is what the face lands on. The stripes
    // test relies on this.
    prepare(canvas);
    drawFace(canvas, params, state);
    clearFaceCache();
    return canvas;
}

// The same with whatever faces are kept now.
PixelCanvas paintWarm(const FaceParams& params, std::int32_t state, int canvasWidth,
                      int canvasHeight, const std::function<void(PixelCanvas&)>& prepare) {
    PixelCanvas canvas;
    canvas.setBackColor(test::kUntouched);
    canvas.resizeCanvas(canvasWidth, canvasHeight);
    prepare(canvas);
    // Unlike paintCold, nothing is cleared here, so drawFace may copy a face kept by any earlier
    // paint.
    drawFace(canvas, params, state);
    return canvas;
}

// A prepare that leaves the freshly resized surface as it is.
void nothing(PixelCanvas&) {}

// One way the inputs can differ from a base face. change edits the params, state is the state
// painted afterwards, and canvasWidthChange widens the surface past scaleWidth. For example, 8
// puts a 60-pixel control on a 68-pixel surface.
struct Variant {
    std::string name;
    std::function<void(FaceParams&)> change;
    std::int32_t state = StateNormal;
    int canvasWidthChange = 0;
};

// Each entry changes one thing. The last four leave the params alone and vary only the state, the
// surface width, or both.
std::vector<Variant> variants() {
    return {
        {"up colour", [](FaceParams& p) { p.colorButtonUp = rgb(128, 0, 0); }},
        {"bright colour", [](FaceParams& p) { p.colorBright = rgb(255, 255, 0); }},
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
    for (int style : {2, 3, 4, 5, 6}) {
        const FaceParams before = launcherParams(style, 60, 30);
        for (const Variant& variant : variants()) {
            if (style == 6 && variant.name == "border brightness") continue;  // not read
            FaceParams after = before;
            variant.change(after);
            // For "width" on a 60-wide base this gives 54, the control's own width. For the two
            // wider-surface entries it gives 60 + 8 = 68.
            const int canvasWidth = after.scaleWidth + variant.canvasWidthChange;
            const PixelCanvas expected =
                paintCold(after, variant.state, canvasWidth, after.scaleHeight, nothing);
            const PixelCanvas old =
                paintCold(before, StateNormal, before.scaleWidth, before.scaleHeight, nothing);
            // The change must show (a surface of another size counts), or the comparison below
            // proves nothing.
            ASSERT_FALSE(samePixels(expected, old)) << "style " << style << ": " << variant.name;

            // The old face is painted warm so it may be kept when the changed inputs are painted
            // next. A copy keyed too loosely would then bring back the old pixels.
            paintWarm(before, StateNormal, before.scaleWidth, before.scaleHeight, nothing);
            EXPECT_TRUE(samePixels(
                paintWarm(after, variant.state, canvasWidth, after.scaleHeight, nothing), expected))
                << "style " << style << ": " << variant.name;
            // Painted again, now from what was kept.
            EXPECT_TRUE(samePixels(
                paintWarm(after, variant.state, canvasWidth, after.scaleHeight, nothing), expected))
                << "style " << style << ": " << variant.name << ", repeated";
        }
    }
}

// All 20 ordered pairs of distinct styles. Each pair paints the old style warm just before the new
// one.
TEST(FaceCache, StyleChangePaintsTheNewStyle) {
    for (int from : {2, 3, 4, 5, 6}) {
        for (int to : {2, 3, 4, 5, 6}) {
            if (from == to) continue;
            FaceParams before = launcherParams(from, 50, 40);
            FaceParams after = before;
            after.style = static_cast<ButtonStyle>(to);
            const PixelCanvas expected = paintCold(after, StateNormal, 50, 40, nothing);
            paintWarm(before, StateNormal, 50, 40, nothing);
            EXPECT_TRUE(samePixels(paintWarm(after, StateNormal, 50, 40, nothing), expected))
                << from << " -> " << to;
        }
    }
}

TEST(FaceCache, ChangedSystemColourPaintsTheNewColour) {
    constexpr int kButtonFace = 15;
    // The resolved colour is saved here and restored at the end, so later tests see the system
    // colour as it was.
    const ColorValue saved = translateColor(kSystemButtonFace);
    for (int style : {2, 3, 6}) {
        FaceParams params = launcherParams(style, 40, 24);
        // Both colours name the system colour rather than a fixed one. The params stay identical
        // while the colour they resolve to changes.
        params.colorButtonUp = kSystemButtonFace;
        params.colorBright = kSystemButtonFace;
        setSystemColor(kButtonFace, rgb(200, 40, 40));
        const PixelCanvas red = paintCold(params, StateNormal, 40, 24, nothing);
        setSystemColor(kButtonFace, rgb(40, 40, 200));
        const PixelCanvas blue = paintCold(params, StateNormal, 40, 24, nothing);
        // This guards that the two system colours really give different faces. Without it, the
        // warm check could not tell a stale copy from a fresh paint.
        ASSERT_FALSE(samePixels(red, blue));

        setSystemColor(kButtonFace, rgb(200, 40, 40));
        paintWarm(params, StateNormal, 40, 24, nothing);
        // Only the system colour changes between these two paints. The second paint must show blue
        // even though its params match the face just painted in red.
        setSystemColor(kButtonFace, rgb(40, 40, 200));
        EXPECT_TRUE(samePixels(paintWarm(params, StateNormal, 40, 24, nothing), blue))
            << "style " << style;
    }
    setSystemColor(kButtonFace, saved);
}

TEST(FaceCache, CopiedFaceLeavesTheSurroundingPixels) {
    // Stripes under the face: outside it they must stay, whether painted or copied.
    const auto stripes = [](PixelCanvas& canvas) {
        // Every other row from row 0 is striped, so any pixel the face does not cover keeps a
        // visible pattern.
        for (int y = 0; y < canvas.height(); y += 2) {
            canvas.fillBox(0, y, canvas.width() - 1, y, rgb(9, 90, 200));
        }
    };
    for (int style : {2, 3, 4, 5, 6}) {
        const FaceParams params = launcherParams(style, 45, 33);
        const PixelCanvas expected = paintCold(params, StateNormal, 45, 33, stripes);
        // The face is first painted on a plain surface, so the striped paint that follows may be a
        // copy. That copy must carry over none of the plain surface around the face.
        paintWarm(params, StateNormal, 45, 33, nothing);
        EXPECT_TRUE(samePixels(paintWarm(params, StateNormal, 45, 33, stripes), expected))
            << "style " << style;
    }
}

TEST(FaceCache, FacesPushedOutAndBackAreStillRight) {
    // More faces than are kept, painted twice round: the second round finds some kept, some
    // pushed out, and every one must still be its own face.
    std::vector<FaceParams> faces;
    std::vector<PixelCanvas> expected;
    for (int i = 0; i < 12; ++i) {
        // Style cycles 2 to 6, widths run 30 to 41, and heights cycle 20 to 22. The
        // borderBrightness values run from -40 at i = 0 to 37 at i = 11, so every face differs
        // from the others.
        FaceParams params = launcherParams(2 + i % 5, 30 + i, 20 + i % 3);
        params.borderBrightness = i * 7 - 40;
        faces.push_back(params);
        expected.push_back(
            paintCold(params, StateNormal, params.scaleWidth, params.scaleHeight, nothing));
    }
    for (int round = 0; round < 2; ++round) {
        // Round 0 paints all twelve. Round 1 steps by three (faces 0, 3, 6, 9), mixing faces
        // painted long ago with faces painted recently.
        for (std::size_t i = 0; i < faces.size(); i += (round == 0 ? 1 : 3)) {
            const PixelCanvas warm = paintWarm(faces[i], StateNormal, faces[i].scaleWidth,
                                               faces[i].scaleHeight, nothing);
            EXPECT_TRUE(samePixels(warm, expected[i])) << "face " << i << " round " << round;
        }
    }
}

TEST(FaceCache, FacesTooLargeToKeepArePaintedEachTime) {
    for (int style : {2, 6}) {
        const FaceParams big = launcherParams(style, 420, 200);
        const FaceParams small = launcherParams(style, 42, 20);
        const PixelCanvas expected = paintCold(big, StateNormal, 420, 200, nothing);
        // The small face painted between rounds sits between the two big paints. The big face must
        // come out the same in round 1 as in round 0.
        for (int round = 0; round < 2; ++round) {
            EXPECT_TRUE(samePixels(paintWarm(big, StateNormal, 420, 200, nothing), expected))
                << "style " << style << " round " << round;
            paintWarm(small, StateNormal, 42, 20, nothing);
        }
    }
}

}  // namespace
}  // namespace candy
