#include "candy_button_widget_plugin.h"

#include <tovrin/candy_button_widget.h>

#include <QIcon>

namespace tovrin {

CandyButtonWidgetPlugin::CandyButtonWidgetPlugin(QObject* parent) : QObject(parent) {}

// The class name as a form stores it and as uic writes it into the generated code.
QString CandyButtonWidgetPlugin::name() const {
    return QStringLiteral("tovrin::CandyButtonWidget");
}

QString CandyButtonWidgetPlugin::group() const { return QStringLiteral("Tovrin"); }

QString CandyButtonWidgetPlugin::toolTip() const {
    return QStringLiteral("Candy button: a push button with seven drawn styles");
}

QString CandyButtonWidgetPlugin::whatsThis() const {
    return QStringLiteral(
        "A push button drawn in one of seven candy styles, with colour schemes, hover, "
        "pressed, focused and checked looks and an optional picture beside its text.");
}

QString CandyButtonWidgetPlugin::includeFile() const {
    return QStringLiteral("tovrin/candy_button_widget.h");
}

// Drawn at build time by candy-render: a style 2 face in the blue scheme.
QIcon CandyButtonWidgetPlugin::icon() const {
    return QIcon(QStringLiteral(":/tovrin/designer/candy_button_icon.png"));
}

bool CandyButtonWidgetPlugin::isContainer() const { return false; }

// What a new button on a form starts with; Designer derives the object name from "name".
QString CandyButtonWidgetPlugin::domXml() const {
    return QStringLiteral(R"(<ui language="c++">
 <widget class="tovrin::CandyButtonWidget" name="candyButton">
  <property name="geometry">
   <rect>
    <x>0</x>
    <y>0</y>
    <width>89</width>
    <height>33</height>
   </rect>
  </property>
  <property name="text">
   <string>CandyButton</string>
  </property>
 </widget>
</ui>
)");
}

QWidget* CandyButtonWidgetPlugin::createWidget(QWidget* parent) {
    return new CandyButtonWidget(parent);
}

bool CandyButtonWidgetPlugin::isInitialized() const { return m_initialized; }

void CandyButtonWidgetPlugin::initialize(QDesignerFormEditorInterface* /*core*/) {
    m_initialized = true;
}

}  // namespace tovrin
