// Styles 2 to 5: the candy face.
#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <optional>
#include <span>
#include <vector>

#include "candybutton/color_helpers.h"
#include "candybutton/face_base_color.h"
#include "candybutton/face_cache.h"
#include "candybutton/gloss_face.h"
#include "candybutton/mirrored_row.h"
#include "candybutton/round_rect_mask.h"

namespace candy {
namespace {

// The runs of one face row, in the columns of the left half: where the outline ring shows,
// the interior, the gloss zone within the interior, and all that is painted.
struct RowPlan {
    // Each group's runs lie in GlossShape::runs from begin[group] to begin[group + 1].
    enum Group { RingOnly, Interior, GlossInside, Painted, Groups };
    std::array<std::int32_t, Groups + 1> begin{};
};

// The rows of a face shape, worked out from its three rounded rectangles. Each state and
// colour of a button paints the same shape, and a window's buttons come in a few sizes, so
// the shapes of the last few faces are kept. Buttons of one height often differ in width
// only: while the right corners lie beyond the middle column, the left half of a row is that
// of a button as wide as need be, cut at the middle. Such a shape keeps the rows of a
// reference width wide enough that the left corners end before its middle, and gives every
// width its rows from them (see anyWidth).
struct GlossShape {
    // right, bottom, radius and the gloss zone's rectangle and radius
    using Key = std::array<std::int32_t, 8>;
    enum KeyIndex { Right = 0, GlossWidth = 5 };  // the entries that give the width
    bool made = false;
    // The rows hold for every width whose geometry is of any width too: made from the
    // reference rows, the runs that reach the reference middle stretched to the middle and
    // every run cut at it.
    bool anyWidth = false;
    Key key{};  // the geometry the runs are now for
    RoundRectMask interior, glossZone, ring;
    std::vector<RowPlan> rows;
    std::vector<ColumnRun> runs;
    // The rows at the reference width and its middle column, for a shape of any width.
    std::vector<RowPlan> referenceRows;
    std::vector<ColumnRun> referenceRuns;
    std::int32_t referenceHalf = 0;

    std::span<const ColumnRun> groupRuns(const RowPlan& row, RowPlan::Group group) const {
        return {runs.data() + row.begin[group],
                static_cast<std::size_t>(row.begin[group + 1] - row.begin[group])};
    }
    bool fits(const Key& wanted, bool wantedAnyWidth) const;
    void make(const Key& shapeKey, bool ofAnyWidth);
    void fitTo(const Key& wanted);

