#pragma once
// A control that shows a remembered value: its value is stored when the window goes and
// given back when the next one starts.

#include <QString>

#include "app/gui/settings_store.h"

namespace lq {
class LqSkinCheckRadioBox;
class LqSkinEdit;
class LqSkinSpinEdit;
}  // namespace lq

namespace longtail {

void BindCheckBox(SettingsStore& store, const Preference<bool>& preference,
                  lq::LqSkinCheckRadioBox* box);
void BindSpinEdit(SettingsStore& store, const Preference<int>& preference,
                  lq::LqSkinSpinEdit* edit);
void BindEdit(SettingsStore& store, const Preference<QString>& preference, lq::LqSkinEdit* edit);

}  // namespace longtail
