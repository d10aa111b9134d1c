#pragma once
// Downloads: the user picks where the file goes, or cancels.
class QWebEngineDownloadRequest;

namespace browser {

// Asks for a file name (starting in the Downloads folder with the name the site suggests);
// saves there, or cancels the download when the user cancels the dialog.
void askWhereToSave(QWebEngineDownloadRequest* download);

}  // namespace browser
