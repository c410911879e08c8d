/*
 * Shows one prize slot in grey and lights it up when particles flown from an egg reach it. Init
 * must come first, because it finds the children and stores the prize whose kind decides the
 * flight in FlyIcon. Fly sends pooled particles one after another; each landing calls ChangeColor,
 * and the stored callback runs after the last one has been sent.
 */
#include "bonus/Brand.h"

#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "data/Utility.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/IfAlive.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Outline.h"

PEGDROP_REGISTER_COMPONENT(Brand);

namespace {
constexpr glm::vec4 kGrey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr glm::vec4 kLitText{254 / 255.0f, 243 / 255.0f, 1 / 255.0f, 1.0f};
// The fly starts this far above the egg, out of the broken shell.
constexpr glm::vec3 kStartAbove{0.0f, 1.2f, 0.0f};
}  // namespace

void Brand::Init(int id, const BrandData& value) {
  btandId = id;
  brand = value;
  // The "icon" child serves twice: its image shows the prize, and its transform is where the
  // particles land.
  if (auto* child = QvGame::Utility::FindChild(&transform(), "icon")) {
    iconTra = &child->transform();
    icon = child->GetComponent<platform::Image>();
  }
  count = QvGame::Utility::FindChild<platform::Text>(&transform(), "Text");
  if (icon) {
    icon->sprite = value.sprite;
    icon->color = kGrey;
  }
  if (count) {
    count->text = value.Label();
    count->color = kGrey;
  }
  SetOutline(false);
}

// Runs again for every particle that lands; the values are the same each time, so repeats change
// nothing.
void Brand::ChangeColor() {
  if (icon) icon->color = glm::vec4(1.0f);
  if (count) count->color = kLitText;
  SetOutline(true);
}

void Brand::SetOutline(bool on) {
  if (!count) return;
  if (auto* outline = count->GetComponent<platform::Outline>()) outline->set_enabled(on);
}

void Brand::FlyIcon(glm::vec3 starPos, std::function<void()> callBack) {
  // Kept in a member because Fly calls it at its very end, long after FlyIcon has returned.
  flyCallBack = std::move(callBack);
  glm::vec3 from = starPos + kStartAbove;
  if (brand.name == BonusPrize::kCoin)
    StartCoroutine(FlyCoin(from));
  else if (brand.name == BonusPrize::kDollar)
    StartCoroutine(FlyDollar(from));
  else if (brand.name == BonusPrize::kDice)
    StartCoroutine(FlyDice(from));
  else
    platform::Log::Error("Brand {}: no fly for a prize of kind \"{}\"", btandId, brand.name);
}

platform::Coroutine Brand::Fly(std::string poolName, glm::vec3 starPos) {
  auto& pools = QvGame::ResourceManager::Instance();
  std::vector<platform::Ref<platform::GameObject>> particles;
  // Under the interface root the particles fly over the view; without a parent they would fly
  // under it.
  platform::Transform* layer = QvGame::UIManager::Instance().Canvas();
  if (!layer) layer = &transform();
  for (int i = 0; i < kParticles; ++i) {
    platform::GameObject* particle = pools.GetObjectFromPool(poolName, true, 10);
    // A pool that gives nothing just makes the stream thinner.
    if (!particle) continue;
    particle->transform().SetParent(layer, false);
    particle->transform().set_position(starPos);
    particle->transform().set_localScale(glm::vec3(0.5f));
    particles.emplace_back(particle);
  }
  // Drawn once, so the whole stream bends alike; it moves the control point sideways by up to 2.5
  // units (r / 4).
  float r = platform::Random::Range(-10.0f, 10.0f);
  for (auto& particle : particles) {
    // Checked on each turn, since the wait below gives both objects time to be destroyed.
    if (particle && iconTra) {
      glm::vec3 end = iconTra->position();
      glm::vec3 control{(end.x + starPos.x + 0.5f * r) / 2, (end.y - starPos.y) / 4, (end.z - starPos.z) / 2};
      // The flight can outlive this slot, so the colour change is guarded, while the particle goes
      // back to its pool either way.
      auto changeColor = platform::IfAlive(this, [](Brand& self) { self.ChangeColor(); });
      platform::Tween::Path(particle->transform(), {control, end}, kFlyTime, 10)
          .SetEase(platform::Ease::InExpo)
          .SetUpdate(true)
          .OnComplete([changeColor, particle] {
            changeColor();
            if (particle) QvGame::ResourceManager::Instance().ReturnObjectToPool(*particle);
          });
    }
    co_await platform::WaitForSecondsRealtime(kParticleGap);
  }
  co_await platform::WaitForSecondsRealtime(kAfterLastParticle);
  if (flyCallBack) flyCallBack();
}
