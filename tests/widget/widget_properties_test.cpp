// Each property set by name has the button's own side effects: the change signals (also for
// properties changed along the way), clamping, the window shape, and the very face a plain
// candy button paints for the same inputs.
#include <gtest/gtest.h>

#include <QMetaProperty>
#include <QPainter>
#include <QTest>
#include <functional>

#include "widget_test_support.h"

namespace tovrin {
namespace {

using Style = CandyButtonWidget::ButtonStyle;

// A 12x10 pixmap with a 5x4 patch of a second colour at (2, 2). It is built the same way on each
// call, so the widget and the reference get identical pictures.
QPixmap samplePicture() {
    QPixmap pixmap(12, 10);
    pixmap.fill(QColor(200, 40, 90));
    QPainter painter(&pixmap);
    painter.fillRect(2, 2, 5, 4, QColor(10, 220, 30));
    return pixmap;
}

// One row of the property table, applied to a fresh widget and to a plain reference button.
struct PropertyCase {
    const char* label;
    std::function<void(CandyButtonWidget&, candy::CandyButton&)> before;  // on both buttons
    const char* property;
    QVariant value;
    // The change signals expected from setProperty, in the order they are emitted. An empty list
    // expects none.
    QStringList signalNames;
    // An invalid QVariant, as in the picture row, skips the read-back check.
    QVariant readBack;                                   // what the property reads afterwards
    std::function<void(candy::CandyButton&)> reference;  // the same change on the plain button
    // Whether the widget's face must differ from its face before the change.
    bool faceChanges;
};

// The before step for rows that need no setup.
void nothing(CandyButtonWidget&, candy::CandyButton&) {}

std::vector<PropertyCase> cases() {
    const QColor navyUp(0, 0, 128);
    return {
        {"caption",
         nothing,
         "text",
         QStringLiteral("确定"),
         {"textChanged"},
         QStringLiteral("确定"),
         [](auto& b) { b.setCaption(QStringLiteral("确定")); },
         true},
        {"another style reshapes",
         nothing,
         "buttonStyle",
         QVariant::fromValue(Style::Rimmed),
         {"buttonStyleChanged"},
         QVariant::fromValue(Style::Rimmed),
         [](auto& b) { b.setStyle(candy::ButtonStyle::Rimmed); },
         true},
        {"the same style does nothing",
         nothing,
         "buttonStyle",
         QVariant::fromValue(Style::Candy2),
         {},
         QVariant::fromValue(Style::Candy2),
         [](auto&) {},
         false},
        {"a scheme sets four colours",
         nothing,
         "colorScheme",
         3,
         {"colorButtonUpChanged", "colorButtonHoverChanged", "colorButtonDownChanged",
          "colorBrightChanged", "colorSchemeChanged"},
         QVariant::fromValue(CandyButtonWidget::NavyScheme),
         [](auto& b) { b.setColorScheme(candy::ColorScheme::Navy); },
         true},
        {"a scheme by its name",
         nothing,
         "colorScheme",
         QStringLiteral("GreenScheme"),
         {"colorButtonUpChanged", "colorButtonHoverChanged", "colorButtonDownChanged",
          "colorBrightChanged", "colorSchemeChanged"},
         QVariant::fromValue(CandyButtonWidget::GreenScheme),
         [](auto& b) { b.setColorScheme(candy::ColorScheme::Green); },
         true},
        {"an unknown scheme sets no colour",
         nothing,
         "colorScheme",
         9,
         {"colorSchemeChanged"},
         QVariant::fromValue(static_cast<CandyButtonWidget::ColorSchemeValue>(9)),
         [](auto& b) { b.setColorScheme(static_cast<candy::ColorScheme>(9)); },
         false},
        {"a colour resets the scheme",
         [](CandyButtonWidget& w, candy::CandyButton& b) {
             // Starting from a scheme gives the colour something to reset. colorSchemeChanged is
             // expected before colorButtonUpChanged.
             w.setColorScheme(CandyButtonWidget::GreenScheme);
             b.setColorScheme(candy::ColorScheme::Green);
         },
         "colorButtonUp",
         QColor(1, 2, 3),
         {"colorSchemeChanged", "colorButtonUpChanged"},
         QColor(1, 2, 3),
         [](auto& b) { b.setColorButtonUp(candy::rgb(1, 2, 3)); },
         true},
        {"hover colour",
         nothing,
         "colorButtonHover",
         QColor(9, 80, 7),
         {"colorButtonHoverChanged"},
         QColor(9, 80, 7),
         [](auto& b) { b.setColorButtonHover(candy::rgb(9, 80, 7)); },
         false},
        {"down colour",
         nothing,
         "colorButtonDown",
         QColor(9, 80, 7),
         {"colorButtonDownChanged"},
         QColor(9, 80, 7),
         [](auto& b) { b.setColorButtonDown(candy::rgb(9, 80, 7)); },
         false},
        {"bright colour",
         nothing,
         "colorBright",
         QColor(250, 10, 10),
         {"colorBrightChanged"},
         QColor(250, 10, 10),
         [](auto& b) { b.setColorBright(candy::rgb(250, 10, 10)); },
         true},
        {"caption colour",
         [](CandyButtonWidget& w, candy::CandyButton& b) {
             w.setText(QStringLiteral("OK"));
             w.repaint();  // the caption reaches the face before the paint
             // Both buttons get the same caption. The widget is repainted first, so its face
             // before the change already shows it.
             b.setCaption(QStringLiteral("OK"));
         },
         "foreColor",
         QColor(255, 0, 0),
         {"foreColorChanged"},
         QColor(255, 0, 0),
         [](auto& b) { b.setForeColor(candy::rgb(255, 0, 0)); },
         true},
        {"brightness clamped above",
         nothing,
         "borderBrightness",
         150,
         {"borderBrightnessChanged"},
         100,
         [](auto& b) { b.setBorderBrightness(150); },
         true},
        {"brightness clamped below",
         nothing,
         "borderBrightness",
         -250,
         {"borderBrightnessChanged"},
         -100,
         [](auto& b) { b.setBorderBrightness(-250); },
         true},
        {"picture",
         nothing,
         "picture",
         samplePicture(),
         {"pictureChanged"},
         QVariant(),
         [](auto& b) { b.setPicture(detail::pictureOf(samplePicture())); },
         true},
        {"picture alignment",
         [](CandyButtonWidget& w, candy::CandyButton& b) {
             // Both buttons get the picture first, so the alignment change moves something and is
             // expected to change the face.
             w.setPicture(samplePicture());
             b.setPicture(detail::pictureOf(samplePicture()));
         },
         "pictureAlignment",
         3,
         {"pictureAlignmentChanged"},
         QVariant::fromValue(CandyButtonWidget::PictureRight),
         [](auto& b) { b.setPictureAlignment(candy::PictureAlignment::Right); },
         true},
        {"a picture alignment by its name",
         [](CandyButtonWidget& w, candy::CandyButton& b) {
             w.setPicture(samplePicture());
             b.setPicture(detail::pictureOf(samplePicture()));
         },
         "pictureAlignment",
         QStringLiteral("PictureBelow"),
         {"pictureAlignmentChanged"},
         QVariant::fromValue(CandyButtonWidget::PictureBelow),
         [](auto& b) { b.setPictureAlignment(candy::PictureAlignment::Bottom); },
         true},
        {"the same picture alignment does nothing",
         nothing,
         "pictureAlignment",
         0,
         {},
         QVariant::fromValue(CandyButtonWidget::PictureAbove),
         [](auto&) {},
         false},
        {"checked look",
         [](CandyButtonWidget& w, candy::CandyButton& b) {
             // A distinct down colour is set on both buttons first. The checked look is expected
             // to change the face.
             w.setColorButtonDown(QColor(200, 0, 0));
             b.setColorButtonDown(candy::rgb(200, 0, 0));
         },
         "checkedLook",
         true,
         {"checkedLookChanged"},
         true,
         [](auto& b) { b.setChecked(true); },
         true},
        {"hand pointer: no paint",
         nothing,
         "displayHand",
         true,
         {"displayHandChanged"},
         true,
         [](auto& b) { b.setDisplayHand(true); },
         false},
        {"font",
         nothing,
         "font",
         QFont(QStringLiteral("DejaVu Serif"), 14, QFont::Bold),
         {},
         QFont(QStringLiteral("DejaVu Serif"), 14, QFont::Bold),
         [](auto& b) {
             // candy::fontDescOf converts the Qt font for the plain button. This row expects no
             // signal from the widget.
             b.setFont(candy::fontDescOf(QFont(QStringLiteral("DejaVu Serif"), 14, QFont::Bold)));
         },
         true},
    };
}

class WidgetPropertyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_widget.resize(89, 33);
        m_widget.setText(QStringLiteral("Abc"));
        m_widget.setButtonStyle(Style::Candy2);
        m_widget.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_widget));
        // Clears focus so the face shows the unfocused look.
        m_widget.clearFocus();
    }
    CandyButtonWidget m_widget;
};

