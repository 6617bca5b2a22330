// vantor.exe's application manifest as Windows reads it from the built file, before the program
// starts: one manifest, run as the user who starts it, made for Windows 10 and 11, aware of each
// screen's scale (per monitor, version 2), with the current common controls.
#include <QString>
#include <QTest>

#include <windows.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The built program, named with Windows' separators.
const wchar_t *program()
{
    static const std::wstring path = [] {
        std::wstring named = L"" VANTOR_PROGRAM;
        std::replace(named.begin(), named.end(), L'/', L'\\');
        return named;
    }();
    return path.c_str();
}

// The activation context Windows makes from the program's manifest when it starts it.
struct ActivationContext {
    ActivationContext()
    {
        ACTCTXW description{};
        description.cbSize = sizeof description;
        description.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
        description.lpSource = program();
        description.lpResourceName = MAKEINTRESOURCEW(1);
        handle = CreateActCtxW(&description);
    }
    ~ActivationContext()
    {
        if (handle != INVALID_HANDLE_VALUE)
            ReleaseActCtx(handle);
    }
    ActivationContext(const ActivationContext &) = delete;
    ActivationContext &operator=(const ActivationContext &) = delete;

    // One of the context's records, into a buffer large enough for it.
    std::vector<char> query(ULONG infoClass, const void *subject = nullptr) const
    {
        SIZE_T size = 0;
        QueryActCtxW(0, handle, const_cast<void *>(subject), infoClass, nullptr, 0, &size);
        std::vector<char> buffer(size);
        if (size == 0 || !QueryActCtxW(0, handle, const_cast<void *>(subject), infoClass, buffer.data(), size, &size))
            buffer.clear();
        return buffer;
    }

    QString setting(const wchar_t *space, const wchar_t *name) const
    {
        wchar_t value[64] = {};
        SIZE_T written = 0;
        if (!QueryActCtxSettingsW(0, handle, space, name, value, std::size(value), &written))
            return QStringLiteral("(none: error %1)").arg(GetLastError());
        return QString::fromWCharArray(value);
    }

    HANDLE handle = INVALID_HANDLE_VALUE;
};

BOOL CALLBACK countName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR found)
{
    reinterpret_cast<std::vector<ULONG_PTR> *>(found)->push_back(reinterpret_cast<ULONG_PTR>(name));
    return TRUE;
}

}  // namespace

class ManifestTest : public QObject {
    Q_OBJECT
private slots:
    void oneManifestEmbedded();
    void runsAsTheInvoker();
    void madeForWindows10And11();
    void perMonitorScaleAware();
    void currentCommonControls();
};

void ManifestTest::oneManifestEmbedded()
{
    const HMODULE file = LoadLibraryExW(program(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    QVERIFY2(file != nullptr, qPrintable(QStringLiteral("cannot read %1").arg(QString::fromWCharArray(program()))));
    std::vector<ULONG_PTR> names;
    EnumResourceNamesW(file, MAKEINTRESOURCEW(24), countName, reinterpret_cast<LONG_PTR>(&names));
    FreeLibrary(file);
    // Resource 1, the one Windows reads when it starts the program.
    QCOMPARE(names, std::vector<ULONG_PTR>{1});
    // And Windows takes it: a malformed manifest makes no context.
    QVERIFY(ActivationContext().handle != INVALID_HANDLE_VALUE);
}

void ManifestTest::runsAsTheInvoker()
{
    const ActivationContext context;
    const std::vector<char> record = context.query(RunlevelInformationInActivationContext);
    QVERIFY(record.size() >= sizeof(ACTIVATION_CONTEXT_RUN_LEVEL_INFORMATION));
    const auto *level = reinterpret_cast<const ACTIVATION_CONTEXT_RUN_LEVEL_INFORMATION *>(record.data());
    QCOMPARE(level->RunLevel, ACTCTX_RUN_LEVEL_AS_INVOKER);
    QCOMPARE(level->UiAccess, DWORD(0));
}

void ManifestTest::madeForWindows10And11()
{
    const ActivationContext context;
    const std::vector<char> record = context.query(CompatibilityInformationInActivationContext);
    // The record as Windows 10 gives it (the compiler's headers know an older, shorter element).
    struct Element {
        GUID id;
        ACTCTX_COMPATIBILITY_ELEMENT_TYPE type;
        ULONGLONG maxVersionTested;
    };
    struct Compatibility {
        DWORD count;
        Element elements[1];
    };
    QVERIFY(record.size() >= sizeof(Compatibility));
    const auto *compatibility = reinterpret_cast<const Compatibility *>(record.data());
    // Windows 11 shares Windows 10's identifier.
    const GUID windows10{0x8e0f7a12, 0xbfb3, 0x4fe8, {0xb9, 0xa5, 0x48, 0xfd, 0x50, 0xa1, 0x5a, 0x9a}};
    QCOMPARE(compatibility->count, DWORD(1));
    QCOMPARE(compatibility->elements[0].type, ACTCTX_COMPATIBILITY_ELEMENT_TYPE_OS);
    QVERIFY(IsEqualGUID(compatibility->elements[0].id, windows10));
}

void ManifestTest::perMonitorScaleAware()
{
    const ActivationContext context;
    QCOMPARE(context.setting(L"http://schemas.microsoft.com/SMI/2016/WindowsSettings", L"dpiAwareness"),
             QStringLiteral("PerMonitorV2"));
    // What Windows before version 1607 reads instead: per monitor as well.
    QCOMPARE(context.setting(L"http://schemas.microsoft.com/SMI/2005/WindowsSettings", L"dpiAware"),
             QStringLiteral("true/pm"));
}

void ManifestTest::currentCommonControls()
{
    const ActivationContext context;
    const std::vector<char> record = context.query(ActivationContextDetailedInformation);
    QVERIFY(record.size() >= sizeof(ACTIVATION_CONTEXT_DETAILED_INFORMATION));
    const DWORD assemblies
        = reinterpret_cast<const ACTIVATION_CONTEXT_DETAILED_INFORMATION *>(record.data())->ulAssemblyCount;
    QStringList identities;
    // The program's own assembly is the first; those it depends on follow.
    for (DWORD index = 1; index <= assemblies; ++index) {
        const std::vector<char> assembly = context.query(AssemblyDetailedInformationInActivationContext, &index);
        if (assembly.size() >= sizeof(ACTIVATION_CONTEXT_ASSEMBLY_DETAILED_INFORMATION)) {
            const auto *detail
                = reinterpret_cast<const ACTIVATION_CONTEXT_ASSEMBLY_DETAILED_INFORMATION *>(assembly.data());
            identities << QString::fromWCharArray(detail->lpAssemblyEncodedAssemblyIdentity,
                                                  int(detail->ulEncodedAssemblyIdentityLength / sizeof(wchar_t)));
        }
    }
    const QString joined = identities.join(u'\n');
    QVERIFY2(identities.size() == 2, qPrintable(joined));
    QVERIFY2(identities[1].startsWith(QStringLiteral("Microsoft.Windows.Common-Controls,")), qPrintable(joined));
    QVERIFY2(identities[1].contains(QStringLiteral("version=\"6.0.")), qPrintable(joined));
}

QTEST_APPLESS_MAIN(ManifestTest)
#include "manifest_windows_test.moc"
