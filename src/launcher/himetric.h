#pragma once
// HIMETRIC units (1/100 mm), in which a control's stored size is recorded.
namespace launcher {

// twips × 127 / 72 (2540 HIMETRIC make 1440 twips), rounded to the nearest, halves to even.
constexpr int twipsToHimetric(int twips) {
    const long long scaled = static_cast<long long>(twips) * 127;
    long long q = scaled / 72;
    long long r = scaled % 72;
    if (r < 0) {
        r += 72;
        q -= 1;
    }
    if (2 * r > 72 || (2 * r == 72 && q % 2 != 0)) q += 1;
    return static_cast<int>(q);
}

}  // namespace launcher