TEST_F(WidgetPropertyTest, EachPropertyByNameHasTheButtonsSideEffectsAndFace) {
    for (const PropertyCase& c : cases()) {
        SCOPED_TRACE(c.label);
        // Each row gets a fresh widget, so no row's changes leak into the next.
        CandyButtonWidget w;
        w.resize(89, 33);
        w.setText(QStringLiteral("Abc"));
        w.setButtonStyle(Style::Candy2);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        w.clearFocus();  // the plain button below never had the focus
        testing::ReferenceButton ref(w);
        ref.button.setCaption(QStringLiteral("Abc"));
        ref.button.setStyle(candy::ButtonStyle::Candy2);
        c.before(w, ref.button);
        const QImage faceBefore = w.faceImage();
        // Both buttons must match before the change. A later mismatch can then only come from the
        // property.
        ASSERT_EQ(faceBefore, ref.host.lastFace);

        // Created after setup, so it records only the signals from setProperty.
        testing::NotifyRecorder recorder(w);
        // setProperty accepts an integer or an enumerator's name for the enum rows. It returns
        // true only if the write succeeded.
        ASSERT_TRUE(w.setProperty(c.property, c.value));
        c.reference(ref.button);

        EXPECT_EQ(recorder.names, c.signalNames);
        if (c.readBack.isValid()) {
            EXPECT_EQ(w.property(c.property), c.readBack);
        }
        EXPECT_EQ(w.faceImage(), ref.host.lastFace);
        // faceChanges separates rows that must repaint from rows that must leave the face as it
        // was.
        EXPECT_EQ(w.faceImage() != faceBefore, c.faceChanges);
        EXPECT_EQ(w.mask(), ref.region());
    }
}

