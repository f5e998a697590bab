// The few controls the viewer's handlers read and write. Each is a small
// interface with a plain in-memory implementation (used by the command-line
// tool and the tests); the Qt window implements the same interfaces on its
// widgets, so every handler runs unchanged on either.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vhr {

class EditBox {
 public:
  virtual ~EditBox() = default;
  virtual std::string Text() const = 0;
  virtual void SetText(const std::string& text) = 0;
};

class Label {
 public:
  virtual ~Label() = default;
  virtual std::string Caption() const = 0;
  virtual void SetCaption(const std::string& caption) = 0;
};

// Setting Checked to a new state fires OnClick, as a user's click does.
class CheckBox {
 public:
  virtual ~CheckBox() = default;
  virtual bool Checked() const = 0;
  virtual void SetChecked(bool checked) = 0;
  std::function<void()> OnClick;
};

// The event log: a list of text lines, appended at the end.
class ListBox {
 public:
  virtual ~ListBox() = default;
  virtual void Clear() = 0;
  virtual void AddItem(const std::string& text) = 0;
  // As AddItem for each line in turn; a view may take them over in one step.
  virtual void AddItems(std::vector<std::string> lines) {
    for (const std::string& line : lines) AddItem(line);
  }
  virtual int Count() const = 0;
  virtual std::string Item(int index) const = 0;
};

// A slider with the platform's range rules: Min never exceeds Max (a new
// Min above Max, or a new Max below Min, is ignored), the position stays
// inside the range, and every change of the position, set directly or
// clamped into a new range, fires OnChange. The rules live here; a widget
// back end overrides Refresh() to show the state.
class TrackBar {
 public:
  TrackBar(int min, int max, int position, int frequency = 1);
  virtual ~TrackBar() = default;

  int Min() const { return min_; }
  int Max() const { return max_; }
  int Position() const { return position_; }
  int Frequency() const { return frequency_; }

  void SetMin(int value);
  void SetMax(int value);
  void SetPosition(int value);
  void SetFrequency(int value);

  std::function<void()> OnChange;

 protected:
  virtual void Refresh() {}

 private:
  void MoveTo(int position);

  int min_;
  int max_;
  int position_;
  int frequency_;
};

// An image control: its current size (which the window's layout may
// change) and the fixed drawing surface it shows 1:1 from its top-left.
class Canvas;
class ImageControl {
 public:
  virtual ~ImageControl() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual Canvas& Surface() = 0;
};

class MemoryImageControl : public ImageControl {
 public:
  MemoryImageControl(Canvas& surface, int width, int height)
      : surface_(surface), width_(width), height_(height) {}
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  Canvas& Surface() override { return surface_; }
  void Resize(int width, int height) {
    width_ = width;
    height_ = height;
  }

 private:
  Canvas& surface_;
  int width_;
  int height_;
};

class MemoryEditBox : public EditBox {
 public:
  explicit MemoryEditBox(std::string text = {}) : text_(std::move(text)) {}
  std::string Text() const override { return text_; }
  void SetText(const std::string& text) override { text_ = text; }

 private:
  std::string text_;
};

class MemoryLabel : public Label {
 public:
  explicit MemoryLabel(std::string caption = {}) : caption_(std::move(caption)) {}
  std::string Caption() const override { return caption_; }
  void SetCaption(const std::string& caption) override { caption_ = caption; }

 private:
  std::string caption_;
};

class MemoryCheckBox : public CheckBox {
 public:
  explicit MemoryCheckBox(bool checked = false) : checked_(checked) {}
  bool Checked() const override { return checked_; }
  void SetChecked(bool checked) override;

 private:
  bool checked_;
};

class MemoryListBox : public ListBox {
 public:
  void Clear() override { items_.clear(); }
  void AddItem(const std::string& text) override { items_.push_back(text); }
  int Count() const override { return static_cast<int>(items_.size()); }
  std::string Item(int index) const override;
  const std::vector<std::string>& Items() const { return items_; }

 private:
  std::vector<std::string> items_;
};

}  // namespace vhr
