#pragma once
// The JSON value inside an answer that a script would receive: plain JSON, or the first
// argument of a JSONP call, whatever the callback is called ("cb(…)", "window.x.y(…);",
// "if(typeof cb == 'function') cb(…)", "cb([…],-1)", with or without a final ";" and
// trailing comments). Script object literals are read too: bare keys ({q:"…"}) and
// single-quoted strings.

#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace longtail {

// False when `text` holds no such value, or anything but the one call around it.
bool ParseScriptJson(std::string_view text, nlohmann::json& value);

}  // namespace longtail