  private:
    void makeRows(const Key& shapeKey);
};

// The sides of the three rectangles of a face: the interior, the outline ring and the gloss
// zone.
struct Sides {
    long long left, width, radius;
};

std::array<Sides, 3> rectangleSides(const GlossShape::Key& key) {
    const auto [right, bottom, r, glossLeft, glossTop, glossWidth, glossHeight, glossRadius] = key;
    return {Sides{1, right - 2LL, r}, Sides{0, right, r},
            Sides{glossLeft, glossWidth, glossRadius}};
}

// Whether the columns 0..half of a rectangle are decided as in one as wide as need be: inside
// the band wherever they lie right of its left edge, and none of them a right corner or a
// right edge (only columns from the radius on can be).
bool actsAsWideUpTo(const Sides& rect, long long half) {
    const long long lastDx = half - rect.left;
    if (lastDx >= 1 && lastDx >= rect.width) return false;
    if (lastDx > rect.radius) return lastDx < rect.width - rect.radius;
    if (lastDx == rect.radius) return rect.radius <= rect.width - rect.radius;
    return true;
}

// The middle column for the reference rows: the first that no left corner reaches and up to
// which, at the width it gives (the rectangles widened or narrowed by as much as the face),
// the rectangles act as wide. Faces at least as wide only stretch the rows. 0 when it would
// be too wide to keep.
constexpr long long kMaxReferenceHalf = 4096;
long long referenceHalfFor(const GlossShape::Key& key) {
    const long long right = key[GlossShape::Right];
    long long half = 1;
    for (const Sides& rect : rectangleSides(key)) {
        // Beyond the left corner, and short of the right one (and so of the right edge), with
        // the width grown by 2 * half - right.
        half = std::max(
            {half, rect.left + rect.radius + 1, right + rect.radius - rect.left - rect.width + 1});
    }
    return half <= kMaxReferenceHalf ? half : 0;
}

// Whether the rows of the geometry hold for any width: every column from the left edge to the
// middle is decided as in a rectangle as wide as need be, no radius is below 0, and the
// reference width is within reach.
bool isOfAnyWidth(const GlossShape::Key& key) {
    const long long half = key[GlossShape::Right] / 2;
    for (const Sides& rect : rectangleSides(key)) {
        if (rect.radius < 0 || !actsAsWideUpTo(rect, half)) return false;
    }
    return referenceHalfFor(key) > 0;
}

bool GlossShape::fits(const Key& wanted, bool wantedAnyWidth) const {
    if (!made || anyWidth != wantedAnyWidth) return false;
    if (!anyWidth) return key == wanted;
    Key widthless = wanted;
    widthless[Right] = key[Right];
    widthless[GlossWidth] = key[GlossWidth];
    return widthless == key;
}

// The rows of wanted, a geometry that fits this shape, from the reference rows: the runs that
// reach the reference middle end at the wanted middle, and no run goes beyond it. A row alike
// to the one before stays shared with it.
void GlossShape::fitTo(const Key& wanted) {
    const std::int32_t half = wanted[Right] / 2;
    const std::int32_t fittedHalf = key[Right] / 2;
    const bool fitted = !runs.empty();
    key = wanted;
    if (fitted && fittedHalf == half) return;
    if (fitted && fittedHalf >= referenceHalf && half >= referenceHalf) {
        // Wider than the reference before and after: only the runs that reach the middle move.
        for (ColumnRun& run : runs) {
            if (run.last == fittedHalf) run.last = half;
        }
        return;
    }
    rows.resize(referenceRows.size());
    runs.clear();
    for (std::size_t y = 0; y < referenceRows.size(); ++y) {
        const RowPlan& from = referenceRows[y];
        RowPlan& plan = rows[y];
        if (y > 0 && from.begin == referenceRows[y - 1].begin) {
            plan = rows[y - 1];
            continue;
        }
        for (int group = RowPlan::RingOnly; group < RowPlan::Groups; ++group) {
            plan.begin[group] = static_cast<std::int32_t>(runs.size());
            for (std::int32_t i = from.begin[group]; i < from.begin[group + 1]; ++i) {
                const ColumnRun run = referenceRuns[static_cast<std::size_t>(i)];
                if (run.first > half) continue;
                runs.push_back(
                    {run.first, run.last == referenceHalf ? half : std::min(run.last, half)});
            }
        }
        plan.begin[RowPlan::Groups] = static_cast<std::int32_t>(runs.size());
    }
}

void GlossShape::make(const Key& shapeKey, bool ofAnyWidth) {
    // Until the rows are complete the shape is nothing kept: a throw leaves no half-made one.
    made = false;
    if (!ofAnyWidth) {
        makeRows(shapeKey);
    } else {
        // The reference: as the wanted geometry, widened until no left corner reaches the
        // middle; the gloss zone widens with it.
        const auto half = static_cast<std::int32_t>(referenceHalfFor(shapeKey));
        Key reference = shapeKey;
        reference[Right] = 2 * half;
        reference[GlossWidth] = add(shapeKey[GlossWidth], 2 * half - shapeKey[Right]);
        makeRows(reference);
        referenceRows.swap(rows);
        referenceRuns.swap(runs);
        referenceHalf = half;
        runs.clear();  // nothing fitted yet
        fitTo(shapeKey);
    }
    key = shapeKey;
    anyWidth = ofAnyWidth;
    made = true;
}

void GlossShape::makeRows(const Key& shapeKey) {
    const auto [right, bottom, r, glossLeft, glossTop, glossWidth, glossHeight, glossRadius] =
        shapeKey;
    const std::int32_t half = right / 2;
    interior.reset(1, 1, sub(right, 2), sub(bottom, 2), r, half, bottom);
    glossZone.reset(glossLeft, glossTop, glossWidth, glossHeight, glossRadius, half, bottom);
    ring.reset(0, 0, right, bottom, r, half, bottom);
    rows.assign(static_cast<std::size_t>(bottom) + 1, RowPlan{});
    runs.clear();
    std::vector<ColumnRun> scratch;
    // A row's groups hold a run or two: one by one is quicker than a block copy.
    const auto append = [&](std::span<const ColumnRun> group) {
        for (const ColumnRun& run : group) runs.push_back(run);
    };
    // The mask keys of the row before: a row of the same keys in all three masks has the same
    // runs and shares that row's.
    std::array<std::int32_t, 3> keysBefore{-1, -1, -1};
    for (std::int32_t y = 0; y <= bottom; ++y) {
        RowPlan& plan = rows[static_cast<std::size_t>(y)];
        const std::array<std::int32_t, 3> keys{interior.rowKey(y), ring.rowKey(y),
                                               glossZone.rowKey(y)};
        const bool sameRuns =
            y > 0 && keys == keysBefore && keys[0] >= 0 && keys[1] >= 0 && keys[2] >= 0;
        keysBefore = keys;
        if (sameRuns) {
            plan = rows[static_cast<std::size_t>(y) - 1];
            continue;
        }
        const auto mark = [&](RowPlan::Group group) {
            plan.begin[group] = static_cast<std::int32_t>(runs.size());
        };
        // Each mask is asked for one row at a time, so its view holds through the row.
        const std::span<const ColumnRun> interiorRuns = interior.row(y);
        const std::span<const ColumnRun> ringRuns = ring.row(y);
        // Interior pixels win over ring pixels.
        mark(RowPlan::RingOnly);
        subtractRuns(ringRuns, interiorRuns, scratch);
        append(scratch);
        mark(RowPlan::Interior);
        append(interiorRuns);
        mark(RowPlan::GlossInside);
        for (const ColumnRun& g : glossZone.row(y)) {
            for (const ColumnRun& i : interiorRuns) {
                const std::int32_t first = std::max(g.first, i.first);
                const std::int32_t last = std::min(g.last, i.last);
                if (first <= last) runs.push_back({first, last});
            }
        }
        mark(RowPlan::Painted);
        uniteRuns(ringRuns, interiorRuns, scratch);
        append(scratch);
        mark(RowPlan::Groups);
    }
}

// What a face's shape decides: the rows' runs and the shadow and glow tables, each table
// with the inputs it was made for.
struct ShapeWork {
    GlossShape shape;
    std::vector<std::int32_t> shadowByN;
    std::vector<std::uint32_t> shadowScaleByN;
    // The glow percentage of each row where the body colour depends on the row only, and the
    // vertical glow factor (its bits), first row and last row it was made for.
    std::vector<std::int32_t> glowPctByRow;
    std::array<std::int32_t, 3> glowTableFor{};
    bool glowTableMade = false;
    // The radius, last shadowed column and last row the shadow tables were made for.
    std::array<std::int32_t, 3> shadowTablesFor{};
    bool shadowTablesMade = false;
    std::uint64_t lastUse = 0;  // when a face last took it, for the choice of one to give up
};

// How many shapes are kept at once: a window shows buttons of a few sizes, painted in turn.
constexpr std::size_t kKeptShapes = 8;

// The working room of paintGlossFace, one per thread and kept from face to face, so a face
// painted at a size met before allocates nothing.
struct GlossScratch {
    std::array<ShapeWork, kKeptShapes> shapes;
    std::uint64_t uses = 0;
    MirroredRow row;
    std::vector<double> glowX;

