#pragma once
// What the main window is started with: where its services live, where auto-save starts
// and where settings and sessions are kept. Each part of the window takes what it needs.

#include <QString>
#include <string>

namespace longtail {

struct MainWindowSettings {
  // The classic pair's hosts; either set makes the classic pair the first start's choice.
  // Empty: the sources' own hosts.
  std::string suggestHost;
  std::string searchHost;
  std::string googleHost = "www.google.com";
  std::string adUrl;     // empty: the pane stays empty
  std::string demoHost;  // not empty: every source is asked there (the demo mode)
  QString autoSaveDir;   // the auto-save folder until one is remembered; empty: documents
  // Where the settings are remembered (see SettingsStore); empty: nothing is remembered.
  QString settingsFile;
  // Where a run's resumable session is kept while auto-save is off (it sits beside the
  // auto-save file while auto-save is on); empty: no session is kept or offered at start.
  QString sessionDir;
  // Where a session goes when its folder cannot be written; empty: the user's data folder.
  QString sessionFallbackDir;

  // The host whose place (this machine or not) decides the default pacing delay.
  std::string PacingHost() const {
    return !demoHost.empty() ? demoHost : !suggestHost.empty() ? suggestHost : searchHost;
  }
};

}  // namespace longtail
