// The tool's container of the button.
#include "render_host.h"

namespace candy::render {

void RenderHost::setWindowRegion(const std::optional<QRegion>& region, bool redraw) {
    (void)redraw;  // nothing is on screen
    m_region = region;
}

void RenderHost::PropertyChanged(const QString& name) { (void)name; }

FontDesc RenderHost::AmbientFont() const { return FontDesc(); }

bool RenderHost::UserMode() const { return true; }

QString RenderHost::ExtenderName() const { return QStringLiteral("CandyButton1"); }

std::optional<ColorValue> RenderHost::ParentBackColor() const { return m_backColor; }

forms::HWND RenderHost::WindowHandle() const { return 0; }

void RenderHost::SetMousePointer(int pointer) { (void)pointer; }

void RenderHost::FacePublished(const QImage& face) { m_face = face; }

double RenderHost::ScaleWidth() const { return m_width; }

double RenderHost::ScaleHeight() const { return m_height; }

}  // namespace candy::render
