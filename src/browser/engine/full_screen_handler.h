#pragma once
// Full-screen requests of a page (a video's full-screen button): the window follows, and
// Escape ends a page's full screen as in every browser.
class QWebEngineFullScreenRequest;
class QWebEngineView;
class QWidget;

namespace browser {

// Accepts the request and makes `window` full screen, or gives it back the state it had.
void followFullScreen(QWidget* window, QWebEngineFullScreenRequest& request);

// Connects the view's page to followFullScreen for the view's window, with an Escape key that
// asks the page to leave full screen while it is in it.
void followFullScreenRequests(QWebEngineView* view);

}  // namespace browser