TEST_F(WidgetPropertyTest, EveryOwnPropertyIsWritableAndNotifies) {
    const QMetaObject* meta = m_widget.metaObject();
    // Counting from propertyOffset leaves out the inherited properties, so exactly 13 belong to
    // the widget.
    ASSERT_EQ(meta->propertyCount() - meta->propertyOffset(), 13);
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        SCOPED_TRACE(property.name());
        EXPECT_TRUE(property.isWritable());
        EXPECT_TRUE(property.hasNotifySignal());
        // Each notify signal is named after its property plus "Changed".
        EXPECT_EQ(QByteArray(property.notifySignal().name()),
                  QByteArray(property.name()) + "Changed");
    }
}

TEST_F(WidgetPropertyTest, ASchemeReadsBackItsColours) {
    m_widget.setProperty("colorScheme", 1);
    EXPECT_EQ(m_widget.colorButtonUp(), QColor(32, 103, 208));
    EXPECT_EQ(m_widget.colorButtonHover(), QColor(80, 153, 233));
    EXPECT_EQ(m_widget.colorButtonDown(), QColor(16, 103, 160));
    EXPECT_EQ(m_widget.colorBright(), QColor(176, 237, 255));
}

TEST_F(WidgetPropertyTest, ThePictureReadsBackAsGiven) {
    const QPixmap picture = samplePicture();
    m_widget.setPicture(picture);
    // QPixmap has no pixel comparison, so the two are compared as images.
    EXPECT_EQ(m_widget.picture().toImage(), picture.toImage());
    // A null pixmap clears the picture.
    m_widget.setPicture(QPixmap());
    EXPECT_TRUE(m_widget.picture().isNull());
}

