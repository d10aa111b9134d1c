#pragma once
// The OpenGL context that Qt WebEngine shares its pictures through.
#include <QByteArray>

namespace browser {

// Creates the application-wide shared OpenGL context if the application has none yet. Qt
// WebEngine needs it before it is loaded; creating it here, on first use, instead of through
// Qt::AA_ShareOpenGLContexts at start-up keeps its cost out of the launcher's start.
// Where that context's renderer is a software rasterizer, the web view is drawn by Qt Quick's
// software renderer instead of through OpenGL (QT_QUICK_BACKEND, unless the user set it).
void ensureSharedGraphicsContext();

// Whether an OpenGL renderer's name (GL_RENDERER) names one of Mesa's software rasterizers.
bool isSoftwareRenderer(const QByteArray& rendererName);

}  // namespace browser
