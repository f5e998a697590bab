// The event log on a list view over a plain model, so that a load adding
// tens of thousands of lines stays cheap.
#pragma once

#include <QAbstractListModel>
#include <QListView>
#include <string>
#include <utility>
#include <vector>

#include "platform/controls.h"

namespace vhr {

class EventLogModel : public QAbstractListModel {
 public:
  explicit EventLogModel(QObject* parent) : QAbstractListModel(parent) {}

  int rowCount(const QModelIndex& parent) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  void Clear();
  void Append(const std::string& line);
  // All the lines in one insertion, which the view lays out once; the
  // lines are moved in, not copied (a long log's event log holds thousands).
  void Append(std::vector<std::string> lines);
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

class QtListBox : public ListBox {
 public:
  // Gives the view its model and the event log's fixed look.
  explicit QtListBox(QListView& view);
  // One list box per view: a copy would share the view's model.
  QtListBox(const QtListBox&) = delete;
  QtListBox& operator=(const QtListBox&) = delete;

  void Clear() override { model_->Clear(); }
  void AddItem(const std::string& text) override { model_->Append(text); }
  void AddItems(std::vector<std::string> lines) override { model_->Append(std::move(lines)); }
  int Count() const override { return static_cast<int>(model_->Lines().size()); }
  std::string Item(int index) const override;

 private:
  EventLogModel* model_;  // owned by the view
};

}  // namespace vhr