    ShapeWork& workFor(const GlossShape::Key& key);
};

// The kept shape of the key, made anew in place of the one unused longest when none is.
ShapeWork& GlossScratch::workFor(const GlossShape::Key& key) {
    const bool anyWidth = isOfAnyWidth(key);
    ShapeWork* oldest = &shapes.front();
    for (ShapeWork& work : shapes) {
        if (work.shape.fits(key, anyWidth)) {
            if (anyWidth) work.shape.fitTo(key);
            work.lastUse = ++uses;
            return work;
        }
        if (work.lastUse < oldest->lastUse) oldest = &work;
    }
    oldest->shape.make(key, anyWidth);
    oldest->lastUse = ++uses;
    return *oldest;
}

// The shadow darkens a channel c (0..255) to c * pct / 100, truncated. With the scale
// ceil(pct * 2^15 / 100) that is (c * scale) >> 15 exactly: the scale overshoots pct / 100 by
// less than 2^-15, which moves c * pct / 100 by less than 255 / 2^15 < 1 / 100, too little to
// reach the next integer from any quotient of a division by 100.
constexpr std::uint32_t shadowScale(std::uint32_t pct) { return (pct * 32768u + 99u) / 100u; }

constexpr bool shadowScaleIsExact() {
    for (std::uint32_t pct = 0; pct <= 100; ++pct) {
        for (std::uint32_t c = 0; c <= 255; ++c) {
            if ((c * shadowScale(pct)) >> 15 != c * pct / 100) return false;
        }
    }
    return true;
}
static_assert(shadowScaleIsExact());

// The shadowed colour of a body 0x00BBGGRR (explicit) for a scale: red and blue are scaled
// together in the two halves of one 64-bit product (neither half exceeds 23 bits).
inline std::uint32_t shadowedArgb(std::uint64_t redBlue, std::uint32_t green, std::uint32_t scale) {
    const std::uint64_t scaled = redBlue * scale;
    return 0xFF000000u | (static_cast<std::uint32_t>(scaled >> 47) << 16) |
           (((green * scale) >> 15) << 8) | static_cast<std::uint32_t>((scaled >> 15) & 0xFFu);
}

// The shadow's percentage ((x + (3 * y) / 2) * 70) / r, clamped, depends on
// n = x + (3 * y) / 2 only. It is tabled up to the largest n of the face, counting the
// quotient up instead of dividing; faces too large for that to stay in range leave the table
// empty and divide per pixel with checked arithmetic. The percentage never falls as n grows,
// and at 100 the shadow leaves the body as it is: the scales stop at the first n of 100,
// where the shadowed columns of a row end.
void makeShadowTables(std::int32_t r, std::int32_t lastShadowX, std::int32_t bottom,
                      std::vector<std::int32_t>& shadowByN,
                      std::vector<std::uint32_t>& shadowScaleByN) {
    shadowByN.clear();
    if (lastShadowX >= 0) {
        const long long lastN = static_cast<long long>(lastShadowX) + (3LL * bottom) / 2;
        if (lastN * 70 <= INT32_MAX) {
            shadowByN.assign(static_cast<std::size_t>(lastN) + 1, 100);
            std::int32_t quotient = 0;
            for (std::int32_t n = 0; n <= lastN; ++n) {
                const std::int32_t numerator = n * 70;
                while ((quotient + 1LL) * r <= numerator && quotient < 100) ++quotient;
                if (quotient >= 100) break;
                shadowByN[static_cast<std::size_t>(n)] = quotient;
            }
        }
    }
    shadowScaleByN.clear();
    for (const std::int32_t pct : shadowByN) {
        if (pct >= 100) break;
        shadowScaleByN.push_back(shadowScale(static_cast<std::uint32_t>(pct)));
    }
}

}  // namespace

namespace {

// The gloss zone of every candy style spans the Canvas and a radius beyond each side.
GlossParams acrossCanvas(GlossParams g, std::int32_t canvasWidth, std::int32_t r) {
    g.glossBasePct = 0;
    g.glossWidth = add(canvasWidth, mul(2, r));
    return g;
}

}  // namespace

GlossParams makeGlossParams(ButtonStyle style, std::int32_t radius, std::int32_t canvasWidth,
                            std::int32_t scaleHeight) {
    const std::int32_t r = radius;
    GlossParams g;
    switch (style) {
        case ButtonStyle::Candy2:
            g.glossSlopePct = 50;
            g.glossLeft = roundHalfEven(r / 2.0);
            g.glossTop = 1;
            g.glossRadius = r / 2;
            g.glossHeight = r;
            g.glowSpreadX = 100;
            g.glowSpreadY = 60;
            return acrossCanvas(g, canvasWidth, r);
        case ButtonStyle::Candy3: {
            g.glossSlopePct = 70;
            g.glossLeft = r / 3;
            g.glossTop = 0;
            g.glossRadius = 5;
            g.glossHeight = 10;
            g.glowSpreadX = 100;
            const std::int32_t spread = roundHalfEven(100.0 - 700.0 / scaleHeight);
            g.glowSpreadY = spread > 80 ? 80 : spread;
            return acrossCanvas(g, canvasWidth, r);
        }
        case ButtonStyle::Candy4:
            g.glossSlopePct = 70;
            g.glossLeft = sub(r / 3, 1);
            g.glossTop = 0;
            g.glossRadius = r / 2;
            g.glossHeight = sub(r, 2);
            g.glowSpreadX = 100;
            g.glowSpreadY = 70;
            return acrossCanvas(g, canvasWidth, r);
        case ButtonStyle::Candy5:
            g.glossSlopePct = 50;
            g.glossLeft = roundHalfEven(-static_cast<double>(r) / 2.0);
            g.glossTop = sub(-2, r);
            g.glossRadius = r;
            g.glossHeight = add(mul(2, r), 1);
            g.glowSpreadX = 80;
            g.glowSpreadY = 70;
            return acrossCanvas(g, canvasWidth, r);
        case ButtonStyle::Raised:
        case ButtonStyle::Flat:
        case ButtonStyle::Rimmed:
            return g;
    }
    return g;  // a style number without a face
}

namespace {

// The glow factors: worked out in double, kept as float, widened again for the products.
struct GlowFactors {
    float x;
    float y;
};

GlowFactors glowFactors(const GlossParams& gloss, std::int32_t right, std::int32_t bottom) {
    const float y =
        static_cast<float>(sub(100, gloss.glowSpreadY) / static_cast<double>(mul(2, bottom)));
    const float x = static_cast<float>(sub(100, gloss.glowSpreadX) / static_cast<double>(right));
    return {x, y};
}

// The outline ring: the base colour lightened toward white, or darkened toward black for a
// negative brightness.
ColorValue borderColor(ColorValue baseRgb, std::int32_t brightness) {
    if (brightness >= 0) return blendColors(baseRgb, kWhite, brightness);
    std::int32_t darkness = sub(0, brightness);
    return blendColors(baseRgb, kBlack, darkness);
}

// The horizontal half of the glow's squared distance depends on the column only.
void makeGlowColumns(std::vector<double>& glowX, float kX, std::int32_t originX,
                     std::int32_t half) {
    glowX.resize(static_cast<std::size_t>(half) + 1);
    for (std::int32_t x = 0; x <= half; ++x) {
        const double d = static_cast<double>(kX) * sub(sub(x, originX), half);
        glowX[static_cast<std::size_t>(x)] = d * d;
    }
}

// With no horizontal spread the body colour depends on the row only: its glow percentage per
// row, kept while the vertical factor and the rows stay.
void keepGlowRows(ShapeWork& work, float kY, std::int32_t originY, std::int32_t bottom) {
    const std::array<std::int32_t, 3> glowTableFor{std::bit_cast<std::int32_t>(kY), originY,
                                                   bottom};
    if (work.glowTableMade && work.glowTableFor == glowTableFor) return;
    work.glowPctByRow.resize(static_cast<std::size_t>(bottom) + 1);
    for (std::int32_t y = 0; y <= bottom; ++y) {
        const double dy = static_cast<double>(kY) * sub(sub(y, originY), bottom);
        work.glowPctByRow[static_cast<std::size_t>(y)] = clampValue(roundHalfEven(dy * dy), 0, 100);
    }
    work.glowTableFor = glowTableFor;
    work.glowTableMade = true;
}

// The shadow tables, kept while the geometry stays.
void keepShadowTables(ShapeWork& work, std::int32_t r, std::int32_t lastShadowX,
                      std::int32_t bottom) {
    const std::array<std::int32_t, 3> shadowTablesFor{r, lastShadowX, bottom};
    if (work.shadowTablesMade && work.shadowTablesFor == shadowTablesFor) return;
    makeShadowTables(r, lastShadowX, bottom, work.shadowByN, work.shadowScaleByN);
    work.shadowTablesFor = shadowTablesFor;
    work.shadowTablesMade = true;
}

// What every row of one face reads besides the tables: its colours, the vertical glow, the
// gloss rows and where the shadow ends.
struct GlossRowInputs {
    ColorValue baseRgb;
    ColorValue brightRgb;
    std::uint32_t borderArgb;
    float kY;
    bool glowByRow;  // no horizontal spread: the body colour depends on the row only
    std::int32_t originY;
    std::int32_t bottom;
    std::int32_t r;
    std::int32_t lastShadowX;
    std::int32_t glossTop;  // gloss rows lie strictly between glossTop and glossEnd
    std::int32_t glossEnd;
    std::int32_t glossBasePct;
    std::int32_t glossSlopePct;
};

// Paints the rows of one face from the tables made for it, row by row into a MirroredRow.
class GlossRowPainter {
  public:
    GlossRowPainter(const GlossRowInputs& inputs, const ShapeWork& work,
                    const std::vector<double>& glowX, MirroredRow& row)
        : m_in(inputs), m_work(work), m_glowX(glowX), m_row(row) {}

