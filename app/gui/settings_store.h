#pragma once
// What the window remembers between starts, kept with QSettings. Every remembered value is
// a Preference: its key and the type of its value (preferences.h lists them all). A part of
// the window binds the preferences its controls show: how to read the value from them and
// how to give it back; the rest are read and written one at a time.

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QRect;

namespace longtail {

// A stored value as T, or nullopt when it is missing or not a T (a hand-edited file).
template <typename T>
std::optional<T> FromStored(const QVariant& stored);
template <>
std::optional<bool> FromStored(const QVariant& stored);
template <>
std::optional<int> FromStored(const QVariant& stored);
template <>
std::optional<QString> FromStored(const QVariant& stored);
template <>
std::optional<QStringList> FromStored(const QVariant& stored);
template <>
std::optional<QRect> FromStored(const QVariant& stored);

// One remembered value: where it is kept and, by its type, what it holds.
template <typename T>
class Preference {
 public:
  explicit constexpr Preference(const char* key) : key_(key) {}
  QString Key() const { return QString::fromLatin1(key_); }

 private:
  const char* key_;
};

class SettingsStore {
 public:
  // The settings at `file` in the platform's native format (on Windows a registry path);
  // QSettings().fileName() names the conventional place of the application's settings.
  explicit SettingsStore(const QString& file);

  template <typename T>
  void Bind(const Preference<T>& preference, std::function<T()> read,
            std::function<void(const T&)> apply) {
    bindings_.push_back({preference.Key(), [read] { return QVariant::fromValue(read()); },
                         [apply](const QVariant& stored) {
                           if (std::optional<T> value = FromStored<T>(stored)) apply(*value);
                         }});
  }

  // Gives back every bound value that is stored, in the order of binding.
  void Load();
  // Stores every bound value and writes the file; false when it could not be written.
  bool Save();

  // One value outside the bindings: nullopt when it is missing or not a T.
  template <typename T>
  std::optional<T> Get(const Preference<T>& preference) const {
    return FromStored<T>(settings_->value(preference.Key()));
  }
  // Stores one value; the file is written by the next Save or Sync.
  template <typename T>
  void Put(const Preference<T>& preference, const T& value) {
    settings_->setValue(preference.Key(), QVariant::fromValue(value));
  }
  template <typename T>
  void Remove(const Preference<T>& preference) {
    settings_->remove(preference.Key());
  }
  // Writes the file now: for a value that must outlast a crash.
  void Sync() { settings_->sync(); }

 private:
  struct Binding {
    QString key;
    std::function<QVariant()> read;
    std::function<void(const QVariant&)> apply;
  };
  std::unique_ptr<QSettings> settings_;
  std::vector<Binding> bindings_;
};

}  // namespace longtail
