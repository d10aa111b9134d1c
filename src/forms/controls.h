#pragma once
// Child elements of a form, laid out in the parent's twips.
//
// Control is a child window with a handle and a replaceable window procedure. Its default
// procedure turns messages into the classic control notifications (the virtual on...()
// methods), which a subclass overrides. ImageBox, Label and Frame are the simple elements a
// form is decorated with; they have no handle.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRegion>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

#include "forms/message_types.h"
#include "forms/mouse_pointer.h"
#include "forms/window_bridge.h"

namespace forms {

class Form;

class Control : public QWidget, public ControlNotifications {
    Q_OBJECT
  public:
    explicit Control(QWidget* parent = nullptr);
    ~Control() override;

    HWND handle() const;

    // Position and size in the parent's twips (rounded to pixels).
    void setBoundsTwips(int left, int top, int width, int height);

    // The form orders its controls' keyboard focus chain by tab index (ties keep creation order).
    void setTabIndex(int index);
    int tabIndex() const;

    void setToolTipText(const QString& text);
    QString toolTipText() const;

    // kPointerArrow, kPointerCustom (pointing hand) or kPointerDefault.
    void setMousePointer(int pointer);
    int mousePointer() const;

    // The inner size in pixels.
    double scaleWidth() const;
    double scaleHeight() const;

    // The window region in the control's pixels. Outside it the control neither paints nor
    // receives the mouse: a press there reaches whatever lies beneath. nullopt removes it.
    void setWindowRegion(std::optional<QRegion> region, bool redraw);
    const std::optional<QRegion>& windowRegion() const;

    // What the control shows, drawn at its top-left corner and cut by the window region.
    void setFaceImage(const QImage& image);
    const QImage& faceImage() const;

    // The control's own end of its procedure chain: turns messages into notifications.
    // Anything installed with setWindowProc ends up here when it calls the previous procedure.
    virtual LRESULT defaultWindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    // Notifications (see ControlNotifications); each does nothing here.
    void onMouseDown(short& button, short& modifiers, float& x, float& y) override;
    void onMouseMove(short& button, short& modifiers, float& x, float& y) override;
    void onMouseUp(short& button, short& modifiers, float& x, float& y) override;
    void onClick() override;
    void onDblClick() override;
    void onKeyDown(short& key, short& modifiers) override;
    void onKeyUp(short& key, short& modifiers) override;
    void onGotFocus() override;
    void onLostFocus() override;
    void onResize() override;
    void onShow() override;

  protected:
    // Qt plumbing: input, focus, size and visibility become messages sent to handle().
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    class Private;
    std::unique_ptr<Private> m_d;
};

// A windowless picture shown at its natural size. Presses, clicks and double-clicks on it are
// taken by it and do nothing; they do not reach the form underneath.
class ImageBox : public QWidget {
    Q_OBJECT
  public:
    explicit ImageBox(QWidget* parent = nullptr);

    // Top-left corner in the parent's twips; the size follows the picture.
    void setPositionTwips(int left, int top);
    void setPicture(const QImage& picture);
    const QImage& picture() const { return m_picture; }
    void setToolTipText(const QString& text) { setToolTip(text); }

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    QImage m_picture;
};

// What the form's decorations share: a place in twips, a caption in a font, a back colour,
// and presses that stop at them (they never reach the form underneath).
class CaptionedElement : public QWidget {
    Q_OBJECT
  public:
    explicit CaptionedElement(QWidget* parent = nullptr);

    void setBoundsTwips(int left, int top, int width, int height);
    void setCaption(const QString& text);
    QString caption() const { return m_caption; }
    void setTextFont(const QFont& font) {
        setFont(font);
        update();
    }
    void setBackColor(const QColor& color);

  protected:
    const QColor& backColor() const { return m_backColor; }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    QString m_caption;
    QColor m_backColor;
};

// A line of text, transparent or on an opaque back colour.
class Label : public CaptionedElement {
    Q_OBJECT
  public:
    explicit Label(QWidget* parent = nullptr);

    void setForeColor(const QColor& color);
    void setOpaque(bool opaque);
    void setToolTipText(const QString& text) { setToolTip(text); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor m_foreColor{Qt::black};
    bool m_opaque = false;
};

// A rectangular border with a caption at its top-left; children are placed relative to the
// frame's own top-left corner.
class Frame : public CaptionedElement {
    Q_OBJECT
  public:
    explicit Frame(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// Places any widget at a twips rectangle of its parent.
void placeInTwips(QWidget* widget, int left, int top, int width, int height);

}  // namespace forms
