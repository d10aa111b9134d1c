#include "browser/engine/download_handler.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QWebEngineDownloadRequest>

namespace browser {

void askWhereToSave(QWebEngineDownloadRequest* download) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    // A file dialog pointed at a missing folder would start somewhere else entirely.
    QDir().mkpath(folder);
    const QString suggested = QDir(folder).filePath(download->downloadFileName());
    const QString chosen = QFileDialog::getSaveFileName(QApplication::activeWindow(),
                                                        QStringLiteral("保存文件"), suggested);
    if (chosen.isEmpty()) {
        download->cancel();
        return;
    }
    const QFileInfo target(chosen);
    download->setDownloadDirectory(target.absolutePath());
    download->setDownloadFileName(target.fileName());
    download->accept();
}

}  // namespace browser
