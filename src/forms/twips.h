#pragma once
// Layout unit of every window: twips, 1/1440 inch. 15 twips make one logical pixel; Qt
// scales logical pixels for HiDPI screens.
namespace forms {

inline constexpr int kTwipsPerPixel = 15;

// Rounds to the nearest pixel, halves to even (the classic conversion).
constexpr int twipsToPixels(int twips) {
    const int q = twips / kTwipsPerPixel;
    const int r = twips % kTwipsPerPixel;
    const int twice = 2 * (r < 0 ? -r : r);
    if (twice < kTwipsPerPixel) return q;
    if (twice > kTwipsPerPixel) return r < 0 ? q - 1 : q + 1;
    return (q % 2 == 0) ? q : (r < 0 ? q - 1 : q + 1);
}
constexpr int pixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

}  // namespace forms
