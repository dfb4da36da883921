#include "app/gui/control_bindings.h"

#include "skin/controls/check_radio_box.h"
#include "skin/controls/edit.h"
#include "skin/controls/spin_edit.h"

namespace longtail {

void BindCheckBox(SettingsStore& store, const Preference<bool>& preference,
                  lq::LqSkinCheckRadioBox* box) {
  store.Bind<bool>(
      preference, [box] { return box->Checked(); }, [box](const bool& on) { box->SetChecked(on); });
}

void BindSpinEdit(SettingsStore& store, const Preference<int>& preference,
                  lq::LqSkinSpinEdit* edit) {
  store.Bind<int>(
      preference, [edit] { return static_cast<int>(edit->Value()); },
      [edit](const int& v) { edit->SetValue(v); });
}

void BindEdit(SettingsStore& store, const Preference<QString>& preference, lq::LqSkinEdit* edit) {
  store.Bind<QString>(
      preference, [edit] { return edit->text(); },
      [edit](const QString& text) { edit->setText(text); });
}

}  // namespace longtail
