// Stands in for the Windows folder's explorer.exe in the link test: records the file it was
// started as, its whole command line and its arguments as Windows splits them, one per line in
// UTF-8, in launch.txt beside itself, and ends.
#include <windows.h>

#include <shellapi.h>

#include <string>

namespace {

std::string utf8(const wchar_t *text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(size > 0 ? size - 1 : 0, '\0');
    if (size > 1)
        WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
    return bytes;
}

}  // namespace

int main()
{
    wchar_t self[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
    if (length == 0 || length == MAX_PATH)
        return 1;
    std::string record = utf8(self) + "\n" + utf8(GetCommandLineW()) + "\n";
    int count = 0;
    wchar_t **arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    for (int i = 1; arguments != nullptr && i < count; ++i)
        record += utf8(arguments[i]) + "\n";
    LocalFree(arguments);

    // Written under another name and renamed, so the test never reads half a record.
    std::wstring folder(self, length);
    folder.erase(folder.find_last_of(L'\\') + 1);
    const std::wstring partial = folder + L"launch.partial";
    HANDLE file
        = CreateFileW(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    DWORD written = 0;
    const bool ok = WriteFile(file, record.data(), static_cast<DWORD>(record.size()), &written, nullptr) != 0
        && written == record.size();
    CloseHandle(file);
    return ok && MoveFileExW(partial.c_str(), (folder + L"launch.txt").c_str(), MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}
