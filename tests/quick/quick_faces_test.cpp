// The QML item's faces are the widget's faces: for every style, scheme, look, colour, picture
// placement and the checked look, a CandyButton made from QML and a CandyButtonWidget with the
// same properties and size show the same pixels, inside the button's shape; outside it the
// item is transparent. Run plain and again with QT_SCALE_FACTOR=2.
#include <gtest/gtest.h>

#include <QBitmap>
#include <QDir>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <cctype>
#include <string>

#include "tovrin/candy_button_item.h"
#include "tovrin/candy_button_widget.h"

namespace tovrin {
namespace {

enum class Look { Normal, Hover, Pressed, Focused };

const char* lookName(Look look) {
    switch (look) {
        case Look::Normal:
            return "normal";
        case Look::Hover:
            return "hover";
        case Look::Pressed:
            return "pressed";
        case Look::Focused:
            return "focused";
    }
    return "?";
}

// One row: properties by name, set alike on the item and the widget, then the look.
struct FaceCase {
    std::string label;
    QSize size;
    std::vector<std::pair<const char*, QVariant>> properties;
    Look look = Look::Normal;
    bool withPicture = false;
};

// NOLINTNEXTLINE(readability-identifier-naming): googletest looks it up by this name
void PrintTo(const FaceCase& row, std::ostream* out) { *out << row.label; }

std::vector<FaceCase> faceCases() {
    std::vector<FaceCase> rows;
    const QSize size(89, 33);
    // Every style in three schemes (a hand-set one among them) and every look.
    for (int style = 0; style <= 6; ++style) {
        for (const int scheme : {1, 4, 6}) {
            for (const Look look : {Look::Normal, Look::Hover, Look::Pressed, Look::Focused}) {
                rows.push_back({"style " + std::to_string(style) + " scheme " +
                                    std::to_string(scheme) + " " + lookName(look),
                                size,
                                {{"text", QStringLiteral("163邮箱")},
                                 {"buttonStyle", style},
                                 {"colorScheme", scheme}},
                                look});
            }
        }
    }
    // Colours by hand, the border, the caption's colour and font, sizes.
    for (const int style : {0, 2, 5, 6}) {
        for (const Look look : {Look::Normal, Look::Hover, Look::Pressed}) {
            rows.push_back({"hand colours style " + std::to_string(style) + " " + lookName(look),
                            QSize(120, 40),
                            {{"text", QStringLiteral("确定")},
                             {"buttonStyle", style},
                             {"colorButtonUp", QColor(250, 200, 10)},
                             {"colorButtonHover", QColor(20, 180, 90)},
                             {"colorButtonDown", QColor(90, 10, 160)},
                             {"colorBright", QColor(255, 255, 240)}},
                            look});
        }
        for (const int brightness : {-100, -40, 75}) {
            rows.push_back(
                {"border " + std::to_string(brightness) + " style " + std::to_string(style),
                 size,
                 {{"buttonStyle", style}, {"colorScheme", 2}, {"borderBrightness", brightness}},
                 Look::Normal});
        }
    }
    QFont bold(QStringLiteral("WenQuanYi Micro Hei"));
    bold.setPixelSize(15);
    bold.setBold(true);
    rows.push_back({"caption colour and font",
                    QSize(140, 48),
                    {{"text", QStringLiteral("Tovrin 浏览器")},
                     {"buttonStyle", 3},
                     {"foreColor", QColor(200, 30, 30)},
                     {"font", bold}},
                    Look::Pressed});
    rows.push_back({"a small button", QSize(24, 18), {{"buttonStyle", 4}}, Look::Hover});
    // The picture in each place, and the checked look over every other look.
    for (const int alignment : {0, 1, 2, 3}) {
        rows.push_back({"picture alignment " + std::to_string(alignment),
                        QSize(110, 70),
                        {{"text", QStringLiteral("图片")},
                         {"buttonStyle", 2},
                         {"colorScheme", 5},
                         {"pictureAlignment", alignment}},
                        Look::Normal,
                        true});
    }
    for (const int style : {0, 1, 2, 6}) {
        for (const Look look : {Look::Normal, Look::Hover}) {
            rows.push_back({"checked style " + std::to_string(style) + " " + lookName(look),
                            size,
                            {{"text", QStringLiteral("选中")},
                             {"buttonStyle", style},
                             {"colorScheme", 3},
                             {"checkedLook", true}},
                            look});
        }
    }
    return rows;
}

QPixmap samplePicture() {
    QPixmap pixmap(16, 12);
    pixmap.fill(QColor(200, 40, 90));
    QPainter painter(&pixmap);
    painter.fillRect(3, 2, 6, 5, QColor(10, 220, 30));
    return pixmap;
}

class QuickFacesTest : public ::testing::TestWithParam<FaceCase> {
  protected:
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    // The item made from QML, alone in a window.
    CandyButtonItem* makeItem(const QSize& size) {
        m_engine.addImportPath(QStringLiteral(TOVRIN_QML_BUILD_DIR));
        QQmlComponent component(&m_engine);
        component.setData("import Tovrin.CandyButton\nCandyButton {}", QUrl());
        QObject* made = component.create();
        if (made == nullptr) ADD_FAILURE() << component.errorString().toStdString();
        auto* item = qobject_cast<CandyButtonItem*>(made);
        if (item == nullptr) return nullptr;
        item->setParentItem(m_window.contentItem());
        item->setParent(&m_window);
        item->setSize(size);
        m_window.resize(size + QSize(40, 40));
        m_window.show();
        return item;
    }

