#pragma once
// How the window speaks to the user outside its controls: it asks before data is lost,
// tells what it could not do and shows errors, all in skinned message windows unless
// replaced (tests answer them themselves). Files that fail to be written while the window
// works (auto-save, sessions) are told without blocking, one window per cause.

#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace lq {
class LqSkinData;
}

namespace longtail {

class WriteFailureNotices;

class WindowMessages {
 public:
  struct Handlers {
    std::function<bool(const QString& question)> ask;  // true: go ahead
    std::function<void(const QString& notice)> tell;
    // An error the user has to know of; without one, errors go to `tell`.
    std::function<void(const QString& error)> error;
  };

  // Skinned with `skin`, over the active window or else over `window`.
  WindowMessages(QWidget* window, lq::LqSkinData* skin);
  ~WindowMessages();

  void Replace(Handlers handlers) { handlers_ = std::move(handlers); }
  // True when the user goes ahead, or when there is nobody to ask.
  bool Confirm(const QString& question) const;
  void Tell(const QString& notice) const;
  // Shows an error, captioned like every message of the program; the text ends in a stop.
  void ShowError(const QString& error) const;
  // Files the window could not write while it works.
  WriteFailureNotices& WriteFailures() { return *writeFailures_; }

 private:
  Handlers handlers_;
  std::unique_ptr<WriteFailureNotices> writeFailures_;
};

}  // namespace longtail
