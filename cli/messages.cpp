/*
 * Builds the tool's error lines. File names are quoted with escapes, and messages are flattened to
 * one line and prefixed with the program name. StatusReported turns an exception thrown by a
 * command body into such a line and kRunError.
 */
#include "cli/messages.h"

#include <fmt/format.h>

#include <exception>
#include <ostream>

#include "cli/command.h"
#include "cli/text_output.h"
#include "video/frame_writer.h"

namespace vhr::cli {
namespace {

void AppendEscaped(std::string& out, unsigned char c) {
  switch (c) {
    case '"':
      out += "\\\"";
      break;
    case '\\':
      out += "\\\\";
      break;
    case '\n':
      out += "\\n";
      break;
    case '\t':
      out += "\\t";
      break;
    case '\r':
      out += "\\r";
      break;
    default:
      // Any other byte becomes \x and two lowercase hex digits, so byte 0x01 is written as \x01.
      out += fmt::format("\\x{:02x}", c);
  }
}

bool NeedsEscape(unsigned char c) {
  return c < 0x20 || c == 0x7F || c == '"' || c == '\\';
}

}  // namespace

std::string Quoted(std::string_view fileName) {
  std::string out = "\"";
  size_t i = 0;
  while (i < fileName.size()) {
    const auto c = static_cast<unsigned char>(fileName[i]);
    const size_t length = Utf8SequenceLength(fileName, i);
    // A byte that starts no UTF-8 sequence (length 0) is escaped on its own and the scan moves on
    // by one byte. A valid multi-byte sequence is copied whole.
    if (length == 0 || (length == 1 && NeedsEscape(c))) {
      AppendEscaped(out, c);
      ++i;
    } else {
      out.append(fileName, i, length);
      i += length;
    }
  }
  return out + "\"";
}

void ReportError(std::ostream& err, std::string_view message) {
  std::string line(message);
  for (char& c : line) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  err << kProgramName << ": " << line << '\n';
}

std::string OpenFailure(std::string_view path, std::string_view reason) {
  return fmt::format("could not open {}: {}", Quoted(path), reason);
}

std::string ReadFailure(std::string_view path, std::string_view reason) {
  return fmt::format("could not read {} to its end: {}", Quoted(path), reason);
}

std::string MapFailure(std::string_view path, std::string_view reason) {
  return fmt::format("could not load the map {}: {}; going on without it", Quoted(path), reason);
}

std::string WriteFailure(std::string_view path, std::string_view reason) {
  return fmt::format("could not write {}: {}", Quoted(path), reason);
}

int StatusReported(std::ostream& err, const std::function<int()>& body) {
  try {
    return body();
  } catch (const video::WriteError& e) {
    ReportError(err, WriteFailure(e.Path(), e.Reason()));
  } catch (const std::exception& e) {
    ReportError(err, e.what());
  }
  return kRunError;
}

}  // namespace vhr::cli
