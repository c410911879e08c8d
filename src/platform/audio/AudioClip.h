#pragma once
// A sound loaded from a WAV resource ("Audio/button_click" -> <folder>/Audio/button_click.wav).
// The clip knows its file and length; each output backend decodes it its own way.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class AudioClip {
 public:
  // Loaded once per resource path; null, with a log line naming the resource, when the file is
  // missing or not a readable WAV.
  static std::shared_ptr<AudioClip> Load(std::string_view resourcePath);

  // The asset name: the last part of the resource path.
  const std::string& name() const { return name_; }
  const std::string& resourcePath() const { return resourcePath_; }
  const std::filesystem::path& file() const { return file_; }
  // Seconds.
  float length() const { return length_; }
  int frequency() const { return frequency_; }
  int channels() const { return channels_; }

 private:
  AudioClip() = default;
  std::string name_;
  std::string resourcePath_;
  std::filesystem::path file_;
  float length_ = 0;
  int frequency_ = 0;
  int channels_ = 0;
};

}  // namespace platform
