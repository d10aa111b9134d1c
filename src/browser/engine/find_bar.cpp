/*
 * Implements the find bar as a child of the view, hidden until open() places it over the page's
 * bottom right. Typing or the buttons call find(), which asks the page to search. The page's
 * findTextFinished answer comes back to showResult, which fills the count and colours the field.
 * An event filter on the view keeps the bar placed when the view resizes, and one on the field
 * takes the find keys before the window's shortcuts can. close() clears the search and hands the
 * focus back to the page.
 */
#include "browser/engine/find_bar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QWebEngineFindTextResult>
#include <QWebEngineView>

#include "browser/engine/browser_keys.h"
#include "browser/engine/engine_edge.h"
#include "browser/engine/find_count.h"

namespace browser {
namespace {

// The bar's widest width; a view narrower than this gives the bar its own width instead.
constexpr int kWidth = 360;
constexpr int kMargin = 8;
// The field's colour when nothing on the page matches.
const char kNoMatchStyle[] = "QLineEdit { background: #ffd6d6; }";

}  // namespace

FindBar::FindBar(QWebEngineView* view)
    : QWidget(view), m_view(view), m_field(new QLineEdit(this)), m_count(new QLabel(this)) {
    setObjectName(QStringLiteral("findBar"));
    setAutoFillBackground(true);
    m_field->setObjectName(QStringLiteral("findText"));
    m_field->setAccessibleName(QStringLiteral("查找"));
    m_field->setPlaceholderText(QStringLiteral("在网页中查找"));
    m_count->setObjectName(QStringLiteral("findCount"));
    // Wide enough for counts of up to three digits each, so the label does not resize, and shift
    // the field, as the count grows.
    m_count->setMinimumWidth(m_count->fontMetrics().horizontalAdvance(QStringLiteral("000/000")));
    auto* previous = new QToolButton(this);
    previous->setText(QStringLiteral("▲"));
    previous->setToolTip(QStringLiteral("上一个"));
    previous->setAccessibleName(QStringLiteral("上一个"));
    auto* next = new QToolButton(this);
    next->setText(QStringLiteral("▼"));
    next->setToolTip(QStringLiteral("下一个"));
    next->setAccessibleName(QStringLiteral("下一个"));
    auto* closeButton = new QToolButton(this);
    closeButton->setText(QStringLiteral("✕"));
    closeButton->setToolTip(QStringLiteral("关闭"));
    closeButton->setAccessibleName(QStringLiteral("关闭"));
    for (QToolButton* button : {previous, next, closeButton}) button->setAutoRaise(true);

    auto* layout = new QHBoxLayout(this);
    // With kMargin 8: a left margin of 8 and 4 on the other sides.
    layout->setContentsMargins(kMargin, kMargin / 2, kMargin / 2, kMargin / 2);
    layout->addWidget(m_field, 1);
    layout->addWidget(m_count);
    layout->addWidget(previous);
    layout->addWidget(next);
    layout->addWidget(closeButton);

    // textEdited fires only on the user's typing, so text put in the field by code starts no
    // search.
    connect(m_field, &QLineEdit::textEdited, this, [this] { find(false); });
    connect(previous, &QToolButton::clicked, this, &FindBar::findPrevious);
    connect(next, &QToolButton::clicked, this, &FindBar::findNext);
    connect(closeButton, &QToolButton::clicked, this, &FindBar::close);
    connect(
        view->page(), &QWebEnginePage::findTextFinished, this,
        guardedEngineCallback("a search's result", [this](const QWebEngineFindTextResult& result) {
            // Results that arrive while the bar is hidden, such as that of close()'s clearing
            // search, are dropped.
            if (isVisible()) showResult(result);
        }));
    m_field->installEventFilter(this);
    view->installEventFilter(this);
    hide();
}

void FindBar::open() {
    placeOverPage();
    show();
    raise();
    m_field->setFocus(Qt::ShortcutFocusReason);
    m_field->selectAll();
    // Reopening with text still in the field searches again, so the marks and the count come back.
    if (!m_field->text().isEmpty()) find(false);
}

void FindBar::close() {
    // Closing a bar that is already hidden does nothing, so it does not pull the focus to the page
    // a second time.
    if (isHidden()) return;
    // Hidden before the clearing search, so the isVisible check in the constructor's callback
    // drops that search's result.
    hide();
    m_view->page()->findText(QString());
    m_count->clear();
    m_field->setStyleSheet(QString());
    m_view->setFocus(Qt::OtherFocusReason);
}

void FindBar::findNext() { find(false); }

void FindBar::findPrevious() { find(true); }

void FindBar::find(bool backward) {
    const QString text = m_field->text();
    if (text.isEmpty()) {
        // An empty search clears the page's marks; the count and the no-match colour are cleared
        // with it.
        m_view->page()->findText(QString());
        m_count->clear();
        m_field->setStyleSheet(QString());
        return;
    }
    m_view->page()->findText(text,
                             backward ? QWebEnginePage::FindBackward : QWebEnginePage::FindFlags());
}

void FindBar::showResult(const QWebEngineFindTextResult& result) {
    if (m_field->text().isEmpty()) return;  // the clearing search of an emptied field
    const int matches = result.numberOfMatches();
    // With 7 matches and the engine on the third, the label reads "3/7"; zero matches give "0/0"
    // and the no-match colour.
    m_count->setText(findCountText(result.activeMatch(), matches, true));
    m_field->setStyleSheet(matches > 0 ? QString() : QString::fromLatin1(kNoMatchStyle));
}

void FindBar::placeOverPage() {
    // With the view at 1000×700 and a hint 40 high, the bar lands at (640, 660) with size 360×40;
    // a view 300 wide puts it at x 0, 300 wide.
    const int width = std::min(kWidth, m_view->width());
    const int height = sizeHint().height();
    setGeometry(m_view->width() - width, m_view->height() - height, width, height);
}

bool FindBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_view) {
        // Returns false so the view still handles its own resize.
        if (event->type() == QEvent::Resize && isVisible()) placeOverPage();
        return false;
    }
    // Only the view and the field are watched, so every event here is the field's.
    return catchAtEngineEdge("a key in the find bar", [&] { return handleKey(event); });
}

// The field keeps Enter, F3 and Escape to itself: Escape closes the bar even in full screen,
// whose own Escape waits for the page to have the focus.
bool FindBar::handleKey(QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool shift = key->modifiers().testFlag(Qt::ShiftModifier);
    const std::optional<BrowserKey> action = browserKeyFor(key->key(), key->modifiers());
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    const bool own = enter || key->key() == Qt::Key_Escape || action == BrowserKey::FindNext ||
                     action == BrowserKey::FindPrevious || action == BrowserKey::Find;
    if (!own) return false;
    // Accepting the ShortcutOverride keeps the key from firing a window shortcut, so it reaches
    // the field as a KeyPress and is acted on below.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    if (key->key() == Qt::Key_Escape) {
        close();
    } else if (action == BrowserKey::Find) {
        m_field->selectAll();
    } else if ((enter && shift) || action == BrowserKey::FindPrevious) {
        findPrevious();
    } else {
        findNext();
    }
    return true;
}

}  // namespace browser
