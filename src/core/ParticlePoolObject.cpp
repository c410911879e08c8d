/*
 * Runs one play of a pooled effect and returns the object afterwards. The pool calls Init once to
 * find the particle system and its duration; Play then starts the system and the timed return.
 */
#include "core/ParticlePoolObject.h"

#include "core/ResourceManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace QvGame {

PEGDROP_REGISTER_COMPONENT(ParticlePoolObject);

void ParticlePoolObject::Init() {
  if (!particle) particle = gameObject().GetComponentInChildren<platform::ParticleSystem>(true);
  // Without a particle system the duration stays 0, so Play returns the object after the settle
  // time alone.
  if (particle) duration = particle->duration;
  else platform::Log::Error("particle effect \"{}\" has no particle system", poolName);
}

void ParticlePoolObject::Play() {
  if (particle) particle->Play();
  if (!notDestroy) StartCoroutine(ReturnWhenDone());
}

// A duration of 2 seconds gives a return after about 2.1: playing time, stop, then kSettleSeconds.
platform::Coroutine ParticlePoolObject::ReturnWhenDone() {
  co_await platform::WaitForSeconds(duration);
  if (particle) particle->Stop();
  co_await platform::WaitForSeconds(kSettleSeconds);
  transform().set_position({100, 100, 0});
  ResourceManager::Instance().ReturnObjectToPool(gameObject());
}

void ParticlePoolObject::Fields(platform::FieldVisitor& v) {
  // The base call keeps poolName among the visited fields.
  PoolObject::Fields(v);
  v.Field("particle", particle);
  v.Field("notDestroy", notDestroy);
}

}  // namespace QvGame
