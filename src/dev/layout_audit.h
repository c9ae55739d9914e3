// The layout audit: what on screen now is cut, off the canvas, covered, too
// small for a finger, overlapping or too near the edge. The driver's "audit"
// and the --audit mode answer it.
#pragma once

#include <QtGlobal>

#include "model/json.h"

class QGraphicsScene;

namespace dl {

class Game;
class GameWindow;

struct AuditSetup {
    bool phone = false;  // the phone arrangement: finger targets, text sizes and key names count
    qreal px_scale = 1;  // canvas units to physical pixels
};
// The setup of the running game in its window.
AuditSetup audit_setup(const GameWindow& window, const Game& game);

// One object a finding ({view, kind, caption, rect, detail}), in the order
// found: views top first, items in paint order. [] when all is well.
Record layout_audit(QGraphicsScene* scene, const AuditSetup& setup);

}  // namespace dl
