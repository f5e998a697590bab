#include "logimport/block_pipeline.h"

#include <cstring>
#include <stdexcept>

#include "platform/c_locale.h"

namespace vhr {
namespace {

using PartStart = LineReader::PartStart;

// A part holds a block and what the block before left over, which is less
// than a block (see CutAfterLastLineEnd).
constexpr size_t kPartCapacity = 2 * LineReader::kBlockSize;

bool EndsALine(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u < 0x20 || u == 0x7F;
}

}  // namespace

BlockCut CutAfterLastLineEnd(std::string_view bytes, PartStart start) {
  for (size_t i = bytes.size(); i > 0; --i) {
    if (EndsALine(bytes[i - 1])) return {i, PartStart::kBetweenLines};
  }
  // No line ends here: the bytes continue the state the part began in.
  if (start == PartStart::kInsideLine) return {bytes.size(), PartStart::kInsideLine};
  // Between lines only blanks can stand before a line; the log's first line
  // keeps its own.
  const size_t lineStart = start == PartStart::kLogStart ? 0 : bytes.find_first_not_of(' ');
  if (lineStart == std::string_view::npos) return {bytes.size(), start};
  // A line longer than the reader keeps is cut here, whatever follows.
  if (bytes.size() - lineStart > LineReader::kMaxLineLength) {
    return {bytes.size(), PartStart::kInsideLine};
  }
  // A line that may yet end goes to the next part whole.
  return {lineStart, lineStart == 0 ? start : PartStart::kBetweenLines};
}

BlockPipeline::BlockPipeline(ByteSource& source, size_t workers) : source_(source) {
  Part& first = FreePart();
  ++inFlight_;
  order_.push_back(&first);
  Fill(first);
  readingOver_ = first.last;
  firstReadError_ = source.Error();
  workers = workers == 0 ? 1 : workers;
  workers_.reserve(workers);
  workers_.emplace_back([this, &first] {
    Parse(first);
    Work();
  });
  for (size_t i = 1; i < workers; ++i) workers_.emplace_back([this] { Work(); });
}

BlockPipeline::~BlockPipeline() {
  {
    const std::lock_guard lock(mutex_);
    stop_ = true;
  }
  room_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

BlockPipeline::Part& BlockPipeline::Next() {
  std::unique_lock lock(mutex_);
  if (order_.empty() && readingOver_) throw std::logic_error("no part follows the last");
  ready_.wait(lock, [&] { return !order_.empty() && order_.front()->ready; });
  Part& part = *order_.front();
  order_.pop_front();
  if (part.failure) std::rethrow_exception(part.failure);
  return part;
}

void BlockPipeline::Release(Part& part) {
  {
    const std::lock_guard lock(mutex_);
    free_.push_back(&part);
    --inFlight_;
  }
  room_.notify_one();
}

BlockPipeline::Part& BlockPipeline::FreePart() {
  if (!free_.empty()) {
    Part* part = free_.back();
    free_.pop_back();
    return *part;
  }
  auto part = std::make_unique<Part>();
  part->buffer = std::make_unique_for_overwrite<char[]>(kPartCapacity);
  parts_.push_back(std::move(part));
  return *parts_.back();
}

void BlockPipeline::Work() {
  const ScopedCLocale numbersWithAPoint;
  while (Part* part = ReadNextPart()) Parse(*part);
}

BlockPipeline::Part* BlockPipeline::ReadNextPart() {
  const std::lock_guard reading(readMutex_);
  Part* part = nullptr;
  {
    std::unique_lock lock(mutex_);
    room_.wait(lock, [&] { return stop_ || readingOver_ || inFlight_ < kPartsInFlight; });
    if (stop_ || readingOver_) return nullptr;
    part = &FreePart();
    // Not ready until its lines are read: the caller may be waiting on it
    // from the moment it is in order_.
    part->ready = false;
    ++inFlight_;
    order_.push_back(part);
  }
  try {
    Fill(*part);
  } catch (...) {
    part->failure = std::current_exception();
    part->last = true;
  }
  if (part->last) {
    const std::lock_guard lock(mutex_);
    readingOver_ = true;
  }
  return part;
}

void BlockPipeline::Fill(Part& part) {
  part.parsed.Clear();
  part.failure = nullptr;
  part.offset = offset_;
  part.servedBefore = served_;
  part.start = nextStart_;
  std::memcpy(part.buffer.get(), carry_.data(), carry_.size());
  const size_t n = source_.Read(part.buffer.get() + carry_.size(), LineReader::kBlockSize);
  served_ += n;
  const size_t total = carry_.size() + n;
  part.last = n == 0;
  if (part.last) {
    part.size = total;
    carry_.clear();
    return;
  }
  const BlockCut cut = CutAfterLastLineEnd({part.buffer.get(), total}, part.start);
  part.size = cut.at;
  carry_.assign(part.buffer.get() + cut.at, total - cut.at);
  offset_ += cut.at;
  nextStart_ = cut.next;
}

void BlockPipeline::Parse(Part& part) {
  if (!part.failure) {
    try {
      ParseBlock(part.Bytes(), part.start, false, part.parsed);
    } catch (...) {
      part.failure = std::current_exception();
    }
  }
  {
    const std::lock_guard lock(mutex_);
    part.ready = true;
  }
  ready_.notify_all();
}

}  // namespace vhr
