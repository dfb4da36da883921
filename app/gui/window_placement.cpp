#include "app/gui/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "app/gui/preferences.h"

namespace longtail {

namespace {

// The start along one axis that keeps [start, start + length) inside [low, high), or at
// least its start there when it is longer.
int Clamp(int start, int length, int low, int high) {
  return std::max(low, std::min(start, high - length));
}

}  // namespace

std::optional<QRect> PlaceOnScreens(const WindowPlacement& placement,
                                    const std::vector<ScreenArea>& screens) {
  if (placement.bounds.isEmpty()) return std::nullopt;
  const auto screen = std::find_if(screens.begin(), screens.end(), [&](const ScreenArea& s) {
    return s.name == placement.screen && !s.workArea.isEmpty();
  });
  if (screen == screens.end()) return std::nullopt;
  return FitInArea(placement.bounds, screen->workArea);
}

QRect FitInArea(const QRect& bounds, const QRect& area) {
  QRect placed(bounds.topLeft(), bounds.size().boundedTo(area.size()));
  placed.moveTo(Clamp(placed.x(), placed.width(), area.x(), area.x() + area.width()),
                Clamp(placed.y(), placed.height(), area.y(), area.y() + area.height()));
  return placed;
}

std::vector<ScreenArea> CurrentScreens() {
  std::vector<ScreenArea> screens;
  for (const QScreen* s : QGuiApplication::screens())
    screens.push_back({s->name(), s->availableGeometry()});
  return screens;
}

void SavePlacement(SettingsStore& store, const WindowPlacement& placement) {
  store.Put(prefs::kWindowBounds, placement.bounds);
  store.Put(prefs::kWindowScreen, placement.screen);
  store.Put(prefs::kWindowMaximized, placement.maximized);
}

std::optional<WindowPlacement> LoadPlacement(const SettingsStore& store) {
  const std::optional<QRect> bounds = store.Get(prefs::kWindowBounds);
  if (!bounds) return std::nullopt;
  WindowPlacement placement;
  placement.bounds = *bounds;
  placement.screen = store.Get(prefs::kWindowScreen).value_or(QString());
  placement.maximized = store.Get(prefs::kWindowMaximized).value_or(false);
  return placement;
}

}  // namespace longtail
