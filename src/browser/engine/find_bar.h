#pragma once
// The find bar: laid over the bottom of the page (the page keeps the window's size), it finds
// as the user types, steps through the matches and shows where it is ("3/7").
#include <QWidget>

class QLabel;
class QLineEdit;
class QWebEngineFindTextResult;
class QWebEngineView;

namespace browser {

class FindBar : public QWidget {
    Q_OBJECT
  public:
    explicit FindBar(QWebEngineView* view);

    // Shows the bar (or keeps it) with its text selected and the focus in it.
    void open();
    // Hides the bar, clears the page's marks and gives the focus back to the page.
    void close();
    void findNext();
    void findPrevious();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void find(bool backward);
    void showResult(const QWebEngineFindTextResult& result);
    void placeOverPage();
    bool handleKey(QEvent* event);

    QWebEngineView* m_view;
    QLineEdit* m_field;
    QLabel* m_count;
};

}  // namespace browser