    // Paints row y into the MirroredRow, which must have begun it.
    void paintRow(std::int32_t y, const RowPlan& plan);

  private:
    // The body colour at column x of a row whose vertical glow term is glowY.
    ColorValue bodyAt(std::int32_t x, double glowY) const {
        const std::int32_t glow = roundHalfEven(m_glowX[static_cast<std::size_t>(x)] + glowY);
        return blendExplicit(m_in.brightRgb, m_in.baseRgb, clampValue(glow, 0, 100));
    }
    std::int32_t shadowAt(std::int32_t x, std::int32_t shadowRow) const {
        if (!m_work.shadowByN.empty()) {
            return m_work
                .shadowByN[static_cast<std::size_t>(x) + static_cast<std::size_t>(shadowRow)];
        }
        return clampValue(mul(add(x, shadowRow), 70) / m_in.r, 0, 100);
    }
    void paintInterior(std::int32_t y, const RowPlan& plan);
    // The shadowed columns at the left end of a run, from its first column on; returns the
    // first column left for the body.
    std::int32_t paintShadow(const ColumnRun& run, std::int32_t shadowRow, ColorValue rowBody,
                             double glowY);
    // The shadow from the tables: the row's body scaled channel by channel.
    std::int32_t paintTabledShadow(const ColumnRun& run, std::int32_t shadowRow,
                                   ColorValue rowBody);

