/*
 * Builds a tool window over the browser window that follows one download request at a time through
 * a QPointer. Progress and buttons are refreshed from the request's byte and state signals.
 * follow() moves those connections to a fresh request when the engine restarts an interrupted
 * download for the same file. A cancelled download closes the window; a completed one offers its
 * folder; a failed one shows the reason.
 */
#include "browser/engine/download_window.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWebEngineDownloadRequest>

#include "browser/engine/desktop_handover.h"
#include "browser/engine/engine_edge.h"

namespace browser {

DownloadWindow::DownloadWindow(QWebEngineDownloadRequest* download, QWidget* browserWindow)
    : QWidget(browserWindow, Qt::Tool),
      m_status(new QLabel(this)),
      m_progress(new QProgressBar(this)),
      m_cancel(new QPushButton(QStringLiteral("取消"), this)),
      m_openFolder(new QPushButton(QStringLiteral("打开所在文件夹"), this)),
      m_close(new QPushButton(QStringLiteral("关闭"), this)) {
    // Closing the window also deletes it, whether from the close button or after a cancel.
    setAttribute(Qt::WA_DeleteOnClose);
    // The page keeps the keyboard focus while the window appears.
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* name = new QLabel(download->downloadFileName(), this);
    // The name comes from the site, so it is shown as plain text, never read as rich text.
    name->setTextFormat(Qt::PlainText);
    m_status->setTextFormat(Qt::PlainText);
    m_status->setWordWrap(true);
    m_progress->setFormat(QStringLiteral("%p%"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_openFolder);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(name);
    layout->addWidget(m_progress);
    layout->addWidget(m_status);
    layout->addLayout(buttons);
    setMinimumWidth(360);

    connect(m_cancel, &QPushButton::clicked, this,
            guardedEngineCallback("a download's cancel", [this] {
                // m_download is null once the engine has deleted the request.
                if (m_download) m_download->cancel();
            }));
    connect(m_openFolder, &QPushButton::clicked, this,
            guardedEngineCallback("a download's folder", [this] { openFolder(); }));
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    follow(download);
}

void DownloadWindow::follow(QWebEngineDownloadRequest* download) {
    // Cuts the previous request's signals off from this window, so a stale request can no longer
    // update it.
    if (m_download) m_download->disconnect(this);
    m_download = download;
    connect(download, &QWebEngineDownloadRequest::receivedBytesChanged, this,
            guardedEngineCallback("a download's progress", [this] { showProgress(); }));
    connect(download, &QWebEngineDownloadRequest::totalBytesChanged, this,
            guardedEngineCallback("a download's progress", [this] { showProgress(); }));
    connect(download, &QWebEngineDownloadRequest::stateChanged, this,
            guardedEngineCallback("a download's state", [this] { showState(); }));
    // Signals only report changes, so the current progress and state are shown at once.
    showProgress();
    showState();
}

void DownloadWindow::showProgress() {
    if (!m_download) return;
    const qint64 total = m_download->totalBytes();
    // An unknown total (0 or below) gives a range of 0 to 0, which the bar draws as busy.
    if (total <= 0) {
        m_progress->setRange(0, 0);  // size unknown: a busy bar
        return;
    }
    m_progress->setRange(0, 100);
    // Multiplied before dividing, in 64 bits: 512 of 2048 bytes gives 51200 / 2048 = 25 percent.
    m_progress->setValue(static_cast<int>(m_download->receivedBytes() * 100 / total));
}

void DownloadWindow::showState() {
    if (!m_download) return;
    const auto state = m_download->state();
    // Finished covers completed, cancelled and interrupted, so the cancel button turns into close
    // in each of those states.
    const bool ended = m_download->isFinished();
    m_cancel->setVisible(!ended);
    m_close->setVisible(ended);
    m_openFolder->setVisible(state == QWebEngineDownloadRequest::DownloadCompleted);
    switch (state) {
        case QWebEngineDownloadRequest::DownloadRequested:
        case QWebEngineDownloadRequest::DownloadInProgress:
            setWindowTitle(QStringLiteral("正在下载"));
            break;
        case QWebEngineDownloadRequest::DownloadCompleted:
            setWindowTitle(QStringLiteral("下载完成"));
            // Forced full here, since a download of unknown size still has the busy range.
            m_progress->setRange(0, 100);
            m_progress->setValue(100);
            // Shows the folder the file went to, in the platform's separators.
            m_status->setText(QDir::toNativeSeparators(m_download->downloadDirectory()));
            m_openFolder->setFocus();
            break;
        case QWebEngineDownloadRequest::DownloadCancelled:
            close();  // the user's own choice: nothing more to say
            break;
        case QWebEngineDownloadRequest::DownloadInterrupted:
            setWindowTitle(QStringLiteral("下载失败"));
            m_status->setText(
                QStringLiteral("下载失败：%1").arg(m_download->interruptReasonString()));
            m_close->setFocus();
            break;
    }
}

void DownloadWindow::openFolder() {
    // Opens the download's folder, not the file itself.
    if (m_download) openWithDesktop(m_download->downloadDirectory(), "a download's folder");
}

}  // namespace browser
