// Driver operation of the content check.
#include "sim/driver.h"

namespace dl::sim {
namespace {

const OpRegistrar reg({
    {"content_findings",
     [](Game& g, const Args&) {
         Record out = Record::array();
         for (const auto& f : g.content_findings()) out.push_back(f);
         return out;
     }},
});

}  // namespace
}  // namespace dl::sim
