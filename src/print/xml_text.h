#pragma once
// Text inside XML and HTML, as the SVG canvas and the web pages write it.

#include <string>
#include <string_view>

// Appends `text` with & < > " ' as entities; control characters other than
// the tab, which XML 1.0 does not allow and which print as nothing, are left out.
void xml_text_anhaengen(std::string& aus, std::string_view text);
