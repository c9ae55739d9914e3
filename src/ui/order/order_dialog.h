// The client's talk before a commission: her lines typed one by one, two
// answers with her reply, then "开始改稿". It has no cancel and never frees itself.
#pragma once

#include <string>
#include <vector>

#include "kit/view.h"
#include "ui/common/ctx.h"

namespace dl {

class Button;
class Label;
class Panel;
class PortraitFrame;

// The face after an answer: "happy" for the warmer one when she has it, else
// "calm"; a face she lacks gives her own pick.
std::string answer_face(const Game& g, const std::string& cid, bool warm);

class OrderDialog : public View {
    Q_OBJECT
  public:
    static constexpr double CHARS_PER_SECOND = 65;
    enum class Stage { Lines, Answers, Start };

    explicit OrderDialog(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("order_dialog"); }
    void setup(const QString& cid, const std::vector<std::string>& lines);
    bool unhandled_key(QKeyEvent* e) override;
    const QString& cid() const { return cid_; }
    const std::vector<std::string>& lines() const { return lines_; }

    // State and built parts, for tests and the tutorial.
    Stage stage() const { return stage_; }
    bool typing() const { return typing_; }
    size_t next_line() const { return next_; }
    Label* body() const { return body_; }
    Label* prompt() const { return prompt_; }
    PortraitFrame* portrait() const { return face_; }
    const std::vector<Button*>& answer_buttons() const { return answers_; }
    Button* start_button() const { return start_; }
    // A left press where the dialogue takes it (the whole screen while lines
    // show; the text while her reply types).
    void press();
    void answer(int which);

  protected:
    void build() override;
    void relayout() override;

  private:
    void show_next();
    void type(const QString& text);
    void finish_line();
    void show_answers();
    void tick();

    Ctx ctx_;
    QString cid_;
    std::vector<std::string> lines_;
    Stage stage_ = Stage::Lines;
    size_t next_ = 0;
    bool typing_ = false;

    Widget* catcher_ = nullptr;
    Widget* heading_ = nullptr;
    PortraitFrame* face_ = nullptr;
    Panel* panel_ = nullptr;
    Label* body_ = nullptr;
    Widget* body_scroll_ = nullptr;
    Label* prompt_ = nullptr;
    Widget* choice_ = nullptr;
    std::vector<Button*> answers_;
    Button* start_ = nullptr;
};

}  // namespace dl
