#pragma once
// The window shape of a button: the corner radius for its style and the rounded region.
#include <QRegion>
#include <optional>

#include "candybutton/button_types.h"

namespace candy {

// Radius handed to the region builder for the style, or nullopt for a rectangular window
// (styles 0, 1 and unknown styles). scaleWidth/scaleHeight: the control's inner size.
std::optional<std::int32_t> cornerRadiusForStyle(ButtonStyle style, double scaleWidth,
                                                 double scaleHeight);

// The rounded window region: rows 0 and `bottom`, columns 0 and `right` are never in it.
QRegion buildRoundRegion(std::int32_t right, std::int32_t bottom, std::int32_t radius);

// XORs the rectangle with corners (x1, y1), (x2, y2) (right/bottom edges excluded, either
// order) into the region.
void xorRectIntoRegion(QRegion& region, int x1, int y1, int x2, int y2);

// Where a button hands its region: the live window in the forms layer, or a recorder.
class WindowRegionSink {
  public:
    virtual ~WindowRegionSink() = default;
    // nullopt removes the region (rectangular window).
    virtual void setWindowRegion(const std::optional<QRegion>& region, bool redraw) = 0;
};

}  // namespace candy
