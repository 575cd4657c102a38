/*
 * Escapes text byte by byte onto the end of a string.
 */
#include "print/xml_text.h"

void xml_text_anhaengen(std::string& aus, std::string_view text) {
  for (const char c : text) {
    switch (c) {
      case '&':
        aus += "&amp;";
        break;
      case '<':
        aus += "&lt;";
        break;
      case '>':
        aus += "&gt;";
        break;
      case '"':
        aus += "&quot;";
        break;
      case '\'':
        aus += "&#39;";
        break;
      default:
        // The cast keeps UTF-8 bytes above 0x7f, which a signed char would make negative.
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') aus += c;
    }
  }
}
