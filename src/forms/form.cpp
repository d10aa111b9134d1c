#include "forms/form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include "forms/element_accessible.h"
#include "forms/event_edge.h"
#include "forms/input_translation.h"
#include "forms/picture_scaling.h"
#include "forms/scale_follower.h"
#include "forms/tab_order.h"
#include "forms/twips.h"
#include "forms/window_bridge.h"
#include "forms/window_registry.h"
#include "forms/window_widgets.h"

namespace forms {
namespace {

Qt::WindowFlags flagsFor(const FormDesign& design) {
    const Qt::WindowFlags toolFrame =
        Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    // A plain window type keeps the taskbar button; a tool window has none. The two tool
    // window styles differ only in whether the frame can be dragged (the form fixes its size).
    const Qt::WindowFlags type = design.showInTaskbar ? Qt::Window : Qt::Tool;
    return design.border == BorderStyle::Sizable ? type : type | toolFrame;
}

// Whether the window system lets a client position its top-level windows (Wayland does not).
bool clientPlacesWindows() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace

class Form::Private : public WindowTarget {
  public:
    explicit Private(Form* owner) : q(owner) {}
    LRESULT defaultProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // A window move started from WM_NCLBUTTONDOWN: it waits for the pointer to move with the
    // button still held, then hands the move to the window system or follows the pointer itself.
    enum class Move { None, Armed, Following };
    void beginMove();
    bool moveEvent(QMouseEvent* event);
    void endMove();

    Form* q;
    FormDesign design;
    HWND handle = 0;
    bool loaded = false;
    Move move = Move::None;
    QPoint moveStartPointer;
    QPoint moveStartFrame;
    // Where the last button went down, in screen coordinates: a move starts from there.
    std::optional<QPoint> lastPress;
    // The outer size last reported with WM_SIZE: the window manager may add or change the
    // frame after the client area got its size, and that changes the outer size too.
    QSize reportedOuter;

    // A window manager frames and manages a window some time after it was shown. Until the
    // window is first exposed, a state request could be lost (the manager answers it with the
    // state it gives every new window) and the frame is not known yet.
    bool exposedSinceShow = false;
    std::optional<WindowState> deferredState;
    void applyState(WindowState state);
    void onFirstExpose();

    // The outer size the program asked for, kept so that it holds once the frame is known or
    // when the frame changes; dropped when the user resizes the window or its state changes.
    struct OuterRequest {
        std::optional<int> width;  // pixels, frame included
        std::optional<int> height;
        QSize frame;   // frame size the client size was worked out with
        QSize client;  // the client size that was set for it
    };
    std::optional<OuterRequest> outerRequest;
    QSize frameSize() const { return q->frameGeometry().size() - q->size(); }
    void applyOuterRequest();
    void followFrame();
};

LRESULT Form::Private::defaultProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const bool alt = EventModifiers::current() & Qt::AltModifier;
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDBLCLK:
            emit q->mouseDown(buttonOfMessage(message), shiftBitsFromKeyState(wParam, alt),
                              static_cast<float>(pixelsToTwips(mouseX(lParam))),
                              static_cast<float>(pixelsToTwips(mouseY(lParam))));
            return 0;
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_MBUTTONUP:
            emit q->mouseUp(buttonOfMessage(message), shiftBitsFromKeyState(wParam, alt),
                            static_cast<float>(pixelsToTwips(mouseX(lParam))),
                            static_cast<float>(pixelsToTwips(mouseY(lParam))));
            return 0;
        case WM_LBUTTONDBLCLK:
            emit q->doubleClicked();
            return 0;
        case WM_SIZE:
            emit q->resized();
            return 0;
        case WM_CLOSE:
            q->close();
            return 0;
        case WM_NCLBUTTONDOWN:
            if (wParam == HTCAPTION) beginMove();
            return 0;
        default:
            return 0;
    }
}

void Form::Private::applyState(WindowState state) {
    switch (state) {
        case WindowState::Minimized:
            q->QWidget::setWindowState(Qt::WindowMinimized);
            break;
        case WindowState::Maximized:
            q->QWidget::setWindowState(Qt::WindowMaximized);
            break;
        case WindowState::Normal:
            q->QWidget::setWindowState(Qt::WindowNoState);
            break;
    }
}

void Form::Private::onFirstExpose() {
    exposedSinceShow = true;
    if (deferredState) {
        const WindowState state = *deferredState;
        deferredState.reset();
        applyState(state);
    }
    followFrame();
}

