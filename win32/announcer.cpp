/*
 * Speaks to screen readers through a hidden-size text control and the COM annotation service.
 * create() makes the control, and connect() must follow it, since it marks that control as a live
 * region. announce() needs only the control, whereas name() does nothing until connect() has
 * obtained the service.
 */
#include "win32/announcer.h"

#include "win32/text.h"

#include <initguid.h>
#include <oleacc.h>

namespace win32 {

namespace {

// UI Automation's LiveSetting property, and its value "polite".
DEFINE_GUID(LiveSettingProperty, 0xc12bcd8e, 0x2a8e, 0x4950, 0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb);
constexpr LONG Polite = 1;

}  // namespace

// Gives null when the library lacks the name, so callers test the result before calling it.
template <typename Function>
Function oleFunction(HMODULE ole, const char *name)
{
    return reinterpret_cast<Function>(reinterpret_cast<void *>(GetProcAddress(ole, name)));
}

Announcer::~Announcer()
{
    // The order matters: the service is released while COM still runs, COM is closed while its
    // library is still loaded, and the library goes last.
    if (services_)
        services_->Release();
    if (comStarted_) {
        using CoUninitializeFn = void(WINAPI *)();
        if (const auto uninitialize = oleFunction<CoUninitializeFn>(ole_, "CoUninitialize"))
            uninitialize();
    }
    if (ole_)
        FreeLibrary(ole_);
}

void Announcer::create(HWND window)
{
    news_ = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_NOPREFIX, 0, 0, 0, 0, window,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(NewsId)),
                            reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window, GWLP_HINSTANCE)), nullptr);
}

void Announcer::connect()
{
    // A second call returns here, even if the first one loaded the library but got no service.
    if (ole_ || !news_)
        return;
    ole_ = LoadLibraryExW(L"ole32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!ole_)
        return;
    using CoInitializeExFn = HRESULT(WINAPI *)(void *, DWORD);
    using CoCreateInstanceFn = HRESULT(WINAPI *)(REFCLSID, IUnknown *, DWORD, REFIID, void **);
    const auto initialize = oleFunction<CoInitializeExFn>(ole_, "CoInitializeEx");
    const auto createInstance = oleFunction<CoCreateInstanceFn>(ole_, "CoCreateInstance");
    if (!initialize || !createInstance)
        return;
    // Only a successful start is paired with CoUninitialize. After a failure, as when the thread
    // already runs COM in another mode, the service is still tried.
    comStarted_ = SUCCEEDED(initialize(nullptr, COINIT_APARTMENTTHREADED));
    void *services = nullptr;
    if (createInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices, &services) != S_OK)
        return;
    services_ = static_cast<IAccPropServices *>(services);
    VARIANT polite{};
    polite.vt = VT_I4;
    polite.lVal = Polite;
    services_->SetHwndProp(news_, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, LiveSettingProperty, polite);
}

void Announcer::announce(const std::string &news)
{
    if (news.empty() || !news_)
        return;
    SetWindowTextW(news_, wide(news).c_str());
    // Sent after the text is set, so a listener that reads the control on this event finds the new
    // words.
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, news_, OBJID_CLIENT, CHILDID_SELF);
}

void Announcer::name(HWND control, const std::string &name)
{
    if (!services_)
        return;
    if (services_->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME,
                                  wide(name).c_str())
        == S_OK)
        NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, control, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace win32
