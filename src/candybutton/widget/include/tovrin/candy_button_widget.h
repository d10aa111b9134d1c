#pragma once
// tovrin::CandyButtonWidget: the owner-drawn candy button as an ordinary Qt Widgets button.
//
// Every look of the button (seven styles, colour schemes, a picture beside the caption, the
// checked look) is painted by the button itself and the widget is cut to the style's rounded
// shape. The caption is the button's text (QAbstractButton::text) and its font is the
// widget's font. The widget
// follows the pointer's entering and leaving on its own, however it was created.
//
// It is pressed, released, clicked and toggled by QAbstractButton's own machinery, so groups,
// autoExclusive, autoRepeat, shortcuts, click() and animateClick() behave as on a QPushButton,
// and it shows its pressed face whenever it is down. Keyboard: the space bar presses and
// releases it; Enter clicks it in a dialog, as it does a QPushButton there.
#include <tovrin/candy_button_export.h>

#include <QAbstractButton>
#include <QColor>
#include <QPixmap>
#include <QPointF>
#include <QString>
#include <memory>

namespace tovrin {

class CandyButtonWidgetPrivate;

class TOVRIN_CANDYBUTTON_EXPORT CandyButtonWidget : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE writeText NOTIFY textChanged)
    Q_PROPERTY(
        ButtonStyle buttonStyle READ buttonStyle WRITE setButtonStyle NOTIFY buttonStyleChanged)
    Q_PROPERTY(ColorSchemeValue colorScheme READ colorScheme WRITE setColorScheme NOTIFY
                   colorSchemeChanged)
    Q_PROPERTY(
        QColor colorButtonUp READ colorButtonUp WRITE setColorButtonUp NOTIFY colorButtonUpChanged)
    Q_PROPERTY(QColor colorButtonHover READ colorButtonHover WRITE setColorButtonHover NOTIFY
                   colorButtonHoverChanged)
    Q_PROPERTY(QColor colorButtonDown READ colorButtonDown WRITE setColorButtonDown NOTIFY
                   colorButtonDownChanged)
    Q_PROPERTY(QColor colorBright READ colorBright WRITE setColorBright NOTIFY colorBrightChanged)
    Q_PROPERTY(QColor foreColor READ foreColor WRITE setForeColor NOTIFY foreColorChanged)
    Q_PROPERTY(int borderBrightness READ borderBrightness WRITE setBorderBrightness NOTIFY
                   borderBrightnessChanged)
    Q_PROPERTY(bool displayHand READ displayHand WRITE setDisplayHand NOTIFY displayHandChanged)
    Q_PROPERTY(PictureAlignmentValue pictureAlignment READ pictureAlignment WRITE
                   setPictureAlignment NOTIFY pictureAlignmentChanged)
    Q_PROPERTY(QPixmap picture READ picture WRITE setPicture NOTIFY pictureChanged)
    Q_PROPERTY(bool checkedLook READ checkedLook WRITE setCheckedLook NOTIFY checkedLookChanged)

  public:
    // The seven faces, by their numbers 0 to 6.
    enum ButtonStyle : int {
        Raised = 0,  // a raised push button with a focus and hover frame
        Flat = 1,    // flat: a face only under the pointer, pressed or checked
        Candy2 = 2,  // the glossy candy faces, 2 to 5
        Candy3 = 3,
        Candy4 = 4,
        Candy5 = 5,
        Rimmed = 6,  // a face inside a rim
    };
    Q_ENUM(ButtonStyle)

    // Colour schemes: each sets the four face colours; setting a face colour by hand returns
    // the scheme to NoScheme. A stored design may hold a number without a name: the button
    // keeps it and leaves the face colours as they are (hence the whole int as the range).
    enum ColorSchemeValue : int {
        NoScheme = 0,
        BlueScheme = 1,
        SteelScheme = 2,
        NavyScheme = 3,
        RedScheme = 4,
        GreenScheme = 5,
        OliveScheme = 6,
    };
    Q_ENUM(ColorSchemeValue)

    // Where the picture goes relative to the caption.
    enum PictureAlignmentValue : int {
        PictureAbove = 0,
        PictureBelow = 1,
        PictureLeft = 2,
        PictureRight = 3,
    };
    Q_ENUM(PictureAlignmentValue)

    explicit CandyButtonWidget(QWidget* parent = nullptr);
    ~CandyButtonWidget() override;

    ButtonStyle buttonStyle() const;
    void setButtonStyle(ButtonStyle style);

    ColorSchemeValue colorScheme() const;
    void setColorScheme(ColorSchemeValue scheme);

    QColor colorButtonUp() const;
    void setColorButtonUp(const QColor& color);
    QColor colorButtonHover() const;
    void setColorButtonHover(const QColor& color);
    QColor colorButtonDown() const;
    void setColorButtonDown(const QColor& color);
    QColor colorBright() const;
    void setColorBright(const QColor& color);

    // The caption's colour.
    QColor foreColor() const;
    void setForeColor(const QColor& color);

    // -100 to 100; values outside are clamped.
    int borderBrightness() const;
    void setBorderBrightness(int value);

    // Shows the pointing-hand pointer over the button.
    bool displayHand() const;
    void setDisplayHand(bool on);

    PictureAlignmentValue pictureAlignment() const;
    void setPictureAlignment(PictureAlignmentValue alignment);

    QPixmap picture() const;
    void setPicture(const QPixmap& picture);

    // The checked look. Independent of QAbstractButton's checkable and checked state.
    bool checkedLook() const;
    void setCheckedLook(bool on);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The face as last painted by the button. On a high-density screen it is in device pixels
    // and carries the screen's device pixel ratio.
    QImage faceImage() const;

  signals:
    void textChanged(const QString& text);
    void buttonStyleChanged(tovrin::CandyButtonWidget::ButtonStyle style);
    void colorSchemeChanged(tovrin::CandyButtonWidget::ColorSchemeValue scheme);
    void colorButtonUpChanged(const QColor& color);
    void colorButtonHoverChanged(const QColor& color);
    void colorButtonDownChanged(const QColor& color);
    void colorBrightChanged(const QColor& color);
    void foreColorChanged(const QColor& color);
    void borderBrightnessChanged(int value);
    void displayHandChanged(bool on);
    void pictureAlignmentChanged(tovrin::CandyButtonWidget::PictureAlignmentValue alignment);
    void pictureChanged(const QPixmap& picture);
    void checkedLookChanged(bool on);

    // The pointer came over the button / left it.
    void mouseEnter();
    void mouseLeave();
    // Mouse input on the button, in its own coordinates.
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF position);
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF position);
    void mouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPointF position);
    // Keys pressed and released while the button has the focus (Qt::Key codes).
    void keyDown(int key, Qt::KeyboardModifiers modifiers);
    void keyUp(int key, Qt::KeyboardModifiers modifiers);

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The rounded shape the widget is cut to: presses and releases count inside it only.
    bool hitButton(const QPoint& position) const override;

  private:
    // The text property's writer: QAbstractButton::setText, taken up at once. Qt tells a widget
    // of no setText() at all; one made in code is taken up when the widget is polished, shown
    // or resized, and else before its next paint, which setText() asks for.
    void writeText(const QString& text);

    friend class CandyButtonWidgetPrivate;
    std::unique_ptr<CandyButtonWidgetPrivate> m_d;
};

}  // namespace tovrin
