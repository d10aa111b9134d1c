#include "demo_window.h"

#include <tovrin/candy_button_widget.h>

#include <QKeySequence>

#include "ui_demo_window.h"

DemoWindow::DemoWindow(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::DemoWindow>()) {
    m_ui->setupUi(this);
    for (tovrin::CandyButtonWidget* button : candyButtons()) {
        connectButton(button);
    }
    // The checked look is a property of its own, apart from QAbstractButton's checked state:
    // this button turns it on and off at each click.
    connect(m_ui->stickyButton, &QAbstractButton::clicked, this,
            [this] { m_ui->stickyButton->setCheckedLook(!m_ui->stickyButton->checkedLook()); });
    // A candy button is a QAbstractButton: it takes a shortcut, which shows its pressed face
    // for a moment and clicks it.
    m_ui->okButton->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
}

DemoWindow::~DemoWindow() = default;

QList<tovrin::CandyButtonWidget*> DemoWindow::candyButtons() const {
    return findChildren<tovrin::CandyButtonWidget*>();
}

QString DemoWindow::lastEvent() const { return m_ui->eventLabel->text(); }

void DemoWindow::connectButton(tovrin::CandyButtonWidget* button) {
    const QString name = button->text();
    connect(button, &QAbstractButton::clicked, this, [this, name] {
        ++m_clicks;
        report(tr("%1: clicked (%2 clicks so far)").arg(name).arg(m_clicks));
    });
    connect(button, &QAbstractButton::pressed, this,
            [this, name] { report(tr("%1: pressed").arg(name)); });
    connect(button, &QAbstractButton::released, this,
            [this, name] { report(tr("%1: released").arg(name)); });
    connect(button, &tovrin::CandyButtonWidget::mouseEnter, this,
            [this, name] { report(tr("%1: pointer entered").arg(name)); });
    connect(button, &tovrin::CandyButtonWidget::mouseLeave, this,
            [this, name] { report(tr("%1: pointer left").arg(name)); });
    connect(button, &tovrin::CandyButtonWidget::keyDown, this,
            [this, name](int key, Qt::KeyboardModifiers) {
                report(tr("%1: key %2 down").arg(name, QKeySequence(key).toString()));
            });
}

void DemoWindow::report(const QString& event) {
    m_ui->eventLabel->setText(event);
    emit eventReported(event);
}
