#pragma once
// Every value the window remembers between starts, with its key and its type: the one place
// to look a remembered setting up or to add one. The parts of the window bind those their
// controls show (SettingsStore::Bind); the others are read and written where they are used.

#include <QRect>
#include <QString>
#include <QStringList>

#include "app/gui/settings_store.h"

namespace longtail::prefs {

// The seeds and the run's options (the run panel).
inline constexpr Preference<QString> kSeeds{"seeds/text"};
inline constexpr Preference<bool> kBroadRelevance{"options/broadRelevance"};
inline constexpr Preference<bool> kMustContain{"options/mustContain"};
// A delay chosen against services on this machine (the demo) is kept apart from the one
// for the real services, so that neither is carried over to the other.
inline constexpr Preference<int> kPacingDelayMs{"options/pacingDelayMs"};
inline constexpr Preference<int> kLocalPacingDelayMs{"options/localPacingDelayMs"};
inline constexpr Preference<QString> kSources{"options/sources"};  // ids separated by commas
inline constexpr Preference<bool> kExpandAz{"options/expandAz"};
inline constexpr Preference<QString> kExcludeWords{"options/excludeWords"};
inline constexpr Preference<int> kMaxDepth{"options/maxDepth"};
// How the requests introduce themselves; no control shows them, the file holds them
// (empty: the built-in browser identity, and the proxy of the environment).
inline constexpr Preference<QString> kUserAgent{"network/userAgent"};
inline constexpr Preference<QString> kProxy{"network/proxy"};

// Auto-save and export.
inline constexpr Preference<QString> kAutoSaveFolder{"autoSave/folder"};
inline constexpr Preference<QString> kAutoSaveFileName{"autoSave/fileName"};
inline constexpr Preference<int> kAutoSavePeriodSeconds{"autoSave/periodSeconds"};
inline constexpr Preference<bool> kAutoSaveEnabled{"autoSave/enabled"};
inline constexpr Preference<QString> kExportFolder{"export/folder"};
inline constexpr Preference<int> kExportType{"export/type"};  // the save dialog's type, from 1

// The window's place (see window_placement.h).
inline constexpr Preference<QRect> kWindowBounds{"window/bounds"};
inline constexpr Preference<QString> kWindowScreen{"window/screen"};
inline constexpr Preference<bool> kWindowMaximized{"window/maximized"};

// Resumable sessions: the file of the run that goes (written at once, so that a start
// after a crash finds it), and the unreadable session files already reported, each as
// path, size and time of change.
inline constexpr Preference<QString> kSessionFile{"session/file"};
inline constexpr Preference<QStringList> kReportedSessions{"session/reported"};

}  // namespace longtail::prefs
