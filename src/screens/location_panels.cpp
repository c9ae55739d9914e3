#include "screens/location_panels.h"

#include "kit/view.h"

namespace dl {

// needs: the panels themselves; until then an empty column.
LocationPanels::LocationPanels(const Ctx& ctx, const QString& loc_id, View& host,
                               QGraphicsItem* parent)
    : Widget(parent), ctx_(ctx), loc_id_(loc_id), host_(host) {
    setObjectName(QStringLiteral("LocationPanels"));
}

void LocationPanels::refresh() {}

}  // namespace dl
