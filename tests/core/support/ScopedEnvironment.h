#pragma once
// Environment variables that a test sets for the processes it starts, given
// back as they were when the object ends, also when the test fails on the
// way.
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

// A variable set to a value for as long as the object lives, then set back
// (or unset, when it was not set before).
class ScopedEnvironmentVariable {
 public:
  ScopedEnvironmentVariable(const char* name, const std::string& value) : name_(name) {
    if (const char* before = std::getenv(name)) before_ = before;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnvironmentVariable() {
    if (before_)
      setenv(name_, before_->c_str(), 1);
    else
      unsetenv(name_);
  }
  ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
  ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> before_;
};

// A folder put first on the search path for as long as the object lives.
class FolderFirstOnPath {
 public:
  explicit FolderFirstOnPath(const std::filesystem::path& folder)
      : original_(std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin"),
        path_("PATH", folder.string() + ":" + original_) {}
  const std::string& original() const { return original_; }

 private:
  std::string original_;
  ScopedEnvironmentVariable path_;
};
