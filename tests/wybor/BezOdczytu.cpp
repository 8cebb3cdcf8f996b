/*
 * Takes reading away the way each system allows, and undoes it in przywroc, which the destructor
 * calls. On Windows a file is opened with no sharing and the handle is kept. A folder instead gets
 * a rule for Everyone denying listing, and a listing attempt then checks whether the rule is
 * enforced. On POSIX the mode is cut to owner write only. Any step that fails, or a system that
 * ignores the change, leaves a reason in powod_. When powod_ is set, udane() is false.
 */
#include "BezOdczytu.h"

#ifdef _WIN32
#include <windows.h>
#include <aclapi.h>
#else
#include <unistd.h>
#endif

namespace fs = std::filesystem;

#ifdef _WIN32

namespace {

// Can the folder's entries be listed?
bool MoznaWylistowac(const fs::path& folder) {
    WIN32_FIND_DATAW wpis;
    const HANDLE h = ::FindFirstFileW((folder / L"*").c_str(), &wpis);
    // Only a refusal of access counts as not listable. Any other error is not taken as proof that
    // the denial works.
    if (h == INVALID_HANDLE_VALUE) return ::GetLastError() != ERROR_ACCESS_DENIED;
    ::FindClose(h);
    return true;
}

}  // namespace

BezOdczytu::BezOdczytu(const fs::path& sciezka) : sciezka_(sciezka) {
    if (!fs::is_directory(sciezka)) {
        // Share mode 0: while this handle stays open, every other open of the file fails with a
        // sharing violation, as if another program held it.
        const HANDLE h =
            ::CreateFileW(sciezka.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE) {
            powod_ = "nie można otworzyć pliku na wyłączność";
            return;
        }
        uchwyt_ = h;
        return;
    }
    PACL stara = nullptr;
    PSECURITY_DESCRIPTOR opis = nullptr;
    // stara points inside opis, which is kept in opis_ until przywroc has put the old list back
    // and freed it with LocalFree.
    if (::GetNamedSecurityInfoW(sciezka.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &stara,
                                nullptr, &opis) != ERROR_SUCCESS) {
        powod_ = "nie można odczytać listy dostępu folderu";
        return;
    }
    opis_ = opis;
    SID_IDENTIFIER_AUTHORITY swiat = SECURITY_WORLD_SID_AUTHORITY;
    PSID wszyscy = nullptr;
    ::AllocateAndInitializeSid(&swiat, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0, &wszyscy);
    EXPLICIT_ACCESSW odmowa{};
    // Denies listing and entering to Everyone. NO_INHERITANCE leaves the folder's contents with
    // their own rights.
    odmowa.grfAccessPermissions = FILE_LIST_DIRECTORY | FILE_TRAVERSE;
    odmowa.grfAccessMode = DENY_ACCESS;
    odmowa.grfInheritance = NO_INHERITANCE;
    odmowa.Trustee.TrusteeForm = TRUSTEE_IS_SID;
    odmowa.Trustee.TrusteeType = TRUSTEE_IS_WELL_KNOWN_GROUP;
    odmowa.Trustee.ptstrName = static_cast<LPWSTR>(wszyscy);
    PACL nowa = nullptr;
    // SetEntriesInAclW merges the deny rule with the old list into a new one. Only if that
    // succeeds is it written to the folder.
    const bool ustawiono =
        ::SetEntriesInAclW(1, &odmowa, stara, &nowa) == ERROR_SUCCESS &&
        ::SetNamedSecurityInfoW(const_cast<LPWSTR>(sciezka.c_str()), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                                nullptr, nowa, nullptr) == ERROR_SUCCESS;
    if (nowa) ::LocalFree(nowa);
    ::FreeSid(wszyscy);
    // Set even when the rule turns out not to be enforced, so the old list is still put back.
    zmieniono_ = ustawiono;
    if (!ustawiono)
        powod_ = "nie można odebrać prawa odczytu folderu";
    else if (MoznaWylistowac(sciezka))
        powod_ = "ten system nie przestrzega odebranego prawa odczytu folderu (tak jest pod Wine)";
}

void BezOdczytu::przywroc() {
    if (uchwyt_) ::CloseHandle(static_cast<HANDLE>(uchwyt_));
    if (zmieniono_) {
        PACL stara = nullptr;
        BOOL jest = FALSE, domyslna = FALSE;
        ::GetSecurityDescriptorDacl(static_cast<PSECURITY_DESCRIPTOR>(opis_), &jest, &stara, &domyslna);
        ::SetNamedSecurityInfoW(const_cast<LPWSTR>(sciezka_.c_str()), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION,
                                nullptr, nullptr, stara, nullptr);
    }
    if (opis_) ::LocalFree(opis_);
}

#else

BezOdczytu::BezOdczytu(const fs::path& sciezka) : sciezka_(sciezka) {
    // Permissions are not checked for root, so taking them away would prove nothing.
    if (::geteuid() == 0) {
        powod_ = "root czyta każdy plik i folder";
        return;
    }
    std::error_code e;
    // Replaces all permission bits with owner write alone. Nobody but root can then read the file,
    // or list or enter the folder.
    fs::permissions(sciezka, fs::perms::owner_write, e);
    if (e)
        powod_ = "nie można odebrać prawa odczytu: " + e.message();
    else
        zmieniono_ = true;
}

void BezOdczytu::przywroc() {
    std::error_code e;
    // Sets owner_all (0700), not the earlier mode, which is enough for the file or folder to be
    // read and removed again.
    if (zmieniono_) fs::permissions(sciezka_, fs::perms::owner_all, e);
}

#endif

// Runs on every way out of scope, including a test that fails, so the temporary folder can still
// be removed.
BezOdczytu::~BezOdczytu() { przywroc(); }
