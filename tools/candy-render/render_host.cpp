// The tool's container of the button.
#include "render_host.h"

namespace candy::render {

void RenderHost::SetWindowRgn(const std::optional<QRegion>& region, bool redraw) {
    (void)redraw;  // nothing is on screen
    region_ = region;
}

void RenderHost::PropertyChanged(const QString& name) { (void)name; }

FontDesc RenderHost::AmbientFont() const { return FontDesc(); }

bool RenderHost::UserMode() const { return true; }

QString RenderHost::ExtenderName() const { return QStringLiteral("CandyButton1"); }

std::optional<ColorValue> RenderHost::ParentBackColor() const { return backColor_; }

forms::HWND RenderHost::WindowHandle() const { return 0; }

void RenderHost::SetMousePointer(int pointer) { (void)pointer; }

void RenderHost::FacePublished(const QImage& face) { face_ = face; }

double RenderHost::ScaleWidth() const { return width_; }

double RenderHost::ScaleHeight() const { return height_; }

}  // namespace candy::render
