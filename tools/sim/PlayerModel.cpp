/*
 * Builds a player model from a preset name or a JSON object, and turns a model back into JSON.
 * Both builders start from a default-constructed model and overwrite just what their source gives,
 * so the header's initial values hold wherever the source is silent. ToJson and FromJson share the
 * same nine keys, which lets a model pass through text and come back whole.
 */
#include "PlayerModel.h"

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
    // An unknown name, the empty one included, yields no model, so a mistyped preset can't pass
    // for casual.
    return std::nullopt;
  }
  return m;
}

nlohmann::ordered_json PlayerModel::ToJson() const {
  return {{"days", days},
          {"sessionsPerDay", sessionsPerDay},
          {"minutesPerSession", minutesPerSession},
          {"hoursAway", hoursAway},
          {"holdSeconds", holdSeconds},
          {"pauseSeconds", pauseSeconds},
          {"acceptRewardedOffer", acceptRewardedOffer},
          {"acceptBallOffer", acceptBallOffer},
          {"buyBalls", buyBalls}};
}

// A key that is absent keeps its default and an unknown key is ignored, but a string or null where
// a number belongs makes value() throw.
PlayerModel PlayerModel::FromJson(const nlohmann::json& j) {
  PlayerModel m;
  m.days = j.value("days", m.days);
  m.sessionsPerDay = j.value("sessionsPerDay", m.sessionsPerDay);
  m.minutesPerSession = j.value("minutesPerSession", m.minutesPerSession);
  m.hoursAway = j.value("hoursAway", m.hoursAway);
  m.holdSeconds = j.value("holdSeconds", m.holdSeconds);
  m.pauseSeconds = j.value("pauseSeconds", m.pauseSeconds);
  m.acceptRewardedOffer = j.value("acceptRewardedOffer", m.acceptRewardedOffer);
  m.acceptBallOffer = j.value("acceptBallOffer", m.acceptBallOffer);
  m.buyBalls = j.value("buyBalls", m.buyBalls);
  return m;
}
