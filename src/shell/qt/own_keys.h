// Lets a focused control keep the keys it has a meaning for, so that the
// window's single-key shortcuts take those keys only from other controls:
// Home and End on a slider or a list, Space on a check box. Edit boxes
// need nothing here: they claim every key that types or moves the cursor.
#pragma once

#include <QObject>
#include <QWidget>
#include <map>
#include <vector>

namespace vhr {

class OwnKeys : public QObject {
 public:
  explicit OwnKeys(QObject* parent) : QObject(parent) {}
  // keys: Qt::Key values pressed without modifiers.
  void Keep(QWidget& control, std::vector<int> keys);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::map<const QObject*, std::vector<int>> keys_;
};

}  // namespace vhr
