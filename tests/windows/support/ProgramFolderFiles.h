#pragma once
// Every file below a program folder, by its path below the folder, with its
// bytes: two listings taken before and after tell which files a road wrote.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

using FolderFiles = std::map<std::string, std::string>;

inline FolderFiles programFolderFiles(const std::filesystem::path& folder) {
  FolderFiles files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) {
      std::ifstream in(entry.path(), std::ios::binary);
      files[entry.path().lexically_relative(folder).generic_string()] =
          std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
  return files;
}
