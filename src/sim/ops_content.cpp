// Driver operation of the content check.
#include "sim/bind.h"

namespace dl::sim {
namespace {

const OpRegistrar reg({
    {"content_findings", bind(&Game::content_findings)},
});

}  // namespace
}  // namespace dl::sim
