#pragma once

#include <string>
#include <string_view>

// The code page 932 of a whole UTF-8 text as the window's text box hands it over: its lines joined
// by CR LF, whether the text broke them with LF, CR LF or a lone CR.
std::string Cp932WithWindowLineBreaks(std::string_view utf8);
