#pragma once
// Printing a view's page: Qt's print dialog, opened window-modal so that nothing waits on it,
// and the page printed to what the user chose. A printer that fails says so in a box; the page
// stays as it was.
#include <QObject>
#include <memory>

class QPrinter;
class QWebEngineView;

namespace browser {

class PagePrinter : public QObject {
    Q_OBJECT
  public:
    explicit PagePrinter(QWebEngineView* view);
    ~PagePrinter() override;

    // Opens the print dialog for the page; does nothing while a print is running.
    void askAndPrint();
    // Prints the page to `printer`, which must outlive the print; false while another print
    // is running. printed() tells how it went.
    bool print(QPrinter* printer);

  signals:
    void printed(bool succeeded);

  private:
    void finish(bool succeeded);

    QWebEngineView* m_view;
    std::unique_ptr<QPrinter> m_printer;
    bool m_printing = false;
};

}  // namespace browser
