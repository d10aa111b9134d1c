#pragma once
// Runs a window's opening animation to its end at once, so that a test sees the whole window.
#include <QAbstractAnimation>
#include <QWidget>

namespace launcher::testing {

inline void finishOpeningAnimation(QWidget* window) {
    for (QAbstractAnimation* animation : window->findChildren<QAbstractAnimation*>()) {
        if (animation->state() == QAbstractAnimation::Running) {
            animation->setCurrentTime(animation->totalDuration());
        }
    }
}

}  // namespace launcher::testing
