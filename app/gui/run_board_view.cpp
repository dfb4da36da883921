#include "app/gui/run_board_view.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>

#include "app/gui/intent_filter_menu.h"
#include "app/gui/skinned_controls.h"
#include "skin/controls/control_looks.h"
#include "skin/controls/control_style.h"
#include "skin/controls/scroll_bar.h"
#include "skin/controls/skin_access.h"
#include "skin/data/skin_data.h"

namespace longtail {

namespace {

constexpr int kPad = 4;
constexpr int kGap = 8;        // between columns
constexpr int kBlockGap = 10;  // between the table, the chart and the group counts
constexpr int kScrollWidth = 17;
constexpr int kChartWidth = 150;  // the chart's width when the table leaves room for it
constexpr int kChartLeast = 60;
constexpr int kGroupsWidth = 170;  // the group counts' width when the table leaves room

QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString GroupName(std::size_t group) {
  return IntentGroupCaption(static_cast<IntentGroup>(group));
}

bool Numeric(int column) {
  return column > 1;
}

}  // namespace

RunBoardView::RunBoardView(QWidget* parent, lq::LqSkinData* skin, Run run,
                           const PhraseList& results, const IntentClassifier& classifier)
    : QWidget(parent), skin_(skin), run_(std::move(run)), results_(results), board_(classifier) {
  setObjectName(QStringLiteral("runBoard"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  timer_ = new QTimer(this);
  timer_->setObjectName(QStringLiteral("runBoardTimer"));
  timer_->setInterval(kInterval);
  connect(timer_, &QTimer::timeout, this, [this] { refresh(); });
  scrollBar_ = Skinned(new lq::LqSkinScrollBar(this), skin, "vscrollbar", "runBoardScrollBar");
  scrollBar_->SetKind(lq::ScrollBarKind::Vertical);
  scrollBar_->hide();
  connect(scrollBar_, &lq::LqSkinScrollBar::changed, this,
          [this] { scrollTo(scrollBar_->Position()); });
  readSkin();
  layOut();
}

void RunBoardView::readSkin() {
  QFont font = this->font();
  QColor text = palette().color(QPalette::WindowText);
  lq::StdLabelLook look;
  const int label = lq::LookupControl(skin_, "stdlabel");
  if (label >= 0 && lq::CopyLook(lq::ControlAt(skin_, label), look)) {
    font = lq::MakeQFont(QString::fromStdString(look.fontname), look.fontheight, look.fontstyle);
    text = lq::ControlColor(look.fontcolor);
  }
  font_ = font;
  text_ = text;
  const lq::LqSkinColors colors = lq::SkinLoaded(skin_) ? skin_->SkinColors : lq::LqSkinColors();
  back_ = lq::ControlColor(colors.cwindow);
  accent_ = lq::ControlColor(colors.chighlight);
  rule_ = lq::ControlColor(colors.cbtnshadow);
  dim_ = lq::ControlColor(lq::kSysGrayText);
}

void RunBoardView::runStarted() {
  const Clock::time_point now = Clock::now();
  board_.Start(now, results_.Count());
  std::fill(needed_.begin(), needed_.end(), 0);
  topRow_ = 0;
  timer_->start();
  refresh(now);
  update();
}

void RunBoardView::refresh(Clock::time_point now) {
  const bool running = run_.running();
  const BoardChanges changes = board_.Update(run_.chains(now), results_, now);
  // The reading after the run's end is the last (once the group counts have caught up):
  // the board stays as the run's summary.
  if (!running && !board_.groupsBehind()) timer_->stop();
  if (!changes.Any()) return;
  if (layOut() || changes.rowSet) {
    syncScrollBar();
    update();
    return;
  }
  for (int row : changes.rows) {
    const QRect rect = rowRect(row);
    if (!rect.isEmpty()) update(rect);
  }
  if (changes.growth) update(layout_.chart);
  if (changes.groups) update(layout_.groups);
}

QString RunBoardView::cell(const BoardRow& row, int column, bool reasons) const {
  switch (column) {
    case Name:
      return FromUtf8(row.name);
    case State:
      if (reasons && !row.stateReason.empty())
        return FromUtf8(row.state) + tr("：") + FromUtf8(row.stateReason);
      return FromUtf8(row.state);
    case Asked:
      return QString::number(row.counts.asked);
    case Answered:
      return QString::number(row.counts.answered);
    case Failed:
      return QString::number(row.counts.failed);
    case Blocked:
      return QString::number(row.counts.blocked);
    case Found:
      return QString::number(row.found);
    case PerMinute:
      return QString::number(row.perMinute);
  }
  return {};
}

bool RunBoardView::layOut() {
  const QFontMetrics metrics(font_);
  auto need = [&](int width, const QString& text) {
    needed_[width] = std::max(needed_[width], metrics.horizontalAdvance(text));
  };
  const QString headers[kColumns] = {tr("来源"), tr("状态"),   tr("请求"),     tr("回答"),
                                     tr("失败"), tr("被拦截"), tr("首先找到"), tr("每分钟")};
  for (int c = 0; c < kColumns; ++c) need(c, headers[c]);
  for (const BoardRow& row : board_.rows()) {
    for (int c = 0; c < kColumns; ++c) need(c, cell(row, c, false));
    need(StateWithReason, cell(row, State, true));
  }
  need(StateWithReason, headers[State]);
  // The group counts: "疑问 123", in two columns under a caption.
  for (std::size_t g = 0; g < kIntentGroupCount; ++g)
    need(GroupColumn + int(g % 2),
         GroupName(g) + QStringLiteral("  ") + QString::number(board_.groups()[g]));
  need(ChartCaption, tr("长尾词 %1").arg(board_.phrases()));

  Layout next;
  next.line = metrics.height() + 2;
  const QRect inner = rect().adjusted(kPad, kPad, -kPad, -kPad);
  const int groupsWidth = std::max(metrics.horizontalAdvance(tr("意图分组…")),
                                   needed_[GroupColumn] + kGap + needed_[SecondGroupColumn]);
  const int chartLeast = std::max(kChartLeast, needed_[ChartCaption]);
  const int rows = static_cast<int>(board_.rows().size());
  const int visible = std::max(1, (inner.height() - next.line) / next.line);
  const int scroll = rows > visible ? kScrollWidth + kGap : 0;
  auto tableNeeds = [&](bool reasons) {
    int width = scroll + kGap * (kColumns - 1);
    for (int c = 0; c < kColumns; ++c)
      width += needed_[c == State && reasons ? StateWithReason : c];
    return width;
  };
  // The table takes what it needs; the chart gives way down to its least width, then the
  // reasons move into the rows' hints. The group counts keep their width at the right.
  const int forTableAndChart = inner.width() - groupsWidth - 2 * kBlockGap;
  next.reasons = tableNeeds(true) + chartLeast <= forTableAndChart;
  const int needs = tableNeeds(next.reasons);
  const int chartWidth = std::clamp(forTableAndChart - needs, chartLeast, kChartWidth);
  int tableWidth = std::max(needs, forTableAndChart - chartWidth);
  // Room to spare widens the group counts first (up to kGroupsWidth), then the state column.
  const int wider = std::max(0, std::min(tableWidth - needs, kGroupsWidth - groupsWidth));
  tableWidth -= wider;

  next.table = QRect(inner.left(), inner.top(), tableWidth, inner.height());
  next.chart = QRect(next.table.right() + 1 + kBlockGap, inner.top(), chartWidth, inner.height());
  next.groups =
      QRect(next.chart.right() + 1 + kBlockGap, inner.top(), groupsWidth + wider, inner.height());
  // The state column takes what the table has to spare.
  int x = next.table.left();
  for (int c = 0; c < kColumns; ++c) {
    int width = needed_[c == State && next.reasons ? StateWithReason : c];
    if (c == State) width += tableWidth - needs;
    next.columns.push_back({x, width});
    x += width + kGap;
  }
  // Two equal columns when both fit in half the width, else each as wide as it needs.
  const int half = (next.groups.width() - kGap) / 2;
  const bool halves = half >= needed_[GroupColumn] && half >= needed_[SecondGroupColumn];
  const int second = halves ? half : needed_[SecondGroupColumn];
  next.groupColumns[0] = {next.groups.left(), halves ? half : needed_[GroupColumn]};
  next.groupColumns[1] = {next.groups.right() + 1 - second, second};
  const bool changed = next.columns != layout_.columns || next.reasons != layout_.reasons ||
                       next.table != layout_.table || next.line != layout_.line ||
                       next.groupColumns != layout_.groupColumns || next.chart != layout_.chart;
  layout_ = std::move(next);
  return changed;
}

int RunBoardView::visibleRows() const {
  return std::max(1, (layout_.table.height() - layout_.line) / layout_.line);
}

QRect RunBoardView::rowRect(int row) const {
  const int shown = row - topRow_;
  if (shown < 0 || shown >= visibleRows()) return {};
  const Span& last = layout_.columns.back();
  return QRect(layout_.table.left(), layout_.table.top() + layout_.line * (1 + shown),
               last.left + last.width - layout_.table.left(), layout_.line);
}

QString RunBoardView::cellText(int row, int column) const {
  return cell(board_.rows().at(static_cast<std::size_t>(row)), column, layout_.reasons);
}

QRect RunBoardView::cellRect(int row, int column) const {
  const QRect line = rowRect(row);
  if (line.isEmpty()) return {};
  const Span& span = layout_.columns[static_cast<std::size_t>(column)];
  return QRect(span.left, line.top(), span.width, line.height());
}

QRect RunBoardView::groupRect(IntentGroup group) const {
  const auto g = static_cast<std::size_t>(group);
  const Span& column = layout_.groupColumns[g % 2];
  return QRect(column.left, layout_.groups.top() + layout_.line * static_cast<int>(1 + g / 2),
               column.width, layout_.line);
}

void RunBoardView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && !board_.rows().empty())
    for (std::size_t g = 0; g < kIntentGroupCount; ++g)
      if (groupRect(static_cast<IntentGroup>(g)).contains(event->position().toPoint()))
        return emit groupChosen(static_cast<IntentGroup>(g));
  QWidget::mousePressEvent(event);
}

void RunBoardView::syncScrollBar() {
  const int rows = static_cast<int>(board_.rows().size());
  const int visible = visibleRows();
  topRow_ = std::clamp(topRow_, 0, std::max(0, rows - visible));
  scrollBar_->setVisible(rows > visible);
  if (rows <= visible) return;
  scrollBar_->setGeometry(layout_.table.right() + 1 - kScrollWidth,
                          layout_.table.top() + layout_.line, kScrollWidth, visible * layout_.line);
  scrollBar_->SetRange(0, rows - 1, visible, topRow_);
  scrollBar_->SetSmallChange(1);
  scrollBar_->SetLargeChange(visible);
  scrollBar_->update();
}

void RunBoardView::scrollTo(int row) {
  const int rows = static_cast<int>(board_.rows().size());
  row = std::clamp(row, 0, std::max(0, rows - visibleRows()));
  if (row == topRow_) return;
  topRow_ = row;
  syncScrollBar();
  update(layout_.table);
}

void RunBoardView::resizeEvent(QResizeEvent*) {
  layOut();
  syncScrollBar();
}

void RunBoardView::wheelEvent(QWheelEvent* event) {
  const int notches = event->angleDelta().y() / 120;
  if (notches == 0 || !scrollBar_->isVisible()) return event->ignore();
  scrollTo(topRow_ - notches);
}

bool RunBoardView::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  QString hint;
  if (layout_.groups.contains(help->pos()))
    hint = tr("一个词可以同时属于几个分组。点击一个分组，长尾词列表只显示这一组。");
  for (int row = 0; row < static_cast<int>(board_.rows().size()); ++row) {
    if (!rowRect(row).contains(help->pos())) continue;
    const BoardRow& r = board_.rows()[static_cast<std::size_t>(row)];
    hint = cell(r, Name, true) + QLatin1Char(' ') + cell(r, State, true);
  }
  if (hint.isEmpty()) {
    QToolTip::hideText();
    event->ignore();
  } else {
    QToolTip::showText(help->globalPos(), hint, this);
  }
  return true;
}

