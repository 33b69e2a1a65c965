// Content and save paths, built from fixed roots and integers only: no text read from a file becomes a path.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace io {

// printf-like pattern with integer arguments only (%d, %02d, %03d, %05d, ...; %% for a percent sign).
// The pattern is a literal of the code. An unsupported directive is copied literally.
std::string PathOf(std::string_view pattern, std::initializer_list<long long> values = {});

// "Content/txt1/EN/" for language 1, "Content/txt1/JP/" for 0 and anything else, followed by name.
std::string TextPath(int language, std::string_view name);

} // namespace io
