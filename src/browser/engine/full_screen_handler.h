#pragma once
// Full-screen requests of a page (a video's full-screen button): the window follows.
class QWebEngineFullScreenRequest;
class QWidget;

namespace browser {

// Accepts the request and makes `window` full screen, or gives it back the state it had.
void FollowFullScreen(QWidget* window, QWebEngineFullScreenRequest& request);

}  // namespace browser
