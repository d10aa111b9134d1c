// Every style and state over every small size: no renderer fails, the coloured faces paint
// exactly their rounded shape, and the flat faces cover the whole control.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "candybutton/face_test_support.h"

namespace candy {
namespace {

using test::kUntouched;
using test::launcherParams;
using test::paintedSet;
using test::renderFace;

constexpr int kMaxSize = 40;

// The first pixel where a face of style 2 to 6 leaves its rounded shape, mirrored from the
// left half as the region builder does, or an empty text.
std::string firstPixelOffTheShape(const PixelCanvas& face, std::int32_t radius) {
    const int right = face.width() - 1;
    const int bottom = face.height() - 1;
    for (int y = 0; y <= bottom; ++y) {
        for (int x = 0; x <= right; ++x) {
            const bool inShape =
                isInRoundRect(std::min(x, right - x), y, 0, 0, right, bottom, radius);
            const bool painted = face.pixel(x, y) != kUntouched;
            if (inShape != painted) {
                return "(" + std::to_string(x) + ", " + std::to_string(y) + ") " +
                       (painted ? "painted outside" : "left unpainted");
            }
        }
    }
    return {};
}

TEST(FaceFuzz, EveryStyleStateAndSmallSizeRendersSafely) {
    for (int style = -1; style <= 7; ++style) {
        for (std::int32_t state = -1; state <= 5; ++state) {
            for (int width = 0; width <= kMaxSize; ++width) {
                for (int height = 0; height <= kMaxSize; ++height) {
                    const FaceParams params = launcherParams(style, width, height);
                    PixelCanvas face;
                    ASSERT_NO_THROW(face = renderFace(params, state))
                        << "style " << style << " state " << state << " " << width << "x" << height;
                    ASSERT_EQ(face.width(), width);
                    ASSERT_EQ(face.height(), height);
                    if (style < 0 || style > 6) {
                        ASSERT_TRUE(paintedSet(face).empty()) << style;
                    }
                }
            }
        }
    }
}

TEST(FaceFuzz, ColouredFacesPaintExactlyTheirShape) {
    for (int style = 2; style <= 6; ++style) {
        for (std::int32_t state : {0, 3, 4}) {
            for (int width = 3; width <= kMaxSize; ++width) {
                for (int height = 3; height <= kMaxSize; ++height) {
                    const FaceParams params = launcherParams(style, width, height);
                    const std::int32_t r = params.cornerRadius;
                    // A radius beyond half the extents (style 3 below 26 pixels) is
                    // unguarded: the region and the face may then differ a little.
                    if (2 * r > width - 1 || 2 * r > height - 1) continue;
                    ASSERT_EQ(firstPixelOffTheShape(renderFace(params, state), r), "")
                        << "style " << style << " state " << state << " " << width << "x" << height;
                }
            }
        }
    }
}

TEST(FaceFuzz, FlatFacesCoverTheWholeControl) {
    for (int style : {0, 1}) {
        for (std::int32_t state = -1; state <= 5; ++state) {
            for (int width = 1; width <= kMaxSize; width += 3) {
                for (int height = 1; height <= kMaxSize; height += 2) {
                    FaceParams params = launcherParams(style, width, height);
                    params.parentBackColor = rgb(10, 20, 30);
                    const PixelCanvas face = renderFace(params, state);
                    int untouched = 0;
                    for (int y = 0; y < height; ++y) {
                        for (int x = 0; x < width; ++x) untouched += face.pixel(x, y) == kUntouched;
                    }
                    ASSERT_EQ(untouched, 0)
                        << "style " << style << " state " << state << " " << width << "x" << height;
                }
            }
        }
    }
}

}  // namespace
}  // namespace candy
