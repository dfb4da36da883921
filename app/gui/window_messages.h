#pragma once
// How the window speaks to the user outside its controls: it asks before data is lost,
// tells what it could not do and shows errors. Questions and notices are skinned message
// windows unless replaced (tests answer them themselves); errors go to the application's
// error display.

#include <QString>
#include <functional>

class QWidget;

namespace lq {
class LqSkinData;
}

namespace longtail {

class WindowMessages {
 public:
  struct Handlers {
    std::function<bool(const QString& question)> ask;  // true: go ahead
    std::function<void(const QString& notice)> tell;
  };

  // Skinned with `skin`, over the active window or else over `window`.
  WindowMessages(QWidget* window, lq::LqSkinData* skin);

  void Replace(Handlers handlers) { handlers_ = std::move(handlers); }
  // True when the user goes ahead, or when there is nobody to ask.
  bool Confirm(const QString& question) const;
  void Tell(const QString& notice) const;
  void ShowError(const QString& error) const;

 private:
  QWidget* window_;
  Handlers handlers_;
};

}  // namespace longtail
