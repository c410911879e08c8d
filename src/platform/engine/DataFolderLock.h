#pragma once

#include <filesystem>

namespace platform::DataFolderLock {

// One game per data folder: an advisory lock on a file in the folder, held until the process ends
// (the kernel releases it when the process dies, however it dies). Taking the lock of the folder
// this process already holds succeeds; taking another folder's releases the first.
// False when another process holds it.
bool Acquire(const std::filesystem::path& folder);

// Lets the folder go (for tests that start a second game in the same process).
void Release();

}  // namespace platform::DataFolderLock
