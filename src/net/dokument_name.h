#pragma once
// Naming rules of the header check: what a request's address names, and what
// the configured address expects it to name.

#include <string>
#include <string_view>

// The document name of an address: its path (everything from the first "/"
// after the host, query included) with one trailing "/" removed, then the
// part after its last "/", cut before the first "?". "document.htm" when the
// path is empty or "/".
std::string dokument_name(std::string_view adresse);

// The text after the last "/" of an address; the whole address when it has none.
std::string letzter_teil(std::string_view adresse);
