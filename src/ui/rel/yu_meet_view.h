// A scene of yu's arc at the tea shop: rin's scene with yu's name line,
// backdrop, acts and chapters. The arc is switched off: nothing opens it.
#pragma once

#include "ui/rel/rin_meet_view.h"

namespace dl {

class YuMeetView : public RinMeetView {
    Q_OBJECT
  public:
    explicit YuMeetView(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("yu_meet_view"); }

  protected:
    std::string arc_id() const override { return "yu"; }
    QString name_line() const override { return QStringLiteral("柚子 · 奶茶店老板娘"); }
    QString side_caption() const override { return QStringLiteral("街角第二家"); }
    QString backdrop() const override;
    const dl::Record& acts() const override;
    int chapter() const override;
    QString line_text(const dl::Record& line) const override;
    void record_answer(const std::string& scene_id, int index) override;
    void record_seen(const std::string&) override {}
    const dl::Record& flags() const override;
};

}  // namespace dl
