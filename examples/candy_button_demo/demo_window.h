#pragma once
// The demo's window: the candy buttons of demo_window.ui and a line that tells what the
// pointer and the keyboard last did to them.
#include <QWidget>
#include <memory>

namespace Ui {
class DemoWindow;
}
namespace tovrin {
class CandyButtonWidget;
}

class DemoWindow : public QWidget {
    Q_OBJECT

  public:
    explicit DemoWindow(QWidget* parent = nullptr);
    ~DemoWindow() override;

    QList<tovrin::CandyButtonWidget*> candyButtons() const;
    QString lastEvent() const;

  signals:
    // What the line under the buttons now says.
    void eventReported(const QString& event);

  private:
    void connectButton(tovrin::CandyButtonWidget* button);
    void report(const QString& event);

    std::unique_ptr<Ui::DemoWindow> m_ui;
    int m_clicks = 0;
};
