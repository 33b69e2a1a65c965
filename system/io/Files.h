// Whole-file reads and writes of the game's files over the platform, telling the user once when one fails.
//
// The game goes on with its defaults either way; the report is one line on stderr per path and run, and a folder
// that is missing or cannot be created stands for every file beneath it. Only content reads are reported: a
// missing options file or save slot is a normal first start.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace io {

// plat::ReadFile; a failed read of a path under Content/ is reported.
bool ReadFile(std::string_view path, std::vector<uint8_t>& out, size_t maxBytes);
// plat::ReadFileHead, reported as ReadFile is.
bool ReadFileHead(std::string_view path, std::vector<uint8_t>& out, size_t maxBytes);
// plat::WriteFileAtomic; a failure is reported.
bool WriteFile(std::string_view path, const void* data, size_t size);
// plat::MakeDirectory; a failure is reported.
bool MakeFolder(std::string_view path);

// A file that was read but that its reader finds damaged: "cannot read <path> (<reason>); using defaults", once.
void ReportDamaged(std::string_view path, const char* reason);
// Reports "cannot <what> <path>; <consequence>" unless path or a folder above it was reported already.
void ReportFailure(std::string_view path, const char* what, const char* consequence);
// The same with a reason after the path: "cannot <what> <path> (<reason>); <consequence>".
void ReportFailure(std::string_view path, const char* what, const char* reason, const char* consequence);
// An image or sound under Content/ that the platform could not load: a missing file is reported as a failed read
// is; a file that is there but does not decode says so. Fits plat::SetLoadFailureHook.
void ReportContentLoadFailure(std::string_view path, bool undecodable);

// Forgets every report made, as at the start of a run (for tests that run several "runs" in one process).
void ForgetReports();

} // namespace io
