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

// The folder's files as `laid` lists them again: a file written since gets
// its bytes back, a file added since is removed; the folders stay.
inline void layFilesAgain(const std::filesystem::path& folder, const FolderFiles& laid) {
  for (const auto& [path, bytes] : programFolderFiles(folder))
    if (!laid.contains(path)) std::filesystem::remove(folder / path);
  for (const auto& [path, bytes] : laid) {
    std::filesystem::create_directories((folder / path).parent_path());
    std::ofstream(folder / path, std::ios::binary) << bytes;
  }
}
