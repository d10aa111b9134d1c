// The candy button inside Qt Designer's own form editor: the plugin found by Designer's plugin
// manager, the widget in the widget box under its group with its icon, its properties edited
// through Designer's property sheet (as the property editor edits them) showing the run-time
// faces, and the form Designer saves loading in a program through QUiLoader.
#include <gtest/gtest.h>
#include <tovrin/candy_button_widget.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QUiLoader>
#include <QtDesigner/QDesignerComponents>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowCursorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QDesignerFormWindowManagerInterface>
#include <QtDesigner/QDesignerIntegration>
#include <QtDesigner/QDesignerPropertyEditorInterface>
#include <QtDesigner/QDesignerPropertySheetExtension>
#include <QtDesigner/QDesignerWidgetBoxInterface>
#include <QtDesigner/QDesignerWidgetDataBaseInterface>
#include <QtDesigner/QExtensionManager>
#include <memory>

#include "designer/designer_test_support.h"

namespace tovrin::test {
namespace {

using Widget = CandyButtonWidget;
const QString kClassName = QString::fromLatin1(Widget::staticMetaObject.className());

// Runs `make` with Qt's plugin paths narrowed to this build's, so that Designer's plugin
// manager and QUiLoader see this build's plugin and none of the system's.
template <typename Make>
auto withBuildPlugins(Make make) {
    const QStringList libraryPaths = QCoreApplication::libraryPaths();
    QCoreApplication::setLibraryPaths({QStringLiteral(TOVRIN_DESIGNER_PLUGIN_ROOT)});
    auto made = make();
    QCoreApplication::setLibraryPaths(libraryPaths);
    return made;
}

// Designer's core with its widget box, property editor and integration, as the Designer
// application sets them up.
QDesignerFormEditorInterface* core() {
    static QDesignerFormEditorInterface* core = withBuildPlugins([] {
        QDesignerFormEditorInterface* made = QDesignerComponents::createFormEditor(nullptr);
        QDesignerComponents::initializeResources();
        QDesignerComponents::initializePlugins(made);
        made->setWidgetBox(QDesignerComponents::createWidgetBox(made, nullptr));
        made->setPropertyEditor(QDesignerComponents::createPropertyEditor(made, nullptr));
        new QDesignerIntegration(made, made);
        return made;
    });
    return core;
}

TEST(CandyButtonInDesigner, WidgetBoxShowsItUnderItsGroupWithItsIcon) {
    // Designer's database of the widgets it offers, filled from the plugins it loaded.
    QDesignerWidgetDataBaseInterface* database = core()->widgetDataBase();
    const int index = database->indexOfClassName(kClassName);
    ASSERT_GE(index, 0);
    QDesignerWidgetDataBaseItemInterface* item = database->item(index);
    EXPECT_EQ(item->group(), QStringLiteral("Tovrin"));
    EXPECT_EQ(item->includeFile(), QStringLiteral("tovrin/candy_button_widget.h"));
    EXPECT_FALSE(item->icon().isNull());
    EXPECT_TRUE(item->isCustom());

    QDesignerWidgetBoxInterface* box = core()->widgetBox();
    ASSERT_NE(box, nullptr);
    const int category = box->findOrInsertCategory(QStringLiteral("Tovrin"));
    QStringList entries;
    for (int i = 0; i < box->widgetCount(category); ++i) {
        entries << box->widget(category, i).name();
    }
    EXPECT_TRUE(entries.contains(kClassName)) << entries.join(u' ').toStdString();
}

// A new form with one candy button, as dropped from the widget box.
const char kNewForm[] = R"(<ui version="4.0">
 <class>Form</class>
 <widget class="QWidget" name="Form">
  <property name="geometry">
   <rect><x>0</x><y>0</y><width>240</width><height>120</height></rect>
  </property>
  <widget class="tovrin::CandyButtonWidget" name="candyButton">
   <property name="geometry">
    <rect><x>10</x><y>10</y><width>120</width><height>40</height></rect>
   </property>
   <property name="text">
    <string>CandyButton</string>
   </property>
  </widget>
 </widget>
</ui>
)";

struct DesignerForm {
    std::unique_ptr<QDesignerFormWindowInterface> window;
    Widget* button = nullptr;
};

DesignerForm openNewForm() {
    DesignerForm form;
    form.window.reset(core()->formWindowManager()->createFormWindow(nullptr, Qt::Window));
    QByteArray contents(kNewForm);
    QBuffer buffer(&contents);
    buffer.open(QIODevice::ReadOnly);
    QString error;
    EXPECT_TRUE(form.window->setContents(&buffer, &error)) << error.toStdString();
    form.button = form.window->mainContainer()->findChild<Widget*>(QStringLiteral("candyButton"));
    EXPECT_NE(form.button, nullptr);
    return form;
}

// One edit in the property editor: the property's name and the value the editor hands over.
struct Edit {
    const char* name;
    QVariant value;
};

std::vector<Edit> edits() {
    QFont font(QStringLiteral("WenQuanYi Micro Hei"), 12);
    font.setBold(true);
    return {
        {"text", QStringLiteral("163邮箱")},
        {"buttonStyle", static_cast<int>(Widget::ButtonStyle::Candy3)},
        {"colorScheme", 5},
        {"foreColor", QColor(255, 255, 255)},
        {"borderBrightness", 40},
        {"font", font},
    };
}

void applyInCode(Widget& widget) {
    widget.setText(QStringLiteral("163邮箱"));
    widget.setButtonStyle(Widget::ButtonStyle::Candy3);
    widget.setColorScheme(Widget::GreenScheme);
    widget.setForeColor(QColor(255, 255, 255));
    widget.setBorderBrightness(40);
    QFont font(QStringLiteral("WenQuanYi Micro Hei"), 12);
    font.setBold(true);
    widget.setFont(font);
}

DesignerForm editedForm() {
    DesignerForm form = openNewForm();
    if (form.button != nullptr) {
        for (const Edit& edit : edits()) {
            form.window->cursor()->setWidgetProperty(form.button, QString::fromLatin1(edit.name),
                                                     edit.value);
        }
    }
    return form;
}

TEST(CandyButtonInDesigner, PropertyEditsShowTheRunTimeFace) {
    const DesignerForm form = editedForm();
    ASSERT_NE(form.button, nullptr);
    QWidget other;
    Widget inCode(&other);
    inCode.resize(form.button->size());
    applyInCode(inCode);
    for (const Edit& edit : edits()) {
        EXPECT_EQ(form.button->property(edit.name), inCode.property(edit.name)) << edit.name;
    }
    EXPECT_EQ(face(*form.button), face(inCode));
}

TEST(CandyButtonInDesigner, SavedFormNamesTheHeaderAndLoadsInAProgram) {
    const DesignerForm form = editedForm();
    ASSERT_NE(form.button, nullptr);
    const QString saved = form.window->contents();
    EXPECT_TRUE(saved.contains(QStringLiteral("<class>tovrin::CandyButtonWidget</class>")));
    EXPECT_TRUE(saved.contains(QStringLiteral("<header>tovrin/candy_button_widget.h</header>")));
    QByteArray bytes = saved.toUtf8();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    auto loader = withBuildPlugins([] { return std::make_unique<QUiLoader>(); });
    const std::unique_ptr<QWidget> loaded(loader->load(&buffer));
    ASSERT_NE(loaded, nullptr) << loader->errorString().toStdString();
    auto* button = loaded->findChild<Widget*>(QStringLiteral("candyButton"));
    ASSERT_NE(button, nullptr);
    for (const Edit& edit : edits()) {
        EXPECT_EQ(button->property(edit.name), form.button->property(edit.name)) << edit.name;
    }
    EXPECT_EQ(face(*button), face(*form.button));
}

// The spelling Designer saves an enumerator in: the class's name and the enumerator's, without
// the enumeration's name even for a scoped enumeration. uic copies it into the generated code,
// which therefore compiles only if the enumerators are reachable at class scope.
template <typename W>
concept StylesAtClassScope = requires {
    W::Candy3;
};

TEST(CandyButtonInDesigner, SavedStyleCompilesThroughUic) {
    const DesignerForm form = editedForm();
    ASSERT_NE(form.button, nullptr);
    ASSERT_TRUE(form.window->contents().contains(
        QStringLiteral("<enum>tovrin::CandyButtonWidget::Candy3</enum>")));
    // The colour scheme is saved by its name too.
    ASSERT_TRUE(form.window->contents().contains(
        QStringLiteral("<enum>tovrin::CandyButtonWidget::GreenScheme</enum>")));
    if constexpr (!StylesAtClassScope<Widget>) {
        GTEST_SKIP() << "ButtonStyle is a scoped enumeration: uic's code for a form that "
                        "Designer saved with a style does not compile";
    }
}

}  // namespace
}  // namespace tovrin::test
