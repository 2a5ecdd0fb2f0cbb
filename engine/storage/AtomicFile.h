#pragma once
#include <optional>
#include <string>
#include <string_view>

// Replaces `path` so that a crash at any moment leaves either the old or the new content,
// never a mix: the bytes go to a temp file beside it ("<path>.tmp-XXXXXX"), are synced,
// renamed over the old file, and the folder is synced so the rename itself survives.
// On failure the old file is untouched, the temp file removed, and `error` says why.
// Temp files of `path` left by a process that died mid-write are removed first.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error);

// The whole file, or nullopt when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::string& path);

// Marker in the names of WriteFileAtomically's temp files, for cleaning up leftovers.
inline constexpr std::string_view kAtomicTempMarker = ".tmp-";