    QQmlEngine m_engine;
    QQuickWindow m_window;
    QWidget m_form;
};

// Drives one button to the look through Qt's input. The pointer starts outside the button:
// the windows lie over each other, and the pointer entering one window leaves the other.
void applyLook(Look look, QWindow* window, QObject* target, QSizeF size) {
    const QPoint middle(static_cast<int>(size.width() / 2), static_cast<int>(size.height() / 2));
    // Two moves: a move to where the pointer already is is no move.
    for (const int off : {5, 10}) {
        QTest::mouseMove(window, QPoint(static_cast<int>(size.width()) + off,
                                        static_cast<int>(size.height()) + off));
    }
    switch (look) {
        case Look::Normal:
            return;
        case Look::Focused:
            window->requestActivate();
            if (!QTest::qWaitForWindowActive(window)) ADD_FAILURE() << "no active window";
            if (auto* widget = qobject_cast<QWidget*>(target)) widget->setFocus();
            if (auto* item = qobject_cast<QQuickItem*>(target)) item->forceActiveFocus();
            return;
        case Look::Hover:
            QTest::mouseMove(window, middle);
            return;
        case Look::Pressed:
            QTest::mouseMove(window, middle);
            QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, middle);
            return;
    }
}

// The button pressed for the look goes up again: a move with the left button held is no entry.
void releaseAfter(Look look, QWindow* window, QSizeF size) {
    if (look != Look::Pressed) return;
    QTest::mouseRelease(
        window, Qt::LeftButton, Qt::NoModifier,
        QPoint(static_cast<int>(size.width() / 2), static_cast<int>(size.height() / 2)));
}

TEST_P(QuickFacesTest, TheItemShowsTheWidgetsFace) {
    const FaceCase& row = GetParam();
    QTemporaryDir dir;
    const QString picturePath = dir.filePath(QStringLiteral("picture.png"));
    ASSERT_TRUE(samplePicture().save(picturePath));

    auto* widget = new CandyButtonWidget(&m_form);
    widget->setGeometry(QRect(QPoint(0, 0), row.size));
    m_form.resize(row.size + QSize(40, 40));
    m_form.show();
    CandyButtonItem* item = makeItem(row.size);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_form));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    for (const auto& [name, value] : row.properties) {
        ASSERT_TRUE(widget->setProperty(name, value)) << name;
        ASSERT_TRUE(item->setProperty(name, value)) << name;
    }
    if (row.withPicture) {
        widget->setPicture(QPixmap(picturePath));
        item->setPicture(QUrl::fromLocalFile(picturePath));
    }
    const bool hovered = row.look == Look::Hover || row.look == Look::Pressed;
    applyLook(row.look, m_form.windowHandle(), widget, widget->size());
    const QImage face = widget->faceImage();
    ASSERT_FALSE(face.isNull());
    releaseAfter(row.look, m_form.windowHandle(), widget->size());
    applyLook(row.look, &m_window, item, item->size());
    EXPECT_EQ(item->isHovered(), hovered);

    const double ratio = m_window.effectiveDevicePixelRatio();
    ASSERT_DOUBLE_EQ(widget->devicePixelRatioF(), ratio);
    EXPECT_EQ(item->faceImage(), face);

    // What the scene graph shows: the face inside the shape, nothing outside.
    // In device pixels: the grab's own size is the item's size in pixels.
    const QSharedPointer<QQuickItemGrabResult> grab = item->grabToImage(face.size());
    ASSERT_NE(grab, nullptr);
    bool ready = false;
    QObject::connect(grab.data(), &QQuickItemGrabResult::ready, [&] { ready = true; });
    QTRY_VERIFY_WITH_TIMEOUT(ready, 5000);
    const QImage shown = grab->image().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(shown.size(), face.size());
    const QRegion shape = widget->mask().isEmpty() ? QRegion(widget->rect()) : widget->mask();
    int wrongInside = 0;
    int wrongOutside = 0;
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) {
            const QPoint at(static_cast<int>(x / ratio), static_cast<int>(y / ratio));
            const QRgb pixel = shown.pixel(x, y);
            if (shape.contains(at)) {
                wrongInside += pixel != (face.pixel(x, y) | 0xFF000000u);
            } else {
                wrongOutside += qAlpha(pixel) != 0;
            }
        }
    }
    EXPECT_EQ(wrongInside, 0) << "pixels inside the shape unlike the widget's face";
    EXPECT_EQ(wrongOutside, 0) << "pixels outside the shape not transparent";
    releaseAfter(row.look, &m_window, item->size());
}

std::string rowName(const ::testing::TestParamInfo<FaceCase>& row) {
    std::string name = row.param.label;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Faces, QuickFacesTest, ::testing::ValuesIn(faceCases()), rowName);

}  // namespace
}  // namespace tovrin
