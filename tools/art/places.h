// Internal to the places: one drawing per picture key, each returning its lamps.
#pragma once

#include "scenery.h"

namespace art {

std::vector<Lamp> draw_tea(QPainter& p, const Light& l);
std::vector<Lamp> draw_studio(QPainter& p, const Light& l);
std::vector<Lamp> draw_office(QPainter& p, const Light& l);
std::vector<Lamp> draw_mall(QPainter& p, const Light& l);
std::vector<Lamp> draw_villa(QPainter& p, const Light& l);
std::vector<Lamp> draw_pool(QPainter& p, const Light& l);
std::vector<Lamp> draw_park(QPainter& p, const Light& l);
std::vector<Lamp> draw_country(QPainter& p, const Light& l);

}  // namespace art
