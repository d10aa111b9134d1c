#include "browser/engine/zoom_levels.h"

#include <algorithm>
#include <array>

namespace browser {
namespace {

constexpr std::array kSteps = {0.25, 1.0 / 3.0, 0.5,  2.0 / 3.0, 0.75, 0.8, 0.9, 1.0, 1.1,
                               1.25, 1.5,       1.75, 2.0,       2.5,  3.0, 4.0, 5.0};
// Two levels closer than this are the same step: a factor read back from the engine may differ
// from the one set in its last digits.
constexpr double kSameStep = 0.005;
// A wheel notch, in eighths of a degree.
constexpr int kNotch = 120;

}  // namespace

double zoomedIn(double current) {
    const auto next = std::find_if(kSteps.begin(), kSteps.end(),
                                   [current](double step) { return step > current + kSameStep; });
    return next == kSteps.end() ? kSteps.back() : *next;
}

double zoomedOut(double current) {
    const auto next = std::find_if(kSteps.rbegin(), kSteps.rend(),
                                   [current](double step) { return step < current - kSameStep; });
    return next == kSteps.rend() ? kSteps.front() : *next;
}

double boundedZoom(double current) { return std::clamp(current, kSteps.front(), kSteps.back()); }

int wheelNotches(int& pending, int delta) {
    pending += delta;
    const int notches = pending / kNotch;
    pending -= notches * kNotch;
    return notches;
}

}  // namespace browser
