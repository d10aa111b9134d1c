#include "browser/engine/download_handler.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>
#include <QWebEngineDownloadRequest>
#include <QWebEngineView>
#include <map>

#include "browser/engine/download_window.h"

namespace browser {
namespace {

struct ChosenTarget {
    QFileInfo file;
    QPointer<DownloadWindow> window;
};

// Where the user chose to save each download of this run, by the engine's id.
std::map<quint32, ChosenTarget>& chosenTargets() {
    static std::map<quint32, ChosenTarget> targets;
    return targets;
}

void saveTo(QWebEngineDownloadRequest* download, const QFileInfo& target) {
    download->setDownloadDirectory(target.absolutePath());
    download->setDownloadFileName(target.fileName());
    download->accept();
}

}  // namespace

void askWhereToSave(QWebEngineDownloadRequest* download) {
    // The engine starts an interrupted download over with a new request under the same id: it
    // goes where the user chose before, followed by the same window, without asking again.
    if (const auto earlier = chosenTargets().find(download->id());
        earlier != chosenTargets().end()) {
        saveTo(download, earlier->second.file);
        if (earlier->second.window) earlier->second.window->follow(download);
        return;
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    // A file dialog pointed at a missing folder would start somewhere else entirely.
    QDir().mkpath(folder);
    const QString suggested = QDir(folder).filePath(download->downloadFileName());
    QWebEngineView* view = download->page() ? QWebEngineView::forPage(download->page()) : nullptr;
    // The window may close while the dialog is open.
    QPointer<QWidget> window = view ? view->window() : QApplication::activeWindow();
    const QString chosen =
        QFileDialog::getSaveFileName(window, QStringLiteral("保存文件"), suggested);
    if (chosen.isEmpty()) {
        download->cancel();
        return;
    }
    const QFileInfo target(chosen);
    saveTo(download, target);
    auto* progress = new DownloadWindow(download, window);
    progress->show();
    chosenTargets()[download->id()] = {target, progress};
}

}  // namespace browser
