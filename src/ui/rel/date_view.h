// A date: three places to choose from, her lines and one answer, then "回去".
// paid tells a date bought at her place from one she invited you to.
#pragma once

#include "kit/record_meta.h"
#include "ui/rel/stage_view.h"

namespace dl {

class DateView : public StageView {
    Q_OBJECT
  public:
    explicit DateView(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("date_view"); }
    void setup(const QString& cid, const dl::Record& script, bool paid = false);

    // What the scene shows, for tests and the driver.
    QString current_face() const { return face_; }
    int place() const { return place_; }
    bool answered() const { return answered_; }
    QStringList story_texts() const;

    void choose_place(int place);
    void answer(int index);

  protected:
    void build() override;

  private:
    QString cid_;
    dl::Record script_;
    bool paid_ = false;
    int place_ = -1;
    int pref_ = 0;
    bool answered_ = false;
    bool reported_ = false;
    dl::Record answers_ = dl::Record::array();
};

}  // namespace dl
