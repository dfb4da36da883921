// Every download's transfer runs on the one network thread, side by side, and the
// connections it keeps serve whichever download asks the same host next.

#include <dirent.h>

#include <fstream>

#include "net/http_test_fixture.h"
#include "net/network_loop.h"

namespace longtail {
namespace {

int NetworkThreads() {
  int count = 0;
  DIR* tasks = opendir("/proc/self/task");
  if (!tasks) return -1;
  while (dirent* entry = readdir(tasks)) {
    if (entry->d_name[0] == '.') continue;
    std::ifstream comm(std::string("/proc/self/task/") + entry->d_name + "/comm");
    std::string name;
    std::getline(comm, name);
    count += name == kNetworkThreadName ? 1 : 0;
  }
  closedir(tasks);
  return count;
}

TEST_F(HttpGetTest, DownloadsShareOneNetworkThreadAndItsConnections) {
  serve([](const HttpRequest& r) {
    HttpResponse res = Body("answer " + r.target);
    if (r.target == "/stall") res.delayBeforeHeaders = 1h;
    return res;
  });
  ASSERT_EQ(NetworkThreads(), 0);
  {
    // Ten stalled transfers hold up neither the thread nor one another.
    std::vector<std::unique_ptr<HttpDownload>> stalled;
    std::vector<Outcome> stalledOut(10);
    for (Outcome& out : stalledOut) {
      stalled.push_back(std::make_unique<HttpDownload>(loop_));
      stalled.back()->URL = url("/stall");
      out.wire(*stalled.back());
      stalled.back()->StartDownload();
    }
    for (int i = 0; i < 3; ++i) {
      HttpDownload quick(loop_);
      quick.URL = url("/quick");
      Outcome out;
      ASSERT_TRUE(fetch(quick, out));
      EXPECT_EQ(out.body, "answer /quick");
    }
    EXPECT_EQ(NetworkThreads(), 1);
    // Three components one after another used one kept connection besides the stalled ten.
    EXPECT_EQ(server_->connectionsAccepted(), 11u);
    stalled[0]->CancelDownload();
    ASSERT_TRUE(loop_.runUntil([&] { return stalledOut[0].finished(); }, 2s));
    EXPECT_EQ(stalledOut[0].result.failure, DownloadFailure::Cancelled);
    for (std::size_t i = 1; i < stalledOut.size(); ++i) EXPECT_FALSE(stalledOut[i].finished());
  }
  // The last download gone, the thread ends with it.
  EXPECT_EQ(NetworkThreads(), 0);
}

}  // namespace
}  // namespace longtail
