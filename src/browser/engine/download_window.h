#pragma once
// A running download where the user sees it: a small window above the browser window with the
// file's name, how far it is (percent) and a cancel button; at its end "打开所在文件夹", or
// "下载失败" and the reason. Its caption says the state ("正在下载", "下载完成", "下载失败"),
// so the desktop's task list tells it too. Shown without taking the focus from the page.
#include <QPointer>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QWebEngineDownloadRequest;

namespace browser {

class DownloadWindow : public QWidget {
    Q_OBJECT
  public:
    // Follows `download` (accepted already) until it ends; deletes itself when closed.
    DownloadWindow(QWebEngineDownloadRequest* download, QWidget* browserWindow);

    // Follows `download` from now on: the engine starts an interrupted download over as a new
    // request for the same file.
    void follow(QWebEngineDownloadRequest* download);

  private:
    void showProgress();
    void showState();
    void openFolder();

    QPointer<QWebEngineDownloadRequest> m_download;
    QLabel* m_status;
    QProgressBar* m_progress;
    QPushButton* m_cancel;
    QPushButton* m_openFolder;
    QPushButton* m_close;
};

}  // namespace browser