void Form::Private::applyOuterRequest() {
    const QSize frame = frameSize();
    QSize client = q->size();
    if (outerRequest->width) client.setWidth(std::max(0, *outerRequest->width - frame.width()));
    if (outerRequest->height) {
        client.setHeight(std::max(0, *outerRequest->height - frame.height()));
    }
    outerRequest->frame = frame;
    outerRequest->client = client;
    if (design.border == BorderStyle::FixedToolWindow) q->setFixedSize(client);
    q->resize(client);
}

void Form::Private::followFrame() {
    // Full screen has no frame to follow: applying the request there would end it.
    if (!outerRequest || q->windowState() != WindowState::Normal || q->isFullScreen()) return;
    if (frameSize() != outerRequest->frame) applyOuterRequest();
}

void Form::Private::beginMove() {
    if (QGuiApplication::mouseButtons() == Qt::NoButton || !q->isVisible()) return;
    move = Move::Armed;
    moveStartPointer = lastPress.value_or(QCursor::pos());
    moveStartFrame = q->frameGeometry().topLeft();
    q->grabMouse();
}

bool Form::Private::moveEvent(QMouseEvent* event) {
    if (move == Move::None) return false;
    if (event->type() == QEvent::MouseButtonRelease || event->buttons() == Qt::NoButton) {
        endMove();
        return event->type() == QEvent::MouseButtonRelease;
    }
    if (event->type() != QEvent::MouseMove) return true;
    const QPoint pointer = event->globalPosition().toPoint();
    if (move == Move::Armed) {
        if (pointer == moveStartPointer) return true;
        // Where a client cannot place its own windows, the window system moves it (left
        // button only). Everywhere else the window follows the pointer itself, which keeps
        // every step of the pointer and works for all three buttons.
        QWindow* window = q->windowHandle();
        if (!clientPlacesWindows() && event->buttons() == Qt::LeftButton && window) {
            q->releaseMouse();
            if (window->startSystemMove()) {
                move = Move::None;
                return true;
            }
            q->grabMouse();
        }
        move = Move::Following;
    }
    q->move(moveStartFrame + (pointer - moveStartPointer));
    return true;
}

void Form::Private::endMove() {
    if (move == Move::None) return;
    move = Move::None;
    q->releaseMouse();
}

Form::Form(const FormDesign& design, QWidget* parent)
    : QWidget(parent, flagsFor(design)), m_d(std::make_unique<Private>(this)) {
    // Before the title: a reader asked about the form on that change must already get its
    // window interface.
    installElementAccessibility();
    m_d->design = design;
    m_d->handle = registerWindow(m_d.get());
    attachWidget(m_d->handle, this);
    setAttribute(Qt::WA_DeleteOnClose);
    // Every form keeps the application running while it is open, tool windows included.
    setAttribute(Qt::WA_QuitOnClose);
    setWindowTitle(design.caption);
    if (!design.icon.isNull()) setWindowIcon(design.icon);

    const QSize client(twipsToPixels(design.clientWidth), twipsToPixels(design.clientHeight));
    if (design.border == BorderStyle::FixedToolWindow) {
        setFixedSize(client);
    } else {
        resize(client);
    }
    QPoint topLeft;
    if (design.clientPosition) {
        topLeft = QPoint(twipsToPixels(design.clientPosition->x()),
                         twipsToPixels(design.clientPosition->y()));
    } else {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
        topLeft = area.center() - QPoint(client.width() / 2, client.height() / 2);
    }
    // setGeometry places the client area; the frame goes around it.
    setGeometry(QRect(topLeft, client));
    if (isWindow()) new ScaleFollower(*this);
}

Form::~Form() {
    detachWidget(m_d->handle);
    unregisterWindow(m_d->handle);
}

HWND Form::handle() const { return m_d->handle; }

const FormDesign& Form::design() const { return m_d->design; }

void Form::open() {
    applyTabOrder(this);
    setAttribute(Qt::WA_QuitOnClose);
    if (!m_d->loaded) {
        m_d->loaded = true;
        emit loaded();
    }
    if (!isVisible()) show();
}

void Form::unload() { close(); }

WindowState Form::windowState() const {
    if (m_d->deferredState) return *m_d->deferredState;
    const Qt::WindowStates state = QWidget::windowState();
    if (state & Qt::WindowMinimized) return WindowState::Minimized;
    if (state & Qt::WindowMaximized) return WindowState::Maximized;
    return WindowState::Normal;
}

void Form::setWindowState(WindowState state) {
    m_d->outerRequest.reset();
    if (isVisible() && !m_d->exposedSinceShow) {
        m_d->deferredState = state;
        return;
    }
    m_d->deferredState.reset();
    m_d->applyState(state);
}

