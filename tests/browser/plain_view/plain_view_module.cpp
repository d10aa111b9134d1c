// A stand-in for the browser engine module: a plain widget as browserView, so that the browser
// window's own code runs without Qt WebEngine, in every build the sanitizers' included.
#include <QUrl>
#include <QWidget>

#include "browser/browser_view.h"

namespace {

class PlainView : public QWidget, public browser::BrowserView {
  public:
    explicit PlainView(QWidget* parent) : QWidget(parent) {}

    QWidget* widget() override { return this; }
    void navigate(const QString& address) override { m_url = QUrl(address); }
    void followPageLink(const QString& address) override { m_url = QUrl(address); }
    QUrl url() const override { return m_url; }
    void runScript(const QString& /*script*/, std::function<void(const QVariant&)> done) override {
        if (done) done(QVariant());
    }

  private:
    QUrl m_url;
};

}  // namespace

extern "C" Q_DECL_EXPORT browser::BrowserView* tovrin_create_web_browser(
    QWidget* parent, forms::EscapeReport /*report*/) {
    return new PlainView(parent);
}
