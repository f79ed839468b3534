// The settings as values of HKEY_CURRENT_USER\software\打印设置: numbers as
// REG_DWORD, texts as REG_SZ. Each value is written on its own, in the
// caller's order; the registry keeps every single write whole.
#include "platform/settings_store.h"

#include <windows.h>

#include <cstring>
#include <vector>

namespace platform {
namespace {

const wchar_t kKey[] = L"software\\\u6253\u5370\u8BBE\u7F6E";  // software\打印设置

std::wstring Wide(std::string_view utf8) {
  // An empty text returns early because MultiByteToWideChar treats a source length of 0 as an
  // error.
  if (utf8.empty()) return {};
  // The call without an output buffer only measures. The source length is given, so no terminator
  // is counted: 打印 is 6 bytes of UTF-8 and gives length 2.
  int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
  std::wstring out(size_t(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), out.data(), length);
  return out;
}

std::string Narrow(std::wstring_view wide) {
  if (wide.empty()) return {};
  int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string out(size_t(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), out.data(), length, nullptr, nullptr);
  return out;
}

std::string ErrorText(LONG code) {
  wchar_t* message = nullptr;
  // With ALLOCATE_BUFFER the system allocates the text and stores its address in `message`, hence
  // the cast. If it has no text for the code, `message` stays null and the number is reported
  // instead.
  FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                 nullptr, DWORD(code), 0, reinterpret_cast<wchar_t*>(&message), 0, nullptr);
  std::string text = message ? Narrow(message) : "error " + std::to_string(code);
  LocalFree(message);
  return text;
}

}  // namespace

std::string SettingsLocation() { return "HKEY_CURRENT_USER\\software\\打印设置"; }

StoredSettings LoadSettings() {
  HKEY key = nullptr;
  // A key that does not exist yet, or cannot be opened, reads as no settings at all rather than as
  // an error.
  if (RegOpenKeyExW(HKEY_CURRENT_USER, kKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return {};
  std::map<std::string, SettingData, std::less<>> values;
  for (DWORD index = 0;; ++index) {
    wchar_t name[256];
    // Set afresh on each pass: RegEnumValueW takes the buffer's capacity here and overwrites it
    // with the length of the name, without terminator.
    DWORD nameLength = 256;
    DWORD type = 0;
    DWORD size = 0;
    LONG status = RegEnumValueW(key, index, name, &nameLength, nullptr, &type, nullptr, &size);
    if (status == ERROR_NO_MORE_ITEMS) break;
    if (status != ERROR_SUCCESS) continue;  // over-long name: not ours
    // The spare wchar_t keeps the buffer non-empty even for a value of zero bytes. `dataSize`
    // leaves it out, so a value that has grown since it was measured fails the query and is
    // skipped.
    std::vector<BYTE> data(size + sizeof(wchar_t));
    DWORD dataSize = size;
    if (RegQueryValueExW(key, name, nullptr, &type, data.data(), &dataSize) != ERROR_SUCCESS) continue;
    std::string utf8Name = Narrow(std::wstring_view(name, nameLength));
    if (type == REG_DWORD && dataSize == sizeof(DWORD)) {
      DWORD number = 0;
      memcpy(&number, data.data(), sizeof number);
      // Undoes the cast in StoreSettings: -1 is stored as 0xFFFFFFFF and comes back as -1.
      values[utf8Name] = int32_t(number);
    } else if (type == REG_SZ || type == REG_EXPAND_SZ) {
      // The length comes from the byte count, since registry texts may end in no terminator or in
      // several. "ab" stored in 6 bytes gives 3 units, and 2 after the trimming below.
      std::wstring_view text(reinterpret_cast<const wchar_t*>(data.data()), dataSize / sizeof(wchar_t));
      while (!text.empty() && text.back() == L'\0') text.remove_suffix(1);
      values[utf8Name] = Narrow(text);
    }
  }
  RegCloseKey(key);
  return StoredSettings(std::move(values));
}

Result<SavedSettings> StoreSettings(const std::vector<SettingValue>& values) {
  HKEY key = nullptr;
  LONG status = RegCreateKeyExW(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr);
  if (status != ERROR_SUCCESS) return Error::Io(ErrorText(status));
  Result<SavedSettings> result = SavedSettings{};
  // The first failed write ends the loop, and the values written before it stay in the registry.
  for (const SettingValue& value : values) {
    std::wstring name = Wide(value.name);
    if (const int32_t* number = std::get_if<int32_t>(&value.data)) {
      DWORD dword = DWORD(*number);
      status = RegSetValueExW(key, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dword), sizeof dword);
    } else {
      std::wstring text = Wide(std::get<std::string>(value.data));
      // The size is in bytes and includes the terminator: "ab" takes (2 + 1) * 2 = 6.
      status = RegSetValueExW(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                              DWORD((text.size() + 1) * sizeof(wchar_t)));
    }
    if (status != ERROR_SUCCESS) {
      result = Error::Io(ErrorText(status));
      break;
    }
  }
  RegCloseKey(key);
  return result;
}

}  // namespace platform
