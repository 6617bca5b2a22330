// Stands in for the Windows folder's explorer.exe in the link test: records the file it was
// started as, its whole command line and its arguments as Windows splits them, one per line in
// UTF-8, in launch.txt beside itself, notes its start with a line in starts.txt there, and ends,
// after the milliseconds of VANTOR_STAND_IN_WAIT_MS where that is set (an explorer slow to hand
// the address on).
#include <windows.h>

#include <shellapi.h>

#include <string>
#include <string_view>

namespace {

std::string utf8(const wchar_t *text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(size > 0 ? size - 1 : 0, '\0');
    if (size > 1)
        WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
    return bytes;
}

// Appends a line to the file.
bool note(const std::wstring &file, std::string_view line)
{
    HANDLE handle = CreateFileW(file.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    const bool ok
        = WriteFile(handle, line.data(), DWORD(line.size()), &written, nullptr) != 0 && written == line.size();
    CloseHandle(handle);
    return ok;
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
    if (!ok || !MoveFileExW(partial.c_str(), (folder + L"launch.txt").c_str(), MOVEFILE_REPLACE_EXISTING))
        return 1;

    const std::wstring starts = folder + L"starts.txt";
    if (!note(starts, "started\n"))
        return 1;
    wchar_t wait[16];
    if (GetEnvironmentVariableW(L"VANTOR_STAND_IN_WAIT_MS", wait, 16) > 0)
        Sleep(DWORD(_wtoi(wait)));
    return 0;
}
