/*
 * Prints a view's page from Qt's print dialog or to a given printer, one print at a time.
 * m_printing is set when a print starts and cleared in finish(). The view's printFinished and the
 * page's pdfPrintingFinished both lead to finish(), which emits printed() and reports a failure in
 * a message box. A page's own print request takes the same path as askAndPrint().
 */
#include "browser/engine/page_printer.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "browser/engine/engine_edge.h"
#include "forms/services.h"

namespace browser {

PagePrinter::PagePrinter(QWebEngineView* view) : QObject(view), m_view(view) {
    connect(view, &QWebEngineView::printFinished, this,
            guardedEngineCallback("a print's end", [this](bool succeeded) { finish(succeeded); }));
    connect(view->page(), &QWebEnginePage::pdfPrintingFinished, this,
            guardedEngineCallback("a print's end",
                                  [this](const QString&, bool succeeded) { finish(succeeded); }));
    // A page's own print button (window.print()) asks as Ctrl+P does.
    connect(view, &QWebEngineView::printRequested, this,
            guardedEngineCallback("a page's print", [this] { askAndPrint(); }));
}

PagePrinter::~PagePrinter() = default;

void PagePrinter::askAndPrint() {
    if (m_printing) return;
    // Made on first use and kept, so later dialogs open with the choices of the previous print.
    if (!m_printer) m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    auto* dialog = new QPrintDialog(m_printer.get(), m_view->window());
    // The dialog deletes itself when closed; open() returns at once, so nothing waits on it.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this,
            guardedEngineCallback("printing a page", [this] { print(m_printer.get()); }));
    dialog->open();
}

bool PagePrinter::print(QPrinter* printer) {
    if (m_printing) return false;
    // Set before either kind of print starts, and cleared only by finish() when one of the two
    // finishing signals arrives.
    m_printing = true;
    // A PDF file gets the engine's own PDF, with the page's text as text; a printer gets the
    // pages drawn.
    if (printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty()) {
        m_view->page()->printToPdf(printer->outputFileName(), printer->pageLayout(),
                                   printer->pageRanges());
    } else {
        m_view->print(printer);
    }
    return true;
}

void PagePrinter::finish(bool succeeded) {
    // Cleared before printed() is emitted, so a slot on printed() can start the next print.
    m_printing = false;
    emit printed(succeeded);
    if (!succeeded) {
        forms::messageBoxes().show("无法打印此网页：打印机没有完成打印。", "打印",
                                   forms::MessageIcon::Warning);
    }
}

}  // namespace browser
