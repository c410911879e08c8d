/*
 * Turns a player model into JSON and back through one table of options, so that a key, its member
 * and its range are written once and both directions walk the same rows. Apply works on a copy and
 * hands it back only when each given option has passed, which leaves the model it is called on
 * unchanged. Presets start from the header's defaults and override some of them, and any preset or
 * file option can therefore be left out.
 */
#include "PlayerModel.h"

#include <cmath>
#include <sstream>

namespace {

// One option of the model: its key, where it lives, its range, and whether it counts whole things.
struct Field {
  const char* key;
  // Each row sets one of the two member pointers and leaves the other null; the readers test whole
  // first and otherwise follow number unchecked.
  double PlayerModel::* number = nullptr;
  int PlayerModel::* whole = nullptr;
  double low, high;
  bool lowOpen = false;  // the low end is excluded (a length of time that must pass)
};

const std::vector<Field>& Fields() {
  // Row order is the key order of ToJson and of the list in the unknown-key message.
  static const std::vector<Field> fields = {
      {"days", nullptr, &PlayerModel::days, 1, 3650},
      {"sessionsPerDay", nullptr, &PlayerModel::sessionsPerDay, 1, 48},
      {"minutesPerSession", &PlayerModel::minutesPerSession, nullptr, 0, 1440, true},
      {"hoursAway", &PlayerModel::hoursAway, nullptr, 0, 24},
      {"holdSeconds", &PlayerModel::holdSeconds, nullptr, 0, 600, true},
      {"pauseSeconds", &PlayerModel::pauseSeconds, nullptr, 0, 600},
      {"acceptRewardedOffer", &PlayerModel::acceptRewardedOffer, nullptr, 0, 1},
      {"acceptBallOffer", &PlayerModel::acceptBallOffer, nullptr, 0, 1},
      {"buyBalls", &PlayerModel::buyBalls, nullptr, 0, 1},
  };
  return fields;
}

std::string Number(double v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

std::string RangeOf(const Field& f) {
  return std::string(f.whole ? "a whole number" : "a number") + " from " + Number(f.low) +
         (f.lowOpen ? " (excluded)" : "") + " to " + Number(f.high);
}

}  // namespace

std::vector<std::string> PlayerModel::PresetNames() { return {"no-adverts", "casual", "engaged"}; }

std::optional<PlayerModel> PlayerModel::Preset(const std::string& name) {
  PlayerModel m;
  if (name == "no-adverts") {
    m.acceptRewardedOffer = 0;
    m.acceptBallOffer = 0;
    m.buyBalls = 0.5;
  } else if (name == "casual") {
    // the defaults
  } else if (name == "engaged") {
    m.sessionsPerDay = 6;
    m.minutesPerSession = 10;
    m.hoursAway = 2;
    m.holdSeconds = 4;
    m.pauseSeconds = 0.5;
    m.acceptRewardedOffer = 0.9;
    m.acceptBallOffer = 0.9;
    m.buyBalls = 0.6;
  } else {
    // None rather than the defaults, so that a misspelt name does not pass for "casual".
    return std::nullopt;
  }
  return m;
}

nlohmann::ordered_json PlayerModel::ToJson() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  for (const Field& f : Fields()) {
    if (f.whole)
      json[f.key] = this->*f.whole;
    else
      json[f.key] = this->*f.number;
  }
  return json;
}

std::optional<PlayerModel> PlayerModel::Apply(const nlohmann::json& options, std::string& error) const {
  if (!options.is_object()) {
    error = "not a JSON object of player model options";
    return std::nullopt;
  }
  PlayerModel m = *this;
  for (auto& [key, value] : options.items()) {
    const Field* field = nullptr;
    for (const Field& f : Fields())
      if (key == f.key) field = &f;
    if (!field) {
      std::string known;
      for (const Field& f : Fields()) known += std::string(known.empty() ? "" : ", ") + f.key;
      error = "unknown key \"" + key + "\" (the keys are " + known + ")";
      return std::nullopt;
    }
    // Booleans are numbers to the JSON library; a model wants a real number here.
    double v = value.is_number() ? value.get<double>() : NAN;
    // For days, 3.0 passes, 3.5 fails the floor test and 0 lies under the low end;
    // minutesPerSession refuses 0 itself, since lowOpen makes its comparison strict. The range is
    // settled before the cast to int below, so the cast cannot overflow.
    bool fits = value.is_number() && std::isfinite(v) && (field->lowOpen ? v > field->low : v >= field->low) &&
                v <= field->high && (!field->whole || v == std::floor(v));
    if (!fits) {
      error = "\"" + key + "\" is " + value.dump() + "; it wants " + RangeOf(*field);
      return std::nullopt;
    }
    if (field->whole)
      m.*field->whole = static_cast<int>(v);
    else
      m.*field->number = v;
  }
  return m;
}
