// List input (Input #) and whole-line input (Line Input #) from a file read
// whole at its opening.
#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

#include "core/runtime/DecimalNumber.h"
#include "core/runtime/RuntimeError.h"
#include "core/runtime/TextFileTable.h"

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }
bool endsNumberField(char c) { return isBlank(c) || isLineEnd(c) || c == ','; }

// Throws InputPastEnd once the read position reaches the end of the bytes; the cause it gives
// tells a file that held nothing from one that has been read to its end.
OpenTextFile& fileWithMoreToRead(int fileNumber) {
  OpenTextFile& file = fileOpenForReading(fileNumber);
  if (file.position >= file.bytes.size())
    throw RuntimeError(ErrorCode::InputPastEnd, "Input past end of file: " + file.path, file.path,
                       file.bytes.empty() ? "файл пуст" : "файл кончился");
  return file;
}

void skipWhile(OpenTextFile& file, bool (*skip)(char)) {
  while (file.position < file.bytes.size() && skip(file.bytes[file.position])) ++file.position;
}

// Takes one line end (CR LF, LF or CR) at the read position, if there is one.
void takeLineEnd(OpenTextFile& file) {
  const std::string& bytes = file.bytes;
  // CR and then LF are each taken only if present, so CR LF, a lone LF or a lone CR counts as one
  // line end, while "\n\r" counts as two.
  if (file.position < bytes.size() && bytes[file.position] == '\r') ++file.position;
  if (file.position < bytes.size() && bytes[file.position] == '\n') ++file.position;
}

// After a field: blanks, then the comma or the line end that ends it.
void takeFieldEnd(OpenTextFile& file) {
  // If neither a comma nor a line end follows, as with text after a closing quote, nothing more is
  // taken and the next read starts there.
  skipWhile(file, isBlank);
  if (file.position < file.bytes.size() && file.bytes[file.position] == ',')
    ++file.position;
  else
    takeLineEnd(file);
}

// The view points into file.bytes, so callers copy it into a string before returning it.
std::string_view fieldUpTo(OpenTextFile& file, bool (*endsField)(char)) {
  const std::size_t start = file.position;
  while (file.position < file.bytes.size() && !endsField(file.bytes[file.position])) ++file.position;
  return std::string_view(file.bytes).substr(start, file.position - start);
}

}  // namespace

std::size_t readPosition(int fileNumber) { return fileOpenForReading(fileNumber).position; }

void setReadPosition(int fileNumber, std::size_t position) {
  OpenTextFile& file = fileOpenForReading(fileNumber);
  // A position past the end is clamped: 120 in a 100-byte file becomes 100, and the next read
  // throws InputPastEnd.
  file.position = std::min(position, file.bytes.size());
}

std::size_t textDigest(int fileNumber) { return std::hash<std::string>{}(fileOpenForReading(fileNumber).bytes); }

double InputNumber(int fileNumber) {
  OpenTextFile& file = fileOpenForReading(fileNumber);
  // Line ends are skipped before the end check, so a trailing line end after the last number gives
  // InputPastEnd rather than TypeMismatch.
  skipWhile(file, [](char c) { return isBlank(c) || isLineEnd(c); });
  fileWithMoreToRead(fileNumber);
  const std::string_view field = fieldUpTo(file, endsNumberField);
  const DecimalScan scan = scanDecimalNumber(field, '.', true);
  // The scan must use the whole field: for "12x" it stops after 2 of 3 characters, and for an
  // empty field it uses 0, so both are refused.
  if (scan.length == 0 || scan.length != field.size())
    throw RuntimeError(ErrorCode::TypeMismatch,
                       "Type mismatch: \"" + cp1251ToUtf8(std::string(field)) + "\" in " + file.path);
  if (scan.overflow) throw RuntimeError(ErrorCode::Overflow, "Overflow: \"" + std::string(field) + "\" in " + file.path);
  takeFieldEnd(file);
  return scan.value;
}

std::string InputText(int fileNumber) {
  // The end is checked before blanks are skipped, so a last line of only blanks reads as an empty
  // text.
  OpenTextFile& file = fileWithMoreToRead(fileNumber);
  skipWhile(file, isBlank);
  std::string field;
  if (file.position < file.bytes.size() && file.bytes[file.position] == '"') {
    ++file.position;
    field = fieldUpTo(file, [](char c) { return c == '"'; });
    // A quote that never closes makes the field run to the end of the file, leaving no quote to
    // take.
    if (file.position < file.bytes.size()) ++file.position;  // the closing quote
  } else {
    field = fieldUpTo(file, [](char c) { return c == ',' || isLineEnd(c); });
    while (!field.empty() && isBlank(field.back())) field.pop_back();
  }
  takeFieldEnd(file);
  return cp1251ToUtf8(field);
}

std::string LineInput(int fileNumber) {
  OpenTextFile& file = fileWithMoreToRead(fileNumber);
  const std::string_view line = fieldUpTo(file, isLineEnd);
  takeLineEnd(file);
  return cp1251ToUtf8(std::string(line));
}
