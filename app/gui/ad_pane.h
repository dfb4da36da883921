#pragma once
// The advertisement pane: downloads the page with the download component and
// shows it without scroll bars, frame or margin. Until a page shows (and when none is set
// or none answers) the pane shows its idle view, the run board; the rest of the window is
// not affected either way.

#include <QTextBrowser>
#include <memory>
#include <string>

#include "net/http_get.h"

namespace longtail {

class Dispatcher;

class AdPane : public QTextBrowser {
 public:
  AdPane(Dispatcher& dispatcher, QWidget* parent = nullptr);
  ~AdPane() override;

  // Starts loading the page; an empty URL leaves the pane empty.
  void Navigate(const std::string& url);
  // Shows a page body (UTF-8 or code page 936 bytes).
  void ShowPage(const std::string& body);
  // What the pane shows while no page is shown (the run board): it fills the pane until a
  // page arrives, and stays when none does.
  void SetIdleView(QWidget* view);
  bool Loading() const { return request_ && request_->Downloading(); }
  int DocumentsCompleted() const { return documentsCompleted_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // What the document-complete handler does: no scroll bars, no margin, no border.
  void DocumentComplete();
  void ApplyPaneLook();

  Dispatcher& dispatcher_;
  std::unique_ptr<HttpDownload> request_;
  int documentsCompleted_ = 0;
  QWidget* idleView_ = nullptr;
};

}  // namespace longtail
