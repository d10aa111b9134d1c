// The tool's container of the button.
#include "render_host.h"

namespace candy::render {

// Stores the region as handed over; nullopt means a rectangular window. Each call replaces the
// previous region, and the redraw request is ignored.
void RenderHost::setWindowRegion(const std::optional<QRegion>& region, bool redraw) {
    (void)redraw;  // nothing is on screen
    m_region = region;
}

void RenderHost::propertyChanged(CandyProperty property) { (void)property; }

FontDesc RenderHost::ambientFont() const { return FontDesc(); }

bool RenderHost::userMode() const { return true; }

QString RenderHost::extenderName() const { return QStringLiteral("CandyButton1"); }

// Always the colour given to the constructor, so the button paints against that back colour.
std::optional<ColorValue> RenderHost::parentBackColor() const { return m_backColor; }

forms::HWND RenderHost::windowHandle() const { return 0; }

void RenderHost::setMousePointer(int pointer) { (void)pointer; }

// Only the last published face is kept; each call replaces the one before.
void RenderHost::facePublished(const QImage& face) { m_face = face; }

// The logical size in pixels as constructed; the device pixel ratio is reported separately by
// devicePixelRatio().
double RenderHost::scaleWidth() const { return m_width; }

double RenderHost::scaleHeight() const { return m_height; }

double RenderHost::devicePixelRatio() const { return m_ratio; }

}  // namespace candy::render
