// The Designer plugin as Designer uses it: found through QPluginLoader, describing the widget
// for the widget box and the generated code, and creating widgets whose properties, set by
// name as Designer's property editor sets them, show the same faces as at run time.
#include <gtest/gtest.h>

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QJsonObject>
#include <QMetaProperty>
#include <QPixmap>
#include <QVariant>
#include <QXmlStreamReader>
#include <cstdlib>
#include <functional>
#include <memory>

#include "designer/designer_test_support.h"

// The plugin's includeFile must be what a program can include: this test includes it so.
#define CANDY_BUTTON_HEADER "tovrin/candy_button_widget.h"
#include CANDY_BUTTON_HEADER

namespace tovrin::test {
namespace {

using Widget = CandyButtonWidget;

QDesignerCustomWidgetInterface& loadedPlugin() {
    QDesignerCustomWidgetInterface* plugin = pluginInterface();
    if (plugin == nullptr) {
        ADD_FAILURE() << pluginLoader().errorString().toStdString();
        std::abort();
    }
    return *plugin;
}

TEST(CandyButtonDesignerPlugin, LoadsAsADesignerWidgetPlugin) {
    QPluginLoader& loader = pluginLoader();
    ASSERT_TRUE(loader.load()) << loader.errorString().toStdString();
    EXPECT_EQ(loader.metaData().value(QStringLiteral("IID")).toString(),
              QStringLiteral("org.qt-project.Qt.QDesignerCustomWidgetInterface"));
    ASSERT_NE(pluginInterface(), nullptr);
}

TEST(CandyButtonDesignerPlugin, DescribesTheWidgetForTheWidgetBoxAndUic) {
    QDesignerCustomWidgetInterface& plugin = loadedPlugin();
    // uic and QUiLoader look the class up by this name.
    EXPECT_EQ(plugin.name(), QString::fromLatin1(Widget::staticMetaObject.className()));
    EXPECT_EQ(plugin.group(), QStringLiteral("Tovrin"));
    EXPECT_EQ(plugin.includeFile(), QStringLiteral(CANDY_BUTTON_HEADER));
    EXPECT_FALSE(plugin.isContainer());
    EXPECT_FALSE(plugin.toolTip().isEmpty());
    EXPECT_FALSE(plugin.whatsThis().isEmpty());
}

TEST(CandyButtonDesignerPlugin, IconShowsACandyFace) {
    const QIcon icon = loadedPlugin().icon();
    ASSERT_FALSE(icon.isNull());
    const QImage image = icon.pixmap(32, 32).toImage();
    ASSERT_EQ(image.size(), QSize(32, 32));
    // A round face: opaque in the middle, transparent in the corners.
    EXPECT_EQ(qAlpha(image.pixel(16, 16)), 255);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(31, 31)), 0);
}

TEST(CandyButtonDesignerPlugin, InitializesOnce) {
    QDesignerCustomWidgetInterface& plugin = loadedPlugin();
    plugin.initialize(nullptr);
    EXPECT_TRUE(plugin.isInitialized());
}

// The widget element of domXml: its class, name and the properties it sets.
struct DomWidget {
    QString className;
    QString objectName;
    QStringList properties;
    QString text;
    QRect geometry;
};

