#pragma once

#include <string>
#include <string_view>

/// Small named values kept in the data folder. They are written by Save, on pausing and on quitting.
namespace velmora::Preferences {

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

/// Logs an error and answers false when the file cannot be written.
bool Save();

} // namespace velmora::Preferences
