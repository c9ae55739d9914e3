#include "ui/tutorial_manager.h"

namespace dl {

// needs: the tutorial's cards and coach; until then an empty layer that
// takes no input.
TutorialManager::TutorialManager(const Ctx& ctx, TutorialHost& host, QGraphicsItem* parent)
    : Widget(parent), ctx_(ctx), host_(host) {
    setObjectName(QStringLiteral("TutorialManager"));
    set_ignore_pointer(true);
    setZValue(LEVEL);
}

void TutorialManager::start_for_room() {}

void TutorialManager::hide_tutorial() {}

}  // namespace dl
