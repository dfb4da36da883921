#pragma once
// The words a skinned frame and its users share: window states, the caption buttons a
// form shows, where it first appears, and the published options of the frame.

#include <QColor>
#include <QFont>
#include <QImage>

namespace lq {

enum class FrameState { Normal, Minimized, Maximized };

using LqBorderIcons = unsigned;
constexpr LqBorderIcons biSystemMenu = 1;
constexpr LqBorderIcons biMinimize = 2;
constexpr LqBorderIcons biMaximize = 4;
constexpr LqBorderIcons biRollUp = 8;
constexpr LqBorderIcons biMinimizeToTray = 16;

enum class LqPositionInMonitor { lqpDefault, lqpScreenCenter, lqpDesktopCenter };

// The frame's published options. Plain values: the frame reads them when it next needs
// them (sizing, placing, painting, a click).
struct FrameOptions {
  bool DisableSystemMenu = false;
  bool AlwaysResize = false;
  LqPositionInMonitor PositionInMonitor = LqPositionInMonitor::lqpDefault;
  bool UseFormCursorInNCArea = false;
  // The client size the form keeps through skin changes and roll-ups (0: not set).
  int ClientWidth = 0;
  int ClientHeight = 0;
  bool AlwaysMinimizeToTray = false;
  bool MaximizeOnFullScreen = false;
  bool AlphaBlend = false;
  bool AlphaBlendAnimation = false;
  int AlphaBlendValue = 200;
  // The default frame's caption text.
  QFont DefCaptionFont;
  QColor DefCaptionFontColor;
  QFont DefInActiveCaptionFont;
  QColor DefInActiveCaptionFontColor;
  bool UseDefaultSysMenu = true;
  int MinWidth = 0, MinHeight = 0, MaxWidth = 0, MaxHeight = 0;
  bool Magnetic = false;
  int MagneticSize = 5;
  QImage LogoBitMap;
  bool LogoBitMapTransparent = false;
  // The form's border style allows sizing (a fixed dialog sets this false).
  bool Sizeable = true;
};

}  // namespace lq
