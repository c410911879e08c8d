#pragma once
// File access for the data folder: whole-file reads and atomic replacement.
//
// The disk's slow calls run on the writer thread (DiskWriter), never in a frame. QueueWrite keeps
// a file's new text until the end of the frame (Flush), which hands the latest text of each file
// to the writer and goes on; until the writer has put it in place, reads through ReadText and
// Exists see the queued text. The writer replaces each file atomically (a killed process leaves
// the old or the new file) and syncs what is to be kept through a power cut at most once a
// second; Sync (pause, focus loss, quit) hands over everything and waits until it is written and
// synced. A write the disk refuses (full, read-only) keeps its text and is tried again with a
// growing pause until it succeeds; its failure is logged at most once a minute per file and
// reported to the failure handler once.
//
// A folder given to KeepInMemory is held in memory instead: its files are written, appended, read
// and set aside here and never reach the disk (a throwaway data folder, such as a simulated
// player's, needs neither the writes nor the syncs).
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform::Files {

// Reads a whole file, or the latest text queued or kept for it; empty when it does not exist or
// cannot be read.
std::optional<std::string> ReadText(const std::filesystem::path& path);
// Whether the file exists or a text waits to be written to it.
bool Exists(const std::filesystem::path& path);

// Replaces path with text: writes a temporary file beside it and renames it over the old one,
// and waits for it (tools, tests; the game queues). On failure the old file stays, text is kept for the retries and false is returned; while a
// file waits for its next try, a newer text replaces the kept one without a write.
bool WriteAtomic(const std::filesystem::path& path, std::string_view text);
// How a queued file is kept from a power cut: synced within a second, or not at all when the game
// makes the same file again by itself (a record file that holds only the package values). The
// recreatable ones are written a few at the end of each frame, after the others, and all on Sync.
enum class Durability { Synced, Recreatable };
// Replaces path with text at the end of the frame (Flush), as WriteAtomic would; a later text for
// the same file replaces this one.
void QueueWrite(const std::filesystem::path& path, std::string text, Durability durability = Durability::Synced);

// The text of a regular file of at most maxBytes, read at once; none, with error naming the file
// and why, for anything else (a folder, a FIFO, a device, a link to one, a larger file). For the
// tools, whose users may point them anywhere.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, size_t maxBytes, std::string& error);
// One write of a tool: the text replaces path atomically now, or error names the file and why.
// Nothing is kept for a later try, unlike the game's saves.
bool WriteFileNow(const std::filesystem::path& path, std::string_view text, std::string& error);

// Appends one line (a newline is added) and flushes; used for append-only logs such as analytics.
bool AppendLine(const std::filesystem::path& path, std::string_view line);

// Moves a damaged file out of the way as "<file>.damaged" (".damaged.2", ".damaged.3" when taken;
// past those the newest replaces ".damaged.3"); the new name, or none when it could not be moved.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path);

// The end-of-frame work: hands the queued texts, and kept ones whose pause has run out, to the
// writer, and once a second the sync of the files written; it waits for none of it.
void Flush();
// Writes everything queued or kept now and returns once everything written is synced.
void Sync();
// Files whose latest text the writer has not put in place yet (queued, being written, or kept).
size_t PendingCount();
// Sync at quit; while the disk still refuses some files, asks tryAgain (told how many wait)
// whether to try once more. Whether everything reached the disk.
bool SyncBeforeQuit(const std::function<bool(size_t unsaved)>& tryAgain);
// Called once per process, at the first write the disk refuses (the game shows a toast).
void SetWriteFailureHandler(std::function<void()> handler);
// From now on, files under folder (an absolute path, as the callers name its files) live in
// memory only; files already on disk there are still read until they are written.
void KeepInMemory(const std::filesystem::path& folder);
// Forgets queued and kept writes, files kept in memory and failure reports (tests, between cases).
void Reset();
// What the end of a process leaves to the next: everything is written and synced, then the run is
// forgotten as by Reset, except the folder kept in memory and its files, which stand for the disk.
void EndRun();

}  // namespace platform::Files
