#pragma once
// The OpenGL context that Qt WebEngine shares its pictures through.
#include <QByteArray>

namespace browser {

// Creates the application-wide shared OpenGL context if the application has none yet. Qt
// WebEngine needs it before it is loaded; creating it here, on first use, instead of through
// Qt::AA_ShareOpenGLContexts at start-up keeps its cost out of the launcher's start.
void ensureSharedGraphicsContext();

// Whether the web view is to be drawn by Qt Quick's software renderer rather than through
// OpenGL: the shared context's renderer is a software rasterizer, and the user did not choose a
// renderer (QT_QUICK_BACKEND).
bool drawsInSoftware();

// Whether an OpenGL renderer's name (GL_RENDERER) names one of Mesa's software rasterizers.
bool isSoftwareRenderer(const QByteArray& rendererName);

}  // namespace browser
