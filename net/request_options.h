#pragma once
// Checks and completions of a download's options before its transfer starts: header lines,
// the proxy, and the hosts that never go through one.

#include <string>
#include <string_view>

namespace longtail {

// The lowercased name of a "Name: value" header line; empty when the line is not one (no
// name, a character a name cannot hold, or a line break that would start another header).
std::string HeaderLineName(std::string_view line);

// True for an http://, https://, socks5:// or socks5h:// URL with something after it.
bool IsProxyUrl(std::string_view url);

// libcurl reads the proxy variables itself, except HTTP_PROXY in capitals (a CGI program
// could be handed it by a client); a desktop tool honours it like the others. The proxy for
// an http address when only that variable names one, else "" (libcurl decides).
std::string CapitalHttpProxy(std::string_view url);

// The hosts that never go through a proxy: whatever no_proxy (or NO_PROXY) lists, plus
// loopback.
std::string NoProxyList();

}  // namespace longtail
