#pragma once
// A top-level window of the forms layer: laid out in twips, with a handle, a replaceable
// window procedure and the loaded / resized / mouseDown / doubleClicked notifications.
#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>
#include <stdexcept>

#include "forms/message_types.h"

namespace forms {

enum class BorderStyle {
    FixedToolWindow,    // narrow title bar, close box only, not resizable, taskbar button optional
    SizableToolWindow,  // the same, but the frame can be dragged
    Sizable,            // ordinary window: minimize, maximize and close boxes
};

enum class WindowState { Normal, Minimized, Maximized };

// A request the window cannot honour in its present state (sizing a maximized window).
class InvalidStateError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct FormDesign {
    QString caption;
    BorderStyle border = BorderStyle::Sizable;
    int clientWidth = 0;   // twips
    int clientHeight = 0;  // twips
    // The client area's top-left corner on the screen, in twips; nullopt centres the window.
    std::optional<QPoint> clientPosition;
    bool showInTaskbar = true;
    QColor backColor;
    QImage picture;  // drawn unscaled with its top-left at the client's top-left, cut at the edges
    QIcon icon;
};

// animateWindow flags.
inline constexpr std::uint32_t AW_CENTER = 0x10;

class Form : public QWidget {
    Q_OBJECT
  public:
    explicit Form(const FormDesign& design, QWidget* parent = nullptr);
    ~Form() override;

    HWND handle() const;
    const FormDesign& design() const;

    // Shows the window: the first time, the loaded() notification runs first (it usually
    // plays the opening animation), then the window is made visible if its handler did not
    // already. Not named show(): QWidget::show() stays the plain call that skips loaded().
    void open();
    // Closes the window; the object is deleted later (WA_DeleteOnClose).
    void unload();

    WindowState windowState() const;
    void setWindowState(WindowState state);

    // Outer size in twips, frame and title bar included. The setters throw InvalidStateError
    // while the window is maximized or minimized and then change nothing.
    int outerWidth() const;
    int outerHeight() const;
    void setOuterWidth(int twips);
    void setOuterHeight(int twips);

    // Repaints the window and all its child controls at once.
    void refresh();

  signals:
    void loaded();
    void resized();
    // button: 1 left, 2 right, 4 middle; modifiers: 1 shift, 2 ctrl, 4 alt; x, y in twips.
    void mouseDown(int button, int modifiers, float x, float y);
    void mouseUp(int button, int modifiers, float x, float y);
    void doubleClicked();
    void unloaded();

  protected:
    // Qt plumbing: events become messages sent through the window procedure.
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    bool translateEvent(QEvent* event);
    bool translateWindowEvent(QEvent* event);
    // Events of the native window: its first exposure, and a frame put on or changed.
    void onNativeWindowEvent(QObject* watched, QEvent* event);

    class Private;
    std::unique_ptr<Private> m_d;
};

// Platform operations on any window of the forms layer.
bool animateWindow(HWND window, int milliseconds, std::uint32_t flags);
bool releaseCapture();
// The form behind a handle, or nullptr.
Form* formFromHandle(HWND window);

}  // namespace forms
