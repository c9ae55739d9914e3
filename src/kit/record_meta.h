// Records travel in Qt signals (an Order, a DesignResult, a summary).
#pragma once

#include <QMetaType>

#include "model/json.h"

Q_DECLARE_METATYPE(dl::Record)
