#pragma once
// The run board: what the pane between the options and the lists shows while no
// advertisement page is set. A table with one row per source of the run (name, state,
// asked, answered, failed, blocked, phrases found first, requests per minute), a small
// chart of the result list's growth and the count per intent group. It reads the run four
// times a second while one goes and repaints only the rows, the chart or the counts that
// the reading changed; after the run it stays as the run's summary.
//
// It is drawn in the skin's label font and colours. Columns take the width their texts
// need; when the table is too narrow the reason of a pause moves to the row's hint, and
// rows beyond the pane's height scroll (wheel or a skinned scroll bar), so no text is cut.
// A click on a group's count asks the result list to show that group.

#include <QWidget>
#include <array>
#include <chrono>
#include <functional>
#include <vector>

#include "harvest/run/run_board.h"

class QTimer;

namespace lq {
class LqSkinData;
class LqSkinScrollBar;
}  // namespace lq

namespace longtail {

class RunBoardView : public QWidget {
  Q_OBJECT

 public:
  using Clock = std::chrono::steady_clock;
  // What the board reads: whether a run goes, and its chains' statuses at a moment.
  struct Run {
    std::function<bool()> running;
    std::function<std::vector<ChainStatus>(Clock::time_point)> chains;
  };
  static constexpr std::chrono::milliseconds kInterval{250};

  RunBoardView(QWidget* parent, lq::LqSkinData* skin, Run run, const PhraseList& results,
               const IntentClassifier& classifier);

  // A run started or resumed: the board starts afresh and follows it until it ends.
  void runStarted();
  // One reading of the run at `now`; the timer calls it while the run goes.
  void refresh(Clock::time_point now = Clock::now());

  const RunBoard& board() const { return board_; }
  int topRow() const { return topRow_; }
  // Scrolls the rows so that `row` is the first shown (as far as the rows go).
  void scrollTo(int row);
  int visibleRows() const;
  // Where row `row` (of all rows) is drawn; empty while it is scrolled out of sight.
  QRect rowRect(int row) const;
  // The rectangle of the table, of the growth chart and of the group counts.
  QRect tableRect() const { return layout_.table; }
  QRect chartRect() const { return layout_.chart; }
  QRect groupsRect() const { return layout_.groups; }
  // A table cell as drawn: its text and where (row of all rows; column 0..7 from the name
  // to the requests per minute); the font it is drawn in.
  QString cellText(int row, int column) const;
  QRect cellRect(int row, int column) const;
  const QFont& boardFont() const { return font_; }
  // Where the count of `group` is drawn.
  QRect groupRect(IntentGroup group) const;
  // The narrow form: pause reasons are in the rows' hints, not in the table.
  bool reasonsInHints() const { return !layout_.reasons; }

 signals:
  // A group's count was clicked: the result list is to show that group.
  void groupChosen(IntentGroup group);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool event(QEvent* event) override;

 private:
  struct Span {
    int left = 0, width = 0;
    friend bool operator==(const Span&, const Span&) = default;
  };
  struct Layout {
    QRect table, chart, groups;
    std::vector<Span> columns;         // of the table
    std::array<Span, 2> groupColumns;  // of the group counts
    bool reasons = true;
    int line = 14;
  };
  enum Column { Name, State, Asked, Answered, Failed, Blocked, Found, PerMinute, kColumns };
  // Widths kept beside the columns': the state with its reason, the two columns of group
  // counts, the chart's caption.
  enum Width { StateWithReason = kColumns, GroupColumn, SecondGroupColumn, ChartCaption, kWidths };

  // Takes the font and colours from the skin (its label font, its window colours).
  void readSkin();
  QString cell(const BoardRow& row, int column, bool reasons) const;
  // Works out the layout for the widget's size and the rows' texts; true when it changed.
  bool layOut();
  void syncScrollBar();
  void paintTable(QPainter& painter, const QRect& clip) const;
  void paintChart(QPainter& painter) const;
  void paintGroups(QPainter& painter) const;

  lq::LqSkinData* skin_;
  Run run_;
  const PhraseList& results_;
  RunBoard board_;
  QTimer* timer_ = nullptr;
  lq::LqSkinScrollBar* scrollBar_ = nullptr;
  Layout layout_;
  QFont font_;
  QColor back_, text_, accent_, dim_, rule_;
  // The widest text each column (see Width) has needed in this run: columns widen, never
  // narrow, while a run goes, so a count that grows does not make the table jump.
  std::vector<int> needed_ = std::vector<int>(kWidths, 0);
  int topRow_ = 0;
};

}  // namespace longtail
