// File and directory tests. Paths are host paths with "/" as the separator.
#pragma once

#include <string>
#include <string_view>

namespace rumo {

// path with "/" appended unless it already ends in "/" (an empty path becomes
// "/"), cut to at most 127 characters: the length of a path string.
std::string AddBackslash(std::string_view path);

// The file can be opened for reading (a directory is no file).
bool FileExists(std::string_view name);

// The file can be opened for reading, or else created. A file created for the
// test is closed and erased again; an existing file is never replaced. A
// failure to close or erase the created file ends the program with the
// run-time I/O error report.
bool FileUsable(std::string_view name);

// A file dir + "((RUMO)).TMP" can be created; it is closed and erased again,
// and a failure to do either ends the program with the run-time I/O error
// report. dir must end in "/" (see AddBackslash).
bool DirWritable(std::string_view dir);

}  // namespace rumo
