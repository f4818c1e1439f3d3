#pragma once

#include <string>
#include <string_view>

// printf into a string, for messages whose format comes translated from the catalogue.
__attribute__((format(printf, 1, 2))) std::string Format(const char* format, ...);

// Tells the user on standard error, as one line after the program's name.
void Complain(const std::string& message);

// The bytes as they can be shown on a terminal in one line: UTF-8 characters that print stay as
// they are; control characters, and bytes that are not UTF-8, are written as \r, \n, \t or \xHH.
std::string Printable(std::string_view bytes);
