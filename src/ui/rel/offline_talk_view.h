// Face-to-face talk with a character at her place: her greeting, up to three
// topics, her answer and one follow-up. It reports closed once; its opener
// frees it.
#pragma once

#include "ui/rel/stage_view.h"

namespace dl {

class Game;

// What the remembered poster's logo badge reads: the mark the workbench drew on her last design.
QString poster_logo_text(const Game& g, const std::string& cid);

class OfflineTalkView : public StageView {
    Q_OBJECT
  public:
    explicit OfflineTalkView(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("offline_talk_view"); }
    void setup(const QString& cid);
    bool unhandled_key(QKeyEvent* e) override;

    // What the view shows, for tests and the driver.
    QString current_face() const { return face_; }
    QString line_text() const;
    QString hint_text() const;
    bool typing() const;
    bool has_closed() const { return closed_; }

    // Ends the talk (the end buttons, "离开", the cancel action); once.
    void end_talk();
    // Completes the line being typed.
    void finish_line();

  protected:
    void build() override;
    void mousePressEvent(QGraphicsSceneMouseEvent* e) override;
    void tapped_text() override {
        if (typing()) finish_line();
    }

  private:
    void offer_topics();
    void end_line(const QString& line, const QString& caption);
    void pick_topic(int index);
    void pick_followup(const QString& tone);
    void type_line(const QString& text, const QString& after_hint);
    void add_poster();

    QString cid_;
    Label* line_ = nullptr;
    Label* hint_ = nullptr;
    Button* leave_ = nullptr;
    QString after_hint_;
    bool closed_ = false;
};

}  // namespace dl
