#pragma once
// The few platform colours the default frame (drawn without a skin) uses, by their
// system colour number: 15 button face, 16 button shadow, 18 button text, 20 button
// highlight, 21 3D dark shadow, 22 3D light.

#include <QColor>

namespace lq {

QColor FrameSysColor(int role);

}  // namespace lq
