#pragma once
// How every request introduces itself: as a current desktop browser does, in the user's
// languages, plus what the source's definition adds (its Referer, an Accept of its own).

#include <string>
#include <string_view>
#include <vector>

#include "harvest/sources/source.h"

namespace longtail {

// A current desktop browser's User-Agent.
inline constexpr std::string_view kBrowserUserAgent =
    "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
    "Chrome/138.0.0.0 Safari/537.36";

// What a browser accepts when it loads a page, and when a page's script asks for data.
inline constexpr std::string_view kPageAccept =
    "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8";
inline constexpr std::string_view kDataAccept = "application/json, text/javascript, */*; q=0.01";

// The Accept-Language a browser in these locale settings sends ("zh-CN,zh;q=0.9,en;q=0.8"):
// LANGUAGE's list ("zh_CN:en"), else LC_ALL's or LANG's locale ("de_DE.UTF-8"); Chinese
// when none names a language (the program's own default). English closes the list.
std::string AcceptLanguageFor(std::string_view language, std::string_view lcAll,
                              std::string_view lang);
// The same from this process's environment.
std::string UserAcceptLanguage();

// The Accept a request of `source` sends: its definition's, else one for its kind.
std::string AcceptFor(const Source& source);

// The header lines ("Name: value") a request of `source` sends beside its User-Agent:
// Accept, Accept-Language, then the definition's headers (its Accept in place of ours).
std::vector<std::string> RequestHeaderLines(const Source& source, std::string_view acceptLanguage);

}  // namespace longtail
