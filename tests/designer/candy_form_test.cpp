// A form saved with candy buttons, as Designer writes it, read back by both of Qt's readers:
// compiled by uic into this test, and loaded at run time by QUiLoader with the plugin. Every
// property stored in the form reaches its button, and both readers give the same faces.
#include <gtest/gtest.h>
#include <tovrin/candy_button_widget.h>

#include <QFile>
#include <QUiLoader>
#include <memory>

#include "designer/designer_test_support.h"
#include "ui_candy_form.h"

namespace tovrin::test {
namespace {

using Widget = CandyButtonWidget;

// One stored property of the form and the value it must give the button.
struct StoredProperty {
    const char* button;
    const char* property;
    QVariant expected;
};

std::vector<StoredProperty> storedProperties() {
    return {
        {"schemeButton", "text", QStringLiteral("163邮箱")},
        {"schemeButton", "buttonStyle", QVariant::fromValue(Widget::ButtonStyle::Candy3)},
        {"schemeButton", "colorScheme", QVariant::fromValue(Widget::GreenScheme)},
        {"colorButton", "text", QStringLiteral("Colours")},
        {"colorButton", "buttonStyle", QVariant::fromValue(Widget::ButtonStyle::Rimmed)},
        {"colorButton", "colorButtonUp", QColor(200, 40, 120)},
        {"colorButton", "colorButtonHover", QColor(220, 80, 150)},
        {"colorButton", "colorButtonDown", QColor(150, 20, 90)},
        {"colorButton", "colorBright", QColor(255, 200, 230)},
        {"colorButton", "foreColor", QColor(255, 255, 255)},
        {"colorButton", "borderBrightness", 40},
        {"colorButton", "displayHand", true},
        {"pictureButton", "buttonStyle", QVariant::fromValue(Widget::ButtonStyle::Raised)},
        {"pictureButton", "pictureAlignment", QVariant::fromValue(Widget::PictureLeft)},
        {"pictureButton", "checkedLook", true},
    };
}

void expectStoredProperties(QWidget& form) {
    for (const StoredProperty& stored : storedProperties()) {
        SCOPED_TRACE(std::string(stored.button) + "." + stored.property);
        auto* button = form.findChild<Widget*>(QLatin1String(stored.button));
        ASSERT_NE(button, nullptr);
        const QVariant value = button->property(stored.property);
        EXPECT_EQ(value, stored.expected) << value.toString().toStdString();
    }
    auto* schemeButton = form.findChild<Widget*>(QStringLiteral("schemeButton"));
    ASSERT_NE(schemeButton, nullptr);
    EXPECT_EQ(schemeButton->font().family(), QStringLiteral("WenQuanYi Micro Hei"));
    EXPECT_EQ(schemeButton->font().pointSize(), 11);
    // The scheme set in the form gave the button its green colours.
    QWidget other;
    Widget green(&other);
    green.setColorScheme(Widget::GreenScheme);
    EXPECT_EQ(schemeButton->colorButtonUp(), green.colorButtonUp());
    EXPECT_EQ(schemeButton->colorBright(), green.colorBright());

    auto* pictureButton = form.findChild<Widget*>(QStringLiteral("pictureButton"));
    ASSERT_NE(pictureButton, nullptr);
    const QImage stored = QPixmap(QStringLiteral(":/designer_test/red_dot.png")).toImage();
    ASSERT_FALSE(stored.isNull());
    EXPECT_EQ(pictureButton->picture().toImage(), stored);
}

std::unique_ptr<QWidget> loadThroughUiLoader() {
    // QUiLoader looks for plugins in the designer folder of each of Qt's plugin paths: here
    // only this build's, as if QT_PLUGIN_PATH named it (the system's plugins are not under test).
    const QStringList libraryPaths = QCoreApplication::libraryPaths();
    QCoreApplication::setLibraryPaths({QStringLiteral(TOVRIN_DESIGNER_PLUGIN_ROOT)});
    QUiLoader loader;
    QCoreApplication::setLibraryPaths(libraryPaths);
    EXPECT_TRUE(loader.availableWidgets().contains(
        QString::fromLatin1(Widget::staticMetaObject.className())));
    QFile file(QStringLiteral(TOVRIN_CANDY_FORM_FILE));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    std::unique_ptr<QWidget> form(loader.load(&file));
    EXPECT_NE(form, nullptr) << loader.errorString().toStdString();
    return form;
}

TEST(CandyForm, CompiledByUicSetsEveryStoredProperty) {
    QWidget form;
    Ui::CandyForm ui;
    ui.setupUi(&form);
    expectStoredProperties(form);
}

TEST(CandyForm, LoadedByQUiLoaderSetsEveryStoredProperty) {
    const auto form = loadThroughUiLoader();
    ASSERT_NE(form, nullptr);
    expectStoredProperties(*form);
}

TEST(CandyForm, BothReadersGiveTheSameFaces) {
    QWidget compiled;
    Ui::CandyForm ui;
    ui.setupUi(&compiled);
    const auto loaded = loadThroughUiLoader();
    ASSERT_NE(loaded, nullptr);
    for (Widget* button : compiled.findChildren<Widget*>()) {
        SCOPED_TRACE(button->objectName().toStdString());
        auto* twin = loaded->findChild<Widget*>(button->objectName());
        ASSERT_NE(twin, nullptr);
        EXPECT_EQ(twin->size(), button->size());
        EXPECT_EQ(face(*twin), face(*button));
        // And not the face of a button that the form left at its defaults.
        QWidget other;
        Widget plain(&other);
        plain.resize(button->size());
        EXPECT_NE(face(*button), face(plain));
    }
}

}  // namespace
}  // namespace tovrin::test
