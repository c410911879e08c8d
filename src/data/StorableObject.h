#pragma once
// The general form of a record file for objects that are not table rows: a derived class writes
// and reads its own text through SaveToPersistent and ReadFromPersistent, in
// json/StorableObject_<name> of the data folder.
#include <filesystem>
#include <string>

namespace QvGame {

class StorableObject {
 public:
  virtual ~StorableObject() = default;

  int version = 0;

  // Binds the object to its file: reads it when it exists (saving instead when reading throws),
  // saves it when it does not.
  void Init(const std::string& jsonName);
  virtual void Save() {}
  virtual void Read() {}

 protected:
  // Replaces the file with text, atomically, at the end of the frame.
  void SaveToPersistent(const std::string& text);
  // The file's text; throws std::runtime_error when it cannot be read.
  std::string ReadFromPersistent();
  const std::filesystem::path& JsonFilePath() const { return jsonFilePath; }

 private:
  std::filesystem::path jsonFilePath;
};

}  // namespace QvGame
