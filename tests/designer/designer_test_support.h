#pragma once
// Shared by the Designer tests: the plugin as Designer loads it, and the face a widget shows.
#include <QImage>
#include <QPluginLoader>
#include <QWidget>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

namespace tovrin::test {

// The built plugin, loaded once for the whole test program as Designer loads it.
inline QPluginLoader& pluginLoader() {
    static QPluginLoader loader(QStringLiteral(TOVRIN_DESIGNER_PLUGIN_FILE));
    return loader;
}

inline QDesignerCustomWidgetInterface* pluginInterface() {
    return qobject_cast<QDesignerCustomWidgetInterface*>(pluginLoader().instance());
}

// What the widget shows on screen (and in Designer's form), painted through its paint event.
inline QImage face(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

}  // namespace tovrin::test
