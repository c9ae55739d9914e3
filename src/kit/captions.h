// Captions that more than the view showing them rely on: the tutorial finds its
// targets by them, so the views and the tutorial share this one set.
#pragma once

#include <QString>

namespace dl::captions {

inline const QString ORDER_START = QStringLiteral("开始改稿");
inline const QString TAKE_GIG = QStringLiteral("接单");
inline const QString ROW_TONE = QStringLiteral("主色");
inline const QString ROW_LOGO = QStringLiteral("logo");
inline const QString ROW_LAYOUT = QStringLiteral("版面");
inline const QString DELIVER = QStringLiteral("交 付 给 甲 方");
inline const QString PC = QStringLiteral("电脑 · 接活");
inline const QString BED = QStringLiteral("床 · 收工");
inline const QString DOOR = QStringLiteral("门 · 出门");
inline const QString RESULT_HOME = QStringLiteral("收工回房间");
inline const QString BACK_TO_STREET = QStringLiteral("回到街上");
inline const QString CLOSE_PHONE_TIP = QStringLiteral("收起手机");
inline const QString BACK_TIP = QStringLiteral("返回");
inline const QString BUY = QStringLiteral("买");
inline const QString KEEP = QStringLiteral("收 好");
inline const QString LIKE = QStringLiteral("点 赞");

}  // namespace dl::captions
