#pragma once
// printf formatting into std::string. The views format cp1252 bytes (a width
// counts bytes, and one byte is one character there) and convert to UTF-8
// only at the controls.

#include <string>

std::string formatiert(const char* format, ...) __attribute__((format(printf, 1, 2)));
