// The tool's one voice: every error it reports is one line on the error
// stream, "vhreplay-cli: " and the message, and a failure every command may
// meet is told in the same words by every command.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

namespace vhr::cli {

// A file name in double quotes, as it is when it is printable UTF-8; a
// quote, a backslash, control characters and bytes that are not UTF-8 are
// escaped (\", \\, \n, \t, \r, \xHH), so a name never breaks the line.
std::string Quoted(std::string_view fileName);

// Writes one error line; line breaks in message become spaces.
void ReportError(std::ostream& err, std::string_view message);

std::string OpenFailure(std::string_view path, std::string_view reason);
std::string ReadFailure(std::string_view path, std::string_view reason);
std::string MapFailure(std::string_view path, std::string_view reason);
std::string WriteFailure(std::string_view path, std::string_view reason);

// Runs body and returns its exit status. What it throws is told on err as
// one line (a picture or clip that cannot be written as WriteFailure) and
// ends it with kRunError.
int StatusReported(std::ostream& err, const std::function<int()>& body);

}  // namespace vhr::cli
