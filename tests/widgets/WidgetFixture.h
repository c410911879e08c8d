/*
 * Tests set the stage through SetScreen, Build and MainCamera. Every object goes through Build,
 * which hands the node to Prefab and turns each reported error into a test failure.
 */
#pragma once
// An engine fixture that builds objects from JSON nodes, as the templates do, and puts the screen
// size back after each test.
#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "support/EngineFixture.h"

class WidgetFixture : public testing_support::EngineFixture {
 protected:
  // Screen's size is static, so a value left by one test would carry over into the next one in the
  // same process.
  void TearDown() override {
    platform::Screen::width = 1080;
    platform::Screen::height = 1920;
    EngineFixture::TearDown();
  }
  static void SetScreen(int width, int height) {
    platform::Screen::width = width;
    platform::Screen::height = height;
  }
  static platform::GameObject* Build(const nlohmann::json& node, platform::Transform* parent = nullptr) {
    std::vector<std::string> errors;
    platform::Prefab::Options options;
    options.parent = parent;
    platform::GameObject* go = platform::Prefab::Build(node, "test", options, errors);
    // ADD_FAILURE marks the test as failed without stopping it, so the pointer is still returned
    // after errors.
    for (auto& e : errors) ADD_FAILURE() << e;
    return go;
  }
  static platform::GameObject* MainCamera(float orthographicSize = 5) {
    return Build({{"name", "Main Camera"},
                  {"tag", "MainCamera"},
                  {"transform", {{"localPosition", {0, 0, -10}}}},
                  {"components", {{{"type", "Camera"}, {"orthographicSize", orthographicSize}}}}});
  }
};