int Form::outerWidth() const { return pixelsToTwips(frameGeometry().width()); }

int Form::outerHeight() const { return pixelsToTwips(frameGeometry().height()); }

void Form::setOuterWidth(int twips) {
    if (windowState() != WindowState::Normal) {
        throw InvalidStateError("the window is maximized or minimized");
    }
    if (!m_d->outerRequest) m_d->outerRequest.emplace();
    m_d->outerRequest->width = twipsToPixels(twips);
    m_d->applyOuterRequest();
}

void Form::setOuterHeight(int twips) {
    if (windowState() != WindowState::Normal) {
        throw InvalidStateError("the window is maximized or minimized");
    }
    if (!m_d->outerRequest) m_d->outerRequest.emplace();
    m_d->outerRequest->height = twipsToPixels(twips);
    m_d->applyOuterRequest();
}

void Form::refresh() { repaint(); }

// A failing message handler or paint is logged here, not carried into Qt's event loop.
bool Form::event(QEvent* event) {
    return catchAtEventEdge("Form::event", [&] { return translateEvent(event); });
}

bool Form::translateEvent(QEvent* event) {
    const HWND hwnd = m_d->handle;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (m_d->moveEvent(mouse)) return true;
            if (event->type() == QEvent::MouseButtonPress) {
                m_d->lastPress = mouse->globalPosition().toPoint();
            }
            sendMouseMessage(hwnd, *mouse);
            return true;
        }
        default:
            return translateWindowEvent(event);
    }
}

// Size, state, showing and closing of the window, and the frame the window manager puts on.
bool Form::translateWindowEvent(QEvent* event) {
    const HWND hwnd = m_d->handle;
    switch (event->type()) {
        case QEvent::Resize:
        case QEvent::WindowStateChange: {
            const bool handled = QWidget::event(event);
            // A maximized, minimized or full-screen window leaves its outer size to the window
            // manager; going back to normal restores the size it had before.
            if (event->type() == QEvent::WindowStateChange &&
                (windowState() != WindowState::Normal || isFullScreen())) {
                m_d->outerRequest.reset();
            }
            m_d->reportedOuter = frameGeometry().size();
            sendMessage(hwnd, WM_SIZE, 0, makeSizeLParam(width(), height()));
            return handled;
        }
        case QEvent::WinIdChange:
            // A child that needs OpenGL (the web view) makes Qt build a new native window.
            if (QWindow* window = windowHandle()) window->installEventFilter(this);
            return QWidget::event(event);
        case QEvent::Show:
            if (QWindow* window = windowHandle()) window->installEventFilter(this);
            sendMessage(hwnd, WM_SHOWWINDOW, 1, 0);
            return QWidget::event(event);
        case QEvent::Move:
        case QEvent::WindowActivate: {
            // A frame that arrives late moves the client area or comes with the activation.
            const bool handled = QWidget::event(event);
            m_d->followFrame();
            return handled;
        }
        case QEvent::Hide:
            // Minimizing hides a window spontaneously; only a real hide ends its showing.
            if (!event->spontaneous()) {
                m_d->exposedSinceShow = false;
                m_d->deferredState.reset();
            }
            return QWidget::event(event);
        case QEvent::Close: {
            const bool handled = QWidget::event(event);
            if (event->isAccepted()) emit unloaded();
            return handled;
        }
        default:
            return QWidget::event(event);
    }
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
    catchAtEventEdge("Form::eventFilter", [&] {
        onNativeWindowEvent(watched, event);
        return true;
    });
    return QWidget::eventFilter(watched, event);
}

void Form::onNativeWindowEvent(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && watched == windowHandle() &&
        windowHandle()->isExposed()) {
        if (!m_d->exposedSinceShow) m_d->onFirstExpose();
        m_d->followFrame();
        // The window manager puts its frame around the window after the client area got its
        // size; when the window is exposed the frame is known, and a changed outer size is a
        // resize too.
        if (frameGeometry().size() != m_d->reportedOuter) {
            m_d->reportedOuter = frameGeometry().size();
            sendMessage(m_d->handle, WM_SIZE, 0, makeSizeLParam(width(), height()));
        }
    }
}

void Form::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (m_d->design.backColor.isValid()) painter.fillRect(rect(), m_d->design.backColor);
    if (!m_d->design.picture.isNull()) {
        smoothWhenScaled(painter, m_d->design.picture);
        painter.drawImage(QPoint(0, 0), m_d->design.picture);
    }
}

Form* formFromHandle(HWND window) { return qobject_cast<Form*>(widgetFromHandle(window)); }

}  // namespace forms
