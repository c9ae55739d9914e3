/*
 * Forwards a sound id to sfx, dropping it when null.
 */
#include "ui/common/ctx.h"

#include "audio/sfx.h"

namespace dl {

void Ctx::play(const char* id) const {
    if (sfx) sfx->play(id);
}

}  // namespace dl