DomWidget readDomXml(const QString& xml) {
    DomWidget widget;
    QXmlStreamReader reader(xml);
    QString property;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const QString name = reader.name().toString();
        const QXmlStreamAttributes attributes = reader.attributes();
        if (name == QLatin1String("widget")) {
            widget.className = attributes.value(QLatin1String("class")).toString();
            widget.objectName = attributes.value(QLatin1String("name")).toString();
        } else if (name == QLatin1String("property")) {
            property = attributes.value(QLatin1String("name")).toString();
            widget.properties << property;
        } else if (name == QLatin1String("string") && property == QLatin1String("text")) {
            widget.text = reader.readElementText();
        } else if (name == QLatin1String("width")) {
            widget.geometry.setWidth(reader.readElementText().toInt());
        } else if (name == QLatin1String("height")) {
            widget.geometry.setHeight(reader.readElementText().toInt());
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return widget;
}

TEST(CandyButtonDesignerPlugin, DomXmlPlacesANamedButtonWithText) {
    const DomWidget dom = readDomXml(loadedPlugin().domXml());
    EXPECT_EQ(dom.className, loadedPlugin().name());
    EXPECT_FALSE(dom.objectName.isEmpty());
    EXPECT_FALSE(dom.text.isEmpty());
    EXPECT_GT(dom.geometry.width(), 0);
    EXPECT_GT(dom.geometry.height(), 0);
    // Every property the new button starts with is one the widget has.
    for (const QString& property : dom.properties) {
        EXPECT_GE(Widget::staticMetaObject.indexOfProperty(property.toLatin1().constData()), 0)
            << property.toStdString();
    }
}

// A widget as Designer makes one: through the plugin, on a form, at the size domXml gives.
std::unique_ptr<Widget> createThroughPlugin(QWidget* form) {
    QWidget* created = loadedPlugin().createWidget(form);
    auto* widget = qobject_cast<Widget*>(created);
    EXPECT_NE(widget, nullptr);
    if (widget == nullptr) {
        delete created;
        return nullptr;
    }
    EXPECT_EQ(widget->parentWidget(), form);
    widget->resize(readDomXml(loadedPlugin().domXml()).geometry.size());
    return std::unique_ptr<Widget>(widget);
}

// Property values compared as a program sees them; pictures by their pixels, icons (which
// compare by identity) by whether they are set.
bool sameValue(const QVariant& a, const QVariant& b) {
    if (a.metaType() != b.metaType()) {
        return false;
    }
    if (a.metaType() == QMetaType::fromType<QPixmap>()) {
        return a.value<QPixmap>().toImage() == b.value<QPixmap>().toImage();
    }
    if (a.metaType() == QMetaType::fromType<QIcon>()) {
        return a.value<QIcon>().isNull() && b.value<QIcon>().isNull();
    }
    return a == b;
}

TEST(CandyButtonDesignerPlugin, CreatesTheWidgetWithItsRunTimeDefaults) {
    QWidget form;
    const auto designed = createThroughPlugin(&form);
    ASSERT_NE(designed, nullptr);
    QWidget otherForm;
    Widget inCode(&otherForm);
    inCode.resize(designed->size());
    for (int i = 0; i < Widget::staticMetaObject.propertyCount(); ++i) {
        const QMetaProperty property = Widget::staticMetaObject.property(i);
        EXPECT_TRUE(sameValue(property.read(designed.get()), property.read(&inCode)))
            << property.name();
    }
    EXPECT_EQ(face(*designed), face(inCode));
}

// One property edited in Designer's property editor, which writes it by name.
struct PropertyEdit {
    const char* name;
    QVariant value;
    // The same change made in code through the setter.
    std::function<void(Widget&)> setInCode;
    // Whether the face at rest shows the change (the hover and pressed colours do not).
    bool changesRestingFace;
};

QPixmap picture() {
    QPixmap picture(12, 12);
    picture.fill(Qt::red);
    return picture;
}

std::vector<PropertyEdit> edits() {
    const QColor violet(120, 40, 200);
    QFont font(QStringLiteral("WenQuanYi Micro Hei"), 14);
    font.setBold(true);
    return {
        {"text", QStringLiteral("163邮箱"), [](Widget& w) { w.setText(QStringLiteral("163邮箱")); },
         true},
        // The property editor writes an enum as its number.
        {"buttonStyle", 6, [](Widget& w) { w.setButtonStyle(Widget::ButtonStyle::Rimmed); }, true},
        {"buttonStyle", QVariant::fromValue(Widget::ButtonStyle::Candy2),
         [](Widget& w) { w.setButtonStyle(Widget::ButtonStyle::Candy2); }, true},
        {"colorScheme", 5, [](Widget& w) { w.setColorScheme(Widget::GreenScheme); }, true},
        {"colorButtonUp", violet, [=](Widget& w) { w.setColorButtonUp(violet); }, true},
        {"colorButtonHover", violet, [=](Widget& w) { w.setColorButtonHover(violet); }, false},
        {"colorButtonDown", violet, [=](Widget& w) { w.setColorButtonDown(violet); }, false},
        {"colorBright", violet, [=](Widget& w) { w.setColorBright(violet); }, true},
        {"foreColor", QColor(Qt::white), [](Widget& w) { w.setForeColor(Qt::white); }, true},
        {"borderBrightness", 80, [](Widget& w) { w.setBorderBrightness(80); }, true},
        {"displayHand", true, [](Widget& w) { w.setDisplayHand(true); }, false},
        {"picture", picture(), [](Widget& w) { w.setPicture(picture()); }, true},
        {"checkedLook", true, [](Widget& w) { w.setCheckedLook(true); }, true},
        {"font", font, [=](Widget& w) { w.setFont(font); }, true},
    };
}

TEST(CandyButtonDesignerPlugin, PropertiesEditedByNameShowTheRunTimeFaces) {
    for (const PropertyEdit& edit : edits()) {
        SCOPED_TRACE(edit.name);
        QWidget form;
        const auto designed = createThroughPlugin(&form);
        ASSERT_NE(designed, nullptr);
        // A caption, and a style and scheme whose faces show every colour and the border
        // brightness (the default colours paint the checked look as the resting one).
        ASSERT_TRUE(designed->setProperty("text", QStringLiteral("Candy")));
        ASSERT_TRUE(designed->setProperty("buttonStyle", 3));
        ASSERT_TRUE(designed->setProperty("colorScheme", 1));
        const QImage before = face(*designed);
        const QVariant valueBefore = designed->property(edit.name);

        ASSERT_TRUE(designed->setProperty(edit.name, edit.value));
        const QImage after = face(*designed);
        EXPECT_EQ(after != before, edit.changesRestingFace);

        QWidget otherForm;
        Widget inCode(&otherForm);
        inCode.resize(designed->size());
        inCode.setText(QStringLiteral("Candy"));
        inCode.setButtonStyle(Widget::ButtonStyle::Candy3);
        inCode.setColorScheme(Widget::BlueScheme);
        edit.setInCode(inCode);
        EXPECT_TRUE(sameValue(designed->property(edit.name), inCode.property(edit.name)));
        EXPECT_FALSE(sameValue(designed->property(edit.name), valueBefore));
        EXPECT_EQ(after, face(inCode));
    }
}

}  // namespace
}  // namespace tovrin::test