TEST_F(WidgetPropertyTest, TheScreenShowsTheFaceInsideTheShape) {
    m_widget.setColorScheme(CandyButtonWidget::RedScheme);
    // Both images are converted to RGB32 so that alpha cannot affect the comparison.
    const QImage shown = m_widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage face = m_widget.faceImage().convertToFormat(QImage::Format_RGB32);
    const QRegion shape = m_widget.mask();
    ASSERT_FALSE(shape.isEmpty());
    int compared = 0;
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) {
            // Pixels outside the mask are skipped.
            if (!shape.contains(QPoint(x, y))) continue;
            ASSERT_EQ(shown.pixel(x, y), face.pixel(x, y)) << x << "," << y;
            ++compared;
        }
    }
    // At least half of the 89 * 33 = 2937 pixels, that is more than 1468, must be inside the shape
    // and compared.
    EXPECT_GT(compared, 89 * 33 / 2);
}

TEST_F(WidgetPropertyTest, TextSetThroughTheBaseClassReachesTheFace) {
    testing::NotifyRecorder recorder(m_widget);
    // QAbstractButton::setText is not virtual, so the cast calls the base setter and bypasses the
    // widget's own.
    static_cast<QAbstractButton&>(m_widget).setText(QStringLiteral("Base"));
    // The size hint measures the new text at once.
    m_widget.resize(m_widget.sizeHint());
    testing::ReferenceButton ref(m_widget);
    ref.button.setStyle(candy::ButtonStyle::Candy2);
    ref.button.setCaption(QStringLiteral("Base"));
    EXPECT_EQ(m_widget.property("text").toString(), QStringLiteral("Base"));
    EXPECT_EQ(m_widget.faceImage(), ref.host.lastFace);
    // Exactly one textChanged follows the base-class call.
    EXPECT_EQ(recorder.names, QStringList{"textChanged"});

    // Taken up before a paint, it is told of after the paint.
    recorder.names.clear();
    static_cast<QAbstractButton&>(m_widget).setText(QStringLiteral("Basis"));
    // repaint paints synchronously, so the face already shows "Basis".
    m_widget.repaint();
    ref.button.setCaption(QStringLiteral("Basis"));
    EXPECT_EQ(m_widget.faceImage(), ref.host.lastFace);
    // Right after the paint, no signal has been recorded yet.
    EXPECT_TRUE(recorder.names.isEmpty());
    // qWaitFor runs the event loop until textChanged arrives, or until its default timeout.
    EXPECT_TRUE(QTest::qWaitFor([&] { return recorder.names == QStringList{"textChanged"}; }));
}

TEST_F(WidgetPropertyTest, TheHandPointerFollowsTheValueWhenPolished) {
    EXPECT_EQ(m_widget.cursor().shape(), Qt::ArrowCursor);
    m_widget.setDisplayHand(true);
    // On a widget already shown, setting displayHand leaves the cursor as it was.
    EXPECT_EQ(m_widget.cursor().shape(), Qt::ArrowCursor);

    CandyButtonWidget fresh;
    fresh.setDisplayHand(true);
    fresh.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh));
    // Set before show, the value takes effect when the widget is polished, giving the
    // pointing-hand cursor.
    EXPECT_EQ(fresh.cursor().shape(), Qt::PointingHandCursor);
}

}  // namespace
}  // namespace tovrin
