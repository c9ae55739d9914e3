// A scene of rin's arc at the office: her lines as the arc's flags allow, and
// a choice of two answers or "继续" alone. Reports done once; its opener frees it.
#pragma once

#include "kit/record_meta.h"
#include "ui/rel/stage_view.h"

namespace dl {

class RinMeetView : public StageView {
    Q_OBJECT
  public:
    explicit RinMeetView(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("rin_meet_view"); }
    void setup(const dl::Record& scene);

    // The heading's text ("第 %d 天 · act").
    QString heading() const;
    QString title_text() const;
    QStringList line_texts() const;
    bool answered() const { return answered_; }
    void choose(int index);
    void finish();

  protected:
    void build() override;

    // What the yu scene changes.
    virtual std::string arc_id() const { return "rin"; }
    virtual QString name_line() const { return QStringLiteral("凛 · 广告公司总监"); }
    virtual QString side_caption() const { return QStringLiteral("17 层 · 电梯要等"); }
    virtual QString backdrop() const;
    virtual const dl::Record& acts() const;
    virtual int chapter() const { return 0; }
    virtual QString line_text(const dl::Record& line) const;
    virtual void record_answer(const std::string& scene_id, int index);
    virtual void record_seen(const std::string& scene_id);
    virtual const dl::Record& flags() const;

    dl::Record scene_ = dl::Record::object();

  private:
    int option_count() const;
    bool answered_ = false, reported_ = false;
};

}  // namespace dl
