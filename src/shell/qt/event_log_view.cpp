/*
 * Backs the event log's list view with a flat model of strings. QtListBox sets the view up once,
 * then forwards the list box calls to EventLogModel, whose Clear and Append wrap each change in
 * Qt's reset or insert notifications so the view updates itself. Every row reports one fixed size.
 */
#include "shell/qt/event_log_view.h"

#include <QPalette>
#include <QSize>
#include <iterator>
#include <stdexcept>

#include "shell/qt/qt_text.h"

namespace vhr {
namespace {

constexpr int kItemHeight = 13;
// Every line claims this width, so the horizontal scroll range is the
// same whatever the lines hold.
constexpr int kScrollWidth = 900;

}  // namespace

// A flat list: only the invisible root has rows, so no row has children.
int EventLogModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

QVariant EventLogModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount({})) return {};
  if (role == Qt::DisplayRole) return ToQString(lines_[static_cast<size_t>(index.row())]);
  // Every row gives the same hint, which matches the view's uniform item sizes.
  if (role == Qt::SizeHintRole) return QSize(kScrollWidth, kItemHeight);
  return {};
}

void EventLogModel::Clear() {
  beginResetModel();
  lines_.clear();
  endResetModel();
}

void EventLogModel::Append(const std::string& line) {
  const int row = rowCount({});
  beginInsertRows({}, row, row);
  lines_.push_back(line);
  endInsertRows();
}

void EventLogModel::Append(std::vector<std::string> lines) {
  if (lines.empty()) return;
  const int row = rowCount({});
  // Rows are numbered from the old count: three lines added to ten give rows 10 to 12.
  beginInsertRows({}, row, row + static_cast<int>(lines.size()) - 1);
  lines_.insert(lines_.end(), std::make_move_iterator(lines.begin()),
                std::make_move_iterator(lines.end()));
  endInsertRows();
}

QtListBox::QtListBox(QListView& view) : model_(new EventLogModel(&view)) {
  view.setModel(model_);
  view.setUniformItemSizes(true);
  view.setFrameShape(QFrame::NoFrame);
  view.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  view.setEditTriggers(QAbstractItemView::NoEditTriggers);
  QPalette colours = view.palette();
  // All three groups are set, so the log stays red on black when the window is inactive or
  // disabled.
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    colours.setColor(group, QPalette::Base, Qt::black);
    colours.setColor(group, QPalette::Text, Qt::red);
  }
  view.setPalette(colours);
}

std::string QtListBox::Item(int index) const {
  if (index < 0 || index >= Count()) throw std::out_of_range("List index out of bounds");
  return model_->Lines()[static_cast<size_t>(index)];
}

}  // namespace vhr
