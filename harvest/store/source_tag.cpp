#include "harvest/store/source_tag.h"

#include <array>
#include <atomic>
#include <mutex>
#include <string>
#include <unordered_map>

namespace longtail {
namespace {

// Ids by tag, readable without a lock: an entry is written once, before its tag is handed
// out, and never changes. Zero-filled until used, so the untouched part costs no memory.
std::array<std::atomic<const std::string*>, SourceTag::kCapacity + 1> idsByTag;

struct Interned {
  std::mutex lock;
  std::unordered_map<std::string_view, std::uint16_t> tags;  // keys view the ids above
  std::uint16_t count = 0;
};

Interned& Table() {
  static Interned table;
  return table;
}

}  // namespace

SourceTag SourceTag::Of(std::string_view id) {
  if (id.empty()) return {};
  Interned& table = Table();
  std::lock_guard<std::mutex> hold(table.lock);
  if (auto it = table.tags.find(id); it != table.tags.end()) return SourceTag(it->second);
  if (table.count >= kCapacity) return {};
  const auto tag = static_cast<std::uint16_t>(table.count + 1);
  const std::string* kept = new std::string(id);  // never freed: tags live with the process
  idsByTag[tag].store(kept, std::memory_order_release);
  table.tags.emplace(*kept, tag);
  table.count = tag;
  return SourceTag(tag);
}

std::string_view SourceTag::Id() const {
  if (value_ == 0) return {};
  const std::string* id = idsByTag[value_].load(std::memory_order_acquire);
  return id ? std::string_view(*id) : std::string_view();
}

}  // namespace longtail
