// Which widget the first-run coach points at, step by step. The rules look
// for captions, tooltips and names that the views keep; those are named once
// below, so a view that renames one breaks a test rather than the tutorial.
#pragma once

#include <QGraphicsWidget>
#include <QPointer>
#include <QString>
#include <optional>

#include "ui/run/tutorial_manager.h"

#include "kit/captions.h"

namespace dl {

class Button;
class Game;
class Label;
class View;

namespace tutorial {

// What the rules look for in the views.
namespace contract {
// The captions the views write (kit/captions.h), and the tutorial's own keys.
using namespace ::dl::captions;
inline const QString TEA_PIN = QStringLiteral("柚子奶茶");
inline const QString MALL_PIN = QStringLiteral("商业区");
inline const QString CHAT = QStringLiteral("聊天");
inline const QString MSG_NIGHT = QStringLiteral("晚 安");
inline const QString MSG_DAY = QStringLiteral("好 的");
inline const QString MSG_CHOICES = QStringLiteral("TutorialMsgChoices");
inline const QString TOPIC_MARK = QStringLiteral("「");
// What the hint card keeps clear of: the result's title, the order talk's
// heading, the brief's focus line (its panel), the client's words and a
// stamina figure ("体力 86/100").
inline const QString RESULT_TITLE = QStringLiteral("交 付 完 成");
inline const QString RESULT_SCORE = QStringLiteral("专业度");
inline const QString RESULT_REVIEW = QStringLiteral("点评明细");
inline const QString ORDER_HEADING = QStringLiteral("接 单");
inline const QString BRIEF_FOCUS = QStringLiteral("甲方最在意");
inline const QString QUOTES = QStringLiteral("甲方原话");
inline const QString STAMINA = QStringLiteral("体力 ");
inline const char* const FIRST_ORDER = "x1";
inline const char* const TEA = "tea";
// A buy button whose press would be refused without a word carries this
// property, so the coach passes over it.
inline const char* const REFUSES = "tutorial_refuses";
}  // namespace contract

using Target = TutorialTarget;

// What the rules read of the open views; any may be null.
struct Views {
    QGraphicsItem* router = nullptr;  // the order dialogue and the gig board lie under it
    View* current = nullptr;
    View* gigs = nullptr;
    View* phone = nullptr;
};

// The finders: a depth-first walk of root's descendants in child order (root
// itself excluded), visible items only; the first match or null.
View* find_view(QGraphicsItem* root, const QString& source_name);
Button* find_button(QGraphicsItem* root, const QString& text);
Button* find_story_choice(QGraphicsItem* root);
Button* find_option_button(QGraphicsItem* root, const QString& row, const QString& option);
Button* find_icon_button(QGraphicsItem* root, const QString& text);
Button* find_tooltip_button(QGraphicsItem* root, const QString& text);
Button* find_topic_button(QGraphicsItem* root);
QGraphicsWidget* find_label_target(QGraphicsItem* root, const QString& text);
QGraphicsWidget* find_named(QGraphicsItem* root, const QString& name);
// The first label whose text starts with text.
Label* find_label_starting(QGraphicsItem* root, const QString& text);
// The current screen's stamina figure: its bar's or header's, else a label
// "体力 N/M"; null when it shows none.
QGraphicsWidget* find_stamina_figure(View* screen);

// The workbench's hint names for the current order's targets.
struct WorkNames {
    QString tone, logo, layout;
};
WorkNames work_names(const Game& game);

// The first rule that finds its widget, in their order; none when nothing matches.
std::optional<Target> find_target(const Game& game, const Views& views);

}  // namespace tutorial
}  // namespace dl
