#pragma once
// Offers tovrin::CandyButtonWidget to Qt Designer: its entry in the widget box, the header a
// generated form includes, and the widget Designer places on a form.
#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

namespace tovrin {

class CandyButtonWidgetPlugin : public QObject, public QDesignerCustomWidgetInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetInterface")
    Q_INTERFACES(QDesignerCustomWidgetInterface)

  public:
    explicit CandyButtonWidgetPlugin(QObject* parent = nullptr);

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override;
    QString domXml() const override;

    QWidget* createWidget(QWidget* parent) override;
    bool isInitialized() const override;
    void initialize(QDesignerFormEditorInterface* core) override;

  private:
    bool m_initialized = false;
};

}  // namespace tovrin