    const GlossRowInputs m_in;
    const ShapeWork& m_work;
    const std::vector<double>& m_glowX;
    MirroredRow& m_row;
    // The gloss colour is set at the interior pixels of gloss rows and read at gloss pixels;
    // rows without interior pixels leave it as it was.
    ColorValue m_glossColor = 0;
};

void GlossRowPainter::paintRow(std::int32_t y, const RowPlan& plan) {
    for (const ColumnRun& run : m_work.shape.groupRuns(plan, RowPlan::RingOnly)) {
        m_row.fill(run.first, run.last, m_in.borderArgb);
    }
    if (!m_work.shape.groupRuns(plan, RowPlan::Interior).empty()) paintInterior(y, plan);
}

void GlossRowPainter::paintInterior(std::int32_t y, const RowPlan& plan) {
    const bool glossRow = m_in.glossTop < y && y < m_in.glossEnd && m_in.r != 0;
    if (glossRow) {
        std::int32_t pct = add(m_in.glossBasePct, mul(m_in.glossSlopePct, y) / m_in.r);
        m_glossColor = blendColors(kWhite, m_in.baseRgb, pct);
    }
    const double dy = m_in.glowByRow
                          ? 0.0
                          : static_cast<double>(m_in.kY) * sub(sub(y, m_in.originY), m_in.bottom);
    const double glowY = dy * dy;
    // Where the glow has no horizontal spread, column 0 adds nothing to the row's.
    const ColorValue rowBody = m_in.glowByRow
                                   ? blendExplicit(m_in.brightRgb, m_in.baseRgb,
                                                   m_work.glowPctByRow[static_cast<std::size_t>(y)])
                                   : bodyAt(0, glowY);
    const std::uint32_t rowBodyArgb = PixelCanvas::toArgb(rowBody);
    const std::int32_t shadowRow = mul(3, y) / 2;

    for (const ColumnRun& run : m_work.shape.groupRuns(plan, RowPlan::Interior)) {
        std::int32_t x = paintShadow(run, shadowRow, rowBody, glowY);
        if (x > run.last) continue;
        if (m_in.glowByRow) {
            m_row.fill(x, run.last, rowBodyArgb);
        } else {
            for (; x <= run.last; ++x) m_row.set(x, PixelCanvas::toArgb(bodyAt(x, glowY)));
        }
    }

    // The gloss zone, where it lies inside the interior.
    const std::uint32_t glossArgb = PixelCanvas::toArgb(m_glossColor);
    for (const ColumnRun& run : m_work.shape.groupRuns(plan, RowPlan::GlossInside)) {
        m_row.fill(run.first, run.last, glossArgb);
    }
}

std::int32_t GlossRowPainter::paintShadow(const ColumnRun& run, std::int32_t shadowRow,
                                          ColorValue rowBody, double glowY) {
    if (m_in.glowByRow && !m_work.shadowByN.empty()) {
        return paintTabledShadow(run, shadowRow, rowBody);
    }
    std::int32_t x = run.first;
    for (; x <= run.last && x <= m_in.lastShadowX; ++x) {
        const ColorValue body = m_in.glowByRow ? rowBody : bodyAt(x, glowY);
        m_row.set(x, PixelCanvas::toArgb(blendExplicit(kBlack, body, shadowAt(x, shadowRow))));
    }
    return x;
}

std::int32_t GlossRowPainter::paintTabledShadow(const ColumnRun& run, std::int32_t shadowRow,
                                                ColorValue rowBody) {
    // blendExplicit(kBlack, rowBody, pct): each channel of the row's body scaled by pct / 100,
    // with nothing negative to truncate, and never a system colour for toArgb to resolve. From
    // the first n of 100 on, the columns are body coloured.
    const auto shadowedEnd = static_cast<std::int32_t>(m_work.shadowScaleByN.size());
    const std::int32_t shadowLast =
        std::min({run.last, m_in.lastShadowX, shadowedEnd - 1 - shadowRow});
    std::int32_t x = run.first;
    if (x > shadowLast) return x;
    const std::uint64_t redBlue =
        (std::uint64_t{rowBody & 0xFFu} << 32) | ((rowBody >> 16) & 0xFFu);
    const std::uint32_t green = (rowBody >> 8) & 0xFFu;
    const std::uint32_t* scales = m_work.shadowScaleByN.data() + shadowRow;
    for (; x <= shadowLast; ++x) m_row.set(x, shadowedArgb(redBlue, green, scales[x]));
    return x;
}

}  // namespace

void paintGlossFace(PixelCanvas& canvas, std::int32_t originX, std::int32_t originY,
                    std::int32_t right, std::int32_t bottom, ColorValue base,
                    const GlossParams& gloss, const FaceParams& params, FaceRecorder* recorder) {
    const std::int32_t r = params.cornerRadius;
    const GlowFactors factors = glowFactors(gloss, right, bottom);
    const ColorValue baseRgb = translateColor(base);
    const ColorValue border = borderColor(baseRgb, params.borderBrightness);
    const std::int32_t half = right / 2;

    thread_local GlossScratch scratch;
    ShapeWork& work = scratch.workFor({right, bottom, r, gloss.glossLeft, gloss.glossTop,
                                       gloss.glossWidth, gloss.glossHeight, gloss.glossRadius});
    const std::int32_t glossEnd = add(gloss.glossTop, gloss.glossHeight);
    // The x < r shadow touches only the first r columns.
    const std::int32_t lastShadowX = r > 0 ? std::min(sub(r, 1), half) : -1;
    makeGlowColumns(scratch.glowX, factors.x, originX, half);
    const bool glowByRow = factors.x == 0.0f;
    if (glowByRow) keepGlowRows(work, factors.y, originY, bottom);
    keepShadowTables(work, r, lastShadowX, bottom);

    const GlossRowInputs inputs{.baseRgb = baseRgb,
                                .brightRgb = translateColor(params.colorBright),
                                .borderArgb = PixelCanvas::toArgb(border),
                                .kY = factors.y,
                                .glowByRow = glowByRow,
                                .originY = originY,
                                .bottom = bottom,
                                .r = r,
                                .lastShadowX = lastShadowX,
                                .glossTop = gloss.glossTop,
                                .glossEnd = glossEnd,
                                .glossBasePct = gloss.glossBasePct,
                                .glossSlopePct = gloss.glossSlopePct};
    GlossRowPainter painter(inputs, work, scratch.glowX, scratch.row);
    scratch.row.reset(originX, right, half, recorder, &canvas);
    for (std::int32_t y = 0; y <= bottom; ++y) {
        const RowPlan& plan = work.shape.rows[static_cast<std::size_t>(y)];
        const std::span<const ColumnRun> paintedRuns = work.shape.groupRuns(plan, RowPlan::Painted);
        if (paintedRuns.empty()) continue;
        const std::int32_t py = add(originY, y);
        scratch.row.beginRow(py);
        painter.paintRow(y, plan);
        scratch.row.write(canvas, py, paintedRuns);
    }
}

void drawStyle2To5(PixelCanvas& canvas, const FaceParams& params, std::int32_t state) {
    const std::optional<ColouredFace> face = colouredFaceFor(canvas, params, state);
    if (!face) return;
    const std::int32_t right = face->right;
    const std::int32_t bottom = face->bottom;
    const ColorValue base = face->base;
    // A face painted before with the same inputs is copied back.
    const FaceKey key =
        colouredFaceKey(canvas, params, *face, params.borderBrightness, params.scaleHeight);
    paintKeptFace(key, canvas, [&](FaceRecorder* recorder) {
        const GlossParams gloss =
            makeGlossParams(params.style, params.cornerRadius, canvas.width(), params.scaleHeight);
        paintGlossFace(canvas, 0, 0, right, bottom, base, gloss, params, recorder);
    });
}

}  // namespace candy