// --- painting ---------------------------------------------------------------------------

void RunBoardView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), back_);
  painter.setFont(font_);
  painter.setPen(rule_);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  if (board_.rows().empty()) {
    // No run yet: a word on what the pane will show.
    painter.setPen(dim_);
    painter.drawText(rect().adjusted(kPad * 2, kPad, -kPad * 2, -kPad),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                     tr("查询开始后，这里显示每个来源的进度、长尾词的增长和意图分组。"));
    return;
  }
  if (event->rect().intersects(layout_.table)) paintTable(painter, event->rect());
  if (event->rect().intersects(layout_.chart)) paintChart(painter);
  if (event->rect().intersects(layout_.groups)) paintGroups(painter);
}

void RunBoardView::paintTable(QPainter& painter, const QRect& clip) const {
  const std::vector<BoardRow>& rows = board_.rows();
  const QRect& table = layout_.table;
  auto drawCells = [&](int top, auto text) {
    for (std::size_t c = 0; c < kColumns; ++c) {
      const QRect box(layout_.columns[c].left, top, layout_.columns[c].width, layout_.line);
      painter.drawText(box, (Numeric(int(c)) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                       text(int(c)));
    }
  };
  const QRect header(table.left(), table.top(), table.width(), layout_.line);
  if (clip.intersects(header)) {
    const QString headers[kColumns] = {tr("来源"), tr("状态"),   tr("请求"),     tr("回答"),
                                       tr("失败"), tr("被拦截"), tr("首先找到"), tr("每分钟")};
    painter.setPen(accent_);
    drawCells(table.top(), [&](int c) { return headers[c]; });
    painter.setPen(rule_);
    painter.drawLine(header.bottomLeft(), QPoint(header.right(), header.bottom()));
  }
  for (int row = topRow_; row < static_cast<int>(rows.size()); ++row) {
    const QRect box = rowRect(row);
    if (box.isEmpty()) break;
    if (!clip.intersects(box)) continue;
    const BoardRow& r = rows[static_cast<std::size_t>(row)];
    switch (r.activity) {
      case ChainActivity::Paused:
      case ChainActivity::Retrying:
        painter.setPen(accent_);
        break;
      case ChainActivity::Idle:
      case ChainActivity::Done:
      case ChainActivity::Closed:
        painter.setPen(dim_);
        break;
      default:
        painter.setPen(text_);
    }
    drawCells(box.top(), [&](int c) { return cell(r, c, layout_.reasons); });
  }
}

void RunBoardView::paintChart(QPainter& painter) const {
  const QRect& area = layout_.chart;
  painter.fillRect(area, back_);
  painter.setPen(text_);
  const QRect caption(area.left(), area.top(), area.width(), layout_.line);
  painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter,
                   tr("长尾词 %1").arg(board_.phrases()));
  const QRect plot = area.adjusted(0, layout_.line + 2, 0, -1);
  painter.setPen(rule_);
  painter.drawLine(plot.bottomLeft(), plot.bottomRight());
  std::vector<int> counts = board_.growth().Counts();
  counts.push_back(board_.phrases());  // the latest reading ends the line
  if (counts.size() < 2 || plot.height() < 4) return;
  const int least = *std::min_element(counts.begin(), counts.end());
  const int most = std::max(least + 1, *std::max_element(counts.begin(), counts.end()));
  QPainterPath path;
  const double dx = double(plot.width() - 1) / double(counts.size() - 1);
  for (std::size_t i = 0; i < counts.size(); ++i) {
    const double x = plot.left() + dx * double(i);
    const double y =
        plot.bottom() - double(plot.height() - 2) * (counts[i] - least) / (most - least);
    if (i == 0)
      path.moveTo(x, y);
    else
      path.lineTo(x, y);
  }
  QPainterPath fill = path;
  fill.lineTo(plot.right(), plot.bottom());
  fill.lineTo(plot.left(), plot.bottom());
  QColor shade = accent_;
  shade.setAlpha(50);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillPath(fill, shade);
  painter.setPen(QPen(accent_, 1.5));
  painter.drawPath(path);
  painter.setRenderHint(QPainter::Antialiasing, false);
}

void RunBoardView::paintGroups(QPainter& painter) const {
  const QRect& area = layout_.groups;
  painter.fillRect(area, back_);
  painter.setPen(rule_);
  painter.drawLine(area.left() - kBlockGap / 2, area.top(), area.left() - kBlockGap / 2,
                   area.bottom());
  painter.setPen(accent_);
  // Counting a long list afresh takes a few readings; the caption says so meanwhile.
  painter.drawText(QRect(area.left(), area.top(), area.width(), layout_.line),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   board_.groupsBehind() ? tr("意图分组…") : tr("意图分组"));
  painter.setPen(text_);
  for (std::size_t g = 0; g < kIntentGroupCount; ++g) {
    const QRect box = groupRect(static_cast<IntentGroup>(g));
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, GroupName(g));
    painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, QString::number(board_.groups()[g]));
  }
}

}  // namespace longtail
